#pragma once

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/log.h"

namespace Testing {

/// Collects the errors, assertions and exceptions that are logged. The test fails for any that it did not take.
class ErrorLog {
public:
    ~ErrorLog() {
        for (const std::string& message : Take()) ADD_FAILURE() << "Unexpected error in the log: " << message;
    }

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
        if (entry.IsFailure()) messages.push_back(entry.Message);
    }};
};

}  // namespace Testing
