#pragma once

#include <functional>
#include <optional>

#include "platform/scene/engine.h"
#include "platform/services/service_journal.h"

namespace Platform {

/// The service that takes events and serves remote configuration. Its journal is "live_ops", and its values are the
/// flat object in "services/remote_config.json" in the data folder, when that file exists.
class LiveOps {
public:
    enum class AdType { Interstitial, Reward };
    enum class ProgressionKind { Started, Completed, Failed };
    using Parameters = OrderedMap<std::string, std::string>;

    static LiveOps& Current() { return Engine::Local<LiveOps>(); }
    virtual ~LiveOps() = default;

    /// The service is initialised from the next frame on.
    virtual void Start();
    virtual bool IsStarted() const { return isStarted; }
    virtual bool IsInitialized() const { return isInitialized; }

    /// Fetches the values and calls `done` in the next frame. A file that is no JSON object is a warning and no values.
    virtual void RefreshRemoteConfig(std::function<void()> done);
    virtual std::string RemoteValue(std::string_view key, std::string_view fallback = {}) const;

    virtual void SendCustomEvent(std::string_view name, const Parameters& parameters = {});
    virtual void RecordAdImpression(AdType type, std::string_view placement);
    virtual void SendProgressionEvent(ProgressionKind kind, std::string_view environment, std::string_view stage,
                                      const std::optional<std::string>& value);
    virtual void RecordPurchase(std::string_view store, std::string_view currency, float amount,
                                std::string_view itemId, std::string_view category);

    bool IsSilent = false;  ///< Neither a start nor a refresh is answered.

private:
    void ReadRemoteValues();

    ServiceJournal journal{"live_ops"};
    Parameters remoteValues;
    bool isStarted = false;
    bool isInitialized = false;
};

}  // namespace Platform
