/*
 * Drives the follow list, the offer to remove ads and the review question by taps, and checks what
 * the player sees along with the money, the preferences and the service journals. The fixture
 * starts the static tables and the purchases once, and a test that reopens the game starts them
 * again when it needs the store. Most tests of the offer raise the advertisement manager's event
 * by hand instead of playing an interstitial. Two store classes take the place of the desktop's
 * store, and must be provided before a scene opens and the services start.
 */
#include "ads/ads_helper.h"
#include "app/purchases/payments.h"
#include "app/statics_loader.h"
#include "game/core/managers/advertisement_manager.h"
#include "game/core/managers/purchase_manager.h"
#include "game/core/managers/ui_manager.h"
#include "game/core/progression/review_prompt.h"
#include "game/screens/main/ui_view_main.h"
#include "platform/store/store_service.h"
#include "platform/ui/image.h"
#include "tests/game/map_screens_test.h"

namespace Testing {
namespace {

constexpr std::string_view kSocialButton = "Managers/MainView/Safe/SideButtons/Social";
constexpr std::string_view kNoAdsButton = "Managers/MainView/Safe/SideButtons/NoAds";
constexpr std::string_view kNoAds = "Managers/MainView/NoAds";

/// The screens that follow the café's pages, sell the removal of ads and ask for a rating, with the static tables
/// and the store that the start-up brings up.
class OffersTest : public MapScreensTest {
protected:
    // Runs after the base fixture's constructor, so each test body begins with the tables loaded
    // and the store's start-up already 1.5 seconds old.
    OffersTest() { StartServices(); }

    // The tables are loaded before the purchases start. Reopening or relaunching the game does not
    // call this, so a test that needs the store afterwards calls it again.
    void StartServices() {
        Tallowick::Statics::Helper::Init(std::make_unique<Tallowick::Statics::Parser>());
        Tallowick::Statics::Helper::Load();
        Tallowick::Orvane::IAP_v2::PurchaseHelper::Init();
        // Long enough for the offer of the removal of ads that comes once the store is there.
        RunFor(1.5);
    }
    // A journal that was never written reads as an empty string, so a search in it fails as an
    // ordinary expectation.
    std::string Journal(std::string_view service) const {
        return Files::Read(Options.DataFolder / "services" / fmt::format("{}.jsonl", service)).value_or("");
    }
    // Row("Photos", "Button") gives "Managers/MainView/Follow/Panel/Body/Rows/Photos/Button".
    static std::string Row(std::string_view network, std::string_view part) {
        return fmt::format("Managers/MainView/Follow/Panel/Body/Rows/{}/{}", network, part);
    }
    /// The level pass brings the social button in; that is not what these tests are about.
    void OpenFollowList() {
        Object(kSocialButton).SetActive(true);
        Step();
        TapOn(kSocialButton);
        RunFor(0.4);
    }
    // Presses a button in the store's own dialogue, which needs a couple of frames to appear and
    // again to pass its answer on. The ASSERT leaves only this helper when there is no dialogue;
    // the calling test goes on.
    void AnswerStore(std::string_view button) {
        Step(2);
        const Ref<StoreDialogue> dialogue = CurrentScene().FindFirst<StoreDialogue>();
        ASSERT_TRUE(dialogue);
        TapOn(fmt::format("{}/Panel/Body/{}", dialogue->Object().Name, button));
        Step(2);
    }
};

// Three networks pay 10 each, so the money goes from m to m + 10 and then to m + 30. Once paid, a
// row swaps its Button for Enter, which pays nothing.
TEST_F(OffersTest, EachNetworkPaysOnceAndTheSocialButtonGoesWhenAllAreFollowed) {
    OpenFollowList();
    const std::int64_t money = Hub().PlayerMoney();
    TapOn(Row("Photos", "Button"));
    EXPECT_EQ(Hub().PlayerMoney(), money + 10);
    EXPECT_TRUE(IsShown(Row("Photos", "Enter")) && !IsShown(Row("Photos", "Button")));
    TapOn(Row("Photos", "Enter"));
    EXPECT_EQ(Hub().PlayerMoney(), money + 10);
    // Two networks are still not followed here, so the button has to stay.
    EXPECT_TRUE(IsShown(kSocialButton));
    Draw();

    TapOn(Row("Videos", "Button"));
    TapOn(Row("Clips", "Button"));
    EXPECT_EQ(Hub().PlayerMoney(), money + 30);
    EXPECT_FALSE(Object(kSocialButton).IsActive());
    EXPECT_THAT(Journal("urls"), testing::HasSubstr("https://example.com/tallowick/clips"));

    // The services are not started again: the follows and the hidden button must come back from
    // what was saved, without a second payment.
    Reopen();
    EXPECT_EQ(Hub().PlayerMoney(), money + 30);
    EXPECT_EQ(Prefs().GetInt("sns_follow_Instagram"), 1);
    EXPECT_FALSE(Object(kSocialButton).IsActive());
}

TEST_F(OffersTest, ANetworkShownLargeFollowsTooButLeavesTheButtonToTheNextRefresh) {
    // Marks these follows directly in the preferences, so no reward for them gets into the money
    // measured below.
    for (const char* network : {"Videos", "Clips"}) Prefs().SetInt(fmt::format("sns_follow_{}", network), 1);
    OpenFollowList();
    // The picture in the row opens the large card; the row's Button would follow at once.
    TapOn(Row("Photos", "Well"));
    RunFor(0.4);
    EXPECT_EQ(Get<UI::Image>("Managers/MainView/FollowDetail/Panel/Body/Card/Well/Icon").GetSprite(),
              LoadAsset<Sprite>("sprites/ui/camera"));
    Draw();
    const std::int64_t money = Hub().PlayerMoney();
    TapOn("Managers/MainView/FollowDetail/Panel/Body/Follow");
    EXPECT_EQ(Hub().PlayerMoney(), money + 10);
    EXPECT_TRUE(IsShown("Managers/MainView/FollowDetail/Panel/Body/Enter") && IsShown(kSocialButton));
}

// Goes through three runs of the game: the offer on demand, the offer at start with a purchase,
// and a start after the purchase.
TEST_F(OffersTest, TheNoAdsOfferComesOnceThenAtEachStartAndBuyingItTakesTheAdsAway) {
    ASSERT_TRUE(Tallowick::Orvane::Ads::AdsHelper::Banner::IsVisibled());
    // The 1.5 seconds of the first start have passed without an offer, so what appears next comes
    // from the raised event.
    EXPECT_FALSE(IsShown(kNoAds) || Object(kNoAdsButton).IsActive());

    // After an interstitial: the offer the first time, and later only its button.
    AdvertisementManager& ads = *AdvertisementManager::Instance();
    ads.OnOfferNoAds.Raise(false);
    RunFor(0.4);
    EXPECT_TRUE(IsShown(kNoAds));
    TapOn(fmt::format("{}/Panel/Close", kNoAds));
    RunFor(0.3);
    ads.OnOfferNoAds.Raise(false);
    RunFor(0.4);
    EXPECT_FALSE(IsShown(kNoAds));
    EXPECT_TRUE(IsShown(kNoAdsButton));

    // No event is raised in this run; the offer has to come by itself within the time that
    // StartServices runs.
    Reopen();
    StartServices();
    EXPECT_TRUE(IsShown(kNoAds));
    EXPECT_EQ(Get<UI::Text>(fmt::format("{}/Panel/Body/Buy/Label", kNoAds)).GetText(), "USD 7.99");
    Draw();
    const std::int64_t money = Hub().PlayerMoney();
    TapOn(fmt::format("{}/Panel/Body/Buy", kNoAds));
    // A cancelled purchase leaves the offer open, so the same Buy button can be tapped again
    // without reopening anything.
    AnswerStore("Cancel");
    EXPECT_FALSE(PurchaseManager::Instance()->HasNoAds());
    EXPECT_TRUE(IsShown(kNoAds));
    TapOn(fmt::format("{}/Panel/Body/Buy", kNoAds));
    AnswerStore("Buy");
    RunFor(0.3);
    EXPECT_TRUE(PurchaseManager::Instance()->HasNoAds());
    EXPECT_EQ(Hub().PlayerMoney(), money + 500);
    EXPECT_FALSE(IsShown(kNoAds) || IsShown(kNoAdsButton));
    EXPECT_FALSE(Tallowick::Orvane::Ads::AdsHelper::Banner::IsVisibled());

    // The purchase must survive the restart, and its 500 money must not be paid again.
    Reopen();
    StartServices();
    EXPECT_TRUE(PurchaseManager::Instance()->HasNoAds());
    EXPECT_EQ(Hub().PlayerMoney(), money + 500);
    EXPECT_FALSE(IsShown(kNoAds) || IsShown(kNoAdsButton));
    EXPECT_FALSE(Tallowick::Orvane::Ads::AdsHelper::Banner::IsVisibled());
}

TEST_F(OffersTest, TheNoAdsOfferShowsADashWhileTheStoreHasNoPriceForIt) {
    Reopen();
    // Set on the reopened game's store before the services start; later, the store would already
    // have answered with its price.
    StoreService::Current().Behaviour = LocalService::Conduct::StaysSilent;
    StartServices();
    AdvertisementManager::Instance()->OnOfferNoAds.Raise(false);
    RunFor(0.4);
    ASSERT_TRUE(IsShown(kNoAds));
    EXPECT_EQ(Get<UI::Text>(fmt::format("{}/Panel/Body/Buy/Label", kNoAds)).GetText(), "-");
    EXPECT_THAT(Errors.Take(), testing::ElementsAre(testing::HasSubstr("initialize to currency code first")));
}

/// A phone's store in place of the desktop's stand-in: it has its own price, and sells without a question.
class InstantStore : public StoreService {
public:
    std::vector<std::string> Confirmed;

    // The answer is posted, so it comes after Connect has returned. The flag is set while the
    // argument is evaluated, so the callback already finds the store connected and its product
    // available. The task holds a plain pointer to the store, which must outlive it.
    void Connect(std::function<void(bool)> done) override {
        Engine::Current().MainThread()->Post([this, done = std::move(done)] { done(isConnected = true); });
    }
    bool IsConnected() const override { return isConnected; }
    // Gives null before the connection and for an unknown id. The pointer is to a member, so it
    // lasts as long as the store.
    const StoreProduct* FindProduct(std::string_view id) const override {
        return isConnected && id == product.Id ? &product : nullptr;
    }
    // The purchase is announced before the buyer's callback runs, so listeners have dealt with it
    // by the time the callback hears of success.
    void Buy(const std::string& id, std::function<void(bool)> done) override {
        Purchased.Raise({.ProductId = id, .Receipt = "receipt"});
        done(true);
    }
    void Confirm(const StorePurchase& purchase) override { Confirmed.push_back(purchase.ProductId); }

private:
    // PriceText differs from the label that the test expects, "KRW 9900", which shows that the
    // label is put together from the currency code and the amount.
    StoreProduct product{.Id = "tarnmoor.non.usd.noads_7.99",
                         .Title = "No ads",
                         .Price = 9900,
                         .CurrencyCode = "KRW",
                         .PriceText = "₩9,900"};
    bool isConnected = false;
};

TEST_F(OffersTest, AStoreOfThePhonesOwnTakesTheStandInsPlace) {
    // As a phone's host would: after the engine is made, before its first scene.
    Relaunch();
    const std::string standInsJournal = Journal("store");
    const auto store = std::make_shared<InstantStore>();
    Engine::Provide<StoreService>(store);
    ASSERT_TRUE(CurrentScene().Open("Map_01"));
    Step(2);
    StartServices();
    AdvertisementManager::Instance()->OnOfferNoAds.Raise(false);
    RunFor(0.4);
    ASSERT_TRUE(IsShown(kNoAds));
    EXPECT_EQ(Get<UI::Text>(fmt::format("{}/Panel/Body/Buy/Label", kNoAds)).GetText(), "KRW 9900");

    TapOn(fmt::format("{}/Panel/Body/Buy", kNoAds));
    // No AnswerStore here: this store sells inside Buy and opens no dialogue.
    RunFor(0.3);
    EXPECT_TRUE(PurchaseManager::Instance()->HasNoAds());
    EXPECT_THAT(store->Confirmed, testing::ElementsAre("tarnmoor.non.usd.noads_7.99"));
    EXPECT_EQ(Journal("store"), standInsJournal) << "The stand-in was not asked";
}

/// A phone's store that has lost its product list since it connected, and throws when asked for a product.
class BrokenStore : public InstantStore {
public:
    // Off at first, so the store connects and starts normally, and fails only when a test turns it
    // on.
    bool IsBroken = false;

    const StoreProduct* FindProduct(std::string_view id) const override {
        if (IsBroken) throw Error("The product list is gone");
        return InstantStore::FindProduct(id);
    }
};

TEST_F(OffersTest, AStoreThatFailsToGiveAPriceLeavesTheCataloguesOne) {
    Relaunch();
    const auto store = std::make_shared<BrokenStore>();
    Engine::Provide<StoreService>(store);
    ASSERT_TRUE(CurrentScene().Open("Map_01"));
    Step(2);
    StartServices();
    // Only after the start, so the failure meets the offer's price and not the connection.
    store->IsBroken = true;
    WarningLog warnings;
    AdvertisementManager::Instance()->OnOfferNoAds.Raise(false);
    RunFor(0.4);
    ASSERT_TRUE(IsShown(kNoAds));
    EXPECT_EQ(Get<UI::Text>(fmt::format("{}/Panel/Body/Buy/Label", kNoAds)).GetText(), "$7.99");
    namespace Iap = Tallowick::Orvane::IAP_v2;
    // Asking directly gives the same text, so the store's exception does not reach the caller. The
    // single warning below covers this request and the label's.
    EXPECT_EQ(Iap::PurchaseHelper::TryGetLocalPrice(Iap::EProductCategory::Nonconsumable, Iap::EProductName::NoAds),
              "$7.99");
    EXPECT_THAT(warnings.Take(), testing::ElementsAre(testing::HasSubstr("The product list is gone")));
}

// The order is level-up, question, level-up: each waits until the one before has closed. Tapping
// Rate both sends the review request and lets the waiting level-up in.
TEST_F(OffersTest, PopupsThatComeWithAnUnlockWaitTheirTurnAndTheReviewAsksThroughRateUs) {
    UIManager::Instance()->uiMainView->OpenPopupLevelUp();
    RunFor(0.4);
    ReviewPrompt::Instance()->ShowReviewPopup();
    RunFor(0.4);
    EXPECT_FALSE(IsShown("Managers/MainView/RateUs")) << "It came over another popup";
    CloseAll();
    RunFor(0.4);
    EXPECT_TRUE(IsShown("Managers/MainView/RateUs"));
    // A level that comes now waits its turn too.
    UIManager::Instance()->uiMainView->OpenPopupLevelUp();
    RunFor(0.4);
    EXPECT_FALSE(IsShown("Managers/MainView/LevelUp")) << "It came over the question";
    Draw();
    TapOn("Managers/MainView/RateUs/Panel/Body/Rate");
    RunFor(0.4);
    EXPECT_FALSE(IsShown("Managers/MainView/RateUs"));
    EXPECT_THAT(Journal("review"), testing::HasSubstr("request"));
    EXPECT_TRUE(IsShown("Managers/MainView/LevelUp"));
}

}  // namespace
}  // namespace Testing
