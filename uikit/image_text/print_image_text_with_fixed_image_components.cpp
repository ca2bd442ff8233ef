/*
 * Switches the images off, then spreads a number's decimal digits over them from the left, with a
 * sprite from the shared image text manager for each.
 */
#include "uikit/image_text/print_image_text_with_fixed_image_components.h"

#include "uikit/image_text/image_text_manager.h"

namespace Tallowick::UI {
namespace {

const RegisterComponent<PrintImageTextWithFixedImageComponents> kPrintImageTextWithFixedImageComponents;

}  // namespace

void PrintImageTextWithFixedImageComponents::PrintWithFixedImageComponent(int value) const {
    for (const Ref<Platform::UI::Image>& image : _printImages) {
        if (image) image->SetActive(false);
    }
    if (value < 0) return;
    const std::string digits = fmt::to_string(value);
    // With three images, 1234 shows 1, 2 and 3, while 7 lights only the first. An empty slot still
    // uses up its digit.
    for (std::size_t i = 0; i < digits.size() && i < _printImages.size(); ++i) {
        if (!_printImages[i]) continue;
        const auto type = static_cast<CharacterType>(digits[i] - '0');
        _printImages[i]->SetSprite(ImageTextManager::Instance().GetTargetSprite(ImageTextTheme::Theme01, type));
        _printImages[i]->SetActive(true);
    }
}

}  // namespace Tallowick::UI
