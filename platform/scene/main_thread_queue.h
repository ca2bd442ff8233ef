#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "platform/base/log.h"

namespace Platform {

/// The one way from another thread into the game. Shared, so that a thread may outlive the engine it reports to.
class MainThreadQueue {
public:
    /// Any thread. `task` runs at the start of the next frame, or never when the engine ends first.
    void Post(std::function<void()> task) {
        const std::scoped_lock lock(mutex);
        tasks.push_back(std::move(task));
    }

    /// Runs what was posted before this call.
    void Drain() {
        std::vector<std::function<void()>> due;
        {
            const std::scoped_lock lock(mutex);
            due.swap(tasks);
        }
        for (const auto& task : due) Guarded(task);
    }

private:
    std::mutex mutex;
    std::vector<std::function<void()>> tasks;
};

}  // namespace Platform
