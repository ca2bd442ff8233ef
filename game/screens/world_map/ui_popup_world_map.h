#pragma once

#include "game/screens/popups/ui_popup_base.h"
#include "platform/ui/image.h"

namespace Tarnmoor {

class ListItemMap;

/// The world map: the player's maps as places on a scrolling map. A first tap on a place selects it and shows its
/// money; a second tap on an open place that is not this one travels there.
class UIPopupWorldMap : public UIPopupBase {
public:
    /// The key of the map that the next launch opens.
    static std::string LastMapKey();

    void Describe(Fields& fields) override;
    void OnCreate() override;

    void Open() override;
    /// Whether some map can be entered that the player has not yet visited.
    bool CheckReddot() const;
    /// Shows the money of a map, and how many of the maps that the world has are open.
    void SetTopBar(const std::string& mapName) const;
    void OnClickMap(const std::string& mapName);
    void OnClickIncomePopupOpen() const { SetActiveIfPresent(passiveIncomePopup, true); }
    void OnClickIncomePopupClose() const { SetActiveIfPresent(passiveIncomePopup, false); }

private:
    void RefreshContents() const;
    void ShowSelected() const;
    /// Leaves this map for another. A map that the game does not ship stays where it is.
    void Travel(const std::string& mapName);
    Routine UndoFailedTravel(std::shared_ptr<SceneLoad> load, std::string previousMap);

    std::vector<Ref<ListItemMap>> mapList;
    Ref<SceneObject> passiveIncomePopup;  ///< A panel that the scene may add; its five parts are art of the scene.
    Ref<UI::Image> nationalFlagImage;
    Ref<UI::Text> countryNameText;
    Ref<UI::Text> perIncomeText;
    Ref<UI::Text> maxStorageText;
    Ref<UI::Text> levelUpAmountText;
    Ref<UI::RectTransform> mapParent;  ///< The map that scrolls; the places are on it.
    Ref<UI::Text> unlockCountText;
    /// After the count: of how many maps. Only those that the world-map record lists, since the places still to come
    /// are no café yet, and most of them lie beyond the first view.
    Ref<UI::Text> mapTotalText;
    Ref<UI::Image> moneyIcon;
    Ref<UI::Text> moneyText;
    std::string selectedMapName;  ///< The place tapped last, or the map the player is on.
};

}  // namespace Tarnmoor
