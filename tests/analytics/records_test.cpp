/*
 * Checks what the app remembers about its device, installation and sessions from one run to the
 * next, and how the frame rate is measured. The record tests put files into the data folder before
 * Start or read them after it, and use Relaunch to begin another run on the same folder. Time is
 * the app's own, moved by Step and RunFor, so minutes and days pass without waiting.
 */
#include "analytics/device/device_info_manager.h"
#include "analytics/device/device_installation_info.h"
#include "analytics/performance/fps_monitor.h"
#include "analytics/session/session_time_tracker.h"
#include "tests/analytics/analytics_test.h"

namespace Testing {
namespace {

using namespace Tallowick::Analytics::DeviceInfo;
using Session = Tallowick::Analytics::Session::SessionTimeTracker;
using Records = AnalyticsTest;

TEST_F(Records, PlayTimeAndSessionsFollowTheClockAcrossPausesAndDays) {
    // Before Start there is no session to ask about, and asking throws.
    EXPECT_THROW(Session::GetSessionCount(), Error);
    Start();
    RunFor(9);
    // Nine seconds were run and ten are counted: the start itself accounts for one.
    EXPECT_EQ(Session::GetTotalPlayTimeSeconds(), 10);
    // Four minutes away continue the session, six begin a second one. Each round adds only the
    // second after Resume, so the total saved below is 10 + 1 + 1 = 12.
    for (const auto& [minutesAway, sessions] : {std::pair(4, 1), std::pair(6, 2)}) {
        Session::Pause();
        App->Step(minutesAway * 60);
        Session::Resume();
        RunFor(1);
        EXPECT_EQ(Session::GetSessionCount(), sessions);
    }
    Session::Quit();
    EXPECT_THAT(*Files::Read(Options.DataFolder / "session_data.json"),
                HasSubstr("    \"totalPlayTime\": \"00:00:12\",\n"));

    // Three days later the session count and today's play time begin again, while the total goes
    // on from 12 to 13.
    Options.StartUtc = Options.StartUtc + std::chrono::days(3);
    Relaunch();
    Start();
    EXPECT_EQ(Session::GetSessionCount(), 1);
    EXPECT_EQ(Session::GetTodayPlayTimeSeconds(), 1);
    EXPECT_EQ(Session::GetUserTotalPlayTimeSeconds(), 13);
    EXPECT_EQ(DeviceInstallationInfo::GetDaysSinceInstallation(), 3);
    EXPECT_EQ(DeviceInstallationInfo::GetActiveDaysCount(), 1);
}

TEST_F(Records, UnreadableFilesAreSetAside) {
    const std::string files[] = {"session_data.json", "device_info.json", "device_installation_info.json"};
    for (const std::string& file : files) Data.Write(file, "{\"cut");
    Start();
    for (const std::string& file : files) EXPECT_EQ(Files::Read(Options.DataFolder / (file + ".corrupt")), "{\"cut");
    // Three files are set aside, and two errors are logged for them.
    EXPECT_THAT(Errors.Take(), SizeIs(2));
}

TEST_F(Records, ADeviceRecordThatCannotBeWrittenIsToldOfOnceUntilAWriteWorks) {
    Start();
    const Path record = Options.DataFolder / "device_info.json";
    // A folder in the record's place makes every write of it fail, as a full disk does.
    const auto blockWrites = [&] {
        std::filesystem::remove_all(record);
        // The folder is not left empty, so that a plain remove cannot clear it away.
        std::filesystem::create_directories(record / "in the way");
    };
    blockWrites();
    DeviceInfoManager::SetAttributionId("device-1");
    // The second failure in a row adds no error. Only the successful write of device-3 lets the
    // next failure, device-4, be reported again.
    DeviceInfoManager::SetAttributionId("device-2");
    EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr("Failed to save device info")));

    std::filesystem::remove_all(record);
    DeviceInfoManager::SetAttributionId("device-3");
    EXPECT_THAT(Files::Read(record), testing::Optional(HasSubstr("device-3")));
    blockWrites();
    DeviceInfoManager::SetAttributionId("device-4");
    EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr("Failed to save device info")));
}

TEST_F(Records, AnOldChannelIsSplitAndKept) {
    Data.Write("device_installation_info.json", R"({"userAcquisitionChannel": "Ads_1 Net_ ACI camp_7 summer"})");
    Start();
    // The first three words stay the channel, and the rest, its space included, becomes the
    // campaign.
    EXPECT_EQ(DeviceInstallationInfo::UserAcquisitionChannel(), "Ads_1 Net_ ACI");
    EXPECT_EQ(DeviceInstallationInfo::UserAcquisitionCampaign(), "camp_7 summer");
}

TEST_F(Records, OnlyMajorVersionsReport) {
    for (const std::string version : {"12.0.0", "2.1.0", "2.0.1", "2.0", "2.0.0.0"}) {
        CurrentDevice().AppVersion = version;
        EXPECT_EQ(DeviceInfoManager::IsVaildBuildVersion(), version == "12.0.0") << version;
    }
}

TEST_F(Records, AFrameRateWindowLeavesOutPausesAndReportsEachDipOnce) {
    TwPerformance::FpsMonitor monitor;
    std::vector<float> result, dips;
    Step();
    monitor.StartMeasurement(
        [&](float duration, float min, float max, float) {
            result = {duration, min, max};
        },
        [&](float fps) { dips.push_back(fps); });
    // 15 begins a dip and is reported, 14 belongs to the same dip, 22 ends it, and 18 begins the
    // next.
    for (const double fps : {25, 15, 14, 22, 18}) App->Step(1 / fps);
    monitor.Pause();
    RunFor(30);
    monitor.Resume();
    // The five frames above last about 0.28 seconds, so the window stands at some 99.3 of its 100
    // seconds. Had the pause counted, the result would already be there.
    RunFor(99);
    EXPECT_THAT(result, IsEmpty());
    RunFor(1);
    EXPECT_THAT(result, ElementsAre(100, 14, 60));
    EXPECT_THAT(dips, ElementsAre(15, 18));
}

}  // namespace
}  // namespace Testing
