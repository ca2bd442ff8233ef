#include "foundation/tweening/update_service.h"

#include <limits>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Tallowick::Util {
namespace {

/// A registered job and what to call when it finishes.
struct Entry {
    std::shared_ptr<IUpdateJob> job;
    UpdateService::DoneCallback callback;
};

/// The engine's one registry, which outlives the service's object.
struct Registry {
    Ref<UpdateService> instance;  ///< The service that steps the jobs; empty when there is none.
    std::map<int, Entry> jobs;    ///< By key, which is the order they are walked in.
    std::unordered_map<const IUpdateJob*, int>
        keyOf;                                    ///< The key of each registered job, which it keeps when re-added.
    std::vector<int> keys = std::vector<int>(4);  ///< This frame's snapshot of the keys; it grows and never shrinks.
    int lastKey = 0;                              ///< Keys are counted, so that two jobs never share one.

    int KeyFor(const IUpdateJob& job) {
        if (const auto found = keyOf.find(&job); found != keyOf.end()) return found->second;
        do {
            lastKey = lastKey == std::numeric_limits<int>::max() ? 1 : lastKey + 1;
        } while (jobs.contains(lastKey));
        return lastKey;
    }

    /// The entry, taken out of the registry.
    std::optional<Entry> Take(int key) {
        const auto found = jobs.find(key);
        if (found == jobs.end()) return std::nullopt;
        Entry entry = std::move(found->second);
        jobs.erase(found);
        keyOf.erase(entry.job.get());
        return entry;
    }
};

Registry& Jobs() {
    return Engine::Local<Registry>();
}

/// A service whose object is being destroyed steps nothing more, though it lasts to the end of the frame.
bool IsLive(const Ref<UpdateService>& service) {
    return service && !service->Object().IsDestroyed();
}

}  // namespace

int UpdateService::AddJob(std::shared_ptr<IUpdateJob> job, DoneCallback callback) {
    if (!job) throw Error("UpdateService : job is null");
    Registry& registry = Jobs();
    if (!IsLive(registry.instance)) {
        registry.instance = nullptr;
        const Ref<SceneObject> object = CurrentScene().Create("UpdateService");
        object->KeepAcrossScenes();
        registry.instance = object->AddComponent<UpdateService>();
    }
    const int key = registry.KeyFor(*job);
    if (job->Step()) {
        registry.keyOf[job.get()] = key;
        registry.jobs.insert_or_assign(key, Entry{std::move(job), std::move(callback)});
    } else {
        registry.Take(key);  // it may have been registered before, and has finished now
        if (callback) callback(key);
    }
    return key;
}

bool UpdateService::ContainsJob(int key) {
    return Jobs().jobs.contains(key);
}

bool UpdateService::RemoveJob(int key) {
    return Jobs().Take(key).has_value();
}

void UpdateService::OnCreate() {
    Registry& registry = Jobs();
    if (IsLive(registry.instance) && registry.instance.Get() != this) {
        Remove();
        return;
    }
    Object().KeepAcrossScenes();
    registry.instance = this;
}

void UpdateService::OnUpdate() {
    if (Jobs().instance.Get() == this) UpdateJob();
}

void UpdateService::OnDestroy() {
    Registry& registry = Jobs();
    if (registry.instance.Get() == this) registry.instance = nullptr;
}

void UpdateService::UpdateJob() {
    Registry& registry = Jobs();
    const auto count = static_cast<std::int64_t>(registry.jobs.size());
    if (count < 1) return;
    if (count > std::ssize(registry.keys)) registry.keys.resize(GetOptimalCapacity(count));
    auto slot = registry.keys.begin();
    for (const auto& [key, entry] : registry.jobs) *slot++ = key;

    // Jobs and callbacks may add and remove jobs as this walks: a key that has gone is passed over, and one that
    // came is first stepped in the next frame.
    for (std::int64_t i = 0; i < count; ++i) {
        const int key = registry.keys[i];
        const auto found = registry.jobs.find(key);
        if (found == registry.jobs.end()) continue;
        const std::shared_ptr<IUpdateJob> job = found->second.job;  // it may remove itself while it steps
        try {
            if (job->Step()) continue;
            if (std::optional<Entry> finished = registry.Take(key); finished && finished->callback)
                finished->callback(key);
        } catch (...) {
            Log::Exception(std::current_exception());
            if (const auto failed = registry.jobs.find(key); failed != registry.jobs.end() && failed->second.job == job)
                registry.Take(key);
        }
    }
}

}  // namespace Tallowick::Util
