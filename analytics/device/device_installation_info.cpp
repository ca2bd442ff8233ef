/*
 * Keeps the installation's record: its date, the days of use, and the channel and campaign that
 * brought the user. The first call to any method that needs the record builds the shared
 * Installation, whose constructor reads the file, splits an old-style channel and sets the date if
 * none is stored. After that, reads come from memory, and the methods that change the record write
 * it back whole.
 */
#include "analytics/device/device_installation_info.h"

#include "analytics/record_files.h"
#include "platform/base/date_format.h"

namespace Tallowick::Analytics::DeviceInfo {
namespace {

struct DeviceInstallationInfoData {
    std::string userAcquisitionChannel, userCampaign, installationDate;
    std::vector<std::string> accessedDates;

    void Describe(Fields& fields) {
        fields("userAcquisitionChannel", userAcquisitionChannel)("userCampaign", userCampaign);
        fields("installationDate", installationDate)("accessedDates", accessedDates);
    }
};

/// Older versions kept the campaign in the channel. It begins with the first later word that has an underscore inside.
void SplitOldChannel(std::string& channel, std::string& campaign) {
    constexpr std::string_view kBlanks = " \t\r\n";
    // Take "Organic Summer_Sale 2": the gap is at 7, the word at 8, the next gap at 19 and the
    // underscore at 14. As 14 < 18, the campaign becomes "Summer_Sale 2" and the channel
    // "Organic". The search starts at 1, so the channel keeps at least one character.
    for (std::size_t gap = channel.find_first_of(kBlanks, 1); gap != std::string::npos;) {
        const std::size_t word = channel.find_first_not_of(kBlanks, gap);
        const std::size_t nextGap = channel.find_first_of(kBlanks, word);
        // An underscore in a later word lies beyond nextGap and does not count, nor does one that
        // ends the word. After trailing blanks word is npos, nothing is found and the loop ends.
        if (channel.find('_', word) < std::min(nextGap, channel.size()) - 1) {
            campaign = channel.substr(word);
            return channel.resize(gap);
        }
        gap = nextGap;
    }
}

struct Installation {
    Installation() {
        const auto failure = ReadRecord(File, [this](const Json& record) {
            auto loaded = FromJson<DeviceInstallationInfoData>(record, {.IgnoreUnknownFields = true});
            const std::optional<DateTime> date = ParseDate(loaded.installationDate, kRoundTripDateFormat);
            // Throwing before the two assignments below keeps Date and Info in step: both are
            // taken from the file, or neither is.
            if (!date && !loaded.installationDate.empty()) throw DataError("the installation date is no date");
            Date = date.value_or(Date);
            Info = std::move(loaded);
        });
        if (failure) Log::Error("Failed to load device installation info: {}", *failure);
        if (Info.userCampaign.empty()) SplitOldChannel(Info.userAcquisitionChannel, Info.userCampaign);
        // A split channel is not written here. Until some later save, each load splits it again
        // with the same result.
        if (!Info.installationDate.empty()) return;
        Info.installationDate = FormatDate(Date, kRoundTripDateFormat);
        Save();
    }

    // Works on the members rather than through State(), because the constructor calls it while the
    // object is still being built.
    void Save() const {
        if (const auto failure = WriteRecord(File, ToJson(Info)))
            Log::Error("Failed to save device installation info: {}", *failure);
    }

    Path File = Engine::Current().DataFolder() / DeviceInstallationInfo::InfoFileName;
    DeviceInstallationInfoData Info;
    // Stands as the installation date unless the record holds one. Member initialisers run before
    // the constructor's body, so the body can rely on it.
    DateTime Date = Time::UtcNow();
    DateTime _lastCheckedDate = Time::UtcNow().Date();  ///< The last day on which the age was asked for.
};

Installation& State() {
    return Engine::Local<Installation>();
}

}  // namespace

void DeviceInstallationInfo::RecordAccessDate() {
    std::vector<std::string>& days = State().Info.accessedDates;
    std::string today = FormatDate(Time::UtcNow(), kDayFormat);
    // The whole list is searched, not just its last entry, so a day stays single even if the clock
    // is set back.
    if (std::ranges::count(days, today) > 0) return;
    days.push_back(std::move(today));
    State().Save();
}

DateTime DeviceInstallationInfo::InstallationDate() {
    return State().Date;
}

int DeviceInstallationInfo::GetDaysSinceInstallation() {
    const DateTime today = Time::UtcNow().Date();
    if (today > State()._lastCheckedDate) {
        State()._lastCheckedDate = today;
        State().Save();
    }
    // Both sides are cut to whole days: an installation at 23:50 UTC counts as one day old at
    // 00:10.
    return static_cast<int>((today - InstallationDate().Date()) / std::chrono::days(1));
}

const std::vector<std::string>& DeviceInstallationInfo::AccessedDates() {
    return State().Info.accessedDates;
}

int DeviceInstallationInfo::GetActiveDaysCount() {
    // Needs RecordAccessDate to have run first, as an empty list gives -1. Three recorded days
    // give 2.
    return static_cast<int>(AccessedDates().size()) - 1;
}
const std::string& DeviceInstallationInfo::UserAcquisitionChannel() {
    return State().Info.userAcquisitionChannel;
}
const std::string& DeviceInstallationInfo::UserAcquisitionCampaign() {
    return State().Info.userCampaign;
}

void DeviceInstallationInfo::SetUserAcquisitionChannel(const std::string& channel, const std::string& campaign) {
    DeviceInstallationInfoData& info = State().Info;
    // Channel and campaign are judged separately. With "Organic" stored and no campaign, a call
    // with "Ads" and "Summer" keeps "Organic" and takes "Summer".
    const bool takesChannel = info.userAcquisitionChannel.empty() || info.userAcquisitionChannel == "Unknown";
    const bool takesCampaign = info.userCampaign.empty() && !campaign.empty();
    if (takesChannel) info.userAcquisitionChannel = channel;
    if (takesCampaign) info.userCampaign = campaign;
    if (takesChannel || takesCampaign) State().Save();
}

}  // namespace Tallowick::Analytics::DeviceInfo
