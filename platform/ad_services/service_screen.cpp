/*
 * Tracks the enabled service screens in a list local to the engine, and turns button presses into
 * events. The list follows enabling and disabling, not creation, so a disabled screen no longer
 * counts as open. Buttons reach `Close` and `Answer` by the names given in `Describe`.
 */
#include "platform/ad_services/service_screen.h"

namespace Platform {
namespace {

const RegisterComponent<ConsentForm> kConsentForm;
const RegisterComponent<MediationDebugger> kMediationDebugger;

struct Screens {
    std::vector<Ref<ServiceScreen>> Open;
};

}  // namespace

void ServiceScreen::OnEnable() {
    Engine::Local<Screens>().Open.emplace_back(this);
}

void ServiceScreen::OnDisable() {
    std::erase(Engine::Local<Screens>().Open, Ref(this));
}

const std::vector<Ref<ServiceScreen>>& ServiceScreen::OpenScreens() {
    return Engine::Local<Screens>().Open;
}

void ServiceScreen::Describe(Fields& fields) {
    fields("WayOut", wayOut).Method("Close", this, &ServiceScreen::Close);
}

void ServiceScreen::Close() {
    Object().Destroy();
    Closed.Raise();
}

void ConsentForm::Describe(Fields& fields) {
    // The base comes first, so that a form also has its way out and `Close`.
    ServiceScreen::Describe(fields);
    fields.Method("Answer", this, &ConsentForm::Answer);
}

void ConsentForm::Answer(bool isAccepted) {
    Answered.Raise(isAccepted);
    Close();
}

void MediationDebugger::Describe(Fields& fields) {
    ServiceScreen::Describe(fields);
    fields("Report", Report);
}

}  // namespace Platform
