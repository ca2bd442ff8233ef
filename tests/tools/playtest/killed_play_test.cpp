// A player's phone may end the game at any moment. These tests end it at random moments of play and check that what
// the player owns comes back whole: never lost, never twice.
//
// TARNMOOR_KILLS sets how many times the real program is killed (12 by default; a release is checked with 200).

#include <csignal>
#include <cstdlib>
#include <deque>
#include <random>
#include <set>
#include <thread>

#include <gmock/gmock.h>

#include "game/core/progression/game_manager.h"
#include "game/core/save/records.h"
#include "platform/base/json.h"
#include "tests/support/error_log.h"
#include "tests/support/process.h"
#include "tools/playtest/playthrough.h"

namespace Playtest {
namespace {

using namespace Tarnmoor;
using testing::HasSubstr;
using testing::IsEmpty;

const std::string kMaps[] = {"Map_01", "Map_02", "Map_03", "Map_04", "Map_05"};

/// What a claimed reward of a kind is worth in gems.
int GemsOf(const Json& reward) {
    return reward.Find("Type")->AsString() == "Gem" ? static_cast<int>(reward.Find("Amount")->AsInteger()) : 0;
}

/// The first member called `name` anywhere in `json`.
const Json* FindDeep(const Json& json, std::string_view name) {
    if (json.IsObject()) {
        if (const Json* found = json.Find(name)) return found;
        for (const auto& [key, member] : json.AsObject()) {
            if (const Json* found = FindDeep(member, name)) return found;
        }
    } else if (json.IsArray()) {
        for (const Json& item : json.AsArray()) {
            if (const Json* found = FindDeep(item, name)) return found;
        }
    }
    return nullptr;
}

/// The shipped map's scene, or nothing when the game has no such map.
std::optional<Json> ShippedMap(const std::string& map) {
    for (const Path& folder : ShippedContentFolders()) {
        if (const auto text = Files::Read(folder / "scenes" / (map + ".json"))) return Json::Parse(*text);
    }
    return std::nullopt;
}

/// What the saves in a data folder hold of the player's own, read as the game reads them.
struct Holdings {
    std::map<std::string, int> Unlocks;         ///< By map.
    std::map<std::string, std::int64_t> Money;  ///< By map.
    std::map<std::string, int> PassClaims;      ///< Rewards of the pass taken, by map.
    int DailyClaims = 0;                        ///< Days of the daily reward taken.
    int Gem = 0;
    int GemsClaimed = 0;  ///< What the claims above are worth in gems, by the shipped tables.

    /// Reads `folder`'s saves. Adds a failure for a record that does not parse.
    static Holdings Of(const Path& folder) {
        const Preferences prefs(folder / "prefs.db");
        const auto read = [&]<class T>(std::type_identity<T>, const std::string& key) -> std::optional<T> {
            const std::string text = prefs.GetString(key);
            if (text.empty()) return std::nullopt;
            try {
                return FromJson<T>(Json::Parse(text), {.IgnoreUnknownFields = true});
            } catch (const DataError& error) {
                ADD_FAILURE() << key << " does not parse: " << error.what() << "\n" << text;
                return std::nullopt;
            }
        };

        Holdings holdings;
        holdings.DailyClaims = prefs.GetInt("dailyReward", -1) + 1;
        if (const auto inventory = read(std::type_identity<InventoryData>(), "InventoryData_v3"))
            holdings.Gem = inventory->Gem;
        for (const std::string& map : kMaps) {
            const std::optional<Json> scene = ShippedMap(map);
            if (const auto data = read(std::type_identity<SceneData>(), fmt::format("MapData_{}_v3", map))) {
                holdings.Unlocks[map] = data->UnlockCount;
                holdings.Money[map] = data->Money;
                std::size_t unlockables = 0;
                for (const Json& group : FindDeep(scene.value(), "unlockableItemLists")->AsArray())
                    unlockables += group.Find("unlockableItems")->AsArray().size();
                EXPECT_LE(data->UnlockCount, unlockables) << "more unlocks on " << map << " than there are";
            }
            const auto pass = read(std::type_identity<PassData>(), fmt::format("LevelPassData_{}_v3", map));
            if (!pass) continue;
            // Each level reached gives its gems once.
            const Json::Array& needs = FindDeep(scene.value(), "PassLevelExp")->AsArray();
            const Json::Array& levelGems = FindDeep(*scene, "PassLevelReward")->AsArray();
            std::int64_t left = pass->PassExp;
            int reached = 0;
            for (; reached < std::ssize(needs) && needs[reached].AsInteger() <= left; ++reached) {
                left -= needs[reached].AsInteger();
                holdings.GemsClaimed +=
                    reached < std::ssize(levelGems) ? static_cast<int>(levelGems[reached].AsInteger()) : 0;
            }
            if (!pass->DataItemList) continue;
            const Json& rewards = *FindDeep(scene.value(), "PassRewardItemList");
            std::set<int> levels;
            for (const PassDataItem& item : *pass->DataItemList) {
                EXPECT_TRUE(levels.insert(item.Level).second) << "level " << item.Level << " of " << map << " twice";
                EXPECT_TRUE(item.Level >= 1 && item.Level <= reached) << "level " << item.Level << " not reached";
                const Json& level = rewards.AsArray().at(item.Level - 1);
                holdings.PassClaims[map] += item.isReceivedForFree + item.isReceivedForPremium;
                holdings.GemsClaimed += item.isReceivedForFree ? GemsOf(*level.Find("FreeItem")) : 0;
                holdings.GemsClaimed += item.isReceivedForPremium ? GemsOf(*level.Find("PremiumItem")) : 0;
            }
        }
        const Json first = ShippedMap(kMaps[0]).value();
        const Json& daily = *FindDeep(first, "DailyRewardItemList");
        for (int day = 0; day < holdings.DailyClaims; ++day)
            holdings.GemsClaimed += GemsOf(daily.AsArray()[day % daily.AsArray().size()]);
        return holdings;
    }

    /// Adds a failure for each count that `later` has below this one.
    void ExpectNoneLostIn(const Holdings& later) const {
        const auto countIn = [](const std::map<std::string, int>& counts, const std::string& map) {
            const auto found = counts.find(map);
            return found == counts.end() ? 0 : found->second;
        };
        for (const auto& [map, count] : Unlocks) EXPECT_GE(countIn(later.Unlocks, map), count) << "unlocks of " << map;
        for (const auto& [map, count] : PassClaims)
            EXPECT_GE(countIn(later.PassClaims, map), count) << "pass of " << map;
        EXPECT_GE(later.DailyClaims, DailyClaims);
        EXPECT_GE(later.Gem, Gem);
    }
};

/// Adds a failure unless the gems held are exactly what the claims gave: none lost, none paid twice.
void ExpectGemsMatchClaims(const Holdings& holdings) {
    EXPECT_EQ(holdings.Gem, holdings.GemsClaimed);
}

int KillCount() {
    const char* asked = std::getenv("TARNMOOR_KILLS");
    return asked ? std::atoi(asked) : 12;
}

TEST(KilledPlayTest, TheProgramKilledAtRandomMomentsKeepsEverythingThatWasSaved) {
    Testing::ErrorLog errors;
    Testing::TempFolder data;
    std::mt19937 random(20261229);
    // Long enough to cover the start-up and some minutes of play on most machines, and the kill ends each run early.
    std::uniform_int_distribution<int> milliseconds(0, 4000);
    Holdings before;
    for (int kill = 0; kill < KillCount(); ++kill) {
        SCOPED_TRACE(fmt::format("kill {}", kill));
        Testing::Process game({Files::ProgramFolder() / "playtest", "--data-dir", data.Path(), "--seed",
                               std::to_string(kill), "--travel", "--unlocks", "all"});
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds(random)));
        game.Signal(SIGKILL);
        const int exit = game.Wait();
        // A run that ended by itself must have ended well; the bot then had the whole game.
        ASSERT_TRUE(exit == 128 + SIGKILL || exit == 0) << game.Output() << game.ErrorOutput();
        ASSERT_THAT(game.ErrorOutput(), testing::Not(HasSubstr("playtest:")));

        const Holdings after = Holdings::Of(data.Path());
        before.ExpectNoneLostIn(after);
        ExpectGemsMatchClaims(after);
        before = after;
        if (testing::Test::HasFailure()) return;
    }

    // The last launch starts, plays on and ends as a closed window does, with nothing in the log.
    Testing::Process last({Files::ProgramFolder() / "playtest", "--data-dir", data.Path(), "--seconds", "30"});
    ASSERT_EQ(last.Wait(), 0) << last.Output() << last.ErrorOutput();
    EXPECT_THAT(last.Output(), HasSubstr(R"("errors":0,)"));
    before.ExpectNoneLostIn(Holdings::Of(data.Path()));
    EXPECT_THAT(errors.Take(), IsEmpty());
}

TEST(KilledPlayTest, TheSavedBalanceIsNeverMoreThanTenSecondsOfPlayOld) {
    // What a kill leaves is what the disk holds between two frames, as the storage's own kill test shows; so a copy of
    // the saves taken between frames is a kill at that moment, and a copy costs far less than a launch.
    constexpr int kFramesInTenSeconds = 10 * 60;
    Testing::ErrorLog errors;
    Testing::TempFolder data, killed;
    Options asked;
    asked.Launch.DataFolder = data.Path();
    asked.Seconds = 300;
    Playthrough run(asked, [](const std::string&) {});
    std::mt19937 random(7);
    std::uniform_int_distribution<int> gap(1, 900);
    std::deque<std::int64_t> balances;  ///< In memory, over the last ten seconds, the newest last.
    int copies = 0;
    for (int next = gap(random); !run.IsOver(); --next) {
        run.Step();
        const Ref<GameManager> map = GameManager::Instance();
        if (!map) continue;
        balances.push_back(map->PlayerMoney());
        if (std::ssize(balances) > kFramesInTenSeconds + 1) balances.pop_front();
        if (next > 0) continue;
        next = gap(random);
        std::filesystem::remove_all(killed.Path());
        std::filesystem::create_directories(killed.Path());
        for (const char* file : {"prefs.db", "prefs.db-wal"}) std::filesystem::copy(data / file, killed / file);
        ++copies;
        const std::int64_t saved = Holdings::Of(killed.Path()).Money.at(map->MapID());
        ASSERT_THAT(balances, testing::Contains(saved)) << "copy " << copies << " has " << saved;
    }
    EXPECT_GT(copies, 10);
    EXPECT_THAT(errors.Take(), IsEmpty());
}

}  // namespace
}  // namespace Playtest
