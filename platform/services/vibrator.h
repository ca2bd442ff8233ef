#pragma once

#include "platform/scene/engine.h"
#include "platform/services/service_journal.h"

namespace Platform {

/// The phone's vibration motor. A desktop has none, so each request goes into the journal "vibration".
class Vibrator {
public:
    static Vibrator& Current() { return Engine::Local<Vibrator>(); }
    virtual ~Vibrator() = default;

    virtual void Vibrate(int milliseconds) { journal.Record(Json::Object{{"milliseconds", milliseconds}}); }

private:
    ServiceJournal journal{"vibration"};
};

}  // namespace Platform
