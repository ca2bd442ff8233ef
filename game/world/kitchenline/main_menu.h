#pragma once

#include "game/core/common.h"
#include "platform/animation/tween.h"
#include "platform/audio/audio_clip.h"

namespace Platform::UI {
class Button;
class Image;
}  // namespace Platform::UI

namespace Hollowpine::Kitchenline {

using namespace Platform;

/// Blacks the screen out, or brings it back, over its image.
class ScreenFader : public Component {
public:
    void Describe(Fields& fields) override { fields("fadeTime", fadeTime); }
    void OnCreate() override;

    /// To black; the screen takes no touches meanwhile.
    void FadeIn(std::function<void()> onComplete = {});
    /// From black; touches go through.
    void FadeOut(std::function<void()> onComplete = {});

private:
    void Fade(float from, float to, bool blocks, std::function<void()> onComplete);

    float fadeTime = 1;  ///< Seconds.
    Ref<UI::Image> image;
};

/// The template's title screen: a pulsing start button that fades out to the scene played last.
class MainMenuManager : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

    void StartGame();

private:
    Ref<UI::Button> startButton;
    Ref<ScreenFader> screenFader;
    Asset<AudioClip> backgroundMusic;
    int targetScene = 1;  ///< Of the scene list.
    Tween pulse;
};

}  // namespace Hollowpine::Kitchenline
