/*
 * Finds the next map to play and taps the way there through the world map. Act keeps no state
 * between calls: each look around reads from the open screens which tap comes next, until NextMap
 * has nothing to offer.
 */
#include "tools/playtest/bot/traveller.h"

#include "game/core/managers/ui_manager.h"
#include "game/core/progression/game_manager.h"
#include "game/screens/main/ui_view_main.h"
#include "game/screens/world_map/list_item_map.h"
#include "game/screens/world_map/ui_popup_world_map.h"
#include "tools/playtest/bot/screens.h"

namespace Playtest {

std::optional<std::string> NextMap(const GameManager& hub) {
    if (!hub.IsAllUnlocked()) return std::nullopt;
    const WorldMapData& world = hub.WorldMapData();
    for (const auto& [map, rule] : world.DataItemList) {
        if (map != hub.MapID() && world.IsUnlock(map) && !world.HasVisited(map)) return map;
    }
    return std::nullopt;
}

bool Traveller::Act(Finger& finger, bool isLookingAround) const {
    const Ref<GameManager> hub = GameManager::Instance();
    const std::optional<std::string> next = hub ? NextMap(*hub) : std::nullopt;
    if (!next) return false;
    // Lifted on every frame while there is a next map, not just when looking around, and before a
    // button is tapped.
    finger.Lift();
    if (!isLookingAround) return true;

    if (const Ref<UIPopupWorldMap> worldMap = OpenPopup<UIPopupWorldMap>()) {
        for (const Ref<ListItemMap>& place : worldMap->Object().GetComponentsInChildren<ListItemMap>()) {
            if (place->MapName() == *next) finger.Tap(*place->Object().Find("Place")->GetComponent<UI::Button>());
        }
        // True even if no tap landed, so the world map stays open for the next look around, which
        // brings the second tap.
        return true;
    }
    // Whatever else is open is the bot's to close first.
    if (!OpenPopups().empty()) return false;
    const Ref<SceneObject> button = UIManager::Instance()->uiMainView->Object().Find("Safe/SideButtons/Map");
    return button && button->IsActiveInHierarchy() && finger.Tap(*button->GetComponent<UI::Button>());
}

}  // namespace Playtest
