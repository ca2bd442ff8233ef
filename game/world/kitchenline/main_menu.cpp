/*
 * Starts the title music, pulses the start button and, once it is pressed, blackens the screen
 * before loading the chosen scene. The scene is picked at start, and the load hangs on the end of
 * the fade, so the order is press, fade, load. The fader serves both directions with one tween on
 * its image's alpha.
 */
#include "game/world/kitchenline/main_menu.h"

#include "game/core/save/save_system.h"
#include "game/world/kitchenline/audio_manager.h"
#include "platform/animation/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace Hollowpine::Kitchenline {
namespace {

const RegisterComponent<ScreenFader> kScreenFader;
const RegisterComponent<MainMenuManager> kMainMenuManager;

}  // namespace

void ScreenFader::OnCreate() {
    image = GetComponent<UI::Image>();
}

void ScreenFader::FadeIn(std::function<void()> onComplete) {
    Fade(0, 1, true, std::move(onComplete));
}

void ScreenFader::FadeOut(std::function<void()> onComplete) {
    Fade(1, 0, false, std::move(onComplete));
}

void ScreenFader::Fade(float from, float to, bool blocks, std::function<void()> onComplete) {
    if (!image) return;
    // Sets the starting alpha at once, since the tween is given only its end value. Touch blocking
    // also switches here, not at the end, and stays so until the next fade.
    image->SetColor(kBlack.WithAlpha(from));
    image->BlocksTouches = blocks;
    const Tween fade = Tweens::Property(*image, &UI::Image::Alpha, &UI::Image::SetAlpha, to, fadeTime);
    if (onComplete) fade.OnComplete(this, std::move(onComplete));
}

void MainMenuManager::Describe(Fields& fields) {
    fields("startButton", startButton)("screenFader", screenFader)("backgroundMusic", backgroundMusic);
    fields.Method("StartGame", this, &MainMenuManager::StartGame);
}

void MainMenuManager::OnStart() {
    CurrentDevice().VerticalSync = false;
    CurrentDevice().TargetFrameRate = 60;
    const int saved = SaveSystem::LoadData<int>("LastSceneIndex").value_or(0);
    // Both a missing record and a saved 0 lead to scene 1; a saved 3 stays 3.
    targetScene = saved == 0 ? 1 : saved;
    if (startButton) {
        startButton->Clicked.Subscribe(this, &MainMenuManager::StartGame);
        // Kept in `pulse` because it loops without end and has to be killed when the game starts.
        pulse = Tweens::Scale(startButton->GetTransform(), Vec3(1.1f), 0.5f).SetLoops(kForever, LoopType::Yoyo);
    }
    if (const Ref<AudioManager> audio = AudioManager::Instance()) audio->PlayBGM(backgroundMusic, true, true);
}

void MainMenuManager::StartGame() {
    pulse.Kill();
    // A local copy lets the callback work without reaching back into this component.
    const int scene = targetScene;
    if (screenFader) screenFader->FadeIn([scene] { CurrentScene().Load(scene); });
    if (const Ref<AudioManager> audio = AudioManager::Instance()) audio->PlaySFX(AudioID::Magical, false);
}

}  // namespace Hollowpine::Kitchenline
