#pragma once

#include <functional>

#include "platform/scene/engine.h"
#include "platform/services/service_journal.h"

namespace Platform {

/// Base of the desktop's stand-ins for services that answer later, and that a test can tell to fail or stay silent.
class LocalService {
public:
    enum class Conduct { Answers, Fails, StaysSilent };

    Conduct Behaviour = Conduct::Answers;

protected:
    explicit LocalService(std::string_view journalName) : journal(journalName) {}

    /// Writes the call into the journal.
    void Record(std::string_view call, Json::Object details = {}) {
        details["call"] = call;
        journal.Record(std::move(details));
    }

    /// Calls `answer` in the next frame with whether all went well, unless the service stays silent.
    void Reply(std::function<void(bool isSuccess)> answer) const {
        if (Behaviour == Conduct::StaysSilent) return;
        Engine::Current().MainThread()->Post(std::bind_front(std::move(answer), Behaviour == Conduct::Answers));
    }

private:
    ServiceJournal journal;
};

}  // namespace Platform
