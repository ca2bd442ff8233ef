/*
 * Plays the part of an ad network with test ads, keeping one unit for each format. A unit goes
 * from Empty through Loading and Ready to OnScreen; a failed load, a closed card or a new view
 * takes it back to Empty. Full-screen formats go through Show, OpenCard and CloseCard, while views
 * are driven by RefreshView, which runs whenever the wish to see one or its ad changes. Most
 * events pass through the reply queue, so callers hear of them after their own call has returned.
 */
#include "platform/ad_services/ad_mediation.h"

#include "platform/ad_services/test_ads.h"

namespace Platform {
namespace {

/// What the test network has for one format.
struct Stock {
    std::string_view Template;
    double Price;  ///< US dollars.
};

// Indexed by AdFormat, so the order must match the enum. A format without an entry would get an
// empty template and a price of 0.
constexpr std::array<Stock, static_cast<std::size_t>(AdFormat::Count)> kStock{{
    {"templates/ad_services/interstitial", 0.012},
    {"templates/ad_services/rewarded", 0.02},
    {"templates/ad_services/banner", 0.0005},
    {"templates/ad_services/mrec", 0.001},
}};

/// A banner looks after its own loads; whoever asks for another format retries it.
constexpr double kBannerRetrySeconds = 30;

const Stock& StockOf(AdFormat format) {
    return kStock.at(static_cast<std::size_t>(format));
}

}  // namespace

void AdMediation::Initialize(std::string_view key, bool isVerbose) {
    hasKey = !key.empty();
    journal.Record(Json::Object{{"call", "initialize"}, {"has_key", hasKey}, {"verbose", isVerbose}});
    // Raised later through the queue, so a caller may still subscribe right after this call.
    if (Behaviour != ServiceBehaviour::Silent) replies.Soon([this] { Initialized.Raise(); });
}

void AdMediation::SetPrivacy(bool hasUserConsent, bool doNotSell) {
    hasConsent = hasUserConsent;
    journal.Record(Json::Object{{"call", "privacy"}, {"consent", hasUserConsent}, {"do_not_sell", doNotSell}});
}

void AdMediation::ShowDebugger() {
    std::string report = fmt::format("Key: {}\nConsent: {}\n", hasKey ? "set" : "not set", hasConsent ? "yes" : "no");
    for (std::size_t i = 0; i < units.size(); ++i) {
        const std::string& id = units[i].Ad.AdUnitId;
        report += fmt::format("\n{}: {}", EnumName(static_cast<AdFormat>(i)), id.empty() ? "not asked for yet" : id);
    }
    Template<MediationDebugger>::Load("templates/ad_services/debugger").Instantiate()->Report->SetText(report);
}

void AdMediation::AttachBid(AdFormat format, const BidResult& result) {
    const Bid* bid = std::get_if<Bid>(&result);
    // A failed bid also clears an earlier offer that no load has used yet.
    UnitOf(format).Offer = bid ? std::optional(*bid) : std::nullopt;
    Record(bid ? "attach_bid" : "attach_bid_error", format);
}

void AdMediation::Load(AdFormat format, std::string_view adUnitId) {
    Unit& unit = UnitOf(format);
    if (unit.State == AdState::Loading || unit.State == AdState::OnScreen) return;
    Record("load", format);
    // The ad in stock is announced again and adUnitId is ignored. An attached bid stays for the
    // next real load.
    if (unit.State == AdState::Ready) return Tell(unit, unit.Events.Loaded);

    // Replaces the whole record, so no placement or network of the last ad carries over.
    unit.Ad = {.AdUnitId = std::string(adUnitId)};
    if (Behaviour == ServiceBehaviour::Silent) return;
    unit.State = AdState::Loading;
    // The outcome is fixed when the load starts; changing Behaviour during the wait has no effect
    // on it.
    const auto answer = Behaviour == ServiceBehaviour::Works ? &AdMediation::FinishLoad : &AdMediation::FailLoad;
    replies.After(kLoadSeconds, std::bind_front(answer, this, format));
}

void AdMediation::FinishLoad(AdFormat format) {
    Unit& unit = UnitOf(format);
    // The offer is used up by this load, whether it wins or loses.
    const std::optional<Bid> offer = std::exchange(unit.Offer, std::nullopt);
    // A tie goes to the network. A video bid of 0.015 beats the interstitial's 0.012 but loses to
    // the rewarded video's 0.02.
    const bool bidWins = offer && offer->Price > StockOf(format).Price;
    unit.State = AdState::Ready;
    unit.Ad.NetworkName = bidWins ? "TestBidder" : "TestNetwork";
    unit.Ad.NetworkPlacement = bidWins ? offer->SlotId : unit.Ad.AdUnitId;
    unit.Ad.WaterfallName = "Default";
    unit.Ad.Revenue = bidWins ? offer->Price : StockOf(format).Price;
    // A view that is already wanted goes on screen before Loaded is raised. Its RevenuePaid waits
    // in the queue and so comes after Loaded.
    RefreshView(unit);
    // Handlers get a copy, which stays the same even if one of them calls Show and so changes the
    // unit's ad.
    unit.Events.Loaded.Raise(AdInfo(unit.Ad));
}

void AdMediation::FailLoad(AdFormat format) {
    Unit& unit = UnitOf(format);
    // Emptied before the event, so that a handler can call Load again at once.
    unit.State = AdState::Empty;
    if (format == AdFormat::Banner) {
        replies.After(kBannerRetrySeconds, [this, id = unit.Ad.AdUnitId] { Load(AdFormat::Banner, id); });
    }
    unit.Events.LoadFailed.Raise(AdInfo(unit.Ad), {204, "No network has an ad"});
}

void AdMediation::Show(AdFormat format, std::string_view placement) {
    Unit& unit = UnitOf(format);
    Record("show", format);
    if (DisplayBehaviour == ServiceBehaviour::Silent) return;
    // Only one card can be open over all formats. A refused ad keeps its state, so one that is
    // ready can be shown later.
    if (DisplayBehaviour == ServiceBehaviour::Fails || !IsReady(format) || isCardOpen) {
        return replies.Soon([&unit, ad = unit.Ad] {
            unit.Events.DisplayFailed.Raise(ad, {4205, "The ad could not be displayed"});
        });
    }
    // Set before the card opens, because the events queued there copy the ad as it is at that
    // moment.
    unit.Ad.Placement = placement;
    OpenCard(format);
}

void AdMediation::OpenCard(AdFormat format) {
    Unit& unit = UnitOf(format);
    const Ref<TestAdCard> card = Template<TestAdCard>::Load(StockOf(format).Template).Instantiate();
    card->Clicked.Subscribe(this, [this, &unit] { Tell(unit, unit.Events.Clicked); });
    card->Closed.Subscribe(this, [this, format] { CloseCard(format); });
    if (format == AdFormat::Rewarded)
        card->Finished.Subscribe(this, [this, &unit] { Tell(unit, unit.Events.Rewarded); });

    unit.State = AdState::OnScreen;
    isCardOpen = true;
    Engine::Current().SetPaused(true);
    Tell(unit, unit.Events.Displayed);
    Tell(unit, unit.Events.RevenuePaid);
}

void AdMediation::CloseCard(AdFormat format) {
    Unit& unit = UnitOf(format);
    Record("closed", format);
    isCardOpen = false;
    Engine::Current().SetPaused(false);
    // Until the reply runs the unit still counts as on screen, and Load ignores it. It is emptied
    // just before Hidden, whose handler can then load the next ad.
    replies.Soon([&unit] {
        unit.State = AdState::Empty;
        unit.Events.Hidden.Raise(AdInfo(unit.Ad));
    });
}

void AdMediation::CreateView(AdFormat format, std::string_view adUnitId, AdViewPosition position,
                             std::optional<float> width) {
    Unit& unit = UnitOf(format);
    if (unit.View) unit.View->Object().Destroy();
    // An ad already shown is spent, so the Load below fetches a new one. A ready ad is kept for
    // the new view, and a running load goes on.
    if (unit.State == AdState::OnScreen) unit.State = AdState::Empty;
    unit.View = Template<TestAdView>::Load(StockOf(format).Template).Instantiate();
    unit.View->Place(position, width);
    unit.View->Expanded.Subscribe(this, [this, &unit] {
        Tell(unit, unit.Events.Clicked);
        Tell(unit, unit.Events.Expanded);
    });
    unit.View->Collapsed.Subscribe(this, [this, &unit] { Tell(unit, unit.Events.Collapsed); });
    // Clears any earlier wish, so SetViewVisible has to follow CreateView.
    unit.IsViewWanted = false;
    RefreshView(unit);
    Load(format, adUnitId);
}

void AdMediation::SetViewBackground(AdFormat format, const Color& color) {
    if (const Ref<TestAdView> view = UnitOf(format).View) view->SetBackground(color);
}

void AdMediation::SetViewVisible(AdFormat format, bool isVisible) {
    Record(isVisible ? "show" : "hide", format);
    UnitOf(format).IsViewWanted = isVisible;
    RefreshView(UnitOf(format));
}

void AdMediation::RefreshView(Unit& unit) {
    if (!unit.View) return;
    // An ad earns once, however often its view comes and goes.
    if (unit.IsViewWanted && unit.State == AdState::Ready) {
        unit.State = AdState::OnScreen;
        Tell(unit, unit.Events.RevenuePaid);
    }
    // Hiding leaves the state at OnScreen, so Load stays without effect for a hidden view that has
    // shown its ad.
    unit.View->SetActive(unit.IsViewWanted && unit.State == AdState::OnScreen);
}

void AdMediation::Tell(const Unit& unit, const Event<const AdInfo&>& event) {
    // Copies the ad now but holds the event by reference, so it must be an event that outlives the
    // wait, such as a unit's own.
    replies.Soon([&event, ad = unit.Ad] { event.Raise(ad); });
}

void AdMediation::Record(std::string_view call, AdFormat format) {
    journal.Record(Json::Object{{"call", call}, {"format", EnumName(format)}});
}

}  // namespace Platform
