/*
 * Loads five text sheets from one asset into maps by row key, and answers lookups from them. A
 * lookup picks the sheet by enum value, the row by key and the column by the language option,
 * which is read anew each time. A language change therefore reaches later lookups without a
 * reload, while strings already handed out stay as they were.
 */
#include "game/core/managers/language_manager.h"

#include "game/core/managers/option_manager.h"
#include "platform/base/unicode.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<LanguageManager> kLanguageManager;

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

}  // namespace

void LocalizationModel::Describe(Fields& fields) {
    fields("Id", Id)("Key", Key)("English", English)("Korean", Korean)("Spanish", Spanish);
    fields("Portuguese", Portuguese)("Russian", Russian)("Japanese", Japanese);
}

void LanguageDataModel::Describe(Fields& fields) {
    fields("common", common)("tutorial", tutorial)("narrative", narrative)("entity", entity)("special", special);
}

std::string LanguageManager::GetTextData(LanguageDataType dataType, std::string_view key) const {
    const Sheet* sheet = FindSheet(dataType);
    const LocalizationModel* row = sheet ? sheet->Find(key) : nullptr;
    if (!row) return {};
    const std::string& text = LocalizationText(*row);
    // The marks count anywhere in the key, so "main_button_ok" gives capitals too.
    return Contains(key, "button_") || Contains(key, "title_") ? Unicode::ToUpper(text) : text;
}

// The reference points into the given row and lasts only as long as the row does.
const std::string& LanguageManager::LocalizationText(const LocalizationModel& localizationModel) {
    switch (OptionManager::Instance()->SelectedLanguage()) {
        case SystemLanguage::Korean: return localizationModel.Korean;
        case SystemLanguage::Spanish: return localizationModel.Spanish;
        case SystemLanguage::Portuguese: return localizationModel.Portuguese;
        case SystemLanguage::Russian: return localizationModel.Russian;
        case SystemLanguage::Japanese: return localizationModel.Japanese;
        default: return localizationModel.English;
    }
}

std::vector<LocalizationModel> LanguageManager::GetTextDataList(LanguageDataType dataType, std::string_view key,
                                                                bool isContains) const {
    std::vector<LocalizationModel> rows;
    if (const Sheet* sheet = FindSheet(dataType)) {
        for (const auto& [rowKey, row] : *sheet) {
            // Matches `Id`, not `Key`. Loading rejects repeated keys but not repeated ids, so even
            // an exact match can give several rows. An empty `key` with `isContains` matches every
            // row.
            if (isContains ? Contains(row.Id, key) : row.Id == key) rows.push_back(row);
        }
    }
    return rows;
}

void LanguageManager::LoadData() {
    const Asset<LanguageDataModel> data = LoadAsset<LanguageDataModel>("Text Sheets/text_language");
    if (!data) return;
    // The order must follow LanguageDataType, whose value is the index into `sheets`.
    const std::array sources{&data->common, &data->tutorial, &data->narrative, &data->entity, &data->special};
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        Sheet sheet;
        for (const LocalizationModel& row : *sources[i]) {
            if (row.Key.empty() || sheet.Contains(row.Key)) {
                throw Error("The language row \"{}\" has the key \"{}\", which is empty or taken", row.Id, row.Key);
            }
            sheet[row.Key] = row;
        }
        // Moved in only when complete, so a bad row doesn't leave its sheet half filled.
        sheets[i] = std::move(sheet);
    }
}

const LanguageManager::Sheet* LanguageManager::FindSheet(LanguageDataType dataType) const {
    // A negative value turns into a huge index, so one comparison covers both ends.
    const auto index = static_cast<std::size_t>(dataType);
    return index < sheets.size() ? &sheets[index] : nullptr;
}

}  // namespace Tarnmoor
