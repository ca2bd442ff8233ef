/*
 * Reacts to unlocks: one listener lets the player choose a table's look, the other opens the next
 * map. Both subscribe to an unlockable's OnLevelUp while being created, and its flag tells a
 * purchase from a restored unlock, so that popups and the world map open only for a purchase. The
 * chosen look lives in the game data, not in the component; the start, the popup and the button
 * all work from that entry.
 */
#include "game/world/unlocks/unlock_listeners.h"

#include "game/core/helpers/util.h"
#include "game/core/managers/ui_manager.h"
#include "game/core/progression/game_manager.h"
#include "game/screens/main/ui_view_main.h"
#include "game/world/actors/acting_animation_controller.h"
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

void TableLevelUpHandler::OnCreate() {
    Unlockable->OnLevelUp.Subscribe(this, &TableLevelUpHandler::OnLevelUp);
    hudUpgrade = UIManager::Instance()->GetHidden<HUDUpgrade>(GetTransform());
    hudUpgrade->SetCallback(this, [this] { OnOpenPopup(); });
}

void TableLevelUpHandler::OnStart() {
    // Puts the saved look back through the same path as a new choice, so it also stores and saves
    // it again.
    OnSetTable(StoredLook());
}

void TableLevelUpHandler::OnUpdate() {
    const bool isAtTable = Util::DistanceSqr(GameManager::Instance()->Player->Position(), Position()) < kReachSqr;
    const bool isShown = StoredLook() != 2 && isAtTable;
    // Show and Hide are called only when the state changes, not in every frame.
    if (hudUpgrade->Object().IsActive() != isShown) isShown ? hudUpgrade->Show() : hudUpgrade->Hide();
}

void TableLevelUpHandler::OnLevelUp(bool playAnimation, Ref<SceneObject>) {
    if (playAnimation) OnOpenPopup();
}

void TableLevelUpHandler::OnOpenPopup() {
    StoredLook();
    UIManager::Instance()->uiMainView->OpenPopupUpgradeTable(
        [self = Ref(this)](int look) {
            // The popup can outlast the table, so its answer counts only while the table still
            // exists.
            if (self) self->OnSetTable(look);
        },
        TableImage1, TableImage2, TableImage3);
}

int& TableLevelUpHandler::StoredLook() const {
    return GameManager::Instance()->SelectTableList()[Name()];
}

void TableLevelUpHandler::OnSetTable(int index) {
    StoredLook() = index;
    for (const Ref<TableSeat>& seat : TableSeatList) seat->SetTable(index);
    // Index 1 shows Table2, and 2 or anything out of range shows Table3; the seats and the save
    // get the index unchanged.
    Util::ShowOnly({Table1, Table2, Table3}, index == 0 || index == 1 ? index : 2);
    GameManager::Instance()->SaveGameData();
}

void MapOpener::OnCreate() {
    GetComponent<Unlockable>()->OnLevelUp.Subscribe(this, &MapOpener::OnUnlock);
}

void MapOpener::OnUnlock(bool playAnimation, Ref<SceneObject>) const {
    // Runs for restored unlocks too, so the map is marked and saved again on each of them.
    GameManager::Instance()->WorldMapData().IsPurchasedMap[mapName] = true;
    GameManager::Instance()->SaveWorldMapData();
    // The pass changed before the map was bought, so the red dot has not yet heard of it.
    UIViewMain& mainView = *UIManager::Instance()->uiMainView;
    mainView.RefreshMapReddot();
    if (playAnimation) mainView.OpenWorldMap();
}

}  // namespace Tarnmoor
