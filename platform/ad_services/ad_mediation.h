#pragma once

#include <array>
#include <optional>

#include "platform/ad_services/bidding.h"

namespace Platform {

class TestAdView;

/// Loads and shows ads, one ad unit for each format. On the desktop they are test ads that earn made-up revenue,
/// and every request goes into the journal "ad_mediation".
class AdMediation : public Referable {
public:
    static constexpr std::string_view kName = "TestMediation";
    static constexpr double kLoadSeconds = 0.25;

    ServiceBehaviour Behaviour = ServiceBehaviour::Works;         ///< Of loads. A silent one does not even start.
    ServiceBehaviour DisplayBehaviour = ServiceBehaviour::Works;  ///< Of showing a loaded full-screen ad.

    Event<> Initialized;

    static AdMediation& Current() { return Engine::Local<AdMediation>(); }
    virtual ~AdMediation() = default;

    /// The key is a secret: all that is kept is whether there was one.
    virtual void Initialize(std::string_view key, bool isVerbose);
    virtual void SetPrivacy(bool hasUserConsent, bool doNotSell);
    virtual bool HasUserConsent() const { return hasConsent; }
    virtual void ShowDebugger();

    virtual AdEvents& Events(AdFormat format) { return UnitOf(format).Events; }
    /// The next load of the format has this bid to beat.
    virtual void AttachBid(AdFormat format, const BidResult& result);
    /// Ignored while the format is loading, or fills the screen.
    virtual void Load(AdFormat format, std::string_view adUnitId);
    virtual bool IsReady(AdFormat format) { return UnitOf(format).State == AdState::Ready; }

    /// Shows the loaded interstitial or rewarded video. The app is paused until it is closed.
    virtual void Show(AdFormat format, std::string_view placement);

    /// Makes the banner or the medium rectangle, hidden, and loads an ad for it. `width` is in dp.
    virtual void CreateView(AdFormat format, std::string_view adUnitId, AdViewPosition position,
                            std::optional<float> width = {});
    virtual void SetViewBackground(AdFormat format, const Color& color);
    /// A view that is asked for appears once it has an ad.
    virtual void SetViewVisible(AdFormat format, bool isVisible);

private:
    enum class AdState { Empty, Loading, Ready, OnScreen };

    /// One format's ad unit, and the ad that it holds.
    struct Unit {
        AdEvents Events;
        AdState State = AdState::Empty;
        AdInfo Ad;
        std::optional<Bid> Offer;
        Ref<TestAdView> View;
        bool IsViewWanted = false;
    };

    Unit& UnitOf(AdFormat format) { return units.at(static_cast<std::size_t>(format)); }
    void FinishLoad(AdFormat format);
    void FailLoad(AdFormat format);
    void OpenCard(AdFormat format);
    void CloseCard(AdFormat format);
    void RefreshView(Unit& unit);
    /// Raises `event` in the next frame, for the ad that the unit holds now.
    void Tell(const Unit& unit, const Event<const AdInfo&>& event);
    void Record(std::string_view call, AdFormat format);

    std::array<Unit, static_cast<std::size_t>(AdFormat::Count)> units;
    bool hasKey = false;
    bool hasConsent = false;
    bool isCardOpen = false;
    ReplyQueue replies;
    ServiceJournal journal{"ad_mediation"};
};

}  // namespace Platform
