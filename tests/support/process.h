#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace Testing {

/// Asks `condition` again and again until it holds. False when it still does not after a time that even a busy
/// machine should not need.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition);

/// Another program, which does not outlive this object or the test.
class Process {
public:
    /// Each entry of `environment` is "NAME=value", or "NAME" to remove the variable.
    explicit Process(const std::vector<std::string>& command, const std::vector<std::string>& environment = {});
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    void Signal(int signal);
    bool IsRunning();
    /// Waits for its end and returns its exit code, or 128 plus the signal that ended it. Throws when it runs on.
    int Wait();

    // What it has written so far.
    std::string Output() const;
    std::string ErrorOutput() const;

private:
    TempFolder folder;
    int id = 0;
    std::optional<int> exitCode;
};

}  // namespace Testing
