#pragma once

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/log.h"

namespace Testing {

/// The messages of the log entries that `Keeps` picks, while it lives. Any thread may log.
template <bool (*Keeps)(const Platform::LogEntry&)>
class LogLines {
public:
    /// The messages since the last call.
    std::vector<std::string> Take() {
        const std::scoped_lock lock(mutex);
        return std::exchange(messages, {});
    }

private:
    std::mutex mutex;
    std::vector<std::string> messages;
    Platform::LogListener listener{[this](const Platform::LogEntry& entry) {
        const std::scoped_lock lock(mutex);
        if (Keeps(entry)) messages.push_back(entry.Message);
    }};
};

inline bool IsFailure(const Platform::LogEntry& entry) {
    return entry.IsFailure();
}
inline bool IsWarning(const Platform::LogEntry& entry) {
    return entry.Type == Platform::LogType::Warning;
}

/// Collects the errors, assertions and exceptions that are logged. The test fails for any that it did not take.
class ErrorLog : public LogLines<IsFailure> {
public:
    ~ErrorLog() {
        for (const std::string& message : Take()) ADD_FAILURE() << "Unexpected error in the log: " << message;
    }
};

/// Collects the warnings that are logged.
using WarningLog = LogLines<IsWarning>;

}  // namespace Testing
