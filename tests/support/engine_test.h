#pragma once

#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/scene/prelude.h"
#include "tests/support/error_log.h"
#include "tests/support/temp_folder.h"

namespace Testing {

using namespace Platform;

/// Matches a vector within `tolerance` of `expected`.
MATCHER_P2(IsNear, expected, tolerance, "") {
    return glm::distance(arg, expected) <= tolerance;
}
inline auto IsNear(const Vec3& expected) {
    return IsNear(expected, 1e-3f);
}

/// A real engine on a fresh data folder, with the shipped content under a folder of the test's own, stepped by hand.
class EngineTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    EngineTest();

    /// Ends the engine without a pause or a quit, and starts another on the same data folder with `Options`.
    void Relaunch();

    /// Adds a file to the content, or replaces a shipped one.
    void WriteContent(std::string_view fileName, std::string_view contents) { Content.Write(fileName, contents); }
    /// Opens a scene made of `objects`, a JSON list. Throws when it cannot be built.
    void OpenScene(std::string_view objects, const std::string& name = "Test");

    void Step(int frames = 1);
    void RunFor(double seconds) { Step(static_cast<int>(std::lround(seconds / kFrame))); }
    /// Steps until `condition` holds. False when it still does not after `limit` seconds.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double limit = 10);
    /// Touches the screen at `position` and lets go, a frame for each.
    void Tap(Vec2 position);

    /// The object at a path from the top of the scene, or its component `T`. Both throw when there is none.
    static SceneObject& Object(std::string_view path);
    template <class T>
    static T& Get(std::string_view path) {
        return *Object(path).GetComponent<T>();
    }
    /// A new object with one component.
    template <class T>
    static Ref<T> Spawn(Ref<SceneObject> parent = {}) {
        return CurrentScene().Create(std::string(TypeName<T>()), parent)->template AddComponent<T>();
    }

    ErrorLog Errors;
    TempFolder Data;
    TempFolder Content;
    EngineOptions Options;
    std::optional<Engine> App;
};

}  // namespace Testing

namespace glm {

template <length_t N, class T>
void PrintTo(const vec<N, T>& vector, std::ostream* out) {
    for (int i = 0; i < N; ++i) *out << (i == 0 ? "(" : ", ") << vector[i];
    *out << ")";
}

}  // namespace glm
