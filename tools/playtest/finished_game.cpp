#include "tools/playtest/finished_game.h"

#include <climits>

#include "game/core/progression/game_manager.h"
#include "tools/playtest/playthrough.h"

namespace Playtest {

std::vector<std::string> Maps() {
    std::vector<std::string> maps;
    std::ranges::copy_if(Scene::List(), std::back_inserter(maps),
                         [](const std::string& scene) { return scene.starts_with("Map_"); });
    return maps;
}

namespace {

/// The maps, and the one of them that was open.
struct MapsWritten {
    std::vector<std::string> Maps;
    std::string Open;
};

/// Opens `open`, or the first map when it is empty, and writes every other map as finished. A map saves itself over
/// its record when it closes, so none is written from itself.
MapsWritten WriteOthersFinished(const LaunchOptions& launch, const std::string& open, std::int64_t money) {
    Playthrough writer({.Launch = launch, .Map = open}, [](const std::string&) {});
    writer.Step();
    GameManager& hub = *GameManager::Instance();
    MapsWritten written{Maps(), hub.MapID()};
    for (const std::string& map : written.Maps) {
        if (map == written.Open) continue;
        GameManager::SaveSceneData({.Money = money, .UnlockCount = INT_MAX}, map);
        hub.WorldMapData().IsPurchasedMap[map] = true;
        hub.WorldMapData().HasVisitedMap[map] = true;
    }
    hub.SaveWorldMapData();
    writer.Finish();
    return written;
}

}  // namespace

void SaveFinishedGame(const LaunchOptions& launch, std::int64_t money) {
    const MapsWritten first = WriteOthersFinished(launch, {}, money);
    const auto other = std::ranges::find_if(first.Maps, [&](const std::string& map) { return map != first.Open; });
    if (other == first.Maps.end()) throw Error("A finished game has two maps at least");
    WriteOthersFinished(launch, *other, money);
}

}  // namespace Playtest
