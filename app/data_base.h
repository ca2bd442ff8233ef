#pragma once

#include "foundation/string_helpers.h"

namespace Tallowick::Statics {

/// Base of the records of the static tables. A derived record lists these fields too, and may hide `ParseJson`.
struct Data {
    int id = 0;
    std::string key;

    void Describe(Fields& fields) { fields("id", id)("key", key); }
    /// Called once the fields are filled.
    void ParseJson() {}
};

/// The designers' tables, by record type. Each can be looked up by id, by key, or both, as its header says.
class DataBase {
public:
    enum class TYPE_BY { ID, KEY };

    static bool Initialized() { return Engine::Local<Status>()._initialized; }
    static void SetInitialized() { Engine::Local<Status>()._initialized = true; }

    /// Adds the rows of a table: a JSON list of a header and then the rows. A later row replaces an earlier one.
    template <class T>
    static void Parse(std::string_view jsonString) {
        const Json::Array rows = ReadRows(jsonString, TypeName<T>());
        for (std::size_t i = 1; i < rows.size(); ++i) {
            if (!rows[i].IsObject()) continue;
            const auto record = std::make_shared<T>();
            StringExtensions::DecodeTo(&rows[i], *record);
            if (rows[0].Find("id") && record->id > 0) TableOf<T>().object_set_by_id[record->id] = record;
            if (rows[0].Find("key") && !record->key.empty()) TableOf<T>().object_set_by_key[record->key] = record;
            record->ParseJson();
        }
    }

    // Null when there is no such record.
    template <class T>
    static T* Get(int id) {
        return TableOf<T>().object_set_by_id.ValueOr(id, nullptr).get();
    }
    template <class T>
    static T* Get(std::string_view key) {
        return TableOf<T>().object_set_by_key.ValueOr(key, nullptr).get();
    }
    template <class T>
    static bool ContainsKey(std::string_view key) {
        return Get<T>(key) != nullptr;
    }
    /// Of the records that have an id.
    template <class T>
    static int GetCount() {
        return static_cast<int>(TableOf<T>().object_set_by_id.size());
    }

    // All in the order in which they were first added.
    template <class T>
    static std::vector<int> GetIds() {
        return Collect(TableOf<T>().object_set_by_id, [](const auto& entry) { return entry.first; });
    }
    template <class T>
    static std::vector<std::string> GetKeys() {
        return Collect(TableOf<T>().object_set_by_key, [](const auto& entry) { return entry.first; });
    }
    template <class T>
    static std::vector<T*> GetValues(TYPE_BY by) {
        const auto record = [](const auto& entry) { return entry.second.get(); };
        return by == TYPE_BY::ID ? Collect(TableOf<T>().object_set_by_id, record)
                                 : Collect(TableOf<T>().object_set_by_key, record);
    }
    template <class T>
    static std::vector<T*> GetValuesToList(TYPE_BY by) {
        return GetValues<T>(by);
    }

private:
    struct Status {
        bool _initialized = false;
    };

    template <class T>
    struct Table {
        OrderedMap<int, std::shared_ptr<T>> object_set_by_id;
        OrderedMap<std::string, std::shared_ptr<T>> object_set_by_key;
    };

    template <class T>
    static Table<T>& TableOf() {
        return Engine::Local<Table<T>>();
    }
    static auto Collect(const auto& index, auto pick) {
        std::vector<decltype(pick(*index.begin()))> picked;
        for (const auto& entry : index) picked.push_back(pick(entry));
        return picked;
    }
    /// The header and the rows; none, after an error line, for a table without rows.
    static Json::Array ReadRows(std::string_view jsonString, std::string_view typeName);
};

}  // namespace Tallowick::Statics
