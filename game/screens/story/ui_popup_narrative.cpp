#include "game/screens/story/ui_popup_narrative.h"

#include "game/core/managers/language_manager.h"
#include "game/core/managers/option_manager.h"
#include "game/core/managers/sound_manager.h"
#include "platform/ui/image.h"
#include "platform/video/video_player.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<UIPopupNarrative> kUIPopupNarrative;

/// "story_01_02": the clip under "Videos/" and its caption in the narrative sheet.
std::string CutKey(int story, int cut) {
    return fmt::format("story_{:02}_{:02}", story, cut);
}

Asset<VideoClip> FindCut(int story, int cut) {
    return TryLoadAsset<VideoClip>("Videos/" + CutKey(story, cut));
}

}  // namespace

void UIPopupNarrative::Describe(Fields& fields) {
    fields("videoPlayer", videoPlayer)("storyText", storyText)("nextButton", nextButton)("skipButton", skipButton);
    fields("storyIndex", storyIndex)("cutIndex", cutIndex);
    fields.Method("OnClickNext", this, &UIPopupNarrative::OnClickNext);
    UIPopupBase::Describe(fields);
}

void UIPopupNarrative::OnCreate() {
    UIPopupBase::OnCreate();
    nextButton->Clicked.Subscribe(this, &UIPopupNarrative::OnClickNext);
    skipButton->Clicked.Subscribe(this, &UIPopupNarrative::Close);
    // The player keeps one texture for all its clips.
    if (const auto screen = videoPlayer->GetComponent<UI::RawImage>()) screen->SetTexture(videoPlayer->Output());
    OptionManager::Instance()->OnChangeLocale.Subscribe(this, &UIPopupNarrative::ShowStoryText);
}

void UIPopupNarrative::Open(int story, std::function<void()> callback) {
    storyIndex = story;
    completeCallback = std::move(callback);
    Open();
    Refresh();
}

void UIPopupNarrative::Refresh() {
    const std::string key = CutKey(storyIndex, cutIndex);
    // A cut that is missing leaves the one before it in view.
    if (const Asset<VideoClip> clip = FindCut(storyIndex, cutIndex)) {
        videoPlayer->SetClip(clip);
        ShowStoryText();
    }
    if (FindCut(storyIndex, cutIndex + 1)) return;

    if (completeCallback) completeCallback();
    // From the last cut on, the next button only closes.
    nextButton->OnClick.clear();
    nextButton->Clicked.Clear();
    nextButton->Clicked.Subscribe(this, &UIPopupNarrative::Close);
}

void UIPopupNarrative::ShowStoryText() const {
    // A cut that is missing keeps the words of the one before it, with its picture.
    int shown = cutIndex;
    while (shown > 0 && !FindCut(storyIndex, shown)) --shown;
    storyText->SetText(
        LanguageManager::Instance()->GetTextData(LanguageDataType::Narrative, CutKey(storyIndex, shown)));
}

void UIPopupNarrative::OnClickNext() {
    ++cutIndex;
    Refresh();
    SoundManager::Instance()->PlaySoundUI("button");
}

}  // namespace Tarnmoor
