#pragma once

#include "foundation/common.h"

namespace Tallowick::Util::Cheat::MetaData {

/// The last text that one item was used with.
struct CheatStatusData {
    std::int32_t GroupCheatHash = 0;  ///< Of the group's name, "_" and the item's name.
    std::string Status;

    void Describe(Fields& fields) { fields("GroupCheatHash", GroupCheatHash)("Status", Status); }
};

/// What the console remembers between runs, in "cheat_metafile.json" in the data folder: the tab last selected, and
/// each item's status. Every change is written at once.
class CheatMetaData {
public:
    static Path FILE_PATH();

    /// The stored record; a new one when there is none or it cannot be read (the file is then set aside).
    static CheatMetaData CreateMetaData();

    int LastSelectGroupIndex() const { return _lastSelectGroupIndex; }
    void SetLastSelectGroupIndex(int index);
    /// Empty for an item never used. Two items whose keys share a hash share a status.
    const std::string& GetStatus(std::string_view groupName, std::string_view cheatName);
    void SetStatus(std::string_view groupName, std::string_view cheatName, std::string status);

    void Describe(Fields& fields) {
        fields("_lastSelectGroupIndex", _lastSelectGroupIndex)("_cheatStatusDatas", _cheatStatusDatas);
    }

private:
    CheatStatusData& Entry(std::string_view groupName, std::string_view cheatName);
    void SaveMetaData() const;

    int _lastSelectGroupIndex = 0;
    std::vector<CheatStatusData> _cheatStatusDatas;  ///< In the order the items were first looked up.
};

}  // namespace Tallowick::Util::Cheat::MetaData

namespace Tallowick::Util::Cheat {

using MetaData::CheatMetaData;
using MetaData::CheatStatusData;

}  // namespace Tallowick::Util::Cheat
