/*
 * Drives the game's ad code against test services and judges it by its callbacks, by what is on
 * the screen and by the journals the services write. The fixture prepares the app's state when it
 * is built, and a test then picks how the services behave, starts the ads and moves time on with
 * RunFor. Many of the waits lie just below or just above a limit, so changing a time limit in the
 * ad code means changing them too.
 */
#include <fstream>

#include "ads/ad_manager.h"
#include "ads/ad_test_ui.h"
#include "ads/adapters/stand_by_adapters.h"
#include "ads/ads_helper.h"
#include "ads/common.h"
#include "ads/consent_helper.h"
#include "analytics/attribution/attribution_version_helper.h"
#include "analytics/startup_steps.h"
#include "app/statics_loader.h"
#include "platform/ad_services/ad_mediation.h"
#include "platform/ad_services/test_ads.h"
#include "platform/ui/pointer_router.h"
#include "tests/support/drawn_test.h"

namespace Testing {
namespace {

using namespace Tallowick::Ads;
using namespace Tallowick::Orvane::Ads;
using Framework = Tallowick::Core::App;
using namespace Tallowick;
using namespace Tallowick::Core;

// Matched as plain text against a journal line, so it depends on the order of the keys there.
constexpr std::string_view kInterstitialLoad = R"("call":"load","format":"Interstitial")";

class AdsTest : public DrawnTest {
protected:
    AdsTest() { Prepare(); }

    static void Prepare() {
        Log::SetFilter(LogType::Error);
        Statics::Helper::Init(std::make_unique<Statics::Parser>());
        Statics::Helper::Load();
        AnalyticsSteps::StartTracking();
        AttributionVersionHelper::InitAttribution();
        Framework::State().isInitedEventAnalytics = true;
        User::LastAdTime() = Time::LocalNow();
    }
    void StartAds(ServiceBehaviour behaviour = ServiceBehaviour::Works) {
        // Set before Init, so that the very first loads already meet this behaviour. The second
        // that follows gives them time to finish.
        AdMediation::Current().Behaviour = behaviour;
        AdManager::Init();
        RunFor(1);
    }
    static void Configure(std::string_view key, std::string value) {
        DataBase::Get<RemoteConfig>(key)->value = std::move(value);
    }
    void Press(std::string_view button) { Tap(CurrentScene().FindByName(button)->Position()); }

    /// The lines of a service's journal that contain `text`.
    static int Recorded(const std::string& service, std::string_view text) {
        // Counts lines, not occurrences. A journal that does not exist yet gives 0, as the first
        // getline fails.
        std::ifstream file(Engine::Current().DataFolder() / "services" / (service + ".jsonl"));
        int count = 0;
        for (std::string line; std::getline(file, line);) count += line.find(text) != std::string::npos ? 1 : 0;
        return count;
    }

    void AskForInterstitial() {
        AdsHelper::Interstitial::Show(EInterstitialPlacement::Unknown, [this] { ++answers; });
    }
    void AskForVideo() {
        // Clears the answer to an earlier video, which WatchVideo would otherwise take for the new
        // one.
        reward.reset();
        AdsHelper::RewardedVideo::Show(ERewardedPlacement::Item_Money, [this](bool earned) { reward = earned; });
    }
    void WatchVideo(double seconds) {
        AskForVideo();
        RunFor(seconds);
        Press("Close");
        // A failed ASSERT leaves only this helper; the test that called it carries on.
        ASSERT_TRUE(RunUntil([&] { return reward.has_value(); }, 1));
    }

    int answers = 0;
    // Empty until the service answers, so that an answer of no reward can be told from no answer.
    std::optional<bool> reward;
};

TEST_F(AdsTest, ConsentIsAskedOnceAndTheRealAnswerIsPassedOn) {
    ConsentHelper::RunConsentProc([&] { ++answers; });
    RunFor(1);
    Draw();
    EXPECT_EQ(answers, 0);
    Press("Decline");
    StartAds();
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(Recorded("ad_mediation", R"("consent":false,"do_not_sell":true)"), 1);
    EXPECT_TRUE(AdManager::IsInterstitialReady());
    const int steps = Recorded("game_metrics", "consent_0");
    EXPECT_EQ(steps, 8);

    // The fixture prepared only the first launch, so this one needs Prepare again. `answers` and
    // the journal carry over: the second run adds one answer, making 2, and no further consent
    // steps.
    Relaunch();
    Prepare();
    ConsentHelper::RunConsentProc([&] { ++answers; });
    Step(2);
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(Recorded("game_metrics", "consent_0"), steps);
}

TEST_F(AdsTest, AFormThatFailsEndsTheFlowWithoutConsent) {
    // Set before the flow starts, because the form is asked for within it.
    ConsentService::Current().FormBehaviour = ServiceBehaviour::Fails;
    ConsentHelper::RunConsentProc([&] { ++answers; });
    StartAds();
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(AdMediation::Current().HasUserConsent());
    EXPECT_THAT(Errors.Take(), testing::ElementsAre(testing::HasSubstr("Failed to load or show consent form")));
}

TEST_F(AdsTest, AnInterstitialPausesTheAppUntilItIsClosedAndStartsTheCooldown) {
    StartAds();
    AskForInterstitial();
    RunFor(1);
    Draw();
    EXPECT_TRUE(App->IsPaused());
    RunFor(2.1);
    Press("Close");
    Step(2);
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(App->IsPaused());
    EXPECT_EQ(Recorded("event_analytics", "ADFN_ISC_E"), 1);
    EXPECT_GE(Recorded("attribution", "TestBidder"), 1);

    // The cooldown lasts a minute from the closing. At 59 seconds a request is answered at once
    // without an ad; 1.1 seconds later, at 60.1, the next one opens an ad.
    RunFor(59);
    AskForInterstitial();
    EXPECT_EQ(answers, 2);
    RunFor(1.1);
    AskForInterstitial();
    EXPECT_TRUE(ServiceScreen::IsAnyOpen());
    EXPECT_EQ(Recorded("pre_bid", "interstitial-aos"), 1);
}

TEST_F(AdsTest, TheWindowAdmitsItsFirstAndSoManyMore) {
    RunFor(61);
    for (const auto& [window, admitted] : {std::pair{"60;2", 3}, {"60", 1}}) {
        Configure("IS_N_SECSHOW", window);
        int passed = 0;
        // The five checks run with no time passing between them and so fall into one window.
        // "60;2" admits the first and two more, "60" the first alone.
        for (int i = 0; i < 5; ++i) passed += AdManager::CheckInterstitial(1) ? 1 : 0;
        EXPECT_EQ(passed, admitted) << window;
        // Outlasts the window of 60 seconds, so the next round starts with an empty one. After the
        // last round it also rules out a full window as the cause of the refusals below.
        RunFor(61);
    }
    EXPECT_FALSE(AdManager::CheckInterstitial(0));
    Configure("IS_ON", "0");
    EXPECT_FALSE(AdManager::CheckInterstitial(1));
}

TEST_F(AdsTest, TheFirstInterstitialAndTheDebuggerAreStoredAtOnce) {
    // The options are changed after the fixture has launched the app, so it takes the relaunch to
    // bring the overlay in.
    Options.ContentFolders.push_back(ShippedContentFolders().back() / "overlays/development");
    Relaunch();
    Prepare();
    // What a kill would leave, read while the game still runs. Any flush commits every key, so each write is
    // looked for before the next one is made.
    const auto stored = [&] { return Preferences(Options.DataFolder / "prefs.db"); };
    StartAds();
    EXPECT_EQ(CurrentScene().FindAll<MediationDebugger>().size(), 1u);
    EXPECT_EQ(stored().GetInt("SDK_TEST"), 1);
    ASSERT_FALSE(stored().HasKey("tw_am_is_ifi"));
    // The first-show rule's write, alone: the events that the rule sends after it happen to flush the store.
    AdManager::SetToNotFirstInterstitial();
    Step();
    EXPECT_TRUE(stored().HasKey("tw_am_is_ifi"));
}

TEST_F(AdsTest, FailedLoadsBackOffUpToALimit) {
    AdMediation& service = AdMediation::Current();
    std::vector<int> waits;
    const Referable listener;
    double last = 0;
    service.Events(AdFormat::Interstitial).LoadFailed.Subscribe(listener, [&] {
        // Notes the whole seconds since the failure before, and for the first one since time 0.
        waits.push_back(static_cast<int>(Time::Now() - std::exchange(last, Time::Now())));
    });
    StartAds(ServiceBehaviour::Fails);
    // The eight waits add up to 190 seconds. The next would end at 254, so exactly eight failures
    // fall into this time.
    RunFor(200);
    EXPECT_THAT(waits, testing::ElementsAre(0, 2, 4, 8, 16, 32, 64, 64));

    // A request that waits is shown as soon as its own load succeeds, and its time limit no longer applies.
    service.Behaviour = ServiceBehaviour::Works;
    // The next retry is still some 50 seconds off, so an ad that opens within 6 seconds comes from
    // a load made for this request. Six seconds also exceed the limit of five after which a silent
    // service's callers are answered.
    AskForInterstitial();
    RunFor(6);
    EXPECT_TRUE(ServiceScreen::IsAnyOpen());
    EXPECT_EQ(answers, 0);
}

TEST_F(AdsTest, CallersOfASilentServiceAreAnsweredAfterFiveSeconds) {
    StartAds(ServiceBehaviour::Silent);
    AskForInterstitial();
    AskForVideo();
    RunFor(4.8);
    // `!reward` asks whether there is no answer yet, whereas the comparison with false below needs
    // an answer that says no.
    EXPECT_TRUE(answers == 0 && !reward);
    // 4.8 and 0.4 make 5.2 seconds, so the two checks lie close on either side of the limit of
    // five.
    RunFor(0.4);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(reward, false);
    EXPECT_FALSE(AdsHelper::Paused::IsLocked());
}

TEST_F(AdsTest, AnAdThatNeverAppearsHoldsTheGameForThirtySeconds) {
    StartAds();
    // Set after StartAds, so that the ad loads as usual and only its display stays silent.
    AdMediation::Current().DisplayBehaviour = ServiceBehaviour::Silent;
    AskForInterstitial();
    RunFor(29.9);
    EXPECT_EQ(answers, 0);
    // Brings the wait to 30.1 seconds, just past the limit.
    RunFor(0.2);
    EXPECT_EQ(answers, 1);
}

TEST_F(AdsTest, AnInterstitialRequestLetsGoOfTheContentThatNothingHolds) {
    StartAds();
    WriteContent("notes/held.txt", "one");
    WriteContent("notes/loose.txt", "one");
    const Asset<TextAsset> held = LoadAsset<TextAsset>("notes/held");
    // The loaded asset is let go at the end of this statement, while `held` keeps the other one in
    // use.
    EXPECT_EQ(LoadAsset<TextAsset>("notes/loose")->Text, "one");
    WriteContent("notes/held.txt", "two");
    WriteContent("notes/loose.txt", "two");
    AskForInterstitial();
    // The file has changed, yet the same asset comes back because it is still held. The loose one
    // is read again and shows the new text.
    EXPECT_EQ(LoadAsset<TextAsset>("notes/held"), held);
    EXPECT_EQ(LoadAsset<TextAsset>("notes/loose")->Text, "two");
}

TEST_F(AdsTest, AVideoPaysOnlyWhenWatchedToItsEndEvenWithoutAds) {
    User::SetNoAds(true);
    StartAds();
    AskForInterstitial();
    // Without ads the request is answered at once, before any time has run; rewarded videos still
    // play.
    EXPECT_EQ(answers, 1);
    WatchVideo(4);
    EXPECT_EQ(reward, false);
    WatchVideo(5.2);
    EXPECT_EQ(reward, true);
    EXPECT_EQ(Recorded("ad_mediation", kInterstitialLoad), 1);
}

TEST_F(AdsTest, AVideoLateInTheCooldownLeavesAFixedRestOfIt) {
    Configure("IS_ITV_A_ON", "1");
    Configure("IS_ITV_A", "20");
    StartAds();
    WatchVideo(10);
    // The ten seconds of the video hardly count: one second had passed before it, and about 1.5
    // have passed after it.
    EXPECT_NEAR(SecondsSince(User::LastAdTime()), 1.5, 0.2);
    RunFor(35);
    WatchVideo(10);
    // With 40.5 seconds gone, about 20 remain of the minute's cooldown, which is the value set for
    // IS_ITV_A.
    EXPECT_NEAR(SecondsSince(User::LastAdTime()), 40.5, 0.2);
}

TEST_F(AdsTest, TheBannerLiesAlongTheBottomAndComesBackAfterHiding) {
    const auto isAt = [](Vec2 point) { return bool(UI::PointerRouter::HitAt(point)); };
    StartAds();
    AdsHelper::Banner::Load(EBannerPosition::Bottom);
    // Load is called once only, so the second round shows that a hidden banner returns without
    // another load.
    for (int round = 0; round < 2; ++round) {
        AdsHelper::Banner::Show();
        RunFor(1);
        // Two points near opposite corners are hit and one just above is not, which puts the
        // banner's upper edge between 48 and 52.
        EXPECT_TRUE(isAt({2, 2}) && isAt({538, 48}) && !isAt({270, 52}));
        AdsHelper::Banner::Hide();
        // No time runs after Hide, so the banner has to stop taking touches at once.
        EXPECT_FALSE(isAt({270, 25}));
    }
}

TEST_F(AdsTest, TheTestPanelOpensOnceAndAsksForAds) {
    StartAds();
    AdTestUI::Create();
    AdTestUI::Create();
    EXPECT_EQ(CurrentScene().FindAll<AdTestUI>().size(), 1u);
    Press("ShowBanner");
    RunFor(1);
    Draw();
    EXPECT_TRUE(AdManager::IsVisibleBanner());
}

TEST_F(AdsTest, AStandByAdapterGrantsTheRewardAfterASecond) {
    Code code = Code::NONE;
    // `code` is caught by reference and keeps NONE until the adapter answers, so the time has to
    // run before it is checked.
    Adapter::DummyAdapter().ShowRewardedVideo([&](Code result) { code = result; }, "", false, 0);
    RunFor(1);
    EXPECT_EQ(code, Code::REWARED);
    EXPECT_EQ(User::LastAdTime(), Time::LocalNow());
}

}  // namespace
}  // namespace Testing
