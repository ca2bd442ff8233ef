/*
 * Starts the shipped game from its loading scene and checks the start-up's order and time limits,
 * and then purchases, ads, statistics, the review prompt and the opening. Boot answers the consent
 * form if there is one and waits until the app is initialised and a map's GameManager exists.
 * Restart quits and launches again, while preferences and the services' journals carry over, so
 * many tests compare one launch with the next. What a launch is to find, such as a stored value, a
 * changed option or a silent service, has to be set before the Boot that should meet it.
 */
#include <fstream>

#include "analytics/session/session_time_tracker.h"
#include "app/app_state.h"
#include "app/data_base.h"
#include "app/notifications.h"
#include "app/purchases/payments.h"
#include "app/startup/loader.h"
#include "app/user.h"
#include "foundation/upward_calls.h"
#include "game/core/managers/advertisement_manager.h"
#include "game/core/managers/custom_event_manager.h"
#include "game/core/managers/purchase_manager.h"
#include "game/core/progression/game_manager.h"
#include "game/core/progression/review_prompt.h"
#include "game/world/actors/player_controller.h"
#include "platform/ad_services/ad_mediation.h"
#include "platform/ad_services/test_ads.h"
#include "platform/services/event_analytics.h"
#include "platform/services/live_ops.h"
#include "platform/services/phone_services.h"
#include "tests/support/engine_test.h"

namespace Testing {
namespace {

namespace Core = Tallowick::Core;
namespace Iap = Tallowick::Orvane::IAP_v2;
using namespace Tarnmoor;
using testing::HasSubstr, testing::Not;

/// The shipped game from its first scene on, with a small café for its maps.
class StartUpTest : public EngineTest {
protected:
    // Both map names get the same small café, so tests tell the maps apart by the scene's name.
    // The scene list has no Map_09, which the test of a stored but unknown map relies on.
    StartUpTest() {
        const Path repository = std::filesystem::canonical(ShippedContentFolders().back()).parent_path();
        const std::string cafe = Files::Read(repository / "tests/game/small_cafe.json").value();
        for (const char* file : {"scenes/Map_01.json", "scenes/Map_02.json"}) WriteContent(file, cafe);
        WriteContent("settings/scenes.json", R"({"Scenes": ["Loading", "Start", "Opening", "Map_01", "Map_02"]})");
    }

    /// Returns the seconds until the app was initialised, and goes on into the map.
    double Boot(std::string_view consentButton = "Accept") {
        CurrentScene().Open("Loading");
        Step(4);
        // On a later launch the answer is already stored and no form appears, so a missing button
        // is no failure and the tap is left out.
        if (const Ref<SceneObject> button = CurrentScene().FindByName(consentButton)) Tap(button->Position());
        // The limit of 30 seconds lies well above the longest start-up that a test expects, about
        // 17.5 seconds with a silent service.
        EXPECT_TRUE(RunUntil(&Core::App::IsInitialized, 30));
        // Read before the wait for the map, so that the map's opening does not count towards the
        // start-up's time.
        const double seconds = Time::Now();
        EXPECT_TRUE(RunUntil([] { return bool(GameManager::Instance()); }));
        Step(2);
        return seconds;
    }

    // Lets the app go through its own quit before the new launch. Tests that call Relaunch alone
    // leave the quit out, and so show what is kept without it.
    void Restart() {
        App->Quit();
        Relaunch();
    }

    // A service that has written nothing yet has no file and reads as an empty journal. Journals
    // go on growing over launches, so a count taken after a restart includes the earlier runs.
    std::string Journal(const std::string& service) const {
        return Files::Read(Options.DataFolder / "services" / (service + ".jsonl")).value_or("");
    }

    // Opens the store's dialogue and taps the button of the given name, "Buy" or "Cancel". If no
    // dialogue comes up the tap is skipped, so asking for the product a second time does not fail
    // here. The callback's result is ignored; callers look at the user's state instead.
    void BuyNoAds(const std::string& button) {
        Iap::PurchaseHelper::Buy(Iap::EProductCategory::Nonconsumable, Iap::EProductName::NoAds, [](bool) {});
        Step(2);
        if (const Ref<StoreDialogue> dialogue = CurrentScene().FindFirst<StoreDialogue>())
            Tap(UI::RectTransform::Of(*dialogue->Object().FindDescendant(button)).WorldRect().Center());
        Step(2);
    }

    // Goes through Instance() at each call, so that after a restart it reads the new launch's
    // manager. A reference from it should not be kept over a restart.
    static const LocalStatistics& Stats() { return CustomEventManager::Instance()->Stats(); }
};

TEST_F(StartUpTest, AFirstLaunchEndsInTheFirstMapAndALaterOneInTheLastIfThatExists) {
    EXPECT_LT(Boot(), 1);
    EXPECT_EQ(CurrentScene().Name(), "Map_01");
    EXPECT_TRUE(Core::Loader::IsDone() && !CurrentScene().Find("Loader") && !App->IsQuitRequested());
    EXPECT_THAT(Journal("event_analytics"), testing::AllOf(HasSubstr("AppStart"), HasSubstr("TW_Loader")));
    EXPECT_THAT(Journal("social"), HasSubstr("activate_app"));

    // A stored map that exists is opened again. Map_09 is not in the scene list and Loading is not
    // a map, and both must lead back to the first map.
    for (const auto& [stored, opened] : {std::pair{"Map_02", "Map_02"}, {"Map_09", "Map_01"}, {"Loading", "Map_01"}}) {
        Prefs().SetString("LastMapName_v3", stored);
        Restart();
        Boot();
        EXPECT_EQ(CurrentScene().Name(), opened);
    }
}

/// Writes down the frame in which each step of the start-up is first seen: by its own console line, or by what it
/// leaves behind, looked at after each frame.
class StepFrames {
public:
    using Seen = std::function<bool()>;

    // Looks once at once, for traces that are there already, and then after each frame's Draw. The
    // subscription and the log listener both hold `this`, so the object has to stay where it was
    // built.
    StepFrames(std::map<std::string, std::string> lines, std::map<std::string, Seen> traces)
        : lines(std::move(lines)), traces(std::move(traces)) {
        Look();
        Engine::Current().On(Phase::Draw).Subscribe(watcher, [this] { Look(); });
    }

    /// Frames after `from`'s, for every step that was seen.
    std::map<std::string, std::int64_t> After(const std::string& from) const {
        // With the start in frame 5, a step seen in frame 4 comes out as -1 and one in frame 8 as
        // 3. If `from` itself was not seen, but another step was, `at` throws.
        std::map<std::string, std::int64_t> after;
        for (const auto& [step, frame] : frames) after[step] = frame - frames.at(from);
        return after;
    }

    // Goes on calling a trace after its step was noted. A trace may keep state between looks, as
    // the one for the consent does, so it has to be asked in each frame.
    void Look() {
        for (const auto& [step, seen] : traces) {
            if (seen()) Note(step);
        }
    }

private:
    // Keeps the first frame: try_emplace leaves an entry that is already there, so later sightings
    // change nothing.
    void Note(const std::string& step) { frames.try_emplace(step, Time::Frame()); }

    std::map<std::string, std::string> lines;
    std::map<std::string, Seen> traces;
    std::map<std::string, std::int64_t> frames;
    Referable watcher;
    // Declared last, so that the maps it uses are built before it and outlive it. A line is
    // matched by its beginning, so a message may go on after the listed text.
    const LogListener listener{[this](const LogEntry& entry) {
        for (const auto& [step, line] : lines) {
            if (entry.Message.starts_with(line)) Note(step);
        }
    }};
};

TEST_F(StartUpTest, EachStepComesInItsOwnFrameOnTheFirstRunAndOnLaterOnes) {
    // A release that prints everything, so that the steps' own lines are seen.
    std::string settings = Files::Read(ShippedContentFolders().back() / "Tallowick/BuildSetting.json").value();
    // Put straight after the first brace, with a comma behind it, so the setting becomes the
    // object's first member and the shipped ones follow unchanged.
    settings.insert(settings.find('{') + 1, R"("_isOnDebugLogAtReleaseMode": true, )");
    WriteContent("Tallowick/BuildSetting.json", settings);

    // The two digits at the front put the steps in order when the names are compared as strings;
    // the cut at "03" further down relies on it.
    const std::map<std::string, std::string> lines = {
        {"00 consent flow started", "[Tallowick.ConsentHelper.RunConsentProc] BEGIN"},
        {"01 start", "[Tallowick.App.Start] Begin"},
        {"04 attribution", "[Tallowick.App.AttributionVersionHelper.InitAttribution] BEGIN"},
        {"07 audio manager", "[Tallowick.App.Start] Proc AudioManager."},
        {"07 game-analytics configuration", "[Tallowick.App.Start] Proc RemoteConfig of game analytics."},
        {"08 analytics", "[Tallowick.App.Start] Proc Analytics v2. Begin"},
        {"09 ad manager", "[Tallowick.Admanager.Init] Begin"},
        {"12 A/B-test service", "[Tallowick.LiveOpsABTestHelper.Init] BEGIN"},
        {"12 remote configuration applied", "[Tallowick.App.Start] Proc RemoteConfig. End"},
        {"13 notifications", "[Tallowick.MobileNotiRegister.Initilize] Begin"},
        {"16 end", "[Tallowick.App.Start] End"},
    };
    for (const bool isFirstRun : {true, false}) {
        // The journals still hold the first run's calls in the second. Their lengths are kept
        // here, and `called` searches from there on, so that an old call is not taken for a new
        // one.
        std::map<std::string, std::size_t> before;
        for (const char* service : {"social", "store", "event_analytics"}) before[service] = Journal(service).size();
        const auto called = [&](const std::string& service, const std::string& call) {
            return [&, service, call] { return Journal(service).find(call, before[service]) != std::string::npos; };
        };
        // Not waiting can mean that the wait is over or that it has not begun. Therefore a wait
        // has to be seen first: looks that find no, yes, yes, no give true at the fourth.
        const auto consentGiven = [wasWaiting = false]() mutable {
            wasWaiting = wasWaiting || Core::App::IsWaitingConsentProc();
            return wasWaiting && !Core::App::IsWaitingConsentProc();
        };
        const auto sessionOpen = [] {
            try {
                return Tallowick::Analytics::Session::SessionTimeTracker::GetSessionCount() > 0;
            } catch (const Error&) {
                return false;  // not before it is started
            }
        };
        const auto remindersDrawn = [] { return !Core::MobileNotificationRegister::notificationMessageList().empty(); };
        StepFrames steps(lines, {{"00 reminders drawn", remindersDrawn},
                                 {"02 consent given", consentGiven},
                                 {"03 session", sessionOpen},
                                 {"05 social SDK", called("social", R"("call":"initialize")")},
                                 {"06 static tables", &Tallowick::Statics::DataBase::Initialized},
                                 {"06 store connection", called("store", R"("call":"connect")")},
                                 {"11 advertiser tracking", called("social", "enable_advertiser_tracking")},
                                 {"14 version property", called("event_analytics", R"("name":"version")")},
                                 {"15 initialised", &Core::App::IsInitialized}});
        CurrentScene().Open("Loading");
        // The scene is created between two frames. Without this look, the reminders would first be
        // seen after the next frame and count as 0 instead of -1.
        steps.Look();
        Step(4);
        if (isFirstRun) Tap(CurrentScene().FindByName("Accept")->Position());
        ASSERT_TRUE(RunUntil(&Core::App::IsInitialized));
        // The last step comes one frame after the app is initialised, at 18 against 17 in the
        // table below, so stopping at once would miss it.
        Step(2);

        const std::map<std::string, std::int64_t> fromStart = steps.After("01 start");
        EXPECT_EQ(fromStart.at("00 consent flow started"), -1) << "when the bootstrap is created";
        EXPECT_EQ(fromStart.at("00 reminders drawn"), -1) << "after the first scene's creation";
        const std::int64_t consent = fromStart.at("02 consent given");
        if (isFirstRun) {
            EXPECT_GT(consent, 1) << "the player's answer is waited for";
        } else {
            EXPECT_LE(consent, 1) << "the stored answer comes before the start-up asks for it";
        }
        // The first frame after the start's own in which the consent flow has finished. The services' stand-ins answer
        // in the frame after they are asked: the A/B-test service twice, the event-analytics check once.
        const std::int64_t goesOn = std::max<std::int64_t>(consent, 1);
        // If the consent is seen in frame 0, counting still begins at frame 1, so a session opened
        // in frame 1 comes out as 0. If the player answers in frame 4, counting begins at 4. This
        // lets one table serve both runs.
        std::map<std::string, std::int64_t> fromConsent;
        for (const auto& [step, frame] : fromStart) {
            if (step >= "03") fromConsent[step] = frame - goesOn;
        }
        // Compares the whole map, so a step that was not seen fails the test just as one in the
        // wrong frame does.
        EXPECT_EQ(fromConsent, (std::map<std::string, std::int64_t>{
                                   {"03 session", 0},
                                   {"04 attribution", 1},
                                   {"05 social SDK", 2},
                                   {"06 static tables", 3},
                                   {"06 store connection", 3},
                                   {"07 audio manager", 3},
                                   {"07 game-analytics configuration", 4},
                                   {"08 analytics", 5},
                                   {"09 ad manager", 6},
                                   {"11 advertiser tracking", 11},
                                   {"12 A/B-test service", 12},
                                   {"12 remote configuration applied", 14},
                                   {"13 notifications", 14},
                                   {"14 version property", 16},
                                   {"15 initialised", 17},
                                   {"16 end", 18},
                               }))
            << (isFirstRun ? "first run" : "later run");
        Restart();
    }
}

TEST_F(StartUpTest, TheFirstOpenReachesAttributionOncePerInstallation) {
    // The consent form asks for the analytics before the attribution service is up.
    const auto firstOpens = [this] {
        const std::string journal = Journal("attribution");
        int count = 0;
        // Moving on by one after a hit is what ends the loop; a search from the same place would
        // find the same hit again.
        for (std::size_t at = 0; (at = journal.find(R"("token":"first_open")", at)) != std::string::npos; ++at) ++count;
        return count;
    };
    Boot();
    EXPECT_EQ(firstOpens(), 1);
    Restart();
    Boot();
    // The journal still has the first launch's entry, so a count of 1 means that the second launch
    // added none.
    EXPECT_EQ(firstOpens(), 1);
}

TEST_F(StartUpTest, SilentServicesAreGivenUpOnAfterTheirBudgets) {
    LiveOps::Current().IsSilent = true;
    SocialService::Current().Behaviour = StoreService::Current().Behaviour = LocalService::Conduct::StaysSilent;
    // Allows 5 to 6 seconds: the start-up has to wait for the silent services, and then go on
    // without them.
    EXPECT_NEAR(Boot(), 5.5, 0.5);

    Restart();
    // Set between Restart and Boot, so that it is the new launch's service that stays silent.
    EventAnalytics::Current().IsSilent = true;
    EXPECT_NEAR(Boot(), 17.5, 0.5);
    EXPECT_FALSE(Core::App::IsInitedEventAnalytics());
}

TEST_F(StartUpTest, FailingServicesDoNotHoldTheGameUp) {
    EventAnalytics::Current().DependencyStatus = 3;
    SocialService::Current().Behaviour = StoreService::Current().Behaviour = LocalService::Conduct::Fails;
    EXPECT_LT(Boot(), 1);
    // Exactly one error may have been logged, so the failing social and store services must not
    // add errors of their own.
    EXPECT_THAT(Errors.Take(), testing::ElementsAre(HasSubstr("status: 3")));
    EXPECT_THAT(Journal("event_analytics"), HasSubstr("status: 3"));
    EXPECT_THAT(Journal("social"), Not(HasSubstr("activate_app")));
}

TEST_F(StartUpTest, AReleaseQuitsUnlessItsVersionEndsInZero) {
    for (const std::string version : {"1.2.0", "1.2.1", "1.2", "1.2.0.4", "1.2."}) {
        Options.Device.AppVersion = version;
        Relaunch();
        Boot();
        EXPECT_EQ(App->IsQuitRequested(), version != "1.2.0") << version;
        EXPECT_FALSE(Tallowick::IsDevelopmentBuild());
    }
    EXPECT_THAT(Journal("event_analytics"), testing::AllOf(HasSubstr("invalid_ver"), HasSubstr("last_promo_fail")));

    // The version is still "1.2.", the loop's last, with which the release has just quit. The
    // development settings alone must make the difference.
    Options.ContentFolders.push_back(ShippedContentFolders().back() / "overlays/development");
    Relaunch();
    Boot();
    EXPECT_FALSE(App->IsQuitRequested());
    EXPECT_TRUE(Tallowick::IsDevelopmentBuild()) << "the framework hears that this is a development build";
}

TEST_F(StartUpTest, TheGameStartsWhateverHasHappenedToItsFiles) {
    // Three kinds of damage: an emptied file, one cut off in the middle, and one of the old length
    // whose bytes are not valid UTF-8.
    const std::function<std::string(std::string)> damages[] = {
        [](const std::string&) { return ""; },
        [](const std::string& whole) { return whole.substr(0, whole.size() / 2); },
        [](const std::string& whole) { return std::string(whole.size(), '\xA7'); },
    };
    for (const auto& damage : damages) {
        Boot();
        App->Quit();
        // The app is gone before its files are touched, so that it cannot write over the damage.
        App.reset();
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Options.DataFolder)) {
            if (!entry.is_regular_file()) continue;
            // Read in full before the stream below is opened, because opening it for writing
            // empties the file. That stream is a temporary and is closed at the end of its
            // statement, so the damage is on disk before the launch.
            const std::string damaged = damage(Files::Read(entry.path()).value());
            std::ofstream(entry.path(), std::ios::binary) << damaged;
        }
        Relaunch();
        Boot();
        EXPECT_EQ(CurrentScene().Name(), "Map_01");
        // The game must also start from what the damaged launch left behind. Errors logged on the
        // way are taken and dropped, since the outcome is what counts here.
        Restart();
        Errors.Take();
    }
}

TEST_F(StartUpTest, NoAdsIsBoughtOnceAndKept) {
    int deliveries = 0, reports = 0;
    // Subscribes anew in each launch, while the counters lie outside and add up over both. It
    // begins to count after Boot has returned; the next test covers a purchase delivered during
    // the start-up.
    const auto bootAndCount = [&] {
        Boot();
        Iap::PurchaseHelper::OnPurchased().Subscribe(Object("App"), [&](auto, auto) { ++deliveries; });
        Core::PaymentManager::RevenueEarned().Subscribe(Object("App"), [&](const auto&) { ++reports; });
    };
    bootAndCount();
    BuyNoAds("Cancel");
    EXPECT_FALSE(Core::User::NoAds());
    BuyNoAds("Buy");
    BuyNoAds("Buy");

    // There is no quit before this launch, so the purchase has to be kept without the quit's help.
    Relaunch();
    bootAndCount();
    EXPECT_TRUE(Core::User::NoAds());
    // The second tap on "Buy" and the second launch must bring neither another delivery nor
    // another report of revenue.
    EXPECT_EQ(std::pair(deliveries, reports), std::pair(1, 1));
}

TEST_F(StartUpTest, APurchaseLeftFromTheLastRunIsGrantedAndReportedOnceToEachService) {
    // The store delivers it as it connects, frames before analytics has come up.
    const std::string pending = "store_pending_tarnmoor.non.usd.noads_7.99";
    // Leaves a receipt in the preferences as an unfinished purchase, and then restarts, so that
    // the new launch finds it while its store connects.
    Prefs().SetString(pending, "test-receipt-1");
    Restart();
    const auto reports = [&] {
        const auto count = [](const std::string& text, std::string_view part) {
            int found = 0;
            for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++found;
            return found;
        };
        return std::pair(count(Journal("attribution"), R"("revenue":7.99)"),
                         count(Journal("event_analytics"), R"("name":"in_app_purchase")"));
    };
    // The second launch shows that nothing is granted twice: the journals carry over, so a
    // repeated report would make a count 2.
    for (int launch = 0; launch < 2; ++launch) {
        Boot();
        EXPECT_TRUE(Core::User::NoAds());
        EXPECT_EQ(Prefs().GetString(pending), "") << "confirmed";
        EXPECT_EQ(reports(), std::pair(1, 1)) << "launch " << launch;
        Restart();
    }
}

TEST_F(StartUpTest, InterstitialsBeginWithASuccessAfterLongPlayAndEndWithTheNoAdsProduct) {
    const auto showsAdAfterSuccess = [&] {
        AdvertisementManager::Instance()->DidGoodAction = true;
        return RunUntil(&ServiceScreen::IsAnyOpen, 2);
    };
    const auto hasBanner = [] { return bool(CurrentScene().FindFirst<TestAdView>()); };
    // Most of the play time needed is given beforehand. The first success after the boot comes too
    // early for an ad; the one after 70 more seconds must bring it.
    Prefs().SetFloat("LocalStatistics_StagePlaytime_1", 850);
    Boot();
    EXPECT_FALSE(showsAdAfterSuccess());
    EXPECT_TRUE(hasBanner());
    // Also shows that the time alone opens no ad: a success has to follow it.
    EXPECT_FALSE(RunUntil(&ServiceScreen::IsAnyOpen, 70));
    // An ASSERT, because the steps below use the open screen and could not go on without it.
    ASSERT_TRUE(showsAdAfterSuccess());

    const Vec3 standing = GameManager::Instance()->PlayerController->Position();
    // While the ad is open the game must not take the key: after 3.2 seconds the player may be at
    // most 0.05 away from where he stood.
    CurrentInput().PressKey(Key::Up);
    RunFor(3.2);
    EXPECT_THAT(GameManager::Instance()->PlayerController->Position(), IsNear(standing, 0.05f));
    CurrentInput().ReleaseKey(Key::Up);
    Tap(ServiceScreen::OpenScreens().back()->WayOut()->Position());
    // Counted from the ad's closing, the next one has to come after 179 seconds and before 181,
    // and this time without a new success.
    EXPECT_FALSE(RunUntil(&ServiceScreen::IsAnyOpen, 179));
    EXPECT_TRUE(RunUntil(&ServiceScreen::IsAnyOpen, 2));

    PurchaseManager::Instance()->ApplyProduct(Iap::EProductName::NoAds);
    EXPECT_FALSE(hasBanner());
    Restart();
    Boot();
    // Waits 200 seconds, longer than the gap of about 180 between two ads, so an interstitial that
    // was still due would show. The product also has to last over the restart.
    EXPECT_FALSE(RunUntil([&] { return ServiceScreen::IsAnyOpen() || hasBanner(); }, 200));
}

TEST_F(StartUpTest, TheGameIsPlayedWithConsentDeclinedAndNoAdEverLoading) {
    Prefs().SetFloat("LocalStatistics_StagePlaytime_1", 1000);
    // Set before the boot, so that no ad loads from the start on.
    AdMediation::Current().Behaviour = ServiceBehaviour::Fails;
    Boot("Decline");
    EXPECT_FALSE(AdMediation::Current().HasUserConsent());
    std::vector<bool> offers;
    AdvertisementManager& ads = *AdvertisementManager::Instance();
    ads.OnOfferNoAds.Subscribe(ads, [&](bool isStart) { offers.push_back(isStart); });
    RunFor(70);
    // The same course as in the test before, long play and then a success, but here there is no ad
    // to show. The offer of the product must still open and close, once each.
    ads.DidGoodAction = true;
    RunFor(10);
    EXPECT_THAT(offers, testing::ElementsAre(true, false));

    const Vec3 standing = GameManager::Instance()->PlayerController->Position();
    CurrentInput().PressKey(Key::Up);
    RunFor(0.5);
    // The same key that does nothing under an open ad must move the player here: a failed ad may
    // not leave the game held.
    EXPECT_THAT(GameManager::Instance()->PlayerController->Position(), Not(IsNear(standing, 0.5f)));
}

TEST_F(StartUpTest, StatisticsCountPlayTimeAndTheStartsOfADay) {
    Boot();
    RunFor(25);
    // The total lags behind during play: after 25 seconds it reads 20. The rest is there after the
    // restart, when 25 is expected.
    EXPECT_NEAR(Stats().totalPlaytime, 20, 0.1);
    Restart();
    Boot();
    EXPECT_NEAR(Stats().totalPlaytime, 25, 0.2);
    EXPECT_EQ(Stats().todayCount, 2);

    // The new start time takes effect with the next launch. On the new day the count of starts
    // goes from 2 back to 1, and the count of days goes up to 1.
    Options.StartUtc = Options.StartUtc + std::chrono::days(1);
    Restart();
    Boot();
    EXPECT_EQ(std::pair(Stats().todayCount, Stats().calendarDay), std::pair(1, 1));

    Restart();
    // A text that is no date must count as another day and not stop the start. It is written after
    // Restart, when the former run can no longer replace it, and before Boot.
    Prefs().SetString("LocalStatistics_LastPlayDate", "yesterday");
    Boot();
    EXPECT_EQ(Stats().todayCount, 1);
}

TEST_F(StartUpTest, AReviewIsAskedForAfterLongPlayAndThenOnlyAfterTwoDays) {
    Prefs().SetFloat("LocalStatistics_StagePlaytime_1", 855);
    Boot();
    int prompts = 0;
    ReviewPrompt& review = *ReviewPrompt::Instance();
    review.OnShowReviewPopup.Subscribe(review, [&] { ++prompts; });
    RunFor(15);
    EXPECT_EQ(prompts, 0);
    RunFor(10);
    // One prompt is allowed in total for the ten seconds before and for this call.
    review.TryShowReviewWhenUnlock();
    EXPECT_EQ(prompts, 1);
    // Moves the calendar alone, so that two days pass without being played through.
    App->Clock().SetCalendar(Time::UtcNow() + std::chrono::days(2), {});
    review.TryShowReviewWhenUnlock();
    EXPECT_EQ(prompts, 2);
}

TEST_F(StartUpTest, TheTimeOfTheLastReviewReadsBackAfter2038) {
    // Both years lie beyond 2,147,483,647 seconds, the most that a signed 32-bit number holds, and
    // below 4,294,967,295, the unsigned limit. The seconds for 2040 are about 2,222 million, which
    // a signed reader gets as about -2,073 million.
    for (const int year : {2040, 2105}) {
        SCOPED_TRACE(year);
        Options.StartUtc = DateTime{year, 6, 1, 9, 0, 0};
        Restart();
        // The pass for 2040 leaves its own time under this key; it is removed so that the pass for
        // 2105 starts without an earlier review.
        Prefs().DeleteKey("last_review");
        Prefs().SetFloat("LocalStatistics_StagePlaytime_1", 700);
        Boot();
        ReviewPrompt::Instance()->ShowReviewPopup();
        // Still the key's 32 bits, which only a reader that takes them as unsigned gets right.
        const auto asked = static_cast<std::uint32_t>(Time::UtcNow().UnixSeconds());
        EXPECT_EQ(static_cast<std::uint32_t>(Prefs().GetInt("last_review")), asked);
        Prefs().Flush();
        Step();

        // An hour is well within the two days. A stored time read as negative would seem to be
        // long past, and the prompt would come again at once.
        Options.StartUtc = Options.StartUtc + std::chrono::hours(1);
        Restart();
        Boot();
        int prompts = 0;
        ReviewPrompt& review = *ReviewPrompt::Instance();
        review.OnShowReviewPopup.Subscribe(review, [&] { ++prompts; });
        review.TryShowReviewWhenUnlock();
        EXPECT_EQ(prompts, 0) << "The cool-down was read as over";
        // The counterpart to the check above: the cool-down must also end, and not hold for ever
        // because of the large number.
        App->Clock().SetCalendar(Time::UtcNow() + std::chrono::days(2), {});
        review.TryShowReviewWhenUnlock();
        EXPECT_EQ(prompts, 1);
    }
}

TEST_F(StartUpTest, TheOpeningPlaysToItsEndOrIsSkipped) {
    CurrentScene().Open("Opening");
    RunFor(13);
    // Shortly before the end, the last act is showing and the skip button is gone; a second later
    // the map has to be open.
    EXPECT_TRUE(Object("Act4").IsActiveInHierarchy() && !Object("Screen/Skip").IsActiveInHierarchy());
    RunFor(1);
    EXPECT_EQ(CurrentScene().Name(), "Map_01");

    CurrentScene().Open("Opening");
    // Four seconds in, the button can still be tapped, and the map must follow without the rest of
    // the opening being played.
    RunFor(4);
    Tap(UI::RectTransform::Of(Object("Screen/Skip")).WorldRect().Center());
    EXPECT_EQ(CurrentScene().Name(), "Map_01");
}

}  // namespace

}  // namespace Testing
