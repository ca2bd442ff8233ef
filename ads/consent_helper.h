#pragma once

#include "ads/adapters/adapter.h"
#include "platform/ad_services/consent_service.h"

namespace Tallowick::Ads {

/// Asks for the user's consent, where it is needed, before any ad or analytics service starts.
class ConsentHelper {
public:
    /// The file whose presence says that the installation's first run is over.
    static constexpr std::string_view SAVE_FILE_NAME = "ta_umph";

    /// The steps of the flow, under the names that analytics receives.
    enum class EFunnelType {
        consent_0100_call_init,
        consent_0110_call_update,
        consent_0111_callback_update,
        consent_0112_update_haserror,
        consent_0113_done_update,
        consent_0200_callback_init,
        consent_0210_failed_init,
        consent_0220_canrequestads,
        consent_0221_notrequired,
        consent_0221_obtained,
        consent_0221_required,
        consent_0221_unknown,
        consent_0300_call_showpopup,
        consent_0310_callback_shopopup,
        consent_0320_haserror,
        consent_0330_isok,
        consent_0331_notrequired,
        consent_0331_obtained,
        consent_0331_required,
        consent_0331_unknown,
    };

    /// The whole flow. It calls `done` once, whatever the outcome.
    static void RunConsentProc(const Action& done);
    /// Finds out whether consent is needed; `doneCallback` is told whether that worked.
    static void Init(const std::function<void(bool)>& doneCallback);
    static void LoadAndShowConsentFormIfRequired(const ConsentService::Done& onDismissed);

    static bool IsInited();
    /// True once the user has answered, either way, or need not be asked.
    static bool CanRequestAds();
    static bool IsNotRequiredStatus();

    /// On the first run only.
    static void SendFunnelEvent(EFunnelType step);
    static void MarkedAsNotFirst();

private:
    static void OnInited(bool isSuccess, const Action& done);
    static void OnFormDismissed(const std::optional<AdError>& error, const Action& done);
};

}  // namespace Tallowick::Ads
