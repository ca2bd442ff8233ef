#pragma once

#include <functional>

#include "game/screens/popups/ui_popup_base.h"

namespace Platform {
class VideoPlayer;
}

namespace Tarnmoor {

/// Tells a story in short video cuts, each with its caption; the next button steps through them and then closes.
class UIPopupNarrative : public UIPopupBase {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    /// Goes on from the cut it showed last. `callback` hears when the last cut is shown.
    void Open(int story, std::function<void()> callback);
    using UIPopupBase::Open;
    void Refresh();
    void OnClickNext();

private:
    /// The words of the cut in view, in the language chosen now.
    void ShowStoryText() const;
    Ref<VideoPlayer> videoPlayer;
    Ref<UI::Text> storyText;
    Ref<UI::Button> nextButton;
    Ref<UI::Button> skipButton;
    int storyIndex = 1;
    int cutIndex = 1;  ///< From 1.
    std::function<void()> completeCallback;
};

}  // namespace Tarnmoor
