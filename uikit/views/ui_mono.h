#pragma once

#include <functional>
#include <string>

#include "foundation/common.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace Tallowick::UI {

// The callbacks that the older views hand each other.
using Event_UIVisible = std::function<void()>;
using Event_UISetWithInt = std::function<void(int)>;
using Event_UISetWithInt2 = std::function<void(int, int)>;
using Event_UISetWithBool = std::function<void(bool)>;
using Event_ButtonClick = std::function<void()>;
using Event_ButtonClickWithBool = std::function<void(bool bFlag)>;
using Event_ButtonClickWithInt = std::function<void(int type)>;
using Event_ButtonClickWithInt2 = std::function<void(int type1, int type2)>;
using Event_ButtonClickWithIB = std::function<void(int type, bool bFlag)>;
using Event_ButtonClickWithString = std::function<void(const std::string& str)>;
using Event_ButtonClickWithString2 = std::function<void(const std::string& str, const std::string& str2)>;

/// Base of the older views: lists of their widgets by kind, and hooks that do nothing until a view overrides them.
class UIMono : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void OnButtonEvent(int /*buttonId*/) {}
    virtual void OnInputFieldEnd(Ref<Platform::UI::InputField> /*inputField*/) {}
    virtual void OnToggleEvent(Ref<Platform::UI::Toggle> /*toggle*/) {}

    // Handlers that do nothing, for callbacks that nobody has set.
    void NULL_Event_UIVisible() {}
    void NULL_Event_UISetWithInt(int) {}
    void NULL_Event_UISetWithInt2(int, int) {}
    void NULL_Event_ButtonClickWithIB(int /*type*/, bool /*bFlag*/) {}
    void NULL_Event_UISetWithBool(bool) {}
    void NULL_Event_ButtonClickWithString(const std::string& /*str*/) {}

protected:
    std::vector<Ref<Platform::UI::Text>> m_Txt;
    std::vector<Ref<Platform::UI::Text>> m_Label;  ///< Texts with markup.
    std::vector<Ref<Platform::UI::Image>> m_Img;
    std::vector<Ref<Platform::UI::Button>> m_Btn;
    std::vector<Ref<Platform::UI::RectTransform>> m_Rt;
    std::vector<Ref<Platform::UI::InputField>> m_If;
    std::vector<Ref<SceneObject>> m_Go;
    Ref<Platform::UI::RectTransform> m_Transform;  ///< Its own.
};

}  // namespace Tallowick::UI
