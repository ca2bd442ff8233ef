#pragma once

#include <map>
#include <optional>

#include "platform/scene/engine.h"
#include "platform/services/service_journal.h"

namespace Platform {

/// The service that takes events in the terms of a game: ads, progression, design, resources and business.
/// Its journal is "game_metrics".
class GameMetrics {
public:
    enum class AdAction { Clicked, Show, FailedShow, RewardReceived, Loaded };
    enum class AdType { Banner, Interstitial, RewardedVideo };
    enum class AdError { Undefined, Unknown, Offline, NoFill, InternalError, InvalidRequest, UnableToPrecache };
    enum class ProgressionStatus { Start, Complete, Fail };
    enum class ResourceFlow { Source, Sink };

    /// Hears how the user answered the request to be tracked.
    class ITrackingListener {
    public:
        virtual void GameMetricsATTListenerNotDetermined() = 0;
        virtual void GameMetricsATTListenerRestricted() = 0;
        virtual void GameMetricsATTListenerDenied() = 0;
        virtual void GameMetricsATTListenerAuthorized() = 0;

    protected:
        ~ITrackingListener() = default;
    };

    struct AdEvent {
        AdAction Action = AdAction::Show;
        AdType Type = AdType::Banner;
        std::string_view SdkName;
        std::string_view Placement;
        std::optional<AdError> Error;
        std::optional<std::int64_t> Duration;  ///< Milliseconds.
    };

    static GameMetrics& Current() { return Engine::Local<GameMetrics>(); }
    virtual ~GameMetrics() = default;

    /// A second call does nothing.
    virtual void Start();
    virtual void SubscribeToAdImpressions();
    virtual void SetCustomDimension1(std::string_view value);
    /// A desktop has no such dialogue, so the next frame brings "not determined".
    virtual void RequestTrackingPermission(Ref<ITrackingListener> listener);

    virtual void SendAdEvent(const AdEvent& event);
    virtual void SendProgressionEvent(ProgressionStatus status, const std::vector<std::string>& parts,
                                      std::optional<int> score);
    virtual void SendDesignEvent(std::string_view name, std::optional<float> value = {});
    virtual void SendResourceEvent(ResourceFlow flow, std::string_view currency, float amount,
                                   std::string_view itemType, std::string_view itemId);
    virtual void SendBusinessEvent(std::string_view currency, int amount, std::string_view itemType,
                                   std::string_view itemId, std::string_view cartType);

    // Stopwatches by key, on real time. One that was not started ignores a pause and reads 0.
    virtual void StartTimer(const std::string& key);
    virtual void SetTimerPaused(const std::string& key, bool paused);
    /// Milliseconds.
    virtual std::int64_t StopTimer(const std::string& key);

    bool UseBuildNumber = false;  ///< The build id is the app's build number. Read by `Start`.

private:
    struct Timer {
        double counted = 0;                  ///< Seconds before the last pause.
        std::optional<double> runningSince;  ///< Real seconds.
    };

    ServiceJournal journal{"game_metrics"};
    std::map<std::string, Timer> timers;
    bool isStarted = false;
};

}  // namespace Platform
