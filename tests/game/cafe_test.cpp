/*
 * Sets up the game for tests on a small café that takes the place of the first map, with shortcuts
 * for unlocking stations, moving the player and filling stacks. The map has to be written before
 * Reopen, which relaunches the app, opens it and steps one frame.
 */
#include "tests/game/cafe_test.h"

#include "game/core/managers/pool_manager.h"
#include "game/world/unlocks/unlockable.h"
#include "platform/ui/rect_transform.h"

namespace Testing {

CafeTest::CafeTest() {
    const Path repository = std::filesystem::canonical(ShippedContentFolders().back()).parent_path();
    WriteContent("scenes/Map_01.json", Files::Read(repository / "tests/game/small_cafe.json").value());
    Reopen();
}

void CafeTest::Reopen() {
    Relaunch();
    // Throws because a gtest ASSERT would return from Reopen alone and let the constructor go on
    // without a map.
    if (!CurrentScene().Open("Map_01")) throw Error("The small café cannot be built");
    Step();
}

void CafeTest::Build(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) InCafe<Unlockable>(name).Unlock(false);
    Step();
}

void CafeTest::BuildBasics() {
    Build({"Counter", "Table", "Coffee/Supply", "Coffee/Tray", "Coffee/Machine", "Coffee/Shelf", "Bin"});
    // Stays off afterwards, so a test that needs this zone must switch it on itself.
    Object("Managers/PayInZone").SetActive(false);
}

void CafeTest::StandOn(std::string_view path) {
    Player().SetPositionAndRotation(Flat(Object(path).Position()), Quat());
    Step(2);
}

void CafeTest::Give(BaseStack& stack, std::string_view item, int count) {
    const auto prefab = Template<StackItem>::Load(fmt::format("templates/items/{}", item));
    for (int i = 0; i < count; ++i) stack.PushItem(PoolManager::Instance()->Spawn(prefab, stack.Position()), false);
}

std::vector<StackType> CafeTest::KindsIn(const BaseStack& stack) {
    std::vector<StackType> kinds;
    for (const Ref<StackItem>& item : stack.Items()) kinds.push_back(item->Type);
    return kinds;
}

void CafeTest::TapOn(std::string_view path) {
    Tap(UI::RectTransform::Of(Object(path)).WorldRect().Center());
}

}  // namespace Testing
