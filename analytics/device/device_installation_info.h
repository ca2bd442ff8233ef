#pragma once

#include "foundation/common.h"

namespace Tallowick::Analytics::DeviceInfo {

/// When the app was installed and opened, and what brought the user, kept in "device_installation_info.json".
/// It loads itself on first use. Days are UTC. Main thread only.
class DeviceInstallationInfo {
public:
    static constexpr std::string_view InfoFileName = "device_installation_info.json";

    static void RecordAccessDate();
    /// The days on which the app was opened, "2026-12-19", in the order they came.
    static const std::vector<std::string>& AccessedDates();
    static DateTime InstallationDate();
    /// 0 on the day of the installation.
    static int GetDaysSinceInstallation();
    /// The days on which the app was opened, after the first.
    static int GetActiveDaysCount();

    static const std::string& UserAcquisitionChannel();
    static const std::string& UserAcquisitionCampaign();
    /// Fills only what is still missing.
    static void SetUserAcquisitionChannel(const std::string& channel, const std::string& campaign);
};

}  // namespace Tallowick::Analytics::DeviceInfo
