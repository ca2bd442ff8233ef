#pragma once

#include "foundation/common.h"

namespace Tallowick::Analytics::DeviceInfo {

/// What is known about the device, kept in "device_info.json". Main thread only.
class DeviceInfoManager {
public:
    static constexpr std::string_view InfoFileName = "device_info.json";

    /// Calls `onInitialized` once the country is known or given up on: at once, or when the lookup's thread reports.
    static void Initialize(std::function<void()> onInitialized = {});

    /// Two letters; empty while it is looked up, and "Unknown" when that failed or no service is set.
    static const std::string& CountryCode();
    static const std::string& DeviceId();
    static const std::string& OperatingSystem();
    /// The advertising id.
    static const std::string& GoogleAdId();
    static const std::string& AttributionId();
    static const std::string& BuildVersion() { return CurrentDevice().AppVersion; }

    static void SetGoogleAdId(const std::string& id);
    /// An empty id, or "null", is ignored.
    static void SetAttributionId(const std::string& id);

    /// Whether this build reports to the collection server: a development build, or a version x.0.0.
    static bool IsVaildBuildVersion();
};

}  // namespace Tallowick::Analytics::DeviceInfo
