#pragma once

#include <map>

#include "foundation/behaviours/behaviour_base.h"
#include "platform/ui/canvas_group.h"
#include "uikit/image_text/image_text_pool.h"

namespace Tallowick::UI {

/// Prints a number as a row of sprite characters: digits, thousands commas, a decimal period and a sign.
/// It sets itself up on its first frame, under a canvas.
class PrintImageText : public BehaviourBase {
public:
    void Describe(Fields& fields) override;
    void OnStart() override { Init(); }
    void OnDestroy() override;

    /// Any 32-bit integer.
    void PrintText(int value);
    /// Two decimals, rounded half to even. A number whose whole part is beyond 32 bits prints nothing.
    void PrintText(double value);
    void HideText();
    void ChangeAlpha(float alpha) const;
    void ChangeColor(Color color) const;

    void SetTheme(ImageTextTheme theme) { _theme = theme; }
    /// The characters shown, from the left.
    const std::vector<Ref<ImageTextModuleOnCanvas>>& Characters() const { return _list; }

private:
    void Init();
    /// The printer's own pools of its theme, built when it has none yet.
    void BuildInnerTables();
    /// Pushes the digits of `magnitude`, the least significant first, with commas where asked.
    void PushIntegerDigits(std::int64_t magnitude);
    bool IsReady() const;
    void Draw(bool isNegative);
    Ref<ImageTextModuleOnCanvas> TakeCharacter(CharacterType type);
    Vec2 GetFontSize(CharacterType type) const;

    ImageTextTheme _theme = ImageTextTheme::None;
    bool _needComma = false;                      ///< Thousands commas in the whole part.
    bool _needSign = false;                       ///< A plus or minus in front.
    bool _usingImageTextSettingFontSize = false;  ///< Each character as large as the settings say, or `_fontSize`.
    Vec2 _fontSize{0};
    float _spacing = 0;
    Platform::UI::Insets _paddingOffset;
    Platform::UI::Alignment _align = Platform::UI::Alignment::Center;

    bool _isInit = false;
    Asset<ImageTextSetting> setting;
    Ref<SceneObject> _parentOfPools;           ///< Of the printer's own pools.
    Ref<Platform::UI::RectTransform> _parent;  ///< The row.
    Ref<Platform::UI::HorizontalLayout> _horizontalLayoutGroup;
    Ref<Platform::UI::CanvasGroup> _canvasGroup;
    const ImageTextThemeData* _currentThemeData = nullptr;
    ImageTextTheme _currentTheme = ImageTextTheme::None;
    std::vector<CharacterType> _indexStack;  ///< Popped from the back: the most significant first.
    std::vector<Ref<ImageTextModuleOnCanvas>> _list;
    std::map<ImageTextTheme, ThemePools> _themePoolTable;  ///< The printer's own pools, when it has them.
};

}  // namespace Tallowick::UI
