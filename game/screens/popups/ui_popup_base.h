#pragma once

#include "game/core/common.h"
#include "platform/animation/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Tarnmoor {

/// Base of every popup. One is open while its object is active, and any number may be open at once.
class UIPopupBase : public Component {
public:
    enum class PopupAnimationType { Scale, Slide };

    void Describe(Fields& fields) override;
    void OnCreate() override;
    /// Escape closes every open popup.
    void OnUpdate() override;

    /// Also calls off a close that is under way.
    virtual void Open();
    /// From this call on the popup takes no input, so that a double tap cannot pay or reward twice.
    virtual void Close();
    bool IsClosing() const { return isClosing; }
    /// What a tap closes it by. Either may be missing.
    std::array<Ref<UI::Button>, 2> CloseControls() const { return {closeButton, background}; }
    /// Whether any popup stands on the screen, closing ones included.
    static bool IsAnyOpen();

protected:
    void SetOpenSoundName(std::string name) { openSoundName = std::move(name); }

private:
    bool IsAnimated() const { return popupTransform && playOpenAnimation; }
    Tween SlideTo(float y) const;
    Routine DelayClosing();
    void SetClosing(bool closing);
    void FinishClosing();

    Ref<UI::RectTransform> popupTransform;  ///< The panel that moves. It may be missing, as may the next three.
    Ref<UI::Button> background;
    Ref<UI::Button> closeButton;
    Ref<UI::Text> closeText;  ///< Says that a tap on the background closes it.
    bool playOpenAnimation = true;
    PopupAnimationType popupAnimationType = PopupAnimationType::Scale;
    bool isClosableAfterDelay = false;  ///< The background does nothing at first, lest a stray tap close it unseen.
    bool playOpenSound = true;
    std::string openSoundName = "open";
    bool playCloseSound = true;

    Tween animation;
    RoutineHandle closeDelay;
    bool isClosing = false;
};

}  // namespace Tarnmoor
