/*
 * Turns a number into characters and lays them out as a row of pooled images. A print first
 * returns the old characters, then pushes the new ones on _indexStack from right to left, and Draw
 * pops them so that they come out from left to right. The copies come from the printer's own pools
 * or from the shared manager, as the settings say. Init must have succeeded before a print, or the
 * print only logs an error.
 */
#include "uikit/image_text/print_image_text.h"

#include "platform/ui/canvas.h"
#include "uikit/image_text/image_text_manager.h"

namespace Tallowick::UI {
namespace {

const RegisterComponent<PrintImageText> kPrintImageText;

// The greatest whole part that a decimal may have after rounding.
constexpr std::int64_t kLargestMagnitude = std::numeric_limits<std::int32_t>::max();

}  // namespace

void PrintImageText::Describe(Fields& fields) {
    fields("_theme", _theme)("_needComma", _needComma)("_needSign", _needSign);
    fields("_usingImageTextSettingFontSize", _usingImageTextSettingFontSize)("_fontSize", _fontSize);
    fields("_spacing", _spacing)("_paddingOffset", _paddingOffset)("_align", _align);
}

void PrintImageText::Init() {
    if (_isInit) return;
    // Leaving here, or without settings, keeps _isInit false, so a later Init can try again.
    if (!GetComponentInParent<Platform::UI::Canvas>()) {
        return Log::Error("There is No Parent Canvas, please do canvas setting.");
    }
    setting = ImageTextSetting::Instance();
    if (!setting) return;
    const Ref<SceneObject> row = CurrentScene().Create("Parent", Object());
    _parent = row->AddComponent<Platform::UI::RectTransform>([](Platform::UI::RectTransform& rect) {
        rect.SetAnchoredPosition(Vec2(0));
        rect.SetSize({1000, 200});
    });
    _horizontalLayoutGroup =
        row->AddComponent<Platform::UI::HorizontalLayout>([&](Platform::UI::HorizontalLayout& layout) {
            layout.SetPadding(_paddingOffset);
            layout.SetSpacing(_spacing);
            layout.SetAlign(_align);
        });
    row->AddComponent<Platform::UI::SizeFitter>();
    _canvasGroup = row->AddComponent<Platform::UI::CanvasGroup>([](Platform::UI::CanvasGroup& group) {
        group.Interactable = false;
        group.BlocksTouches = false;
    });
    if (setting->SetInnerObjectPool()) BuildInnerTables();
    // Draw compares against this theme to notice a later SetTheme.
    _currentTheme = _theme;
    _currentThemeData = setting->ThemeData(_theme);
    _isInit = true;
}

void PrintImageText::BuildInnerTables() {
    if (_theme == ImageTextTheme::None) return Log::Error("Theme is None");
    // One parent serves the groups of all themes this printer builds, so it is looked for before
    // it is made.
    if (!_parentOfPools) _parentOfPools = Object().Find("ParentOfPools");
    if (!_parentOfPools) _parentOfPools = CurrentScene().Create("ParentOfPools", Object());
    if (_themePoolTable.contains(_theme)) return Log::Error("Aleay created theme pool : {}", EnumName(_theme));
    const ImageTextThemeData* data = setting->ThemeData(_theme);
    if (!data) return;
    _themePoolTable[_theme] = BuildThemePools(*data, _parentOfPools);
    // Takes the last child to be the group that BuildThemePools just made, so nothing may be added
    // to _parentOfPools in between.
    _parentOfPools->Children().back()->AddComponent<ThemeModule>()->SetTheme(_theme);
}

void PrintImageText::OnDestroy() {
    for (auto& [theme, pools] : _themePoolTable) {
        for (const Ref<ImageTextPool>& pool : pools.pools) {
            if (pool) pool->Release();
        }
    }
    _themePoolTable.clear();
    _list.clear();
    _indexStack.clear();
    _parent = nullptr;
}

bool PrintImageText::IsReady() const {
    if (!_isInit) Log::Error("no init complete");
    if (_isInit && _theme == ImageTextTheme::None) Log::Error("Please, Set 'Image Text Theme'");
    return _isInit && _theme != ImageTextTheme::None;
}

void PrintImageText::PrintText(int value) {
    if (!IsReady()) return;
    // Returns the old characters first, so that their copies are free for the new number.
    HideText();
    // The magnitude is wider than the value, so that the most negative one has one.
    PushIntegerDigits(std::abs(static_cast<std::int64_t>(value)));
    Draw(value < 0);
}

void PrintImageText::PrintText(double value) {
    if (!IsReady()) return;
    HideText();
    const double hundredths = std::nearbyint(std::abs(value) * 100);
    // Tested after rounding: 2147483647.99 passes, but 2147483647.999 rounds up to 2147483648 and
    // is refused. The negated comparison also catches NaN, and the cast below stays in range. The
    // old number is already hidden by then.
    if (!(hundredths / 100 < static_cast<double>(kLargestMagnitude + 1))) {
        return Log::Error("PrintText error, out of range : {}", value);
    }
    const auto whole = static_cast<std::int64_t>(hundredths);
    // Both decimals are pushed even when zero. For 3.14 the hundredths are 314, which pushes 4, 1,
    // the period and then 3.
    _indexStack.push_back(static_cast<CharacterType>(whole % 10));
    _indexStack.push_back(static_cast<CharacterType>(whole / 10 % 10));
    _indexStack.push_back(CharacterType::Period);
    PushIntegerDigits(whole / 100);
    Draw(value < 0);
}

void PrintImageText::PushIntegerDigits(std::int64_t magnitude) {
    int count = 0;
    // Runs at least once, so that 0 prints a digit. The comma goes in before the fourth digit, the
    // seventh and so on: 1234567 pushes 7, 6, 5, comma, 4, 3, 2, comma, 1 and reads 1,234,567,
    // while 123 gets none.
    do {
        if (_needComma && count > 0 && count % 3 == 0) _indexStack.push_back(CharacterType::Comma);
        _indexStack.push_back(static_cast<CharacterType>(magnitude % 10));
        magnitude /= 10;
        ++count;
    } while (magnitude > 0);
}

void PrintImageText::HideText() {
    for (const Ref<ImageTextModuleOnCanvas>& character : _list) {
        if (character) character->ReturnToPool();
    }
    // Forgetting the characters keeps a second call from returning them to the pool twice.
    _list.clear();
    _indexStack.clear();
}

void PrintImageText::ChangeAlpha(float alpha) const {
    // Set on the row's group, so it also holds for numbers printed later; before Init it does
    // nothing.
    if (_canvasGroup) _canvasGroup->Alpha = alpha;
}

void PrintImageText::ChangeColor(Color color) const {
    // Reaches only the characters shown now; Draw sets no colour on those it takes.
    for (const Ref<ImageTextModuleOnCanvas>& character : _list) {
        if (character) character->SetColor(color);
    }
}

void PrintImageText::Draw(bool isNegative) {
    if (_theme != _currentTheme) {
        _currentTheme = _theme;
        _currentThemeData = setting->ThemeData(_theme);
        // Own pools are built at the first print in a theme and kept, so going back to that theme
        // reuses them.
        if (setting->SetInnerObjectPool() && !_themePoolTable.contains(_theme)) BuildInnerTables();
    }
    // Alignment and spacing are applied again at each print, whereas the padding is applied in
    // Init alone.
    _horizontalLayoutGroup->SetAlign(_align);
    _horizontalLayoutGroup->SetSpacing(_spacing);
    // Pushed last and so popped first, which puts the sign in front. Zero counts as positive and
    // gets a plus.
    if (_needSign) _indexStack.push_back(isNegative ? CharacterType::Minus : CharacterType::Plus);
    for (; !_indexStack.empty(); _indexStack.pop_back()) {
        const CharacterType type = _indexStack.back();
        const Ref<ImageTextModuleOnCanvas> character = TakeCharacter(type);
        // A character without a copy is left out, and the rest of the number still prints.
        if (!character) continue;
        character->SetImageSize(GetFontSize(type));
        _list.push_back(character);
    }
}

Ref<ImageTextModuleOnCanvas> PrintImageText::TakeCharacter(CharacterType type) {
    if (!setting->SetInnerObjectPool()) {
        return ImageTextManager::Instance().GetImageTextFromObjectPool(_theme, type, _parent->Object());
    }
    const auto found = _themePoolTable.find(_theme);
    const int place = static_cast<int>(type);
    if (found == _themePoolTable.end() || place >= std::ssize(found->second.pools)) {
        Log::Error("GetImageTextFromObjectPool error, out of length");
        return nullptr;
    }
    const Ref<ImageTextModuleOnCanvas> character = found->second.pools[place]->Get();
    if (character) character->SetParent(_parent->Object());
    return character;
}

Vec2 PrintImageText::GetFontSize(CharacterType type) const {
    // A theme without data falls back to _fontSize; a character missing from the data gets the
    // default of GetProperSize.
    if (_usingImageTextSettingFontSize && _currentThemeData) {
        return _currentThemeData->GetProperSize(static_cast<int>(type));
    }
    return _fontSize;
}

}  // namespace Tallowick::UI
