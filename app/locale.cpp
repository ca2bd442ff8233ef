/*
 * Ties each language to a text column and looks up keys in the column of the app's language. One
 * list drives both the reading of the table and the lookup, so a language added there is covered
 * by both.
 */
#include "app/locale.h"

#include "app/app_state.h"

namespace Tallowick::Statics {
namespace {

struct Column {
    SystemLanguage language;
    std::string_view name;
    std::string Locale::*text;
};

using enum SystemLanguage;
constexpr Column kColumns[] = {
    {English, "en", &Locale::en},
    {ChineseSimplified, "zh_simp", &Locale::zh_simp},
    {ChineseTraditional, "zh_trad", &Locale::zh_trad},
    {Japanese, "ja", &Locale::ja},
    {Korean, "ko", &Locale::ko},
    {German, "de", &Locale::de},
    {French, "fr", &Locale::fr},
    {Spanish, "es", &Locale::es},
    {Portuguese, "po", &Locale::po},
    {Arabic, "ar", &Locale::ar},
    {Italian, "it", &Locale::it},
    {Turkish, "tu", &Locale::tu},
    {Thai, "th", &Locale::th},
    {Indonesian, "id_", &Locale::id_},
    {Russian, "ru", &Locale::ru},
};

}  // namespace

void Locale::Describe(Fields& fields) {
    Data::Describe(fields);
    // The column name is the field name in the table, and the member pointer picks the matching
    // string of this record.
    for (const Column& column : kColumns) fields(column.name, this->*column.text);
}

std::string ExtensionMethod::Locale(std::string_view key) {
    if (key.empty()) return {};
    // The name is qualified because `Locale` alone would mean this method here.
    const auto* record = DataBase::Get<Statics::Locale>(key);
    if (!record) {
        Log::Info("<color=#FF0000>Not Found : {}</color>", key);
        return std::string(key);
    }
    const Column* column = std::ranges::find(kColumns, Core::App::Language(), &Column::language);
    // Only a missing column falls back to the key; an empty text in an existing column is returned
    // empty.
    std::string text = column == std::end(kColumns) ? std::string(key) : record->*column->text;
    // The tables write a line break as a backslash and an "n". Each such pair becomes one
    // character.
    for (std::size_t place = 0; (place = text.find("\\n", place)) != std::string::npos;)
        text.replace(place, 2, 1, '\n');
    return text;
}

}  // namespace Tallowick::Statics
