#pragma once

#include <optional>

#include "platform/ad_services/ad_types.h"
#include "platform/ad_services/reply_queue.h"
#include "platform/scene/engine.h"
#include "platform/services/service_behaviour.h"
#include "platform/services/service_journal.h"

namespace Platform {

/// `Obtained` says that the user has answered, not that the answer was yes.
enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

/// What the consent service is told when it is asked whether consent is needed.
struct ConsentRequest {
    bool IsUnderAge = false;
    bool PretendsEea = false;  ///< Answer a test device as if it were in the European Economic Area.
    std::string TestDeviceId;
};

/// Finds out whether the user must be asked about personalised ads, asks, and keeps the answer.
class ConsentService : public Referable {
public:
    /// Given nothing when all went well.
    using Done = std::function<void(const std::optional<AdError>&)>;

    /// The preference that holds the answer: 1 for yes, 0 for no.
    static constexpr std::string_view kAnswerKey = "consent_answer";

    ServiceBehaviour Behaviour = ServiceBehaviour::Works;      ///< Of the update.
    ServiceBehaviour FormBehaviour = ServiceBehaviour::Works;  ///< Of loading the form.
    bool IsRegulated = true;  ///< Whether the law asks for consent here. A desktop cannot tell, so it always asks.

    static ConsentService& Current() { return Engine::Local<ConsentService>(); }
    virtual ~ConsentService() = default;

    virtual ConsentStatus Status() const;
    /// True when the user said yes, or need not be asked.
    virtual bool HasConsent() const;
    /// Forgets the answer.
    virtual void Reset();

    virtual void Update(const ConsentRequest& request, Done done);
    virtual void LoadForm(Done done);
    virtual void ShowForm(Done dismissed);

private:
    void Answer(ServiceBehaviour behaviour, Done done);
    void Keep(bool isAccepted);

    ConsentStatus need = ConsentStatus::Unknown;  ///< What the last update found.
    ReplyQueue replies;
    ServiceJournal journal{"consent"};
};

}  // namespace Platform
