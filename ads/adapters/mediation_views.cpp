/*
 * Keeps the banner and MREC views of the mediation service in step with what the caller asked for.
 * A banner may be asked to show before it exists: the wish is kept in `_bannerReservedShow` and
 * carried out by CreateMediationBanner, after a pre-bid where one is possible. The MREC has no
 * such memory: InitMREC must come first, and show and hide calls are turned away until it is
 * ready.
 */
#include "ads/adapters/mediation_adapter.h"
#include "ads/common.h"
#include "ads/pre_bid_setting.h"

namespace Tallowick::Ads::Adapter {
namespace {

AdViewPosition ToViewPosition(BannerPosiiton position) {
    switch (position) {
        case BannerPosiiton::TOP: return AdViewPosition::TopCenter;
        case BannerPosiiton::TOP_LEFT: return AdViewPosition::TopLeft;
        case BannerPosiiton::TOP_RIGHT: return AdViewPosition::TopRight;
        case BannerPosiiton::BOTTOM_LEFT: return AdViewPosition::BottomLeft;
        case BannerPosiiton::BOTTOM_RIGHT: return AdViewPosition::BottomRight;
        default: return AdViewPosition::BottomCenter;
    }
}

void DisplayBanner() {
    AdMediation::Current().SetViewBackground(AdFormat::Banner, Color(0, 0, 0, 1));
    AdMediation::Current().SetViewVisible(AdFormat::Banner, true);
}

}  // namespace

void MediationAdapter::LogEvent(Event<const AdInfo&>& event, std::string_view name) {
    // `name` is kept as a view for as long as the subscription lasts, so callers must pass text
    // that outlives it, such as the literals used below.
    event.Subscribe(this, [this, name](const AdInfo& ad) { _logPrinter.Log(name, ad.AdUnitId); });
}

void MediationAdapter::InitBanner() {
    AdEvents& events = Service().Events(AdFormat::Banner);
    events.Loaded.Subscribe(this, &MediationAdapter::BannerAdLoadedEvent);
    events.LoadFailed.Subscribe(this, [this](const AdInfo&, const AdError& error) {
        _logPrinter.Log("BannerAdLoadFailedEvent", error.Message);
        _bannerLoaded = false;
    });
    events.Clicked.Subscribe(this, [](const AdInfo& ad) { AnalyticsSender::AdsBannerEvent().Click(ad.AdUnitId); });
    events.RevenuePaid.Subscribe(this, std::bind_front(&ReportRevenue, AdFormat::Banner));
    LogEvent(events.Expanded, "OnAdExpandedEvent");
    LogEvent(events.Collapsed, "OnAdCollapsedEvent");
}

void MediationAdapter::LoadBanner(BannerPosiiton position, std::optional<float> bannerWidth) {
    // Position and width are stored only past this guard, so a call made during a load or after it
    // does not move the banner.
    if (BuildSetting::BANNER_AD_ID().empty() || _bannerLoaded || _bannerProcLoading) return;
    _bannerPosition = position;
    _bannerWidth = bannerWidth;
    _bannerProcLoading = true;
    const std::string& slotId = PreBidSetting::Instance().BannerSlotId();
    if (!CanPreBid(slotId)) return CreateMediationBanner();
    PreBid(AdFormat::Banner, {slotId, {320, 50}}, "", &MediationAdapter::CreateMediationBanner);
}

void MediationAdapter::CreateMediationBanner() {
    _bannerProcLoading = false;
    // Goes up as soon as the view is requested, not when an ad arrives. This stops a second view,
    // and makes the ShowBanner below display the banner instead of loading it again.
    if (std::exchange(_bannerLoaded, true)) return;
    Service().CreateView(AdFormat::Banner, BuildSetting::BANNER_AD_ID(), ToViewPosition(_bannerPosition), _bannerWidth);
    if (std::exchange(_bannerReservedShow, false)) ShowBanner();
}

void MediationAdapter::ShowBanner() {
    _bannerShow = true;
    if (_bannerLoaded) return DisplayBanner();
    // The reservation has to be made before LoadBanner. Without a bid, LoadBanner creates the view
    // at once, and CreateMediationBanner takes the reservation and calls back into ShowBanner,
    // which now finds `_bannerLoaded` set.
    _bannerReservedShow = true;
    LoadBanner(_bannerPosition, _bannerWidth);
}

void MediationAdapter::HideBanner() {
    // Dropping the reservation keeps a banner whose bid is still running from being displayed when
    // it is created.
    _bannerReservedShow = _bannerLoaded = _bannerShow = false;
    Service().SetViewVisible(AdFormat::Banner, false);
}

void MediationAdapter::BannerAdLoadedEvent() {
    _bannerLoaded = true;
    // Each load that arrives while the banner is wanted counts as a show.
    if (!_bannerShow) return;
    AnalyticsSender::AdsBannerEvent().Show(BuildSetting::BANNER_AD_ID());
    DisplayBanner();
}

void MediationAdapter::InitMREC() {
    const FuncLogPrinter& log = _logPrinter.GetFuncPrinter("InitMREC");
    if (_isInitedMREC) return log.Stop("Already initialized");
    // With no ID the flag stays down, so a later call checks again.
    if (BuildSetting::MREC_AD_ID().empty()) return log.Stop("MREC Uint id is null or empty.");
    _isInitedMREC = true;
    Service().CreateView(AdFormat::Mrec, BuildSetting::MREC_AD_ID(), AdViewPosition::BottomCenter);

    AdEvents& events = Service().Events(AdFormat::Mrec);
    events.Loaded.Subscribe(this, [this] { _isLoadedMREC = true; });
    events.LoadFailed.Subscribe(this,
                                [](const AdInfo& ad, const AdError&) { Service().Load(AdFormat::Mrec, ad.AdUnitId); });
    LogEvent(events.Clicked, "OnMRecAdClickedEvent");
    LogEvent(events.RevenuePaid, "OnMRecAdRevenuePaidEvent");
    LogEvent(events.Expanded, "OnMRecAdExpandedEvent");
    LogEvent(events.Collapsed, "OnMRecAdCollapsedEvent");
}

void MediationAdapter::ShowMREC() {
    const FuncLogPrinter& log = _logPrinter.GetFuncPrinter("ShowMREC");
    // Readiness is tested first: a call that comes too early must not raise `_isShowingMREC`,
    // which would turn later calls away.
    if (!IsMRECReady()) return log.Stop("is not ready.");
    if (std::exchange(_isShowingMREC, true)) return log.Stop("Already showing.");
    Service().SetViewVisible(AdFormat::Mrec, true);
}

void MediationAdapter::HideMREC() {
    const FuncLogPrinter& log = _logPrinter.GetFuncPrinter("HideMREC");
    if (!IsMRECReady()) return log.Stop("is not ready.");
    if (!std::exchange(_isShowingMREC, false)) return log.Stop("is not showing");
    Service().SetViewVisible(AdFormat::Mrec, false);
}

}  // namespace Tallowick::Ads::Adapter
