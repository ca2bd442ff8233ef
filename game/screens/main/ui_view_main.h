#pragma once

#include <functional>

#include "app/social.h"
#include "game/core/kinds.h"
#include "game/screens/main/list_items.h"
#include "game/screens/popups/ui_popup_result.h"
#include "platform/ui/button.h"

namespace Tarnmoor {

class UIPopupAds;
class UIPopupDailyReward;
class UIPopupLevelUp;
class UIPopupNarrative;
class UIPopupNewFood;
class UIPopupNoAds;
class UIPopupPass;
class UIPopupRateUs;
class UIPopupSNSDetail;
class UIPopupUpgrade;
class UIPopupUpgradeEmployee;
class UIPopupUpgradeFood;
class UIPopupUpgradeTable;
class UIPopupWorldMap;

/// The screen that lies over the café. Other code opens popups only through it.
class UIViewMain : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    /// The menu's red dot follows the food tiers, which the rating unlocks as well as the money.
    void OnUpdate() override;

    // Upgrades and pick-ups.
    /// Offers a pick-up's reward; `callback` hears the kind once it has been paid for.
    void OpenPopupAds(std::function<void(ItemType)> callback, const Asset<Sprite>& sprite, ItemType type) const;
    bool IsPopupAdsOpen() const;
    /// Lets the player choose one of a table's three looks, which `callback` hears. Waits while another popup or an ad
    /// is open.
    void OpenPopupUpgradeTable(std::function<void(int)> callback, const Asset<Sprite>& tableImage1,
                               const Asset<Sprite>& tableImage2, const Asset<Sprite>& tableImage3);
    /// The argument is that of the money notification, and unused.
    void RefreshReddot(const std::string& dummy = {}) const;
    /// Marks the player and staff buttons while the money buys one of their upgrades.
    void RefreshUpgradeReddot() const;
    /// The buttons that open the player's, the staff's and the menu's upgrades.
    std::array<Ref<UI::Button>, 3> UpgradeButtons() const {
        return {playerUpgradeButton, employeeUpgradeButton, inventoryButton};
    }

    void OpenPopupResult(const Asset<Sprite>& image, int count) const { popupResult->Open(image, count); }

    // The pass, the daily reward, a new food and the story.
    /// Waits while another popup or an ad is open.
    void OpenPopupLevelUp();
    /// Stays closed once today's reward has been claimed.
    void OpenPopupDailyReward() const;
    /// `callback` hears when the story's last cut is shown.
    void OpenPopupNarrative(int storyIndex, std::function<void()> callback) const;
    /// `foodName` as the catalogue has it, `index` the tier just bought.
    void OpenPopupNewFood(const std::string& foodName, int index, StackType foodType) const;

    /// Brings the order board up to date; it is hidden while nobody waits for anything.
    void RefreshOrderList() const;
    void ShowNextTargetButton(bool isShow) const { nextTargetButton->SetActive(isShow); }
    void ShowRestaurantManageButton(bool isShow) const;
    void ShowLoadingProgressBar() const { loadingProgressBar->SetActive(true); }
    void HideLoadingProgressBar() const { loadingProgressBar->SetActive(false); }
    void ShowIngredientWarning() const { ingredientWaring->SetActive(true); }
    void HideIngredientWarning() const { ingredientWaring->SetActive(false); }
    void ShowWasteWarning() const { wasteWarning->SetActive(true); }
    void HideWasteWarning() const { wasteWarning->SetActive(false); }

    // The world map, the social networks and the offers.
    void OpenWorldMap() const;
    /// The map button's red dot says that a map can be entered that was never visited.
    void RefreshMapReddot(bool dummy = true);
    void OpenPopupSNSDetail(Tallowick::Core::SNSLinker::ESNSType type) const;
    /// The social button goes once every network is followed.
    void RefreshSnsButton() const;
    /// Each no-ads button shows once its offer has been made, until the removal of ads is bought.
    void RefreshAdsButtons() const;
    /// Offers the removal of ads the first time ever; later only the button stays.
    void OpenPopupNoAds() const;
    /// Offers it again as a map starts, to a player who was offered it before and did not buy. It waits for the
    /// finger to lift.
    void OpenPopupNoAdsForStart();
    /// Waits while another popup or an ad is open, and for the finger to lift.
    void OpenPopupRateUs();
    /// Opens it now, or once no popup and no ad stands, after those that wait already; `open` in place of its `Open`.
    /// One that nothing the player did asks for waits for a screen that no finger touches, too, or it would take the
    /// walk or the tap under way for itself.
    void OpenWhenFree(UIPopupBase& popup, std::function<void()> open = {}, bool waitsForFingerToLift = false);

private:
    Ref<UIPopupAds> popupAds;
    Ref<UIPopupUpgradeFood> popupUpgradeFood;
    Ref<UIPopupUpgradeTable> popupUpgradeTable;
    Ref<UI::Button> playerUpgradeButton, employeeUpgradeButton;
    Ref<UIPopupUpgrade> popupPlayerUpgrade;
    Ref<UIPopupUpgradeEmployee> popupEmployeeUpgrade;
    Ref<SceneObject> playerReddot, employeeReddot, menuReddot;
    Ref<UI::Button> inventoryButton;  ///< The menu, which opens the food tiers.
    Asset<Sprite> skinImage;          ///< The player's look, kept for a wardrobe that nothing opens yet.

    Ref<UIPopupResult> popupResult;
    Ref<UI::Button> nextTargetButton;
    Ref<UI::Button> restaurantButton;  ///< May be missing.
    Ref<SceneObject> loadingProgressBar;
    Ref<SceneObject> ingredientWaring;
    Ref<SceneObject> wasteWarning;
    Ref<SceneObject> orderParent;
    std::vector<Ref<ListItemOrderInfo>> orderList;  ///< One row for each food, in order.

    Ref<UIPopupWorldMap> popupWorldMap;
    Ref<UIPopupSNSDetail> popupSNSDetail;
    Ref<UIPopupNoAds> popupNoAds;      ///< The offer of the removal of ads.
    Ref<UIPopupNoAds> popupNoAdsPack;  ///< The same with gems, which nothing offers yet.
    Ref<UIPopupRateUs> popupRateUs;
    Ref<UI::Button> mapButton;
    Ref<SceneObject> mapReddot;
    Ref<UI::Button> snsButton;
    Ref<UI::Button> noAdsButton;
    Ref<UI::Button> noAdsPackButton;
    Ref<UIPopupPass> popupPass;
    Ref<UI::Button> passButton;  ///< The pass widget, which opens the pass.
    Ref<UIPopupLevelUp> popupLevelUp;
    Ref<UIPopupDailyReward> popupDailyReward;
    Ref<UIPopupNarrative> popupNarrative;
    Ref<UIPopupNewFood> popupNewFood;
    /// A popup that came while another popup or an ad stood.
    struct WaitingPopup {
        Ref<UIPopupBase> Popup;
        std::function<void()> Open;
        bool WaitsForFingerToLift = false;
    };
    std::vector<WaitingPopup> waitingPopups;  ///< In the order they came; each opens when the last has closed.
};

}  // namespace Tarnmoor
