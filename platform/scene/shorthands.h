#pragma once

#include <iterator>

#include "platform/scene/engine.h"

/// The parts of the running engine that game code asks for all the time.
namespace Platform {

inline Preferences& Prefs() {
    return Engine::Current().Preferences();
}
inline Input& CurrentInput() {
    return Engine::Current().Input();
}
inline Device& CurrentDevice() {
    return Engine::Current().Device();
}
inline Scene& CurrentScene() {
    return Engine::Current().Scene();
}

/// All in seconds; see `Clock`.
struct Time {
    static float Delta() { return Engine::Current().Clock().Delta(); }
    static float UnscaledDelta() { return Engine::Current().Clock().UnscaledDelta(); }
    static double Now() { return Engine::Current().Clock().GameTime(); }
    static double Unscaled() { return Engine::Current().Clock().UnscaledTime(); }
    static double Real() { return Engine::Current().Clock().RealTime(); }
    static double FixedNow() { return Engine::Current().FixedTime(); }
    static double FixedUnscaled() { return Engine::Current().FixedUnscaledTime(); }
    static std::int64_t Frame() { return Engine::Current().Clock().Frame(); }
    static float Scale() { return Engine::Current().Clock().TimeScale(); }
    static void SetScale(float scale) { Engine::Current().Clock().SetTimeScale(scale); }
    static DateTime UtcNow() { return Engine::Current().Clock().UtcNow(); }
    static DateTime LocalNow() { return Engine::Current().Clock().LocalNow(); }
};

/// The game's random numbers; see `RandomGenerator`. What runs only while drawing must use a generator of its own,
/// or a drawn run would differ from an undrawn one.
struct Random {
    static float Value() { return Engine::Current().Random().Value(); }
    static float Range(float min, float max) { return Engine::Current().Random().Range(min, max); }
    static int Range(int min, int max) { return Engine::Current().Random().Range(min, max); }

    /// One of `items`. Throws when there are none.
    template <class List>
    static auto& Pick(List& items) {
        if (std::empty(items)) throw Error("Picked from an empty list");
        return items[Range(0, static_cast<int>(std::size(items)))];
    }
};

}  // namespace Platform
