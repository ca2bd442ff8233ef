/*
 * Answers the game's questions about the user's machine through SDL, the environment and the
 * system clock. The functions keep no state and ask the system anew at each call, so a changed
 * setting can show in the next answer. Only a missing save folder throws; other failures come back
 * as a default or as false.
 */
#include "platform/host/desktop.h"

#include <ctime>

#include <SDL.h>

#include "platform/base/error.h"

namespace Platform::Desktop {
namespace {

// SDL allocates what it returns here, so it must go back through `SDL_free`.
template <class T>
using SdlMemory = std::unique_ptr<T, decltype(&SDL_free)>;

using enum SystemLanguage;
// clang-format off
constexpr std::pair<std::string_view, SystemLanguage> kLanguages[] = {
    {"af", Afrikaans}, {"ar", Arabic}, {"eu", Basque}, {"be", Belarusian}, {"bg", Bulgarian}, {"ca", Catalan},
    {"cs", Czech}, {"da", Danish}, {"nl", Dutch}, {"en", English}, {"et", Estonian}, {"fo", Faroese}, {"fi", Finnish},
    {"fr", French}, {"de", German}, {"el", Greek}, {"he", Hebrew}, {"hu", Hungarian}, {"is", Icelandic},
    {"id", Indonesian}, {"it", Italian}, {"ja", Japanese}, {"ko", Korean}, {"lv", Latvian}, {"lt", Lithuanian},
    {"no", Norwegian}, {"nb", Norwegian}, {"nn", Norwegian}, {"pl", Polish}, {"pt", Portuguese}, {"ro", Romanian},
    {"ru", Russian}, {"sr", SerboCroatian}, {"hr", SerboCroatian}, {"sk", Slovak}, {"sl", Slovenian}, {"es", Spanish},
    {"sv", Swedish}, {"th", Thai}, {"tr", Turkish}, {"uk", Ukrainian}, {"vi", Vietnamese}, {"hi", Hindi},
    {"C", English}, {"POSIX", English}};
// clang-format on

}  // namespace

Path UserDataFolder() {
    const SdlMemory<char> folder(SDL_GetPrefPath("Tallowick", "Tarnmoor"), SDL_free);
    if (!folder) throw Error("There is no folder for saves: {}", SDL_GetError());
    return folder.get();
}

SystemLanguage Language() {
    // The list comes in order of preference and is one block of memory; only its first entry is
    // used.
    const SdlMemory<SDL_Locale> preferred(SDL_GetPreferredLocales(), SDL_free);
    // An entry without a language ends the list, so this also covers an empty one.
    if (!preferred || !preferred->language) return English;
    return LanguageOf(preferred->language, preferred->country ? preferred->country : "");
}

SystemLanguage LanguageOf(std::string_view code, std::string_view country) {
    // Chinese is told apart by country; without one it counts as simplified.
    if (code == "zh")
        return country == "TW" || country == "HK" || country == "MO" ? ChineseTraditional : ChineseSimplified;
    for (const auto& [knownCode, language] : kLanguages) {
        if (knownCode == code) return language;
    }
    return Unknown;
}

bool OpenInBrowser(const std::string& url) {
    // Zero says that the request was passed on, not that a page opened.
    return SDL_OpenURL(url.c_str()) == 0;
}

bool ShowErrorBox(const std::string& title, const std::string& message) {
    const auto isSet = [](const char* variable) {
        const char* value = SDL_getenv(variable);
        return value && *value;
    };
    // A variable that is set but empty counts as not set.
    const std::string_view driver = isSet("SDL_VIDEODRIVER") ? SDL_getenv("SDL_VIDEODRIVER") : "";
    if (driver == "offscreen" || driver == "dummy" || (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY"))) return false;
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0;
}

DateTime UtcNow() {
    return DateTime::FromUnix(std::chrono::floor<TimeSpan>(std::chrono::system_clock::now().time_since_epoch()));
}

TimeSpan UtcOffset() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // `tm_gmtoff` is in seconds east of UTC and includes summer time, so the result can change
    // during a run.
    return std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace Platform::Desktop
