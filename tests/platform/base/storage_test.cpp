/*
 * Runs Preferences and Files against a real temporary folder and checks both what is left on disk
 * and what is reported. A value reaches the store in two steps, Flush and then Commit, and opening
 * a second Preferences on the same path shows what was really saved. The fixture gives each test
 * its own folder and error log. Some tests change the state of the whole process, such as the file
 * size limit or the effective user, or take away folder permissions, and these must be put back
 * before the later checks can write or read.
 */
#include <csignal>
#include <functional>
#include <thread>

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/preferences.h"
#include "tests/support/error_log.h"
#include "tests/support/temp_folder.h"

namespace Platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// While it exists no file can grow, as on a full disk.
class FullDisk {
public:
    FullDisk() { Limit(0); }
    ~FullDisk() { Limit(RLIM_INFINITY); }

private:
    static void Limit(rlim_t bytes) {
        // By default this signal kills the process when a write passes the limit. Ignored, the
        // write fails with an error instead, which is what the code under test has to handle.
        std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit changes. The hard limit stays infinite, since an ordinary process
        // could not raise it again in the destructor.
        const rlimit limit{bytes, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
};

class StorageTest : public testing::Test {
protected:
    // Returns what Commit returns. Flush has to come first, because Commit stores only what has
    // been flushed.
    static bool SaveMoney(Preferences& prefs, int money) {
        prefs.SetInt("money", money);
        prefs.Flush();
        return prefs.Commit();
    }
    // Opens and closes a store of its own, so the file is at rest when this returns.
    bool SaveMoney(int money) const {
        Preferences prefs(file);
        return SaveMoney(prefs, money);
    }
    // Reads through a fresh Preferences, so it sees the disk and not another object's memory; -1
    // means that there is no such number.
    int SavedMoney() const { return Preferences(file).GetInt("money", -1); }

    Testing::ErrorLog errors;
    Testing::TempFolder folder;
    // Built from `folder`, so it must be declared after it.
    Path file = folder / "prefs.db";
};

TEST_F(StorageTest, StoresWhatWasFlushedAsTypedRowsOfOneTable) {
    {
        Preferences prefs(file);
        prefs.SetFloat("volume", 0.5f);
        prefs.SetString("name", "it's 7");
        prefs.SetInt("gone", 1);
        SaveMoney(prefs, 150);
        // The key was committed by the save before, so this has to remove a row that exists and
        // not just forget a pending value.
        prefs.DeleteKey("gone");
        SaveMoney(prefs, 140);
        // Set but not flushed: the Commit below must leave it out, and no row for it is expected.
        prefs.SetInt("unflushed", 1);
        prefs.Commit();
    }
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    std::vector<std::string> rows;
    // SQLite calls this for each row of both statements, so the journal mode becomes the first
    // entry. A result other than 0 would stop the query.
    const auto collect = [](void* into, int, char** values, char**) {
        static_cast<std::vector<std::string>*>(into)->emplace_back(values[0]);
        return 0;
    };
    // quote() shows the stored type: text comes in quotes with inner ones doubled, numbers come
    // bare.
    sqlite3_exec(database, "PRAGMA journal_mode; SELECT key || '=' || quote(value) FROM prefs ORDER BY key", collect,
                 &rows, nullptr);
    sqlite3_close(database);
    EXPECT_THAT(rows, ElementsAre("wal", "money=140", "name='it''s 7'", "volume=0.5"));

    const Preferences prefs(file);
    EXPECT_EQ(prefs.GetString("name"), "it's 7");
    EXPECT_EQ(prefs.GetFloat("volume"), 0.5f);
    // Asking for a number under a key that holds text gives the default.
    EXPECT_EQ(prefs.GetInt("name", -1), -1);
}

TEST_F(StorageTest, AnUnreadableStoreIsSetAsideAndNeverOverwritten) {
    SaveMoney(150);
    // The first is a real store that ends too early, with its header intact; the second is no
    // database at all.
    const std::string cutShort = Files::Read(file)->substr(0, 5000), garbage(5000, 'x');
    // The order matters: the file set aside in the first round still holds its name, so the second
    // gets the suffix `.2`.
    for (const auto& [contents, aside] : {std::pair{garbage, "prefs.db.corrupt"}, {cutShort, "prefs.db.corrupt.2"}}) {
        folder.Write("prefs.db", contents);
        EXPECT_TRUE(SaveMoney(7));
        EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr(aside)));
        EXPECT_EQ(Files::Read(folder / aside), contents);
        EXPECT_EQ(SavedMoney(), 7);
    }
}

TEST_F(StorageTest, AValueOfAnotherKindIsSetAsideWhenItsKeyIsWritten) {
    {
        Preferences prefs(file);
        prefs.SetString("money", "lots");
        prefs.SetInt("record", 12);
        prefs.Flush();
        prefs.Commit();
    }
    {
        Preferences prefs(file);
        // Reading with the wrong type gives the default and moves nothing; only the writes below
        // set the old values aside.
        EXPECT_EQ(prefs.GetInt("money", -1), -1);
        EXPECT_EQ(prefs.GetString("record"), "");
        // Takes the first name a displaced `money` would get, so \"lots\" has to go to
        // `money.corrupt.2`.
        prefs.SetString("money.corrupt", "earlier");
        SaveMoney(prefs, 150);
        prefs.SetString("record", "{}");
        // The second write finds text already there, so `record` is set aside and reported once.
        prefs.SetString("record", "{\"a\":1}");
        prefs.Flush();
        prefs.Commit();
    }
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("money.corrupt.2"), HasSubstr("record.corrupt")));
    const Preferences prefs(file);
    EXPECT_EQ(prefs.GetInt("money"), 150);
    EXPECT_EQ(prefs.GetString("money.corrupt.2"), "lots");
    EXPECT_EQ(prefs.GetInt("record.corrupt"), 12);
    EXPECT_EQ(prefs.GetString("record"), "{\"a\":1}");
}

TEST_F(StorageTest, AFullDiskIsReportedOnceKeepsTheOldDataAndIsTriedAgain) {
    SaveMoney(150);
    // Replace returns an error on failure, so false means success here and true means failure
    // below.
    ASSERT_FALSE(Files::Replace(folder / "profile", "old"));
    // Optional, so that the limit can be lifted in the middle of the test while `prefs` stays
    // open.
    std::optional<FullDisk> full(std::in_place);

    Preferences prefs(file);
    EXPECT_EQ(prefs.GetInt("money"), 150);
    EXPECT_FALSE(SaveMoney(prefs, 1));
    // A second failure in a row adds no second report: the log below holds a single entry.
    EXPECT_FALSE(SaveMoney(prefs, 2));
    EXPECT_TRUE(Files::Replace(folder / "profile", "new"));
    full.reset();

    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("cannot be saved")));
    EXPECT_EQ(Files::Read(folder / "profile"), "old");
    EXPECT_EQ(SavedMoney(), 150);
    // Nothing is set or flushed again: the values of the failed commits were kept, and the latest
    // one, 2, is now stored.
    EXPECT_TRUE(prefs.Commit());
    EXPECT_EQ(SavedMoney(), 2);
}

TEST_F(StorageTest, AReadOnlyFolderStillGivesItsSave) {
    SaveMoney(150);
    using std::filesystem::perms;
    std::filesystem::permissions(file, perms(0444));
    std::filesystem::permissions(folder.Path(), perms(0555));
    // Permissions do not hold root back.
    constexpr uid_t kNobody = 65534;
    const uid_t user = geteuid();
    // Only the effective user changes, so root can take its rights back afterwards.
    ASSERT_TRUE(user != 0 || seteuid(kNobody) == 0);
    {
        const FolderLock lock(folder.Path());
        Preferences prefs(file);
        EXPECT_EQ(prefs.GetInt("money"), 150);
        EXPECT_FALSE(SaveMoney(prefs, 1));
        EXPECT_FALSE(prefs.Commit());
    }
    // Must come before the permissions are restored, since another user may not change a folder
    // that root owns.
    ASSERT_EQ(seteuid(user), 0);
    std::filesystem::permissions(folder.Path(), perms::owner_all);

    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("cannot be saved")));
    EXPECT_EQ(SavedMoney(), 150);
}

/// While it exists, permissions hold this process back, as they do any user but root.
class AsAnotherUser {
public:
    AsAnotherUser() {
        constexpr uid_t kNobody = 65534;
        // Any other user is held back by permissions already and could not switch.
        if (user == 0) {
            EXPECT_EQ(seteuid(kNobody), 0);
        }
    }
    ~AsAnotherUser() { EXPECT_EQ(seteuid(user), 0); }
    AsAnotherUser(const AsAnotherUser&) = delete;
    AsAnotherUser& operator=(const AsAnotherUser&) = delete;

private:
    // Initialised before the constructor's body runs, so it holds the user from before the switch.
    uid_t user = geteuid();
};

TEST_F(StorageTest, AReadOnlySaveIsReadWithItsJournalWhetherOrNotTheJournalsIndexIsThere) {
    SaveMoney(150);
    // What a game killed after a commit leaves: the newest rows only in the journal.
    {
        sqlite3* database = nullptr;
        sqlite3_open(file.c_str(), &database);
        // Closing the last connection would normally copy the journal into the database and delete
        // it. This keeps the journal on disk.
        sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        // Without automatic checkpoints the main file still says 150 and only the journal says
        // 160, so a reader that skips the journal is found out.
        sqlite3_exec(database, "PRAGMA wal_autocheckpoint = 0; UPDATE prefs SET value = 160 WHERE key = 'money'",
                     nullptr, nullptr, nullptr);
        sqlite3_close(database);
    }
    ASSERT_GT(std::filesystem::file_size(folder / "prefs.db-wal"), 0);
    using std::filesystem::perms;
    for (const bool hasIndex : {true, false}) {
        SCOPED_TRACE(hasIndex ? "with the index" : "without the index");
        // In a folder without write permission SQLite cannot create this index anew, so the
        // journal has to be read without it.
        if (!hasIndex) std::filesystem::remove(folder / "prefs.db-shm");
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            std::filesystem::permissions(entry.path(), perms(0444));
        std::filesystem::permissions(folder.Path(), perms(0555));
        {
            const AsAnotherUser reader;
            const FolderLock lock(folder.Path());
            Preferences prefs(file);
            EXPECT_EQ(prefs.GetInt("money"), 160);
            EXPECT_FALSE(SaveMoney(prefs, 1));
        }
        // The next round deletes the index, which needs write permission on the folder.
        std::filesystem::permissions(folder.Path(), perms::owner_all);
        EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("cannot be saved")));
        // Reading neither removed the index nor left a new one behind.
        EXPECT_EQ(std::filesystem::exists(folder / "prefs.db-shm"), hasIndex);
    }
    EXPECT_EQ(SavedMoney(), 160);
}

TEST_F(StorageTest, ASaveThatCanBeNeitherReadNorSetAsideIsRefusedAndKeptAsItIs) {
    SaveMoney(150);
    const std::string good = Files::Read(file).value();
    using std::filesystem::perms;
    // Each makes `prefs.db` something that cannot be read, in a folder that is left as it was.
    const std::pair<std::string, std::function<void()>> cases[] = {
        {"a folder", [&] { std::filesystem::create_directory(file); }},
        {"unreadable", [&] { folder.Write("prefs.db", good), std::filesystem::permissions(file, perms::none); }},
        {"damaged in a read-only folder",
         [&] { folder.Write("prefs.db", std::string(5000, 'x')), std::filesystem::permissions(file, perms(0444)); }},
    };
    for (const auto& [name, spoil] : cases) {
        SCOPED_TRACE(name);
        // The case before may have left a folder under this name, which a plain remove would
        // refuse if it were not empty.
        std::filesystem::remove_all(file);
        spoil();
        std::filesystem::permissions(folder.Path(), perms(0555));
        // Taken after the spoiling, so any later write to the file itself would show.
        const auto before = std::filesystem::last_write_time(file);
        {
            const AsAnotherUser reader;
            try {
                Preferences prefs(file);
                // Reached only if the constructor did not throw. Starting with an empty store here
                // would hide the player's save.
                ADD_FAILURE() << "It was read as a new game";
            } catch (const std::exception& error) {
                EXPECT_THAT(error.what(), HasSubstr(file.string() + " cannot be read"));
            }
        }
        std::filesystem::permissions(folder.Path(), perms::owner_all);
        std::filesystem::permissions(file, perms::owner_all);
        EXPECT_EQ(std::filesystem::last_write_time(file), before);
        EXPECT_FALSE(std::filesystem::exists(folder / "prefs.db.corrupt"));
    }
    EXPECT_THAT(errors.Take(), IsEmpty());
}

TEST_F(StorageTest, AProcessKilledWhileItWritesLeavesWholeFramesAndWholeFiles) {
    constexpr int kKeyCount = 8;
    constexpr std::size_t kFileSize = 50'000;
    // Each frame fills its texts with one letter, so neighbouring frames differ: frame 1 writes b,
    // frame 2 writes c, and frame 26 is back at a.
    const auto textOf = [](int frame) { return std::string(3000, static_cast<char>('a' + frame % 26)); };
    const auto writeForEver = [&](bool withFile) {
        Preferences prefs(file);
        // Goes on from the last committed frame, so the count grows across the killed writers.
        for (int frame = prefs.GetInt("money") + 1;; ++frame) {
            for (int key = 0; key < kKeyCount; ++key) {
                prefs.SetString(std::to_string(key), textOf(frame));
                // Flushed key by key but committed only by SaveMoney below. A kill between two
                // flushes must therefore leave the whole previous frame.
                prefs.Flush();
            }
            SaveMoney(prefs, frame);
            // _exit skips the destructors and exit handlers that the child copied from the test
            // process.
            if (withFile && Files::Replace(folder / "profile", std::string(kFileSize, textOf(frame)[0]))) _exit(1);
        }
    };

    int lastFrame = 0;
    // On a busy machine it takes more rounds for the writer to get anywhere.
    for (int round = 0; round < 60 || lastFrame < 60 || !Files::Read(folder / "profile"); ++round) {
        // Ends the test if the writers make no progress at all.
        ASSERT_LT(round, 5000);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) writeForEver(round % 2 == 0);
        // Spreads the kills over the first 30 ms: round 1 waits 7919 microseconds, round 4 waits
        // 31676 % 30000 = 1676.
        std::this_thread::sleep_for(std::chrono::microseconds(round * 7919 % 30'000));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        const Preferences prefs(file);
        const int frame = prefs.GetInt("money");
        // exchange stores the new frame and hands back the old one, so this also checks that no
        // committed frame is lost.
        ASSERT_GE(frame, std::exchange(lastFrame, frame));
        for (int key = 0; key < kKeyCount; ++key) {
            // Frame 0 means that nothing was committed yet, so the keys must be absent too.
            // Comparing inside ASSERT_TRUE keeps the long texts out of the failure message.
            ASSERT_TRUE(prefs.GetString(std::to_string(key)) == (frame > 0 ? textOf(frame) : "")) << "round " << round;
        }
        if (const auto profile = Files::Read(folder / "profile")) {
            // Full length and a single letter throughout: neither a cut file nor a mix of two
            // versions.
            ASSERT_TRUE(*profile == std::string(kFileSize, (*profile)[0])) << "round " << round;
        }
    }
    EXPECT_THAT(errors.Take(), IsEmpty());
}

}  // namespace
}  // namespace Platform
