#include <fstream>

#include "app/app_state.h"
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
        if (const Ref<SceneObject> button = CurrentScene().FindByName(consentButton)) Tap(button->Position());
        EXPECT_TRUE(RunUntil(&Core::App::IsInitialized, 30));
        const double seconds = Time::Now();
        EXPECT_TRUE(RunUntil([] { return bool(GameManager::Instance()); }));
        Step(2);
        return seconds;
    }

    void Restart() {
        App->Quit();
        Relaunch();
    }

    std::string Journal(const std::string& service) const {
        return Files::Read(Options.DataFolder / "services" / (service + ".jsonl")).value_or("");
    }

    void BuyNoAds(const std::string& button) {
        Iap::PurchaseHelper::Buy(Iap::EProductCategory::Nonconsumable, Iap::EProductName::NoAds, [](bool) {});
        Step(2);
        if (const Ref<StoreDialogue> dialogue = CurrentScene().FindFirst<StoreDialogue>())
            Tap(UI::RectTransform::Of(*dialogue->Object().FindDescendant(button)).WorldRect().Center());
        Step(2);
    }

    static const LocalStatistics& Stats() { return CustomEventManager::Instance()->Stats(); }
};

TEST_F(StartUpTest, AFirstLaunchEndsInTheFirstMapAndALaterOneInTheLastIfThatExists) {
    EXPECT_LT(Boot(), 1);
    EXPECT_EQ(CurrentScene().Name(), "Map_01");
    EXPECT_TRUE(Core::Loader::IsDone() && !CurrentScene().Find("Loader") && !App->IsQuitRequested());
    EXPECT_THAT(Journal("event_analytics"), testing::AllOf(HasSubstr("AppStart"), HasSubstr("TW_Loader")));
    EXPECT_THAT(Journal("social"), HasSubstr("activate_app"));

    for (const auto& [stored, opened] : {std::pair{"Map_02", "Map_02"}, {"Map_09", "Map_01"}, {"Loading", "Map_01"}}) {
        Prefs().SetString("LastMapName_v3", stored);
        Restart();
        Boot();
        EXPECT_EQ(CurrentScene().Name(), opened);
    }
}

TEST_F(StartUpTest, SilentServicesAreGivenUpOnAfterTheirBudgets) {
    LiveOps::Current().IsSilent = true;
    SocialService::Current().Behaviour = StoreService::Current().Behaviour = LocalService::Conduct::StaysSilent;
    EXPECT_NEAR(Boot(), 5.5, 0.5);

    Restart();
    EventAnalytics::Current().IsSilent = true;
    EXPECT_NEAR(Boot(), 17.5, 0.5);
    EXPECT_FALSE(Core::App::IsInitedEventAnalytics());
}

TEST_F(StartUpTest, FailingServicesDoNotHoldTheGameUp) {
    EventAnalytics::Current().DependencyStatus = 3;
    SocialService::Current().Behaviour = StoreService::Current().Behaviour = LocalService::Conduct::Fails;
    EXPECT_LT(Boot(), 1);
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

    Options.ContentFolders.push_back(ShippedContentFolders().back() / "overlays/development");
    Relaunch();
    Boot();
    EXPECT_FALSE(App->IsQuitRequested());
    EXPECT_TRUE(Tallowick::IsDevelopmentBuild()) << "the framework hears that this is a development build";
}

TEST_F(StartUpTest, TheGameStartsWhateverHasHappenedToItsFiles) {
    const std::function<std::string(std::string)> damages[] = {
        [](const std::string&) { return ""; },
        [](const std::string& whole) { return whole.substr(0, whole.size() / 2); },
        [](const std::string& whole) { return std::string(whole.size(), '\xA7'); },
    };
    for (const auto& damage : damages) {
        Boot();
        App->Quit();
        App.reset();
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Options.DataFolder)) {
            if (!entry.is_regular_file()) continue;
            const std::string damaged = damage(Files::Read(entry.path()).value());
            std::ofstream(entry.path(), std::ios::binary) << damaged;
        }
        Relaunch();
        Boot();
        EXPECT_EQ(CurrentScene().Name(), "Map_01");
        Restart();
        Errors.Take();
    }
}

TEST_F(StartUpTest, NoAdsIsBoughtOnceAndKept) {
    int deliveries = 0, reports = 0;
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

    Relaunch();
    bootAndCount();
    EXPECT_TRUE(Core::User::NoAds());
    EXPECT_EQ(std::pair(deliveries, reports), std::pair(1, 1));
}

TEST_F(StartUpTest, InterstitialsBeginWithASuccessAfterLongPlayAndEndWithTheNoAdsProduct) {
    const auto showsAdAfterSuccess = [&] {
        AdvertisementManager::Instance()->DidGoodAction = true;
        return RunUntil(&ServiceScreen::IsAnyOpen, 2);
    };
    const auto hasBanner = [] { return bool(CurrentScene().FindFirst<TestAdView>()); };
    Prefs().SetFloat("LocalStatistics_StagePlaytime_1", 850);
    Boot();
    EXPECT_FALSE(showsAdAfterSuccess());
    EXPECT_TRUE(hasBanner());
    EXPECT_FALSE(RunUntil(&ServiceScreen::IsAnyOpen, 70));
    ASSERT_TRUE(showsAdAfterSuccess());

    const Vec3 standing = GameManager::Instance()->PlayerController->Position();
    CurrentInput().PressKey(Key::Up);
    RunFor(3.2);
    EXPECT_THAT(GameManager::Instance()->PlayerController->Position(), IsNear(standing, 0.05f));
    CurrentInput().ReleaseKey(Key::Up);
    Tap(ServiceScreen::OpenScreens().back()->WayOut()->Position());
    EXPECT_FALSE(RunUntil(&ServiceScreen::IsAnyOpen, 179));
    EXPECT_TRUE(RunUntil(&ServiceScreen::IsAnyOpen, 2));

    PurchaseManager::Instance()->ApplyProduct(Iap::EProductName::NoAds);
    EXPECT_FALSE(hasBanner());
    Restart();
    Boot();
    EXPECT_FALSE(RunUntil([&] { return ServiceScreen::IsAnyOpen() || hasBanner(); }, 200));
}

TEST_F(StartUpTest, TheGameIsPlayedWithConsentDeclinedAndNoAdEverLoading) {
    Prefs().SetFloat("LocalStatistics_StagePlaytime_1", 1000);
    AdMediation::Current().Behaviour = ServiceBehaviour::Fails;
    Boot("Decline");
    EXPECT_FALSE(AdMediation::Current().HasUserConsent());
    std::vector<bool> offers;
    AdvertisementManager& ads = *AdvertisementManager::Instance();
    ads.OnOfferNoAds.Subscribe(ads, [&](bool isStart) { offers.push_back(isStart); });
    RunFor(70);
    ads.DidGoodAction = true;
    RunFor(10);
    EXPECT_THAT(offers, testing::ElementsAre(true, false));

    const Vec3 standing = GameManager::Instance()->PlayerController->Position();
    CurrentInput().PressKey(Key::Up);
    RunFor(0.5);
    EXPECT_THAT(GameManager::Instance()->PlayerController->Position(), Not(IsNear(standing, 0.5f)));
}

TEST_F(StartUpTest, StatisticsCountPlayTimeAndTheStartsOfADay) {
    Boot();
    RunFor(25);
    EXPECT_NEAR(Stats().totalPlaytime, 20, 0.1);
    Restart();
    Boot();
    EXPECT_NEAR(Stats().totalPlaytime, 25, 0.2);
    EXPECT_EQ(Stats().todayCount, 2);

    Options.StartUtc = Options.StartUtc + std::chrono::days(1);
    Restart();
    Boot();
    EXPECT_EQ(std::pair(Stats().todayCount, Stats().calendarDay), std::pair(1, 1));

    Restart();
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
    review.TryShowReviewWhenUnlock();
    EXPECT_EQ(prompts, 1);
    App->Clock().SetCalendar(Time::UtcNow() + std::chrono::days(2), {});
    review.TryShowReviewWhenUnlock();
    EXPECT_EQ(prompts, 2);
}

TEST_F(StartUpTest, TheOpeningPlaysToItsEndOrIsSkipped) {
    CurrentScene().Open("Opening");
    RunFor(13);
    EXPECT_TRUE(Object("Act4").IsActiveInHierarchy() && !Object("Screen/Skip").IsActiveInHierarchy());
    RunFor(1);
    EXPECT_EQ(CurrentScene().Name(), "Map_01");

    CurrentScene().Open("Opening");
    RunFor(4);
    Tap(UI::RectTransform::Of(Object("Screen/Skip")).WorldRect().Center());
    EXPECT_EQ(CurrentScene().Name(), "Map_01");
}

}  // namespace

}  // namespace Testing
