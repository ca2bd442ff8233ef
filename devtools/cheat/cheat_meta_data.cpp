/*
 * Keeps the console's record in memory and mirrors it to a JSON file. Reading and writing a status
 * share one find-or-add lookup by hash. Each setter then rewrites the whole file, while reading a
 * status saves nothing.
 */
#include "devtools/cheat/cheat_meta_data.h"

#include "devtools/text_hash.h"
#include "foundation/log_printers.h"

namespace Tallowick::Util::Cheat::MetaData {
namespace {

const LogClassPrinter& Printer() {
    static const LogClassPrinter printer("CheatMetaData", "2266bb");
    return printer;
}

}  // namespace

Path CheatMetaData::FILE_PATH() {
    return Engine::Current().DataFolder() / "cheat_metafile.json";
}

CheatMetaData CheatMetaData::CreateMetaData() {
    const Path file = FILE_PATH();
    if (!std::filesystem::exists(file)) return {};
    try {
        const std::optional<std::string> text = Files::Read(file);
        if (!text) throw Error("the file cannot be read");
        return FromJson<CheatMetaData>(Json::Parse(*text), {.IgnoreUnknownFields = true});
    } catch (const std::exception& failure) {
        Printer().Error("CreateMetaData", fmt::format("Failed to load CheatMetaData: {}", failure.what()));
        // Moved out of the way because the next save would otherwise replace the unreadable file.
        Files::SetAside(file);
        return {};
    }
}

void CheatMetaData::SetLastSelectGroupIndex(int index) {
    _lastSelectGroupIndex = index;
    SaveMetaData();
}

// An unknown item gains an empty entry, not saved until a setter runs. Use the reference at once:
// adding another entry can move the vector's contents and leave it dangling.
const std::string& CheatMetaData::GetStatus(std::string_view groupName, std::string_view cheatName) {
    return Entry(groupName, cheatName).Status;
}

void CheatMetaData::SetStatus(std::string_view groupName, std::string_view cheatName, std::string status) {
    Entry(groupName, cheatName).Status = std::move(status);
    SaveMetaData();
}

CheatStatusData& CheatMetaData::Entry(std::string_view groupName, std::string_view cheatName) {
    // Group "Money" with item "Add 1000" hashes "Money_Add 1000". The file holds only the hash, so
    // changing this key format orphans stored statuses.
    const std::int32_t hash = StableTextHash(fmt::format("{}_{}", groupName, cheatName));
    const auto found = std::ranges::find(_cheatStatusDatas, hash, &CheatStatusData::GroupCheatHash);
    return found != _cheatStatusDatas.end() ? *found : _cheatStatusDatas.emplace_back(CheatStatusData{hash, {}});
}

void CheatMetaData::SaveMetaData() const {
    if (const std::error_code failure = Files::Replace(FILE_PATH(), ToJson(*this).Dump(2)))
        Printer().Error("SaveMetaData", fmt::format("Failed to save CheatMetaData: {}", failure.message()));
}

}  // namespace Tallowick::Util::Cheat::MetaData
