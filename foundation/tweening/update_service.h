#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "foundation/common.h"

namespace Tallowick::Util {

/// Work that goes on over frames: each `Step` advances it by one frame and answers whether it goes on.
class IUpdateJob {
public:
    virtual ~IUpdateJob() = default;
    virtual bool Step() = 0;
};

/// Steps jobs that belong to no component of their own, once a frame, and says when each has finished:
///
///     const int key = UpdateService::AddJob(job, [](int key) { ... });
///
/// The jobs live in the running engine, not on the service's object: a job registered while no service lives waits
/// until the next `AddJob` makes one. Main thread only.
class UpdateService : public Component {
public:
    /// Called with a job's key once it has finished by itself.
    using DoneCallback = std::function<void(int key)>;

    /// The greatest length of the snapshot of keys that a frame walks.
    static constexpr std::int32_t ArrayLimit = 2147483591;

    /// Steps `job` once now, and once a frame from the next frame on, until it finishes; then calls `callback`.
    /// A job that finishes at once is not kept, and its callback runs before this returns. What either throws here
    /// reaches the caller. The key is the job's for as long as it is registered: adding it again keeps the key and
    /// replaces the callback. Throws when `job` is null.
    static int AddJob(std::shared_ptr<IUpdateJob> job, DoneCallback callback = {});
    /// True while a job of that key has not finished, failed or been removed.
    static bool ContainsJob(int key);
    /// Drops the job without stepping it again or calling its callback. False when there was none.
    static bool RemoveJob(int key);

    /// The snapshot length for `count` jobs: a power of two from 4 up, so that it rarely grows.
    static constexpr std::int32_t GetOptimalCapacity(std::int64_t count) {
        if (count < 4) return 4;
        if (count > (std::int64_t{1} << 30)) return ArrayLimit;
        std::int32_t capacity = 4;
        while (capacity < count) capacity *= 2;
        return capacity;
    }

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    static void UpdateJob();
};

}  // namespace Tallowick::Util
