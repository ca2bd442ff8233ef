/*
 * Runs the consent flow: RunConsentProc calls Init, which updates the consent service, and
 * OnInited then either finishes or has a form loaded and shown, which ends in OnFormDismissed.
 * Both ends mark the first run as over and call `done`, failures included. The shared Flow holds
 * `IsInited`, which CanRequestAds depends on, and `_isFirst`, which lets the funnel steps through.
 * Init therefore has to come before both.
 */
#include "ads/consent_helper.h"

#include "ads/common.h"
#include "app/file_save_util.h"
#include "foundation/log_printers.h"

namespace Tallowick::Ads {
namespace {

using enum ConsentHelper::EFunnelType;

constexpr std::string_view kTestDeviceId = "00000000-0000-4000-8000-0000000000DE";
/// The service's answer to a build that has no form set up, which is no fault of the run.
constexpr std::string_view kNoAccountMessage = "Failed to read publisher's account configuration";

// By `ConsentStatus`.
constexpr std::array kStepsWithoutForm{consent_0221_unknown, consent_0221_notrequired, consent_0221_required,
                                       consent_0221_obtained};
constexpr std::array kStepsAfterForm{consent_0331_unknown, consent_0331_notrequired, consent_0331_required,
                                     consent_0331_obtained};

/// Writes the marker of the first run, in the frame after it is due.
class MarkerWriter final : public Component {
public:
    bool _flagNotFirst = false;

    void OnUpdate() override {
        // The exchange lowers the flag, so the file is written once and not in each frame.
        if (std::exchange(_flagNotFirst, false)) Core::FileSaveUtil::Save(ConsentHelper::SAVE_FILE_NAME, "notfirst");
    }
};

struct Flow {
    LogClassPrinter _logPrinter{"ConsentHelper", "#9932cc"};
    Ref<MarkerWriter> _comp;
    bool _isFirst = false;
    bool IsInited = false;
};

Flow& State() {
    return Engine::Local<Flow>();
}

const FuncLogPrinter& LogOf(const std::string& function) {
    return State()._logPrinter.GetFuncPrinter(function);
}

ConsentStatus Status() {
    return ConsentService::Current().Status();
}

/// A development build is asked on every launch, so that the form can be tried out.
ConsentRequest PrepareRequest() {
    LogOf("Init").Proc(BuildSetting::IS_DEV() ? "FOR DEV" : "FOR RELEASE");
    if (!BuildSetting::IS_DEV()) return {};
    ConsentService::Current().Reset();
    return {.PretendsEea = true, .TestDeviceId = std::string(kTestDeviceId)};
}

bool NoteUpdate(const std::optional<AdError>& error) {
    LogOf("Init").Callback("ConsentService.Update");
    ConsentHelper::SendFunnelEvent(consent_0111_callback_update);
    // The missing form is kept out of the error log only. It still counts as an error below, so
    // `IsInited` stays false and OnInited takes its failure branch.
    if (error && error->Message.find(kNoAccountMessage) == std::string::npos) {
        Log::Error("[Tallowick.ConsentHelper.UpdateConsentStatus] Failed to get the consent info: {}", error->Message);
    }
    ConsentHelper::SendFunnelEvent(error ? consent_0112_update_haserror : consent_0113_done_update);
    State().IsInited = !error;
    return !error;
}

}  // namespace

void ConsentHelper::RunConsentProc(const Action& done) {
    const FuncLogPrinter& log = LogOf("RunConsentProc");
    log.Begin();
    log.Call("Init");
    Init([done](bool isSuccess) { OnInited(isSuccess, done); });
    log.End();
}

void ConsentHelper::Init(const std::function<void(bool)>& doneCallback) {
    const FuncLogPrinter& log = LogOf("Init");
    if (IsInited()) {
        log.Stop("Already inited");
        return Answer(doneCallback, true);
    }
    // Read before the first funnel step below, which would be dropped while `_isFirst` is false.
    State()._isFirst = !Core::FileSaveUtil::Exists(SAVE_FILE_NAME);
    log.Proc(fmt::format("isfirst: {}", State()._isFirst));
    if (State()._isFirst) {
        State()._comp = CurrentScene().Create("[ConsentHelper]")->AddComponent<MarkerWriter>();
        log.Proc("created COMP");
    }
    const ConsentRequest request = PrepareRequest();
    log.Call("ConsentService.Update");
    SendFunnelEvent(consent_0110_call_update);
    // NoteUpdate is an argument of Answer and so runs first: `IsInited` is already set when
    // `doneCallback` leads to OnInited, which asks CanRequestAds.
    ConsentService::Current().Update(
        request, [doneCallback](const std::optional<AdError>& error) { Answer(doneCallback, NoteUpdate(error)); });
    log.End();
}

void ConsentHelper::OnInited(bool isSuccess, const Action& done) {
    const FuncLogPrinter& log = LogOf("RunConsentProc");
    log.Callback("Init", fmt::format("Result: {},  consentStatus: {}", isSuccess, EnumName(Status())));
    SendFunnelEvent(consent_0200_callback_init);
    if (!isSuccess) {
        SendFunnelEvent(consent_0210_failed_init);
    } else if (CanRequestAds()) {
        SendFunnelEvent(consent_0220_canrequestads);
        // `at` would throw for a status beyond the four entries. NotRequired and Obtained are the
        // ones that get here, since CanRequestAds has just returned true.
        SendFunnelEvent(kStepsWithoutForm.at(static_cast<std::size_t>(Status())));
    } else {
        log.Call("LoadAndShowConsentFormIfRequired");
        SendFunnelEvent(consent_0300_call_showpopup);
        // Leaves here because OnFormDismissed marks the run and calls `done` itself; falling
        // through would do so before the form is closed.
        return LoadAndShowConsentFormIfRequired([done](const auto& error) { OnFormDismissed(error, done); });
    }
    // Follows the last funnel step, since it lowers `_isFirst` and later steps would be dropped.
    MarkedAsNotFirst();
    Answer(done);
}

void ConsentHelper::LoadAndShowConsentFormIfRequired(const ConsentService::Done& onDismissed) {
    const FuncLogPrinter& log = LogOf("LoadAndShowConsentFormIfRequired");
    if (CanRequestAds()) {
        log.Stop("true == canRequestAds");
        return onDismissed(std::nullopt);
    }
    log.Call("ConsentService.LoadForm");
    ConsentService::Current().LoadForm([onDismissed](const std::optional<AdError>& error) {
        // A load that worked passes `onDismissed` on to the form without calling it yet; a failed
        // one calls it below with the load's error.
        if (!error) return ConsentService::Current().ShowForm(onDismissed);
        Log::Info("[Tallowick.ConsentHelper.LoadAndShowConsentFormIfRequired] Failed to load the form: {}",
                  error->Message);
        onDismissed(error);
    });
}

void ConsentHelper::OnFormDismissed(const std::optional<AdError>& error, const Action& done) {
    const FuncLogPrinter& log = LogOf("RunConsentProc");
    log.Callback("LoadAndShowConsentFormIfRequired");
    SendFunnelEvent(consent_0310_callback_shopopup);
    if (error) {
        SendFunnelEvent(consent_0320_haserror);
        log.Error("Failed to load or show consent form");
    } else {
        // No error means only that the form ran, not that consent was given. The status is
        // therefore read anew, and may pick a different step than before the form.
        SendFunnelEvent(consent_0330_isok);
        SendFunnelEvent(kStepsAfterForm.at(static_cast<std::size_t>(Status())));
        log.Log(fmt::format("consentStatus: {}", EnumName(Status())));
    }
    MarkedAsNotFirst();
    log.Log("LoadAndShowConsentFormIfRequired. Done");
    Answer(done);
}

bool ConsentHelper::IsInited() {
    return State().IsInited;
}

bool ConsentHelper::CanRequestAds() {
    if (!IsInited()) {
        Log::Error(
            "[Tallowick.ConsentHelper.CanRequestAds] You must first initialize the ConsentHelper class and then use "
            "the features.");
        return false;
    }
    // Unknown and Required give false, which sends OnInited to the form.
    return IsNotRequiredStatus() || Status() == ConsentStatus::Obtained;
}

bool ConsentHelper::IsNotRequiredStatus() {
    return Status() == ConsentStatus::NotRequired;
}

void ConsentHelper::SendFunnelEvent(EFunnelType step) {
    using namespace Core::AnalyticsV2;
    // Steps sent before Init has looked for the file are dropped too, as `_isFirst` starts false.
    if (!State()._isFirst) return;
    AnalyticsSender::FunnelEvent().SendFunnelEvent(EFunnelCategory::Normal, EFunnelAction::Start, EnumName(step));
}

void ConsentHelper::MarkedAsNotFirst() {
    // Only the first call in a first run raises the writer's flag. With `_comp` empty no file is
    // written, and the next launch counts as a first run again.
    if (std::exchange(State()._isFirst, false) && State()._comp) State()._comp->_flagNotFirst = true;
}

}  // namespace Tallowick::Ads
