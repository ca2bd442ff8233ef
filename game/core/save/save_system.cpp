/*
 * Moves an unreadable record to a free key, so that its text is kept while the next load finds
 * nothing under the old key.
 */
#include "game/core/save/save_system.h"

namespace Hollowpine::Kitchenline {

void SaveSystem::SetAside(const std::string& key, const std::string& text, std::string_view reason) {
    Platform::Preferences& prefs = Platform::Prefs();
    std::string aside = key + ".corrupt";
    // Earlier copies are never overwritten: after ".corrupt" come ".corrupt.2", ".corrupt.3" and
    // so on.
    for (int number = 2; prefs.HasKey(aside); ++number) aside = fmt::format("{}.corrupt.{}", key, number);
    prefs.SetString(aside, text);
    prefs.DeleteKey(key);
    prefs.Flush();
    Platform::Log::Error("The record {} cannot be read ({}) and was set aside as {}", key, reason, aside);
}

}  // namespace Hollowpine::Kitchenline
