// Saves that were damaged on the disk, by hand or by a cheat: the game must start and play on, and keep what it could
// not read beside it, never overwritten.
//
// TARNMOOR_MUTATIONS sets how many rounds of random damage are played (4 by default).

#include <csignal>
#include <cstdlib>
#include <limits>
#include <set>

#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "platform/base/digests.h"
#include "platform/base/json.h"
#include "tests/support/mutations.h"
#include "tests/support/temp_folder.h"
#include "tools/playtest/playthrough.h"

namespace Playtest {
namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr double kPlaySeconds = 60;  ///< Of each game on damaged saves; the sanitiser makes a frame far dearer.
#else
constexpr double kPlaySeconds = 120;
#endif

/// One saved value: a row of the preferences, or a whole file of the data folder.
struct Saved {
    std::string Kind;  ///< "text", "integer" or "real" for a row; "file" for a file.
    std::string Text;
    bool operator==(const Saved&) const = default;
};
using SavedByName = std::map<std::string, Saved>;

/// The preferences' rows, by key, in SQL's own terms.
class Rows {
public:
    explicit Rows(const Path& file) { sqlite3_open(file.c_str(), &database); }
    ~Rows() { sqlite3_close(database); }
    Rows(const Rows&) = delete;
    Rows& operator=(const Rows&) = delete;

    SavedByName All() const {
        SavedByName rows;
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(database, "SELECT key, typeof(value), CAST(value AS BLOB) FROM prefs", -1, &statement,
                           nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const auto column = [&](int at) {
                const auto* text = static_cast<const char*>(sqlite3_column_blob(statement, at));
                return text ? std::string(text, sqlite3_column_bytes(statement, at)) : std::string();
            };
            rows[column(0)] = {column(1), column(2)};
        }
        sqlite3_finalize(statement);
        return rows;
    }

    void Set(const std::string& key, const Saved& row) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(database, "INSERT OR REPLACE INTO prefs VALUES (?, ?)", -1, &statement, nullptr);
        sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (row.Kind == "integer") {
            sqlite3_bind_int64(statement, 2, std::stoll(row.Text));
        } else if (row.Kind == "real") {
            sqlite3_bind_double(statement, 2, std::stod(row.Text));
        } else {
            sqlite3_bind_text(statement, 2, row.Text.data(), static_cast<int>(row.Text.size()), SQLITE_TRANSIENT);
        }
        EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE) << sqlite3_errmsg(database);
        sqlite3_finalize(statement);
    }

private:
    sqlite3* database = nullptr;
};

/// The files that the game keeps in `folder`, by their place in it, leaving out the preferences and what the stand-ins
/// for the phone's services write and never read.
SavedByName FilesIn(const Path& folder) {
    SavedByName files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = std::filesystem::relative(entry.path(), folder).string();
        if (!entry.is_regular_file() || name.starts_with("prefs.db") || name.starts_with("services/")) continue;
        files[name] = {"file", Files::Read(entry.path()).value()};
    }
    return files;
}

/// The text of a JSON record or file, or of one kept as Base64 of its UTF-16 bytes.
std::optional<std::string> JsonTextOf(const std::string& name, const std::string& text) {
    if (text.starts_with('{') || text.starts_with('[')) return text;
    if (name.find('.') != std::string::npos) return std::nullopt;
    const std::optional<std::string> bytes = FromBase64(text);
    if (!bytes) return std::nullopt;
    std::string narrow;
    for (std::size_t at = 0; at < bytes->size(); at += 2) narrow += (*bytes)[at];
    return narrow;
}

/// Whether the game cannot make sense of `damaged` where it had `good`: a JSON text that no longer parses, or a row
/// of another kind than before.
bool IsUnreadable(const std::string& name, const Saved& good, const Saved& damaged) {
    if (damaged.Text.empty() || damaged == good) return false;
    if (damaged.Kind != good.Kind) return good.Kind == "text" || good.Kind == "integer";
    const auto wasJson = JsonTextOf(name, good.Text);
    if (!wasJson) return false;
    if (name.find('.') == std::string::npos && good.Kind == "file" && !FromBase64(damaged.Text)) return true;
    const auto json = JsonTextOf(name, damaged.Text);
    try {
        if (json) Json::Parse(*json);
        return false;
    } catch (const DataError&) {
        return true;
    }
}

/// `json` with every number, true or false and text turned into another kind.
Json WithWrongKinds(const Json& json) {
    if (json.IsObject()) {
        Json::Object members;
        for (const auto& [key, member] : json.AsObject()) members[key] = WithWrongKinds(member);
        return members;
    }
    if (json.IsArray()) {
        Json::Array items;
        for (const Json& item : json.AsArray()) items.push_back(WithWrongKinds(item));
        return items;
    }
    if (json.IsNumber()) return "lots";
    if (json.IsString()) return Json::Array{Json(7)};
    return json.IsBool() ? Json(1) : Json(false);
}

/// `json` with every number made as large as the format allows, either way.
Json WithHugeNumbers(const Json& json, bool isNegative) {
    if (json.IsObject()) {
        Json::Object members;
        for (const auto& [key, member] : json.AsObject()) members[key] = WithHugeNumbers(member, isNegative);
        return members;
    }
    if (json.IsArray()) {
        Json::Array items;
        for (const Json& item : json.AsArray()) items.push_back(WithHugeNumbers(item, isNegative));
        return items;
    }
    if (json.IsInteger()) {
        return isNegative ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    }
    return json.IsNumber() ? Json(isNegative ? -1e308 : 1e308) : json;
}

/// Damage done to one saved value. `random` is for those that are drawn.
using Damage = std::function<Saved(const std::string& name, const Saved& good, Testing::Mutator& random)>;

/// Applies `change` to the JSON inside a text, and leaves other values alone.
Saved InJson(const std::string& name, const Saved& good, const std::function<Json(const Json&)>& change) {
    const auto text = JsonTextOf(name, good.Text);
    if (!text) return good;
    try {
        const std::string changed = change(Json::Parse(*text)).Dump();
        if (good.Kind != "file" || good.Text.starts_with('{') || good.Text.starts_with('['))
            return {good.Kind, changed};
        std::string wide;
        for (const char byte : changed) wide += std::string{byte, '\0'};
        return {good.Kind, ToBase64(wide)};
    } catch (const DataError&) {
        return good;
    }
}

Saved Huge(const std::string& name, const Saved& good, bool isNegative) {
    if (good.Kind == "integer")
        return {good.Kind, std::to_string(isNegative ? std::numeric_limits<std::int64_t>::min()
                                                     : std::numeric_limits<std::int64_t>::max())};
    if (good.Kind == "real") return {good.Kind, isNegative ? "-1e308" : "1e308"};
    return InJson(name, good, [&](const Json& json) { return WithHugeNumbers(json, isNegative); });
}

const std::pair<std::string, Damage> kDamages[] = {
    {"emptied",
     [](auto&, const Saved& good, auto&) {
         return Saved{good.Kind == "file" ? "file" : "text", ""};
     }},
    {"cut short",
     [](auto&, const Saved& good, auto&) {
         return good.Kind == "text" || good.Kind == "file" ? Saved{good.Kind, good.Text.substr(0, good.Text.size() / 2)}
                                                           : good;
     }},
    {"of another kind",
     [](auto&, const Saved& good, auto&) {
         if (good.Kind == "text") return Saved{"integer", "12"};
         return good.Kind == "file" ? good : Saved{"text", "lots"};
     }},
    {"with fields of another kind",
     [](const std::string& name, const Saved& good, auto&) { return InJson(name, good, WithWrongKinds); }},
    {"with huge numbers", [](const std::string& name, const Saved& good, auto&) { return Huge(name, good, false); }},
    {"with huge negative numbers",
     [](const std::string& name, const Saved& good, auto&) { return Huge(name, good, true); }},
};

const Damage kRandomDamage = [](auto&, const Saved& good, Testing::Mutator& random) {
    return good.Kind == "text" || good.Kind == "file" ? Saved{good.Kind, random.Mutate(good.Text)} : good;
};

int MutationRounds() {
    const char* asked = std::getenv("TARNMOOR_MUTATIONS");
    return asked ? std::atoi(asked) : 4;
}

class DamagedSavesTest : public testing::Test {
protected:
    /// The saves of some minutes of play, made once for all the tests.
    static void SetUpTestSuite() {
        good.emplace();
        Play(good->Path(), 200);
    }
    static void TearDownTestSuite() { good.reset(); }

    static Report Play(const Path& folder, double seconds) {
        Options asked;
        asked.Launch.DataFolder = folder;
        asked.Seconds = seconds;
        return Playthrough(asked, [](const std::string&) {}).Play();
    }

    /// Copies the good saves, damages every one of them by `damage`, and plays some game minutes on them.
    void PlayDamaged(const Damage& damage, std::uint32_t seed) {
        std::filesystem::copy(good->Path(), Data.Path(), std::filesystem::copy_options::recursive);
        Testing::Mutator random(seed);
        {
            Rows rows(Data / "prefs.db");
            for (const auto& [key, row] : rows.All()) {
                const Saved damaged = damage(key, row, random);
                if (damaged != row) rows.Set(key, damaged);
                Damaged.emplace_back(key, row, damaged);
            }
        }
        for (const auto& [name, file] : FilesIn(Data.Path())) {
            const Saved damaged = damage(name, file, random);
            Data.Write(name, damaged.Text);
            Damaged.emplace_back(name, file, damaged);
        }

        Options asked;
        asked.Launch.DataFolder = Data.Path();
        asked.Seconds = kPlaySeconds;
        std::vector<std::string> errors;
        const LogListener listener([&](const LogEntry& entry) {
            if (entry.IsFailure()) errors.push_back(entry.Message);
            EXPECT_NE(entry.Type, LogType::Exception) << entry.Message;
        });
        const Report report = Playthrough(asked, [](const std::string&) {}).Play();
        EXPECT_GT(report.OrdersServed, 0) << "The café does not work";
        // Each damaged value is reported once, when it is read, and not again with every frame or every save.
        EXPECT_LE(errors.size(), Damaged.size()) << testing::PrintToString(errors);
        ExpectUnreadableKept();
    }

    /// Fails for each damaged value that the game could not read and that is neither in its place nor set aside.
    void ExpectUnreadableKept() const {
        const SavedByName rows = Rows(Data / "prefs.db").All();
        const SavedByName files = FilesIn(Data.Path());
        for (const auto& [name, before, damaged] : Damaged) {
            if (!IsUnreadable(name, before, damaged)) continue;
            const SavedByName& now = damaged.Kind == "file" ? files : rows;
            const bool isKept = std::ranges::any_of(now, [&](const auto& entry) {
                return entry.second == damaged && (entry.first == name || entry.first.starts_with(name + ".corrupt"));
            });
            EXPECT_TRUE(isKept) << name << " was lost: " << damaged.Kind << " " << damaged.Text.substr(0, 200);
        }
    }

    static inline std::optional<Testing::TempFolder> good;
    Testing::TempFolder Data;
    std::vector<std::tuple<std::string, Saved, Saved>> Damaged;  ///< Name, good value and damaged value.
};

TEST_F(DamagedSavesTest, EveryRecordAndFileDamagedOnPurpose) {
    for (const auto& [name, damage] : kDamages) {
        SCOPED_TRACE(name);
        PlayDamaged(damage, 0);
        std::filesystem::remove_all(Data.Path());
        Damaged.clear();
    }
}

TEST_F(DamagedSavesTest, EveryRecordAndFileMutatedAtRandom) {
    for (int round = 1; round <= MutationRounds(); ++round) {
        SCOPED_TRACE(fmt::format("round {}", round));
        PlayDamaged(kRandomDamage, round);
        std::filesystem::remove_all(Data.Path());
        Damaged.clear();
    }
}

TEST_F(DamagedSavesTest, APreferencesFileThatCannotBeReadIsSetAsideWhole) {
    const std::string file = Files::Read(good->Path() / "prefs.db").value();
    for (const std::string& damaged : {file.substr(0, file.size() / 2), std::string(file.size(), 'x')}) {
        std::filesystem::remove_all(Data.Path());
        std::filesystem::copy(good->Path(), Data.Path(), std::filesystem::copy_options::recursive);
        Data.Write("prefs.db", damaged);
        std::vector<std::string> errors;
        const LogListener listener([&](const LogEntry& entry) {
            if (entry.IsFailure()) errors.push_back(entry.Message);
        });
        Options asked;
        asked.Launch.DataFolder = Data.Path();
        asked.Seconds = kPlaySeconds;
        EXPECT_GT(Playthrough(asked, [](const std::string&) {}).Play().OrdersServed, 0);
        EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("set aside as prefs.db.corrupt")));
        EXPECT_EQ(Files::Read(Data / "prefs.db.corrupt"), damaged);
    }
}

/// Copies the good saves, lets `disk` make them unwritable, and plays some game minutes on them: the failure is told
/// once, play goes on, and the saves stay as they were.
void ExpectPlayOnAndSavesKept(const Path& good, const Path& data, const std::function<void(bool isOn)>& disk) {
    std::filesystem::copy(good, data, std::filesystem::copy_options::recursive);
    const SavedByName rowsBefore = Rows(data / "prefs.db").All();
    const SavedByName filesBefore = FilesIn(data);
    std::vector<std::string> errors;
    Report report;
    {
        const LogListener listener([&](const LogEntry& entry) {
            if (entry.IsFailure()) errors.push_back(entry.Message);
        });
        Options asked;
        asked.Launch.DataFolder = data;
        asked.Seconds = kPlaySeconds;
        disk(true);
        try {
            report = Playthrough(asked, [](const std::string&) {}).Play();
        } catch (...) {
            disk(false);
            throw;
        }
        disk(false);
    }
    EXPECT_GT(report.OrdersServed, 0);
    EXPECT_FALSE(report.IsSuccess) << "The playtest must fail when progress could not be saved";
    // Progress is told once, and so is each other file that cannot be written, not with every frame or every save.
    EXPECT_THAT(errors, testing::Contains(testing::HasSubstr("Progress cannot be saved")).Times(1));
    EXPECT_EQ(std::set(errors.begin(), errors.end()).size(), errors.size()) << testing::PrintToString(errors);
    EXPECT_LE(errors.size(), 2) << testing::PrintToString(errors);
    EXPECT_EQ(Rows(data / "prefs.db").All(), rowsBefore);
    EXPECT_EQ(FilesIn(data), filesBefore);
}

TEST_F(DamagedSavesTest, AFullDiskIsToldOnceAndKeepsTheOldSave) {
    ExpectPlayOnAndSavesKept(good->Path(), Data / "full", [](bool isOn) {
        // No file can grow, as on a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{isOn ? 0 : RLIM_INFINITY, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
    });
}

/// Lets permissions hold this thread back as they hold any user, root too, or no longer. Threads that it starts later
/// inherit that. (Playing as another user would not do: the game's content may lie where only its owner can read.)
void SetHeldBackByPermissions(bool isHeld) {
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> sets{};
    ASSERT_EQ(syscall(SYS_capget, &header, sets.data()), 0);
    constexpr std::uint32_t kOverrides = (1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH);
    sets[0].effective = isHeld ? sets[0].effective & ~kOverrides : sets[0].effective | (sets[0].permitted & kOverrides);
    ASSERT_EQ(syscall(SYS_capset, &header, sets.data()), 0);
}

TEST_F(DamagedSavesTest, AReadOnlyDataFolderIsToldOnceAndKeepsTheOldSave) {
    const Path data = Data / "read-only";
    ExpectPlayOnAndSavesKept(good->Path(), data, [&](bool isOn) {
        using std::filesystem::perms;
        if (!isOn) SetHeldBackByPermissions(false);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
            std::filesystem::permissions(entry.path(),
                                         isOn ? (entry.is_directory() ? perms(0555) : perms(0444))
                                              : perms::owner_read | perms::owner_write | perms::owner_exec);
        }
        std::filesystem::permissions(data, isOn ? perms(0555) : perms::owner_all);
        std::filesystem::permissions(Data.Path(), isOn ? perms(0755) : perms::owner_all);
        if (isOn) SetHeldBackByPermissions(true);
    });
}

}  // namespace
}  // namespace Playtest
