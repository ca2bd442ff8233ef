#include "app/app_state.h"

namespace Tallowick::Core {
namespace {

constexpr std::string_view kLanguageKey = "ta_l";

/// Runs the framework's routines in an engine that was not started through the bootstrap, as in a test.
struct StandInHost {
    Ref<Component> component;
};

Component& RoutineHost() {
    if (App::State().singleton) return *App::State().singleton;
    Ref<Component>& standIn = Engine::Local<StandInHost>().component;
    if (!standIn) {
        standIn = CurrentScene().Create("Routine host")->AddComponent<Component>();
        standIn->Object().KeepAcrossScenes();
    }
    return *standIn;
}

}  // namespace

SystemLanguage App::Language() {
    SystemLanguage& language = State()._language;
    if (language == SystemLanguage::Unknown) {
        const auto stored = static_cast<SystemLanguage>(Prefs().GetInt(kLanguageKey, static_cast<int>(DEFAULT_LAN)));
        // A stored number that names no language falls back to the default.
        language = EnumName(stored).empty() ? DEFAULT_LAN : stored;
    }
    return language;
}

void App::SetLanguage(SystemLanguage language) {
    // Setting the current language again saves nothing and leaves the change flag as it is.
    if (std::exchange(State()._language, language) == language) return;
    Prefs().SetInt(kLanguageKey, static_cast<int>(language));
    SetIsChangedLanguage(true);
}

RoutineHandle App::Coroutine(Routine routine) {
    return RoutineHost().StartRoutine(std::move(routine));
}

void App::SwapCoroutine(RoutineHandle& handle, Routine routine) {
    // The old routine is stopped first, so that the two do not run side by side.
    ReleaseCoroutine(handle);
    handle = Coroutine(std::move(routine));
}

void App::RegistDontDestroy() {
    if (!State().singleton) return;
    State().singleton->SetActive(true);
    State().singleton->Object().KeepAcrossScenes();
}

void App::SetResolution(ResolutionType type) {
    switch (type) {
        case ResolutionType::Native: CurrentDevice().WantedResolution = CurrentDevice().ScreenSize; break;
        case ResolutionType::_720: SetResolution(720); break;
        case ResolutionType::_900: SetResolution(900); break;
        case ResolutionType::_1080: SetResolution(1080); break;
        default: SetResolution(540);
    }
}

void App::SetResolution(int resShort) {
    const Int2 screen = CurrentDevice().ScreenSize;
    const int shortSide = std::min(screen.x, screen.y);
    if (resShort <= 0 || shortSide < resShort) return SetResolution(ResolutionType::Native);
    // Multiplied before dividing, to keep the integers exact: 1920 x 1080 at 720 gives 1280 x 720,
    // whereas 1920 / 1080 taken first would be 1. The check above also rules out a shortSide of
    // zero.
    CurrentDevice().WantedResolution = screen * resShort / shortSide;
}

}  // namespace Tallowick::Core
