#pragma once

#include "game/core/common.h"

namespace Tarnmoor {

/// One row of the language sheet.
struct LocalizationModel {
    std::string Id, Key;
    std::string English, Korean, Spanish, Portuguese, Russian, Japanese;

    void Describe(Fields& fields);
};

/// The resource "Text Sheets/text_language".
struct LanguageDataModel {
    std::vector<LocalizationModel> common, tutorial, narrative, entity, special;

    void Describe(Fields& fields);
};

/// Picks one of its five sheets.
enum class LanguageDataType { Common, Tutorial, Narrative, Entity, Spacial };

/// Gives every visible text of the game in the language that the options choose.
class LanguageManager : public SingletonBase<LanguageManager> {
public:
    void OnCreate() override { LoadData(); }

    /// Empty for an unknown key. The texts of buttons and titles, as their keys tell, come in capitals.
    std::string GetTextData(LanguageDataType dataType, std::string_view key) const;
    /// English for a language that has no column.
    static const std::string& LocalizationText(const LocalizationModel& localizationModel);
    /// The rows whose `Id` contains `key`, or equals it.
    std::vector<LocalizationModel> GetTextDataList(LanguageDataType dataType, std::string_view key,
                                                   bool isContains) const;

    /// Those that the options screen offers, in the order its arrows step through them: every column of the sheet.
    static std::span<const SystemLanguage> LanguageList() { return languageList; }

private:
    using Sheet = OrderedMap<std::string, LocalizationModel>;
    static constexpr std::array languageList{SystemLanguage::Korean,  SystemLanguage::English,
                                             SystemLanguage::Spanish, SystemLanguage::Portuguese,
                                             SystemLanguage::Russian, SystemLanguage::Japanese};

    void LoadData();
    const Sheet* FindSheet(LanguageDataType dataType) const;

    std::array<Sheet, 5> sheets;  ///< By `LanguageDataType`.
};

}  // namespace Tarnmoor
