/*
 * Takes markers back for reuse and turns a map id into an index for the money art. Released
 * markers wait in one queue for each type, filed under the type that `Get` looks up. They join at
 * the back and leave from the front.
 */
#include "game/core/managers/ui_manager.h"

#include "game/core/helpers/util.h"
#include "game/core/progression/game_manager.h"
#include "game/screens/main/ui_view_main.h"
#include "game/screens/main/ui_view_tutorial.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<UIManager> kUIManager;

}  // namespace

void UIManager::Describe(Fields& fields) {
    fields("uiMainView", uiMainView)("uiTutorialView", uiTutorialView);
    fields("uiParent", uiParent)("uiParentForClick", uiParentForClick);
    fields("orderInfoPrefab", orderInfoPrefab)("circleProgressBarPrefab", circleProgressBarPrefab);
    fields("emojiBubblePrefab", emojiBubblePrefab)("maxPrefab", maxPrefab)("upgradePrefab", upgradePrefab);
    fields("UIMoneyIcon", UIMoneyIcon)("IngameMoneyIcon", IngameMoneyIcon);
    fields("MoneyMaterial", MoneyMaterial)("MoneyColor", MoneyColor);
}

void UIManager::Release(HUDBase& element) {
    element.SetActive(false);
    std::deque<Ref<HUDBase>>& released = poolList[typeid(element)];
    // Queued twice, it would be handed to two owners.
    if (std::ranges::count(released, Ref(element)) == 0) released.emplace_back(element);
}

std::size_t UIManager::IndexOf(std::string_view mapID) {
    // "Map_03" gives 3 and so index 2. A number of 0 would wrap to a huge index, which `at` in the
    // getters answers with an exception.
    return Util::ExtractDigitsAsNumber(mapID.empty() ? GameManager::Instance()->MapID() : mapID) - 1;
}

}  // namespace Tarnmoor
