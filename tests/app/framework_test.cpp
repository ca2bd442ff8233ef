/*
 * Runs the app's framework layer against the real data folder and, for the statics, against a
 * local HTTP server. One fixture reads raw files behind the app's back, so saved bytes,
 * notification lists and backups are checked on disk rather than through the code that wrote them.
 * A derived fixture serves tables from a map that a test swaps before each load. Relaunch stands
 * for a new start of the app: state seen after it has come back from storage.
 */
#include <httplib.h>

#include "app/app_state.h"
#include "app/file_save_util.h"
#include "app/notifications.h"
#include "app/remote_config.h"
#include "app/social.h"
#include "app/statics_loader.h"
#include "app/user.h"
#include "app/user_data.h"
#include "platform/services/phone_services.h"
#include "tests/support/engine_test.h"

namespace Testing {
namespace {

namespace Core = Tallowick::Core;
namespace Statics = Tallowick::Statics;
namespace FileSaveUtil = Core::FileSaveUtil;
using Core::User, Statics::RemoteConfig, Tallowick::Orvane::Util::StringExtension::RemoteConfigToString;
using testing::HasSubstr, testing::StartsWith;

class FrameworkTest : public EngineTest {
protected:
    // Reads the stored bytes without going through FileSaveUtil, so callers pass the encoded name
    // where the file was saved under one.
    std::optional<std::string> OnDisk(const std::string& name) const { return Files::Read(Options.DataFolder / name); }
};

TEST_F(FrameworkTest, FilesAreDisguisedAndStayInTheDataFolder) {
    EXPECT_TRUE(FileSaveUtil::Save("ab", "café"));
    EXPECT_EQ(OnDisk("YQBiAA=="), "YwBhAGYA6QA=");
    EXPECT_EQ(FileSaveUtil::Load("ab"), "café");
    // None of these may become a file: no name, a climb out, an absolute path, and one that goes
    // down one folder but up two.
    for (const char* name : {"", "../outside", "/outside", "a/../../outside"})
        EXPECT_FALSE(FileSaveUtil::Save(name, "text", false, false)) << name;
    Errors.Take();
}

TEST_F(FrameworkTest, TheProfileKeepsItsLayoutAndADamagedOneIsSetAside) {
    User::SetScore(12);
    // A negative balance is saved as zero, as the coin field below shows.
    User::SetCoin(-5);
    User::Save();
    EXPECT_THAT(FileSaveUtil::Load("UserData"),
                testing::AllOf(StartsWith(R"({"score":12,"last_ranking":)"), HasSubstr(R"("coin":0,"key":)"),
                               HasSubstr(R"("createTime":"3/3/2025 9:00:00 AM")")));
    Relaunch();
    EXPECT_EQ(User::Score(), 12);

    // The encoding is intact here, only the JSON inside is cut off in the middle of a key.
    FileSaveUtil::Save("UserData", R"({"score":12,"las)");
    const std::string name = Core::ExtensionMethod::EncodeToBase64("UserData");
    // Read before the relaunch, because the start moves the profile aside and the same bytes must
    // then turn up under the .corrupt name.
    const std::optional<std::string> damaged = OnDisk(name);
    Relaunch();
    EXPECT_EQ(User::Score(), 0);
    EXPECT_EQ(OnDisk(name + ".corrupt"), damaged);
    Errors.Take();
}

TEST_F(FrameworkTest, EachStartReplacesTheRemindersOfTheOneBefore) {
    for (int start = 0; start < 2; ++start) {
        Relaunch();
        OpenScene("[]");
        Core::MobileNotificationRegister::RegistMobileNotification();
        Step(2);
        // Fifteen after both starts; reminders added to the old ones would make thirty the second
        // time.
        EXPECT_EQ(Json::Parse(OnDisk("services/notifications.json").value()).AsArray().size(), 15);
    }
}

TEST_F(FrameworkTest, OnlyWebLinksAreOpened) {
    Statics::DataBase::Parse<RemoteConfig>(R"([{"key": "text", "value": "text"},
        {"key": "SNS_A_I", "value": "file:///etc/passwd"}, {"key": "SNS_A_Y", "value": "https://example.com/v"}])");
    std::vector<std::string> opened;
    // Records each link instead of opening it, and returns true as a browser that took it.
    UrlOpener::Current().Browser = [&](const std::string& url) { return opened.emplace_back(url), true; };
    EXPECT_FALSE(Core::SNSLinker::TryOpenSNS(Core::SNSLinker::ESNSType::Instagram));
    EXPECT_TRUE(Core::SNSLinker::TryOpenSNS(Core::SNSLinker::ESNSType::Youtube));
    EXPECT_THAT(opened, testing::ElementsAre("https://example.com/v"));
}

TEST_F(FrameworkTest, AnUnknownLanguageReadsAsEnglishAndAResolutionIsNeverRaised) {
    Prefs().SetInt("ta_l", 99);
    EXPECT_EQ(Core::App::Language(), SystemLanguage::English);
    // Scaling keeps the shape: 1080 wide becomes 720, so 2400 becomes 2400 * 720 / 1080 = 1600. A
    // screen 600 wide is already below 720 and keeps its size.
    for (const auto& [screen, wanted] :
         {std::pair<Int2, Int2>{{1080, 2400}, {720, 1600}}, {{600, 1000}, {600, 1000}}}) {
        CurrentDevice().ScreenSize = screen;
        Core::App::SetResolution(720);
        EXPECT_EQ(CurrentDevice().WantedResolution, wanted);
    }
}

/// A table server on the loopback interface.
class StaticsServerTest : public FrameworkTest {
protected:
    StaticsServerTest() {
        server.Get("/statics/tarnmoor/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
            // Requests are handled on the server's own threads while the test replaces the map.
            const std::scoped_lock lock(mutex);
            const auto file = served.find(request.matches[1]);
            response.status = file == served.end() ? 404 : 200;
            if (file != served.end()) response.body = file->second;
        });
        const std::string url = fmt::format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
        // The port is bound before the thread starts, so the address is known at once; the wait
        // below makes sure the server is up before a test can load or stop it.
        thread = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
        setenv("TARNMOOR_STATICS_URL", url.c_str(), 1);
    }

    ~StaticsServerTest() override {
        // Ends the listening loop; without this the join in the thread's destructor would wait
        // forever.
        server.stop();
        unsetenv("TARNMOOR_STATICS_URL");
    }

    /// The game's clock stands still meanwhile, so that a slow machine cannot run into the time limit.
    bool LoadFrom(std::map<std::string, std::string> files) {
        {
            // The lock is released before the load is driven, since a handler waiting for it would
            // keep the loop below from ending.
            const std::scoped_lock lock(mutex);
            served = std::move(files);
        }
        std::optional<bool> result;
        Statics::Helper::Init(std::make_unique<Statics::Parser>());
        Core::App::Coroutine(Statics::Helper::Co_LoadFromServer([&](bool isSuccess) { result = isSuccess; }));
        while (!result) App->Step(0);
        return *result;
    }

private:
    std::mutex mutex;
    std::map<std::string, std::string> served;
    httplib::Server server;
    // Declared last, so it is destroyed and joined first, while the server, map and mutex it uses
    // still exist.
    std::jthread thread;
};

TEST_F(StaticsServerTest, NewerTablesAreFetchedAndAFailureIsReported) {
    // With nothing served even versions.json is a 404, yet the load succeeds and the value does
    // not come from the server.
    EXPECT_TRUE(LoadFrom({}));
    EXPECT_EQ(RemoteConfigToString("IS_INTERVAL"), "60");

    const std::string table = R"([{"key": "text", "value": "text"}, {"key": "IS_INTERVAL", "value": "45"}])";
    EXPECT_TRUE(LoadFrom({{"versions.json", R"({"RemoteConfig": 2})"}, {"RemoteConfig/data.json", table}}));
    EXPECT_EQ(RemoteConfigToString("IS_INTERVAL"), "45");

    // A newer version is announced but its table is a 404, which counts as failure.
    EXPECT_FALSE(LoadFrom({{"versions.json", R"({"RemoteConfig": 3})"}}));
    // The table lies where the path would lead once resolved, so a missing file cannot be what
    // makes this fail.
    EXPECT_FALSE(LoadFrom({{"versions.json", R"({"a/../b": 1})"}, {"b/data.json", table}}));
}

}  // namespace

}  // namespace Testing
