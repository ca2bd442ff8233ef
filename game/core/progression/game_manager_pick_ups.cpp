// The hub's timing and placing of pick-ups.

#include "game/core/helpers/util.h"
#include "game/core/managers/ui_manager.h"
#include "game/core/progression/game_manager.h"
#include "game/screens/main/ui_view_main.h"
#include "game/world/actors/acting_animation_controller.h"
#include "game/world/items/item_base.h"

namespace Tarnmoor {

// Counts the pick-up timers down to zero and places items when the common one runs out. An open
// offer leaves that timer at zero, so placing follows on the first update after it closes.
void GameManager::UpdateItemSpawnTimers() {
    for (float* timer : {&itemSpawnTimerMoney, &itemSpawnTimerSpeed, &itemSpawnTimerCapacity, &itemSpawnTimerLeaflet,
                         &itemSpawnTimerCommon})
        *timer = std::max(*timer - Time::Delta(), 0.0f);
    // Nothing moves while the player is looking at an offer.
    if (itemSpawnTimerCommon > 0 || UIManager::Instance()->uiMainView->IsPopupAdsOpen()) return;
    itemSpawnTimerCommon = itemSpawnIntervalCommon;
    SpawnItem();
}

void GameManager::SpawnItem() {
    // One item per spawn point is created on the first call and reused afterwards.
    if (itemBases.empty()) {
        for (const Ref<Transform>& point : itemSpawnPoint)
            itemBases.push_back(itemTemplate.Instantiate(point->Object()));
    }
    // A pick-up that nobody took goes, and its kind may come back elsewhere.
    for (const Ref<ItemBase>& item : itemBases) item->SetActive(false);

    const Vec3 player = Player->Position();
    Ref<ItemBase> money;
    if (itemSpawnTimerMoney <= 0) {
        // Money goes near the next unlock target if there is one, otherwise near the player.
        money = Util::Nearest(itemBases, nextUnlockableTarget ? nextUnlockableTarget->Position() : player,
                              [](ItemBase&) { return true; });
        if (money) money->Spawn(ItemType::Money);
    }
    if (itemSpawnTimerCapacity <= 0) {
        const Ref<ItemBase> capacity =
            Util::Nearest(itemBases, player, [&](ItemBase& item) { return Ref(item) != money; });
        if (capacity) capacity->Spawn(ItemType::Capacity);
    }
}

// Restarting the common timer too holds back every kind for a full common interval.
void GameManager::ResetItemSpawnTimer(float& timer, float interval) {
    timer = interval;
    itemSpawnTimerCommon = itemSpawnIntervalCommon;
}

}  // namespace Tarnmoor
