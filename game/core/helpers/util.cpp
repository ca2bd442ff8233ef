/*
 * Pulls digits out of text, and switches lists of scene objects on or off by index or at random.
 */
#include "game/core/helpers/util.h"

#include <charconv>

namespace Tarnmoor {

std::string Util::ExtractDigits(std::string_view input) {
    std::string digits(input);
    std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
    return digits;
}

int Util::ExtractDigitsAsNumber(std::string_view input) {
    const std::string digits = ExtractDigits(input);
    int number = -1;
    // On failure from_chars leaves number untouched, so no digits, or a value past int such as
    // 99999999999, gives -1.
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

void Util::ShowOnly(const std::vector<Ref<SceneObject>>& models, int index) {
    for (int i = 0; i < std::ssize(models); ++i) SetActiveIfPresent(models[i], i == index);
}

Ref<SceneObject> Util::ShowRandom(const std::vector<Ref<SceneObject>>& models) {
    // No index equals -1, so every model goes off before the pick.
    ShowOnly(models, -1);
    const Ref<SceneObject> shown = GetRandom(models);
    SetActiveIfPresent(shown, true);
    return shown;
}

}  // namespace Tarnmoor
