/*
 * Takes the shipped maps through six languages and checks that the texts exist in the sheet, that
 * the typeface has their characters and that the labels have room for them. The tests share the
 * language selected in OptionManager and the loaded scene's labels, so each pass selects its
 * language before it reads a text. Keys come from the scene's labels, the food list, the unlock
 * sequence and some lists kept by hand. Checks on room set a text on a label, have it arranged and
 * then compare the font size reached with a lower limit.
 */
#include "game/core/managers/language_manager.h"
#include "game/core/managers/option_manager.h"
#include "game/screens/widgets/text_widgets.h"
#include "game/world/store_manager.h"
#include "game/world/unlocks/unlockable.h"
#include "platform/base/text_format.h"
#include "platform/base/unicode.h"
#include "platform/ui/fonts/typeface.h"
#include "platform/ui/text.h"
#include "tests/game/shipped_map_test.h"

namespace Testing {
namespace {

/// For the traces of tests that go through the languages.
std::string LanguageName(SystemLanguage language) {
    return fmt::format("language {}", static_cast<int>(language));
}

/// Every language that the sheet has a column for; the options offer only some of them.
constexpr SystemLanguage kSixLanguages[] = {SystemLanguage::English, SystemLanguage::Korean,
                                            SystemLanguage::Spanish, SystemLanguage::Portuguese,
                                            SystemLanguage::Russian, SystemLanguage::Japanese};

/// The shipped maps' texts in every language: their keys, glyphs and room.
using MapTextsTest = UnlockedMapTest;
// Each test here runs once per map named in this list, so a further map gets none of these checks
// until it is added.
INSTANTIATE_TEST_SUITE_P(Shipped, MapTextsTest, testing::Values("Map_01", "Map_02"));

TEST_P(MapTextsTest, EveryTextKeyIsInTheSheetInEveryLanguage) {
    // Takes an empty text as the sign of a missing one. The check is an EXPECT, so that one run
    // goes on and names the other missing keys too.
    const auto expectKey = [](LanguageDataType sheet, std::string_view key) {
        EXPECT_NE(LanguageManager::Instance()->GetTextData(sheet, key), "") << key;
    };
    for (const SystemLanguage language : kSixLanguages) {
        SCOPED_TRACE(LanguageName(language));
        // The lookups below are given no language, so this has to come before them.
        OptionManager::Instance()->SetSelectedLanguage(language);
        for (const Ref<TextLocalizer>& label : All<TextLocalizer>()) expectKey(label->Type, label->Key);
        for (const FoodInfo& food : StoreManager::Instance()->FoodInfoList)
            expectKey(LanguageDataType::Entity, food.FoodName);
        // These keys and those in the next list are written out by hand; a key renamed in the
        // sheet has to be renamed here as well.
        for (const char* key : {"unlock_next_object", "tutorial_complete"}) expectKey(LanguageDataType::Tutorial, key);
        for (const char* key : {"Capacity", "Speed", "LegendaryChef", "Leaflet", "RewardedAdsMoney", "world_map_open"})
            expectKey(LanguageDataType::Common, key);
        for (const UnlockableItem& item : Sequence()) {
            // The field is asked for by its name as a string, so renaming it in the class does not
            // change this line by itself.
            expectKey(LanguageDataType::Entity, FieldOf<std::string>(*item.unlockable, "unlockName"));
            // An item may have no tutorial text, and then there is no key to look up.
            if (!item.tutorialKey.empty()) expectKey(LanguageDataType::Tutorial, item.tutorialKey);
        }
    }
}

TEST_P(MapTextsTest, EveryTextHasItsGlyphsAndRoomInEveryLanguage) {
    UI::Typeface& typeface = UI::Typeface::Current();
    const auto expectGlyphs = [&](std::string_view text) {
        for (const char32_t character : Unicode::Decode(text)) {
            // Characters below the space, such as a line break, pass without a glyph. A failure
            // gives the code point in at least four hexadecimal digits, since a missing glyph may
            // not be readable in the log.
            EXPECT_TRUE(character < ' ' || typeface.Has(character))
                << fmt::format("U+{:04X} in \"{}\"", static_cast<std::uint32_t>(character), text);
        }
    };
    // Shrinking to the smallest size that a label allows must be enough, and leave it readable: 12 pixels on the
    // smallest phone, unless it was made smaller than that.
    const auto expectRoom = [](UI::Text& label) {
        constexpr float kReadable = 24;
        const UI::TextBlock& block = label.Arranged();
        const Vec2 room = label.GetRect().Size();
        const std::string context = fmt::format("{}: \"{}\" at {} in {} × {}", label.Object().Path(), label.GetText(),
                                                block.FontSize(), room.x, room.y);
        EXPECT_TRUE(block.Fits()) << context;
        // The lower limit follows the label's own size: one designed at 40 may shrink to 24, while
        // one designed at 18 has min(24, 18) = 18 as its limit and may not shrink at all.
        EXPECT_GE(block.FontSize(), std::min(kReadable, label.Style().Size)) << context;
    };
    // Called below with part of a key, such as "warning_", to get a group of rows. The texts are
    // those of the language selected at the time, so it has to be called again in each pass.
    const auto rowsOf = [](LanguageDataType sheet, std::string_view key) {
        std::vector<std::string> texts;
        for (const LocalizationModel& row : LanguageManager::Instance()->GetTextDataList(sheet, key, true))
            texts.push_back(LanguageManager::LocalizationText(row));
        return texts;
    };
    const auto textsOf = [](LanguageDataType sheet, const std::vector<std::string>& keys) {
        std::vector<std::string> texts;
        for (const std::string& key : keys) texts.push_back(LanguageManager::Instance()->GetTextData(sheet, key));
        return texts;
    };
    // Keys do not change with the language, so they are gathered once, before the loop; their
    // texts are looked up anew inside it.
    std::vector<std::string> unlockKeys, foodTierKeys;
    for (const UnlockableItem& item : Sequence())
        unlockKeys.push_back(FieldOf<std::string>(*item.unlockable, "unlockName"));
    for (const FoodInfo& food : StoreManager::Instance()->FoodInfoList) {
        // Works on a copy, because the replacement is done in place. A food named "Hot Dog" would
        // give the keys "Hot_Dog_01", "Hot_Dog_02" and "Hot_Dog_03".
        std::string name = food.FoodName;
        std::ranges::replace(name, ' ', '_');
        for (const char* tier : {"_01", "_02", "_03"}) foodTierKeys.push_back(name + tier);
    }

    for (const SystemLanguage language : kSixLanguages) {
        SCOPED_TRACE(LanguageName(language));
        OptionManager::Instance()->SetSelectedLanguage(language);
        for (const LanguageDataType sheet : {LanguageDataType::Common, LanguageDataType::Tutorial,
                                             LanguageDataType::Narrative, LanguageDataType::Entity}) {
            for (const std::string& text : rowsOf(sheet, "")) expectGlyphs(text);
        }
        // Labels of screens not opened yet have not asked for their texts.
        for (const Ref<TextLocalizer>& localizer : All<TextLocalizer>()) localizer->RefreshText();
        // Goes over the text labels themselves and not the localizers, so labels that have no
        // localizer are checked as well.
        for (const Ref<UI::Text>& label : All<UI::Text>()) {
            expectGlyphs(label->GetText());
            expectRoom(*label);
        }

        // The labels that the game fills, with every text that may go in them.
        std::vector<std::string> offers = rowsOf(LanguageDataType::Common, "RewardedAds");
        // The amount is put in first, because the finished sentence needs the room and not its
        // pattern.
        for (std::string& offer : offers) offer = FormatText(offer, "3,000");
        const std::vector<std::string> foodTiers = textsOf(LanguageDataType::Entity, foodTierKeys);
        const std::pair<const char*, std::vector<std::string>> filled[] = {
            {"Managers/MainView/Guidance", rowsOf(LanguageDataType::Tutorial, "")},
            {"Managers/MainView/Narrative/Panel/Body/Caption", rowsOf(LanguageDataType::Narrative, "")},
            {"Managers/MainView/IngredientWarning", rowsOf(LanguageDataType::Common, "warning_")},
            {"Managers/MainView/PickUpOffer/Panel/Body/Text", offers},
            {"Managers/MainView/MenuUpgrade/Panel/Body/Food1/Name", foodTiers},
            {"Managers/MainView/NewFood/Panel/Body/Name", foodTiers},
            {"Managers/PayInZone/Marking/Name", textsOf(LanguageDataType::Entity, unlockKeys)},
            {"Managers/MainView/Options/Panel/Photos/Button/Label", {"GET\n+ 9,999"}},
            // The longest amounts in short units, below the cap of 99,999, and the largest in full.
            {"Managers/MainView/Money/Amount", {"99.99k"}},
            {"Managers/MainView/Gems/Amount", {"99.99k"}},
            {"Managers/MainView/WorldMap/Panel/Body/Money/Amount", {"99.99k"}},
            {"Managers/MainView/PlayerUpgrade/Panel/Body/Speed/Button/Label", {"99.99k"}},
            {"Managers/MainView/MenuUpgrade/Panel/Body/Food1/Tiers/1/Buy/Button/Label", {"99.99k"}},
            {"Managers/MainView/Result/Panel/Count", {"x 99999"}},
            {"Managers/MainView/LevelUp/Panel/Body/Reward/Amount", {"9999"}},
        };
        // Each label is left with the last text tried on it. This therefore comes after the check
        // of the labels' own texts, which it would otherwise overwrite.
        for (const auto& [path, texts] : filled) {
            auto& label = Get<UI::Text>(path);
            for (const std::string& text : texts) {
                label.SetText(text);
                expectRoom(label);
            }
        }
    }
}

// A name on a floor pad is read from afar, over the world: fitting may take it down to two lines, not to small print.
TEST_P(MapTextsTest, EveryPadNameKeepsMostOfItsSizeInAllSixLanguages) {
    auto& label = Get<UI::Text>("Managers/PayInZone/Marking/Name");
    // A label designed at size 50 has to stay at 40 or above here, a stricter limit than the
    // general one of 24.
    const float least = 0.8f * label.Style().Size;
    for (const SystemLanguage language : kSixLanguages) {
        SCOPED_TRACE(LanguageName(language));
        OptionManager::Instance()->SetSelectedLanguage(language);
        for (const UnlockableItem& item : Sequence()) {
            const std::string key = FieldOf<std::string>(*item.unlockable, "unlockName");
            label.SetText(LanguageManager::Instance()->GetTextData(LanguageDataType::Entity, key));
            const UI::TextBlock& block = label.Arranged();
            // Both halves are needed: a text may fit because it was made tiny, or keep its size
            // and run over the edge.
            EXPECT_TRUE(block.Fits() && block.FontSize() >= least)
                << fmt::format("{}: \"{}\" at {}", key, label.GetText(), block.FontSize());
        }
    }
}

}  // namespace
}  // namespace Testing
