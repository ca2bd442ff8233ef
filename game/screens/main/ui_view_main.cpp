/*
 * Opens the main view's popups and keeps its red dots, offer buttons and order board up to date,
 * largely in answer to events subscribed to in OnCreate. Popups that could land on top of another
 * go through OpenWhenFree, which opens them at once or puts them in waitingPopups; OnUpdate takes
 * them from the front as the screen becomes free. The remaining popups open directly and pass the
 * queue by. Stored preferences decide whether the no-ads offers have been met, and so whether
 * their buttons show.
 */
#include "game/screens/main/ui_view_main.h"

#include "game/core/managers/advertisement_manager.h"
#include "game/core/managers/purchase_manager.h"
#include "game/core/managers/ui_manager.h"
#include "game/core/progression/game_manager.h"
#include "game/core/progression/review_prompt.h"
#include "game/screens/main/ui_view_tutorial.h"
#include "game/screens/offers/ui_popup_no_ads.h"
#include "game/screens/offers/ui_popup_rate_us.h"
#include "game/screens/pass/ui_popup_level_up.h"
#include "game/screens/pass/ui_popup_pass.h"
#include "game/screens/rewards/ui_popup_daily_reward.h"
#include "game/screens/showcase/ui_popup_new_food.h"
#include "game/screens/social/sns_follow.h"
#include "game/screens/social/ui_popup_sns.h"
#include "game/screens/story/ui_popup_narrative.h"
#include "game/screens/upgrades/ui_popup_ads.h"
#include "game/screens/upgrades/ui_popup_upgrade.h"
#include "game/screens/upgrades/ui_popup_upgrade_food.h"
#include "game/screens/upgrades/ui_popup_upgrade_table.h"
#include "game/screens/world_map/ui_popup_world_map.h"
#include "game/world/store_manager.h"
#include "platform/ad_services/service_screen.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<UIViewMain> kUIViewMain;

// Each reads 0 until its offer has been shown and 1 afterwards. This view writes the first and
// merely reads the second.
constexpr std::string_view kShownNoAdsKey = "shown_no_ads", kShownNoAdsPackKey = "shown_no_ads_pack";

// A touch in its Ended phase still counts as touching for as long as the input lists it.
bool IsScreenUntouched() {
    return CurrentInput().Touches().empty();
}

bool HasNoAds() {
    return PurchaseManager::Instance()->HasNoAds();
}

}  // namespace

void UIViewMain::Describe(Fields& fields) {
    fields("popupAds", popupAds)("popupUpgradeFood", popupUpgradeFood)("popupUpgradeTable", popupUpgradeTable);
    fields("playerUpgradeButton", playerUpgradeButton)("employeeUpgradeButton", employeeUpgradeButton);
    fields("popupPlayerUpgrade", popupPlayerUpgrade)("popupEmployeeUpgrade", popupEmployeeUpgrade);
    fields("playerReddot", playerReddot)("employeeReddot", employeeReddot)("menuReddot", menuReddot);
    fields("inventoryButton", inventoryButton);
    fields.Method("RefreshUpgradeReddot", this, &UIViewMain::RefreshUpgradeReddot);
    fields("popupResult", popupResult)("nextTargetButton", nextTargetButton)("restaurantButton", restaurantButton);
    fields("loadingProgressBar", loadingProgressBar)("ingredientWaring", ingredientWaring)("wasteWarning",
                                                                                           wasteWarning);
    fields("orderParent", orderParent)("orderList", orderList)("skinImage", skinImage);
    fields("popupWorldMap", popupWorldMap)("popupSNSDetail", popupSNSDetail)("popupRateUs", popupRateUs);
    fields("popupNoAds", popupNoAds)("popupNoAdsPack", popupNoAdsPack);
    fields("mapButton", mapButton)("mapReddot", mapReddot)("snsButton", snsButton);
    fields("noAdsButton", noAdsButton)("noAdsPackButton", noAdsPackButton);
    fields.Method("OpenWorldMap", this, &UIViewMain::OpenWorldMap);
    fields.Method("OpenPopupSNSDetail", this, &UIViewMain::OpenPopupSNSDetail);
    fields.Method("OpenPopupRateUs", this, &UIViewMain::OpenPopupRateUs);
    fields("popupPass", popupPass)("passButton", passButton)("popupLevelUp", popupLevelUp);
    fields("popupDailyReward", popupDailyReward)("popupNarrative", popupNarrative)("popupNewFood", popupNewFood);
    fields.Method("OpenPopupLevelUp", this, &UIViewMain::OpenPopupLevelUp);
    fields.Method("OpenPopupDailyReward", this, &UIViewMain::OpenPopupDailyReward);
    fields.Method("ShowRestaurantManageButton", this, &UIViewMain::ShowRestaurantManageButton);
    fields.Method("ShowIngredientWarning", this, &UIViewMain::ShowIngredientWarning);
    fields.Method("ShowWasteWarning", this, &UIViewMain::ShowWasteWarning);
}

void UIViewMain::OnCreate() {
    GameManager::Instance()->OnChangeLevelPass.Subscribe(this, &UIViewMain::RefreshMapReddot);
    // The two cases are opposites: at the start the offer is repeated to a player who has met it,
    // otherwise it is made to one who has not.
    AdvertisementManager::Instance()->OnOfferNoAds.Subscribe(
        this, [this](bool isStart) { isStart ? OpenPopupNoAdsForStart() : OpenPopupNoAds(); });
    ReviewPrompt::Instance()->OnShowReviewPopup.Subscribe(this, &UIViewMain::OpenPopupRateUs);
    passButton->Clicked.Subscribe(this, [this] { popupPass->Open(); });
    GameManager& hub = *GameManager::Instance();
    hub.OnChangeMoney.Subscribe(this, &UIViewMain::RefreshReddot);
    hub.OnUpgrade.Subscribe(this, &UIViewMain::RefreshUpgradeReddot);
}

void UIViewMain::OnUpdate() {
    // Asked every frame, unlike the player's and employee's dots, which wait for a change of money
    // or an upgrade.
    if (popupUpgradeFood) SetActiveIfPresent(menuReddot, popupUpgradeFood->CheckReddot());
    const bool isFree = !UIPopupBase::IsAnyOpen() && !ServiceScreen::IsAnyOpen();
    // Only the front is looked at, so a popup that waits for the finger to lift also holds back
    // those behind it, and the order is kept. At most one leaves the queue per frame.
    if (isFree && !waitingPopups.empty() && (!waitingPopups.front().WaitsForFingerToLift || IsScreenUntouched())) {
        WaitingPopup next = std::move(waitingPopups.front());
        // Taken out before it opens, because opening may call OpenWhenFree again. That call could
        // grow the vector under a reference into it, and would count this entry as still waiting.
        waitingPopups.erase(waitingPopups.begin());
        // A popup that has gone while it waited is dropped without opening.
        if (next.Popup) next.Open();
    }
}

// An empty `open` stands for the popup's plain Open. What is passed may run many frames later, so
// it must own whatever it uses.
void UIViewMain::OpenWhenFree(UIPopupBase& popup, std::function<void()> open, bool waitsForFingerToLift) {
    if (!open) open = [&popup] { popup.Open(); };
    // One that stands already takes the news at once, as a second level in a row does.
    const bool isOpen = popup.Object().IsActive();
    // A queue that is not empty counts as busy even when nothing is on the screen, so a newcomer
    // cannot overtake those that wait.
    const bool isBusy = UIPopupBase::IsAnyOpen() || ServiceScreen::IsAnyOpen() || !waitingPopups.empty() ||
                        (waitsForFingerToLift && !IsScreenUntouched());
    if (!isOpen && isBusy) {
        // The same popup can wait more than once; each entry then opens in its turn, after the one
        // before it has closed.
        waitingPopups.push_back({popup, std::move(open), waitsForFingerToLift});
        return;
    }
    open();
}

void UIViewMain::OpenPopupAds(std::function<void(ItemType)> callback, const Asset<Sprite>& sprite,
                              ItemType type) const {
    popupAds->SettingData(std::move(callback), sprite, type);
    popupAds->Open();
}

bool UIViewMain::IsPopupAdsOpen() const {
    return popupAds->Object().IsActive();
}

void UIViewMain::OpenPopupUpgradeTable(std::function<void(int)> callback, const Asset<Sprite>& tableImage1,
                                       const Asset<Sprite>& tableImage2, const Asset<Sprite>& tableImage3) {
    // The callback and the sprites are captured by value, since the caller's references may be
    // gone by the time the popup's turn comes.
    OpenWhenFree(*popupUpgradeTable, [this, callback = std::move(callback), tableImage1, tableImage2, tableImage3] {
        popupUpgradeTable->Open(callback, tableImage1, tableImage2, tableImage3);
    });
}

// The event's text is not needed: the popups are asked afresh whether they have something to show.
void UIViewMain::RefreshReddot(const std::string&) const {
    RefreshUpgradeReddot();
}

void UIViewMain::RefreshUpgradeReddot() const {
    SetActiveIfPresent(playerReddot, popupPlayerUpgrade->CheckReddot());
    SetActiveIfPresent(employeeReddot, popupEmployeeUpgrade->CheckReddot());
}

void UIViewMain::OnStart() {
    ShowRestaurantManageButton(false);
    RefreshAdsButtons();
    RefreshSnsButton();
    RefreshOrderList();
}

void UIViewMain::RefreshOrderList() const {
    // With five rows and three orders, the last two rows get NONE; orders beyond the number of
    // rows get no row. The count a row shows comes from the store through SetInfo, not from the
    // order's Count here.
    const std::vector<OrderData>& orders = StoreManager::Instance()->OrderDataList;
    for (std::size_t i = 0; i < orderList.size(); ++i)
        orderList[i]->SetInfo(i < orders.size() ? orders[i].Type : StackType::NONE);
    // This looks at every order, those without a row included.
    orderParent->SetActive(std::ranges::any_of(orders, [](const OrderData& order) { return order.Count > 0; }));
}

void UIViewMain::OpenPopupLevelUp() {
    // It comes with an unlock, which may open a popup of its own, such as a new table's; it waits its turn.
    OpenWhenFree(*popupLevelUp);
}

void UIViewMain::OpenPopupDailyReward() const {
    popupDailyReward->Open();
}

void UIViewMain::OpenPopupNarrative(int storyIndex, std::function<void()> callback) const {
    popupNarrative->Open(storyIndex, std::move(callback));
}

void UIViewMain::OpenPopupNewFood(const std::string& foodName, int index, StackType foodType) const {
    // Filled in before Open, so that the popup does not start with the food of an earlier call.
    popupNewFood->FoodName = foodName;
    popupNewFood->FoodType = foodType;
    popupNewFood->NewFoodIndex = index;
    popupNewFood->Open();
}

void UIViewMain::ShowRestaurantManageButton(bool isShow) const {
    if (restaurantButton) restaurantButton->SetActive(isShow);
}

// The world map, the social networks and the offers.

void UIViewMain::OpenWorldMap() const {
    popupWorldMap->Open();
}

void UIViewMain::RefreshMapReddot(bool) {
    // The arrow belongs to the moment the dot appears. While the dot stays lit, further changes of
    // the level leave the player alone.
    const bool wasShown = mapReddot->IsActive();
    mapReddot->SetActive(popupWorldMap->CheckReddot());
    if (wasShown || !mapReddot->IsActive()) return;
    // A frame later a button that the same change brought in has found its place. A player who is looking at the
    // world map needs no pointer to its button. The button stands at the right edge of the screen, so the arrow
    // points at it from below.
    CallLater(0, [this] {
        if (mapButton->Object().IsActiveInHierarchy() && !popupWorldMap->Object().IsActive())
            UIManager::Instance()->uiTutorialView->ShowTutorial(mapButton, /*showRight=*/false, false, nullptr);
    });
}

void UIViewMain::OpenPopupSNSDetail(Tallowick::Core::SNSLinker::ESNSType type) const {
    popupSNSDetail->Open(type);
}

void UIViewMain::RefreshSnsButton() const {
    // This can take the button away but not bring it back: once hidden, it fails this test on the
    // next call.
    if (!snsButton->Object().IsActiveInHierarchy()) return;
    // One network not yet followed is enough to keep the button.
    snsButton->SetActive(!std::ranges::all_of(SNSFollow::kNetworks, &SNSFollow::IsFollowed));
}

void UIViewMain::RefreshAdsButtons() const {
    // A button follows its offer: it appears once the offer has been shown and goes when ads are
    // removed.
    noAdsPackButton->SetActive(Prefs().GetInt(kShownNoAdsPackKey) == 1 && !HasNoAds());
    noAdsButton->SetActive(Prefs().GetInt(kShownNoAdsKey) == 1 && !HasNoAds());
}

void UIViewMain::OpenPopupNoAds() const {
    if (Prefs().GetInt(kShownNoAdsKey) == 0) {
        // Written and flushed before the popup opens, so the offer counts as made even if the game
        // is closed while it stands. Later calls then just refresh the buttons.
        Prefs().SetInt(kShownNoAdsKey, 1);
        Prefs().Flush();
        popupNoAds->Open();
    }
    // Comes after the key is set, so that the button is there from the first offer on.
    RefreshAdsButtons();
}

void UIViewMain::OpenPopupNoAdsForStart() {
    // Nothing is marked here, so the reminder returns at each such event until ads are removed. It
    // waits for the finger to lift, so that a touch already under way does not land on the popup.
    if (Prefs().GetInt(kShownNoAdsKey) == 1 && !HasNoAds()) OpenWhenFree(*popupNoAds, {}, true);
}

void UIViewMain::OpenPopupRateUs() {
    // It comes with an unlock, which may open a popup of its own, or right after an ad; it waits its turn.
    OpenWhenFree(*popupRateUs, {}, true);
}

}  // namespace Tarnmoor
