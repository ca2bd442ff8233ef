#include "game/world/unlocks/unlock_listeners.h"

#include "game/core/helpers/util.h"
#include "game/core/managers/ui_manager.h"
#include "game/core/progression/game_manager.h"
#include "game/screens/main/ui_view_main.h"
#include "game/world/stations/table_seat.h"
#include "game/world/unlocks/unlockable.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<TableLevelUpHandler> kTableLevelUpHandler;
const RegisterComponent<MapOpener> kMapOpener;

}  // namespace

void TableLevelUpHandler::Describe(Fields& fields) {
    fields("Unlockable", Unlockable)("TableSeatList", TableSeatList);
    fields("Table1", Table1)("Table2", Table2)("Table3", Table3);
    fields("TableImage1", TableImage1)("TableImage2", TableImage2)("TableImage3", TableImage3);
}

void TableLevelUpHandler::OnStart() {
    OnSetTable(GameManager::Instance()->SelectTableList()[Name()]);
}

void TableLevelUpHandler::OnSetTable(int index) {
    GameManager::Instance()->SelectTableList()[Name()] = index;
    for (const Ref<TableSeat>& seat : TableSeatList) seat->SetTable(index);
    Util::ShowOnly({Table1, Table2, Table3}, index == 0 || index == 1 ? index : 2);
    GameManager::Instance()->SaveGameData();
}

void MapOpener::OnCreate() {
    GetComponent<Unlockable>()->OnLevelUp.Subscribe(this, &MapOpener::OnUnlock);
}

void MapOpener::OnUnlock(bool playAnimation, Ref<SceneObject>) const {
    GameManager::Instance()->WorldMapData().IsPurchasedMap[mapName] = true;
    GameManager::Instance()->SaveWorldMapData();
    // The pass changed before the map was bought, so the red dot has not yet heard of it.
    UIViewMain& mainView = *UIManager::Instance()->uiMainView;
    mainView.RefreshMapReddot();
    if (playAnimation) mainView.OpenWorldMap();
}

}  // namespace Tarnmoor
