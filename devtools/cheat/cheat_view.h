#pragma once

#include "devtools/cheat/cheat_item.h"
#include "foundation/behaviours/behaviour_base.h"

namespace Platform::UI {
class Button;
class CanvasGroup;
class Image;
class InputField;
class RectTransform;
class Slider;
class Text;
}  // namespace Platform::UI

namespace Tallowick::Util::Cheat {

/// A tab of the console, one per group.
class CheatGroupButton : public BehaviourBase {
public:
    static constexpr Color COLOR_SELECTED{0, 220 / 255.0f, 1, 1};
    static constexpr Color COLOR_DESELECTED{0, 117 / 255.0f, 137 / 255.0f, 1};

    void Describe(Fields& fields) override;

    void Init(const std::string& groupName, std::function<void()> onClick);
    void Select(bool selected);
    /// Forgets what a click did.
    void Release();

private:
    Ref<UI::Text> _textName;
    Ref<UI::Image> _imgBg, _imgInner;
    Ref<UI::Button> _groupBtn;
};

/// What every row has: its name, and a description that its two info buttons show and hide.
class CheatItemBase : public BehaviourBase {
public:
    void Describe(Fields& fields) override;

protected:
    void InitCommon(const std::string& name, const std::string& description);

    Ref<UI::Text> _textName;
    Ref<SceneObject> _objDescription;
    Ref<UI::Text> _textDescription;
    Ref<UI::Button> _btnDescription, _buttonInfo;

private:
    void ToggleDescription();
};

/// Does something at a tap.
class CheatItemButton : public CheatItemBase {
public:
    void Describe(Fields& fields) override;
    void Init(const std::string& name, const std::string& description, std::function<void()> callback);

private:
    Ref<UI::Button> _buttonExecute;
};

/// Ticks and unticks, and sends "True" or "False".
class CheatItemCheckBox : public CheatItemBase {
public:
    void Describe(Fields& fields) override;
    void Init(const std::string& name, const std::string& description, std::function<void(const std::string&)> callback,
              const std::string& status);

private:
    Ref<UI::Button> _buttonExecute;
    Ref<SceneObject> _iconCheck;  ///< Shown while ticked.
};

/// Sends what was typed; the last text sent stays as the placeholder.
class CheatItemInputField : public CheatItemBase {
public:
    void Describe(Fields& fields) override;
    void Init(const std::string& name, const std::string& description, std::function<void(const std::string&)> callback,
              const std::string& status);

private:
    Ref<UI::InputField> _inputField;
    Ref<UI::Text> _placeholder;
    Ref<UI::Button> _buttonExecute;
};

/// Sends the value the slider is set to.
class CheatItemSlider : public CheatItemBase {
public:
    void Describe(Fields& fields) override;
    void Init(const std::string& name, const std::string& description, std::function<void(const std::string&)> callback,
              const std::string& status);

private:
    Ref<UI::Button> _buttonExecute;
    Ref<UI::Slider> _slider;
};

/// Shows a live text, asked for again five times a second of game time.
class CheatItemLabel : public CheatItemBase {
public:
    static constexpr double UPDATE_INTERVAL = 0.2;

    void Describe(Fields& fields) override;
    void OnUpdate() override;
    void Init(const std::string& name, const std::string& description,
              std::function<std::string(const std::string&)> onClick, const std::string& status);

private:
    Ref<UI::Text> _label;
    double _nextLabelUpdateTime = 0;
    std::function<std::string(const std::string&)> _onClick;
};

/// The console's panel: a bar of tabs and the rows of the selected one. It starts hidden.
class CheatView : public BehaviourBase {
public:
    void Describe(Fields& fields) override;
    void OnDestroy() override;

    /// `onClickGroup` selects a tab by index and answers the index now selected.
    void Init(const std::vector<std::string>& groupNames, std::function<int(int)> onClickGroup, int selectedIndex);
    void CreateCheatItemView(const ICheatItem& item, const std::string& status, E_CheatType cheatType);
    void Show();
    void Hide();
    void RemoveCheatItemViews();
    /// Highlights the tab at `selectedIndex`; none for an index outside the tabs.
    void RefreshUI(int selectedIndex);

    Ref<UI::RectTransform> CheatItemViewParent() const { return _rtfItem; }
    std::span<const Ref<CheatGroupButton>> GroupButtons() const { return _groupButtons; }
    bool IsShown() const;

private:
    Ref<UI::CanvasGroup> _panelGroup;
    Ref<UI::RectTransform> _rtfGroup, _rtfItem;
    Ref<UI::Button> _btnClose;
    std::vector<Ref<CheatGroupButton>> _groupButtons;  ///< In tab order.
};

}  // namespace Tallowick::Util::Cheat
