/*
 * Builds the console's panel from templates: tabs once at set-up, and rows on request, one for
 * each item passed in. A tab click goes out through the callback given at set-up, and the index it
 * answers decides which tab is highlighted. A row click sends text to the item's own callback,
 * while label rows also poll theirs on a timer. Showing and hiding act on the canvas group, so the
 * panel object itself stays active. Hiding also destroys the rows, so they must be created again
 * before the next showing.
 */
#include "devtools/cheat/cheat_view.h"

#include "foundation/asset_helpers.h"
#include "foundation/collection_extensions.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace Tallowick::Util::Cheat {
namespace {

// Each concrete component is registered during static initialisation. The shared row base has no
// entry, since it serves only as a base class.
const RegisterComponent<CheatGroupButton> kCheatGroupButton;
const RegisterComponent<CheatItemButton> kCheatItemButton;
const RegisterComponent<CheatItemCheckBox> kCheatItemCheckBox;
const RegisterComponent<CheatItemInputField> kCheatItemInputField;
const RegisterComponent<CheatItemSlider> kCheatItemSlider;
const RegisterComponent<CheatItemLabel> kCheatItemLabel;
const RegisterComponent<CheatView> kCheatView;

using CollectionExtensions::TryParse;

/// Makes the row of one kind under `parent` from its template, and hands it the item's callback.
template <class Row>
void MakeRow(std::string_view templateName, const Ref<UI::RectTransform>& parent, auto&&... init) {
    // A template that yields no row is skipped, so one missing kind does not stop the others from
    // being made.
    if (const Ref<Row> row = ObjectUtil::LoadAndInstantiate<Row>(templateName, parent->Object()))
        row->Init(std::forward<decltype(init)>(init)...);
}

}  // namespace

void CheatGroupButton::Describe(Fields& fields) {
    fields("_textName", _textName)("_imgBg", _imgBg)("_imgInner", _imgInner)("_groupBtn", _groupBtn);
}

void CheatGroupButton::Init(const std::string& groupName, std::function<void()> onClick) {
    _textName->SetText(groupName);
    _groupBtn->Clicked.Subscribe(this, [onClick = std::move(onClick)] {
        if (onClick) onClick();
    });
}

void CheatGroupButton::Select(bool selected) {
    const Color color = selected ? COLOR_SELECTED : COLOR_DESELECTED;
    _imgBg->SetColor(color);
    _imgInner->SetColor(color);
}

void CheatGroupButton::Release() {
    _groupBtn->Clicked.Clear();
}

void CheatItemBase::Describe(Fields& fields) {
    fields("_textName", _textName)("_objDescription", _objDescription)("_textDescription", _textDescription)(
        "_btnDescription", _btnDescription)("_buttonInfo", _buttonInfo);
}

// Shared first step of each row's set-up. The description starts hidden, and both info buttons
// flip the same object, so either one can close what the other opened.
void CheatItemBase::InitCommon(const std::string& name, const std::string& description) {
    _textName->SetText(name);
    _textDescription->SetText(description);
    _objDescription->SetActive(false);
    _btnDescription->Clicked.Subscribe(this, &CheatItemBase::ToggleDescription);
    _buttonInfo->Clicked.Subscribe(this, &CheatItemBase::ToggleDescription);
}

void CheatItemBase::ToggleDescription() {
    _objDescription->SetActive(!_objDescription->IsActive());
}

// Describes the base first; without that call the name and description fields shared by all rows
// would be left out. The other rows follow the same pattern.
void CheatItemButton::Describe(Fields& fields) {
    CheatItemBase::Describe(fields);
    fields("_buttonExecute", _buttonExecute);
}

void CheatItemButton::Init(const std::string& name, const std::string& description, std::function<void()> callback) {
    InitCommon(name, description);
    _buttonExecute->Clicked.Subscribe(this, [callback = std::move(callback)] {
        if (callback) callback();
    });
}

void CheatItemCheckBox::Describe(Fields& fields) {
    CheatItemBase::Describe(fields);
    fields("_buttonExecute", _buttonExecute)("_iconCheck", _iconCheck);
}

void CheatItemCheckBox::Init(const std::string& name, const std::string& description,
                             std::function<void(const std::string&)> callback, const std::string& status) {
    InitCommon(name, description);
    // A status that does not parse as a flag starts the box unticked.
    _iconCheck->SetActive(TryParse<bool>(status).value_or(false));
    // Clearing first leaves a single handler if the row is set up again; two would flip the tick
    // twice per click and cancel out.
    _buttonExecute->Clicked.Clear();
    _buttonExecute->Clicked.Subscribe(this, [this, callback = std::move(callback)] {
        // The icon's active state is the only record of the tick. It flips before the callback
        // runs, so clicking a ticked box sends "False".
        _iconCheck->SetActive(!_iconCheck->IsActive());
        if (callback) callback(_iconCheck->IsActive() ? "True" : "False");
    });
}

void CheatItemInputField::Describe(Fields& fields) {
    CheatItemBase::Describe(fields);
    fields("_inputField", _inputField)("_placeholder", _placeholder)("_buttonExecute", _buttonExecute);
}

void CheatItemInputField::Init(const std::string& name, const std::string& description,
                               std::function<void(const std::string&)> callback, const std::string& status) {
    InitCommon(name, description);
    _placeholder->SetText(status);
    _buttonExecute->Clicked.Clear();
    _buttonExecute->Clicked.Subscribe(this, [this, callback = std::move(callback)] {
        // Copied before the field is emptied, because the same text goes to the callback and then
        // becomes the placeholder.
        const std::string sent = _inputField->GetText();
        if (callback) callback(sent);
        _placeholder->SetText(sent);
        _inputField->SetText("");
    });
}

void CheatItemSlider::Describe(Fields& fields) {
    CheatItemBase::Describe(fields);
    fields("_buttonExecute", _buttonExecute)("_slider", _slider);
}

void CheatItemSlider::Init(const std::string& name, const std::string& description,
                           std::function<void(const std::string&)> callback, const std::string& status) {
    InitCommon(name, description);
    // Text that is not a number puts the slider at 0.
    _slider->SetValue(TryParse<float>(status).value_or(0));
    _buttonExecute->Clicked.Subscribe(this, [this, callback = std::move(callback)] {
        // The value is read at the click, not at set-up. Dragging alone sends nothing here; the
        // execute button does.
        if (callback) callback(fmt::to_string(_slider->Value()));
    });
}

void CheatItemLabel::Describe(Fields& fields) {
    CheatItemBase::Describe(fields);
    fields("_label", _label);
}

void CheatItemLabel::Init(const std::string& name, const std::string& description,
                          std::function<std::string(const std::string&)> onClick, const std::string& status) {
    InitCommon(name, description);
    _onClick = std::move(onClick);
    // The first text is asked for with the stored status; later refreshes pass an empty string
    // instead.
    _label->SetText(_onClick ? _onClick(status) : std::string());
    _nextLabelUpdateTime = Time::Now() + UPDATE_INTERVAL;
}

void CheatItemLabel::OnUpdate() {
    if (Time::Now() < _nextLabelUpdateTime) return;
    // Counted from now rather than from the missed deadline, so a long frame causes one refresh,
    // not a burst. With a deadline of 10.2 and a frame at 11.0, the next refresh is due at 11.2.
    _nextLabelUpdateTime = Time::Now() + UPDATE_INTERVAL;
    _label->SetText(_onClick ? _onClick("") : std::string());
}

void CheatView::Describe(Fields& fields) {
    fields("_panelGroup", _panelGroup)("_rtfGroup", _rtfGroup)("_rtfItem", _rtfItem)("_btnClose", _btnClose);
}

void CheatView::Init(const std::vector<std::string>& groupNames, std::function<int(int)> onClickGroup,
                     int selectedIndex) {
    _btnClose->Clicked.Subscribe(this, &CheatView::Hide);
    _groupButtons.clear();
    for (int i = 0; i < static_cast<int>(groupNames.size()); ++i) {
        const Ref<CheatGroupButton> tab =
            ObjectUtil::LoadAndInstantiate<CheatGroupButton>("CheatGroupButton", _rtfGroup->Object());
        if (!tab) continue;
        // Captures the tab's index by value for the later click. The highlight follows the index
        // the callback returns, not the one clicked, so a selection adjusted by the console is
        // shown as it really is.
        tab->Init(groupNames[i], [this, i, onClickGroup] {
            if (onClickGroup) RefreshUI(onClickGroup(i));
        });
        _groupButtons.push_back(tab);
    }
    RefreshUI(selectedIndex);
    // Hides the panel without going through Hide, which would also remove rows. All three settings
    // are needed: alpha alone would leave an invisible panel still taking touches.
    _panelGroup->Alpha = 0;
    _panelGroup->Interactable = false;
    _panelGroup->BlocksTouches = false;
}

// The tab handlers capture this view, so they are dropped before it goes. Empty references are
// skipped.
void CheatView::OnDestroy() {
    if (_btnClose) _btnClose->Clicked.Clear();
    for (const Ref<CheatGroupButton>& tab : _groupButtons) {
        if (tab) tab->Release();
    }
}

// The kind of row follows the cheatType argument, not the item's own type. The callback is copied
// into the row, so a click does not reach back into the item object.
void CheatView::CreateCheatItemView(const ICheatItem& item, const std::string& status, E_CheatType cheatType) {
    // The row runs the item's callback, which stores what the row sent.
    const StatusCallback execute = item.OnExecute();
    // Adapts the callback to the form these rows take, which returns nothing. The label branch
    // passes the answer on instead, because that answer is its text.
    const auto send = [execute](const std::string& text) {
        if (execute) execute(text);
    };
    switch (cheatType) {
        case E_CheatType::Button:
            // A button has no value to restore, so it takes no status and sends empty text.
            MakeRow<CheatItemButton>("CheatItemButton", _rtfItem, item.Name(), item.Description(),
                                     [send] { send(""); });
            break;
        case E_CheatType::CheckBox:
            MakeRow<CheatItemCheckBox>("CheatItemCheckBox", _rtfItem, item.Name(), item.Description(), send, status);
            break;
        case E_CheatType::InputField:
            MakeRow<CheatItemInputField>("CheatItemInputField", _rtfItem, item.Name(), item.Description(), send,
                                         status);
            break;
        case E_CheatType::Slider:
            MakeRow<CheatItemSlider>("CheatItemSlider", _rtfItem, item.Name(), item.Description(), send, status);
            break;
        case E_CheatType::Label:
            MakeRow<CheatItemLabel>(
                "CheatItemLabel", _rtfItem, item.Name(), item.Description(),
                [execute](const std::string& text) { return execute ? execute(text) : ""; }, status);
            break;
    }
}

// Only makes the panel visible and touchable; it creates no rows.
void CheatView::Show() {
    _panelGroup->Alpha = 1;
    _panelGroup->Interactable = true;
    _panelGroup->BlocksTouches = true;
}

void CheatView::Hide() {
    _panelGroup->Alpha = 0;
    _panelGroup->Interactable = false;
    _panelGroup->BlocksTouches = false;
    RemoveCheatItemViews();
}

void CheatView::RemoveCheatItemViews() {
    // Works from a copy of the child list, so destroying rows cannot disturb the loop. Everything
    // under this parent goes, so nothing permanent may be placed there.
    const std::vector<Ref<SceneObject>> rows = _rtfItem->Object().Children();
    for (const Ref<SceneObject>& row : rows) row->Destroy();
}

void CheatView::RefreshUI(int selectedIndex) {
    // Visits every tab, so the old highlight is cleared in the same pass: with three tabs and
    // index 1, tabs 0 and 2 are deselected.
    for (int j = 0; j < static_cast<int>(_groupButtons.size()); ++j) _groupButtons[j]->Select(j == selectedIndex);
}

// Alpha doubles as the shown flag, so a fade that reaches 0 would count as hidden.
bool CheatView::IsShown() const {
    return _panelGroup->Alpha > 0;
}

}  // namespace Tallowick::Util::Cheat
