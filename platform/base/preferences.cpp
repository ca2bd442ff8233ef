#include "platform/base/preferences.h"

#include <utility>

#include <sqlite3.h>

#include "platform/base/error.h"
#include "platform/base/log.h"

namespace Platform {
namespace {

class DatabaseError : public Error {
public:
    explicit DatabaseError(sqlite3* connection)
        : Error("{}", sqlite3_errmsg(connection)), code(sqlite3_errcode(connection)) {}

    /// Whether the file's contents are at fault, rather than the disk or our right to use it.
    bool IsDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

private:
    int code;
};

std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

/// The address that opens a file on the promise that nobody changes it, which needs no journal beside it.
std::string ImmutableUri(const Path& file) {
    std::string uri = "file:";
    for (const unsigned char byte : file.string()) uri += fmt::format("%{:02X}", byte);
    return uri + "?immutable=1";
}

}  // namespace

/// One SQLite connection. Every failure throws a `DatabaseError`.
class Preferences::Database {
public:
    /// `system` names SQLite's way of reaching files; none is the usual one, with locks.
    Database(const std::string& name, int flags, const char* system = nullptr) {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open_v2(name.c_str(), &opened, flags, system);
        connection.reset(opened);
        Check(result);
    }

    void Execute(const char* sql) { Check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr)); }

    void ReadAll(std::map<std::string, Value, std::less<>>& values) {
        values.clear();
        // A first launch that was killed at once leaves a sound file without the table.
        if (!Step(Prepare("SELECT 1 FROM sqlite_master WHERE name = 'prefs'"))) return;
        for (const Statement rows = Prepare("SELECT key, value FROM prefs"); Step(rows);) {
            const std::string key = ColumnText(rows.get(), 0);
            switch (sqlite3_column_type(rows.get(), 1)) {
                case SQLITE_NULL: break;
                case SQLITE_INTEGER: values[key] = std::int64_t{sqlite3_column_int64(rows.get(), 1)}; break;
                case SQLITE_FLOAT: values[key] = sqlite3_column_double(rows.get(), 1); break;
                default: values[key] = ColumnText(rows.get(), 1);
            }
        }
    }

    /// Stores `value` under `key`, or removes the key when there is none.
    void Write(const std::string& key, const Value* value) {
        const Statement statement =
            Prepare(value ? "INSERT OR REPLACE INTO prefs VALUES (?, ?)" : "DELETE FROM prefs WHERE key = ?");
        Bind(statement, 1, key);
        if (value) std::visit([&](const auto& held) { Bind(statement, 2, held); }, *value);
        Step(statement);
    }

private:
    using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

    void Check(int result) const {
        if (result != SQLITE_OK) throw DatabaseError(connection.get());
    }

    Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
        return {statement, &sqlite3_finalize};
    }

    /// True while there is a row to read.
    bool Step(const Statement& statement) {
        const int result = sqlite3_step(statement.get());
        if (result != SQLITE_ROW && result != SQLITE_DONE) Check(result);
        return result == SQLITE_ROW;
    }

    void Bind(const Statement& to, int place, std::int64_t value) { Check(sqlite3_bind_int64(to.get(), place, value)); }
    void Bind(const Statement& to, int place, double value) { Check(sqlite3_bind_double(to.get(), place, value)); }
    void Bind(const Statement& to, int place, const std::string& value) {
        Check(sqlite3_bind_text64(to.get(), place, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection{nullptr, &sqlite3_close};
};

Preferences::Preferences(Path file) : file(std::move(file)) {
    std::error_code ignored;
    if (!std::filesystem::exists(this->file, ignored)) return;
    try {
        Load();
    } catch (const DatabaseError& error) {
        values.clear();
        const std::optional<Path> aside = error.IsDamage() ? Files::SetAside(this->file) : std::nullopt;
        // A new game over a save that may be good would overwrite it with the first commit.
        if (!aside) throw Error("The save {} cannot be read: {}", this->file.string(), error.what());
        // The journal belongs to the damaged file, and must not be played into the new one.
        for (const char* suffix : {"-wal", "-shm"}) {
            std::filesystem::rename(Path(this->file) += suffix, Path(*aside) += suffix, ignored);
        }
        Log::Error("{} cannot be read ({}) and was set aside as {}", this->file.string(), error.what(),
                   aside->filename().string());
    }
}

Preferences::~Preferences() = default;

void Preferences::Load() {
    try {
        Database(file, SQLITE_OPEN_READWRITE).ReadAll(values);
    } catch (const DatabaseError& error) {
        if (error.IsDamage()) throw;
        // With no room or no right to make the journal or its shared index, the file alone holds everything, unless
        // a journal was left over. That one is read with its index in the reader's own memory, which takes holding
        // the file alone: the folder lock keeps every other copy of the game away already.
        std::error_code missing;
        const std::uintmax_t journalSize = std::filesystem::file_size(Path(file) += "-wal", missing);
        if (missing || journalSize == 0) {
            Database(ImmutableUri(file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI).ReadAll(values);
            return;
        }
        Database reader(file, SQLITE_OPEN_READONLY, "unix-none");
        reader.Execute("PRAGMA locking_mode = EXCLUSIVE");
        reader.ReadAll(values);
    }
}

template <class T>
const T* Preferences::Find(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const auto* value = Find<std::int64_t>(key);
    return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const auto* value = Find<double>(key);
    return value ? static_cast<float>(*value) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::Set(std::string_view key, Value value) {
    const auto found = values.find(key);
    if (found != values.end() && found->second == value) return;
    // The game writes one kind to a key, and reads another kind as missing: that value must not be lost.
    if (found != values.end() && found->second.index() != value.index()) SetAside(found->first, found->second);
    values.insert_or_assign(std::string(key), std::move(value));
    changedKeys.emplace(key);
}

void Preferences::SetAside(const std::string& key, const Value& value) {
    std::string aside = key + ".corrupt";
    for (int number = 2; values.contains(aside); ++number) aside = fmt::format("{}.corrupt.{}", key, number);
    Log::Error("The saved value {} is of another kind than the game's, and was set aside as {}", key, aside);
    values.emplace(aside, value);
    changedKeys.insert(std::move(aside));
}

void Preferences::DeleteKey(std::string_view key) {
    if (values.erase(std::string(key)) > 0) changedKeys.emplace(key);
}

void Preferences::DeleteAll() {
    for (const auto& entry : values) changedKeys.insert(entry.first);
    values.clear();
}

bool Preferences::Commit() {
    if (isFlushed && !changedKeys.empty()) {
        try {
            WriteChanges();
        } catch (const DatabaseError& error) {
            database.reset();  // Closing rolls the transaction back.
            ReportFailure(error.what());
            return false;
        }
        changedKeys.clear();
        isFailing = false;
    }
    isFlushed = false;
    return true;
}

void Preferences::WriteChanges() {
    if (!database) {
        database = std::make_unique<Database>(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        // NORMAL keeps the file whole through any crash without making a frame wait for the disk.
        database->Execute(
            "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
            "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
    }
    database->Execute("BEGIN IMMEDIATE");
    for (const std::string& key : changedKeys) {
        const auto found = values.find(key);
        database->Write(key, found == values.end() ? nullptr : &found->second);
    }
    database->Execute("COMMIT");
}

void Preferences::ReportFailure(std::string_view reason) {
    if (std::exchange(isFailing, true)) return;
    ++failureCount;
    Log::Error("Progress cannot be saved to {}: {}", file.string(), reason);
}

}  // namespace Platform
