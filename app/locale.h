#pragma once

#include "app/data_base.h"
#include "platform/base/text_format.h"

namespace Tallowick::Statics {

/// One of the framework's own texts, in every language.
struct Locale : Data {
    std::string en, zh_simp, zh_trad, ja, ko, de, fr, es, po, ar, it, tu, th, id_, ru;

    void Describe(Fields& fields);
};

/// The keys of the framework's own texts that code asks for by name.
struct LocaleKey {
    static constexpr std::string_view KEY_MENU_NAME = "KEY_MENU_NAME", KEY_OK = "KEY_OK";
};

/// Lookups of the framework's own texts.
struct ExtensionMethod {
    /// The text in the framework's language. An unknown key, or a language without a column, gives the key itself.
    static std::string Locale(std::string_view key);

    /// The same, with its places filled.
    template <class First, class... Rest>
    static std::string Locale(std::string_view key, const First& first, const Rest&... rest) {
        return FormatText(Locale(key), first, rest...);
    }
};

}  // namespace Tallowick::Statics
