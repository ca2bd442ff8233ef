/*
 * Keeps track of whether consent must be asked for and what the player answered. Update finds out
 * the need, ShowForm collects the answer, and Keep stores it in the preferences, where it
 * outweighs the need until Reset. Callbacks run later, through the reply queue.
 */
#include "platform/ad_services/consent_service.h"

#include "platform/ad_services/service_screen.h"

namespace Platform {

ConsentStatus ConsentService::Status() const {
    // A refusal counts as Obtained too: with 0 stored, HasConsent is false.
    return Prefs().HasKey(kAnswerKey) ? ConsentStatus::Obtained : need;
}

bool ConsentService::HasConsent() const {
    return Status() == ConsentStatus::NotRequired || Prefs().GetInt(kAnswerKey) == 1;
}

void ConsentService::Reset() {
    need = ConsentStatus::Unknown;
    Prefs().DeleteKey(kAnswerKey);
}

void ConsentService::Update(const ConsentRequest& request, Done done) {
    journal.Record(Json::Object{{"call", "update"},
                                {"under_age", request.IsUnderAge},
                                {"pretends_eea", request.PretendsEea},
                                {"test_device", request.TestDeviceId}});
    const bool mustAsk = IsRegulated || request.PretendsEea;
    Answer(Behaviour, [this, mustAsk, done = std::move(done)](const std::optional<AdError>& error) {
        // Set before `done`, which can then read the new Status. After an error the earlier need
        // stands.
        if (!error) need = mustAsk ? ConsentStatus::Required : ConsentStatus::NotRequired;
        done(error);
    });
}

void ConsentService::LoadForm(Done done) {
    Answer(FormBehaviour, std::move(done));
}

void ConsentService::ShowForm(Done dismissed) {
    const auto original = Template<ConsentForm>::Load("templates/ad_services/consent_form");
    if (!original) return Answer(ServiceBehaviour::Fails, std::move(dismissed));
    const Ref<ConsentForm> form = original.Instantiate();
    form->Answered.Subscribe(this, &ConsentService::Keep);
    // Closing reports no error whatever the answer was; HasConsent tells which it was.
    form->Closed.Subscribe(this, [this, dismissed] { Answer(ServiceBehaviour::Works, dismissed); });
}

void ConsentService::Answer(ServiceBehaviour behaviour, Done done) {
    // A silent service drops `done` without calling it.
    if (behaviour == ServiceBehaviour::Silent) return;
    std::optional<AdError> error;
    if (behaviour == ServiceBehaviour::Fails) error = AdError{2, "The consent service is not available"};
    replies.Soon(std::bind_front(std::move(done), std::move(error)));
}

void ConsentService::Keep(bool isAccepted) {
    journal.Record(Json::Object{{"call", "answer"}, {"accepted", isAccepted}});
    Prefs().SetInt(kAnswerKey, isAccepted ? 1 : 0);
    // Written out at once rather than left to a later flush.
    Prefs().Flush();
}

}  // namespace Platform
