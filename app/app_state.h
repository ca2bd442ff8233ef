#pragma once

#include "foundation/common.h"

namespace Tallowick::Core {

enum class ResolutionType { Native, _540, _720, _900, _1080 };

/// The application as the rest of the framework sees it: how far it has started, its language, and a home for
/// routines that have no component. The start-up sequence itself is `AppBootstrap`.
class App {
public:
    static constexpr SystemLanguage DEFAULT_LAN = SystemLanguage::English;

    /// The start-up sequence is through.
    static bool IsInitialized() { return State().singleton && State()._isInitialized; }
    static bool IsWaitingConsentProc() { return State().isWaitingConsentProc; }
    /// The event-analytics service is available; until then it drops events.
    static bool IsInitedEventAnalytics() { return State().isInitedEventAnalytics; }
    static Event<>& OnChangedRemoteConfig() { return State()._onChangedRemoteConfig; }
    /// The version.
    static const std::string& AppFootTail() { return CurrentDevice().AppVersion; }

    /// Of the framework's own texts; the game has a setting of its own.
    static SystemLanguage Language();
    static void SetLanguage(SystemLanguage language);
    static bool IsChangedLanguage() { return Prefs().GetInt("ta_cl") == 1; }
    static void SetIsChangedLanguage(bool isChanged) { Prefs().SetInt("ta_cl", isChanged ? 1 : 0); }

    /// Runs a routine that no change of scene ends.
    static RoutineHandle Coroutine(Routine routine);
    static void CancelCoroutine(RoutineHandle handle) { handle.Stop(); }
    /// Ends the routine that `handle` names, and starts `routine`, which may be empty, in its place.
    static void SwapCoroutine(RoutineHandle& handle, Routine routine);
    static void ReleaseCoroutine(RoutineHandle& handle) { std::exchange(handle, {}).Stop(); }
    /// Switches the bootstrap's object back on, and lets it live through changes of scene.
    static void RegistDontDestroy();

    static void SetResolution(ResolutionType type);
    /// Asks for a picture whose short side has so many pixels, unless the screen has fewer.
    static void SetResolution(int resShort);

    /// What the bootstrap writes.
    struct Status {
        Ref<Component> singleton;  ///< The bootstrap that came first.
        bool _isInitialized = false;
        bool isWaitingConsentProc = false;
        bool isInitedEventAnalytics = false;
        Event<> _onChangedRemoteConfig;
        SystemLanguage _language = SystemLanguage::Unknown;  ///< Until it is first read.
    };
    static Status& State() { return Engine::Local<Status>(); }
};

}  // namespace Tallowick::Core
