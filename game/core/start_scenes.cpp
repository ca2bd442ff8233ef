#include "game/core/start_scenes.h"

#include "app/startup/loader.h"
#include "game/core/config.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<InitScene> kInitScene;
const RegisterComponent<OpeningScene> kOpeningScene;

constexpr const char* kFirstMap = "Map_01";
/// The skip button comes this long after the first act begins, and goes this long after the last does.
constexpr float kSkipDelay = 3;

bool IsMap(const std::string& name) {
    return name.starts_with("Map_") && std::ranges::count(Scene::List(), name) > 0;
}

}  // namespace

Routine InitScene::OpenLastMap() {
    co_await Until([] { return Tallowick::Core::Loader::IsDone(); });
    if (!Prefs().HasKey("Has_open_App")) Prefs().SetInt("Has_open_App", 1);
    const std::string last = Prefs().GetString(fmt::format("LastMapName_v{}", Config::CurrentCompatibilityVersion));
    const std::shared_ptr<SceneLoad> load = CurrentScene().Load(IsMap(last) ? last : kFirstMap);
    // A map that opens ends this routine with its scene, so a load that is done here is one that failed, which is
    // logged. The player would be left before a blank screen.
    co_await Until([&] { return load->IsDone; });
    Engine::Current().Fail("No map has opened");
}

void OpeningScene::Describe(Fields& fields) {
    fields("CameraTarget", CameraTarget)("Acts", Acts)("skipButton", skipButton);
    fields.Method("SkipOpening", this, &OpeningScene::SkipOpening);
}

void OpeningScene::OnStart() {
    Prefs().SetInt("showed_opening", 1);
    Prefs().Flush();
    skipButton->SetActive(false);
    CallLater(kSkipDelay, [this] { skipButton->SetActive(true); });
    StartRoutine(Play());
}

void OpeningScene::SkipOpening() {
    if (!std::exchange(isOpeningFinished, true)) CurrentScene().Load(kFirstMap);
}

Routine OpeningScene::Play() {
    for (const Act& act : Acts) {
        Show(act);
        float remaining = act.Scene->Duration;
        if (&act == &Acts.back()) {
            co_await Seconds(kSkipDelay);
            skipButton->SetActive(false);
            remaining -= kSkipDelay;
        }
        co_await Seconds(remaining);
    }
    SkipOpening();
}

void OpeningScene::Show(const Act& shown) {
    for (const Act& act : Acts) {
        act.Scene->SetActive(&act == &shown);
        act.Text->SetActive(&act == &shown);
    }
    CameraTarget->SetPosition(shown.Scene->Position() + shown.CameraOffset);
}

}  // namespace Tarnmoor
