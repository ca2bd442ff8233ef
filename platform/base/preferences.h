#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "platform/base/files.h"

namespace Platform {

/// The key-value store that holds the saves: an SQLite file with the one table `prefs(key, value)`.
///
/// Reads and writes work on memory. `Flush` asks for the changes to be stored, and the engine commits once at the end
/// of the frame, so everything that one frame flushes reaches the disk together or not at all.
class Preferences {
public:
    /// Loads `file`, with its journal. One that is no such database is set aside, and the store starts empty.
    /// Throws when the file is there and can be neither read nor set aside, since it may hold a good save.
    explicit Preferences(Path file);
    ~Preferences();

    bool HasKey(std::string_view key) const { return values.contains(key); }

    // A key that is missing, or holds another kind of value, reads as `fallback`. Such a value is set aside when the
    // key is written, as a record that cannot be read is.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, std::int64_t{value}); }
    void SetFloat(std::string_view key, float value) { Set(key, double{value}); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Asks for all changes so far to be stored by the next commit.
    void Flush() { isFlushed = true; }

    /// Stores the changes in one transaction, if a flush asked for it. False when that failed: the failure is logged
    /// once, the file keeps its old contents, and a later commit tries again.
    bool Commit();
    /// Whether the last commit that had something to store failed.
    bool IsFailing() const { return isFailing; }
    /// How many times commits have begun to fail after one that worked, or after the start.
    int FailureCount() const { return failureCount; }

private:
    using Value = std::variant<std::int64_t, double, std::string>;
    class Database;

    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);
    /// Keeps `value` under the key plus ".corrupt" (then ".corrupt.2" and so on), to be stored with the next commit.
    void SetAside(const std::string& key, const Value& value);
    void Load();
    void WriteChanges();
    void ReportFailure(std::string_view reason);

    Path file;
    std::unique_ptr<Database> database;  ///< Open for writing; none before the first commit and after a failure.
    std::map<std::string, Value, std::less<>> values;
    std::set<std::string, std::less<>> changedKeys;
    bool isFlushed = false;
    bool isFailing = false;
    int failureCount = 0;
};

}  // namespace Platform
