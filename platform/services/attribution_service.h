#pragma once

#include <array>
#include <functional>
#include <optional>

#include "platform/scene/engine.h"
#include "platform/services/service_journal.h"

namespace Platform {

/// The service that knows which campaign brought the user, and takes the milestones and revenues that campaigns are
/// measured by. It ignores every call until it is started. Its journal is "attribution".
class AttributionService {
public:
    enum class Environment { Sandbox, Production };
    enum class LogLevel { Info, Error };
    /// The secret's id, then its four parts.
    using AppSecret = std::array<std::int64_t, 5>;

    /// Where the user came from.
    struct Attribution {
        std::string DeviceId;  ///< The service's own id for this device.
        std::string Network;
        std::string Campaign;
    };

    struct Configuration {
        std::string AppToken;
        Environment Mode = Environment::Production;
        LogLevel Verbosity = LogLevel::Error;
        bool SendInBackground = false;
        std::optional<AppSecret> Secret;
        std::function<void(const Attribution&)> OnAttributionChanged;
    };

    struct TrackedEvent {
        std::string Token;
        std::optional<float> Revenue;
        std::string Currency;
        Json::Object CallbackParameters;
    };

    struct AdRevenue {
        std::string_view Source;
        double Revenue = 0;
        std::string_view Currency;
        std::string_view Network;
        std::string_view AdUnit;
        std::string_view Placement;
    };

    static AttributionService& Current() { return Engine::Local<AttributionService>(); }
    virtual ~AttributionService() = default;

    /// The attribution comes in the next frame.
    virtual void Start(Configuration configuration);
    bool IsStarted() const { return isStarted; }
    /// Calls `done` in the next frame.
    virtual void RequestAdvertisingId(std::function<void(const std::string&)> done) const;
    virtual void Track(const TrackedEvent& event);
    virtual void Track(const AdRevenue& revenue);

    // What the service answers. A desktop is an organic install, with the advertising id of one who opted out.
    Attribution Answer{.DeviceId = "local", .Network = "Organic"};
    std::string AdvertisingId = "00000000-0000-0000-0000-000000000000";
    bool IsSilent = false;

private:
    ServiceJournal journal{"attribution"};
    bool isStarted = false;
};

}  // namespace Platform
