#pragma once

#include <string>

#include "foundation/common.h"

namespace Tallowick {

/// The outcome of an operation that a routine waits for, perhaps with a time limit. Reset it before starting the
/// operation: a wait ends at once on a flag that holds a result already.
class PassFlag {
public:
    enum class EResult { None = 0, Timeout = 1, Succeed = 2, Failed = 3 };

    /// Ends once there is a result. A `log` that is not empty is written for every frame of waiting, the first too.
    class Waiting final : public Platform::Wait {
    public:
        Waiting(PassFlag& flag, std::optional<float> timeoutSec, std::string log)
            : flag(flag), timeoutSec(timeoutSec), log(std::move(log)) {}
        bool IsOver() override;

    private:
        PassFlag& flag;
        std::optional<float> timeoutSec;  ///< Of real time, after which the result becomes `Timeout`.
        std::string log;
        std::optional<double> started;  ///< Real seconds, from the first time it is asked.
    };

    EResult Result() const { return _result; }
    bool IsPassed() const { return _result == EResult::Succeed; }
    void Reset() { _result = EResult::None; }
    /// Overwrites any earlier result, a timeout too.
    void SetPassed(bool succeedOrFailed) { _result = succeedOrFailed ? EResult::Succeed : EResult::Failed; }

    Waiting Wait(std::string log = {}) { return Waiting(*this, std::nullopt, std::move(log)); }
    Waiting Wait(float timeoutSec, std::string log = {}) { return Waiting(*this, timeoutSec, std::move(log)); }

private:
    EResult _result = EResult::None;
};

}  // namespace Tallowick
