/*
 * Runs a real engine for a test on temporary data and content folders. The constructor fills in
 * the options and starts it, and the helpers then write scenes, send touches and step it, a
 * sixtieth of a second to a frame.
 */
#include "tests/support/engine_test.h"

namespace Testing {

EngineTest::EngineTest() {
    Options.DataFolder = Data.Path();
    Options.ContentFolders.push_back(Content.Path());
    Relaunch();
}

void EngineTest::Relaunch() {
    // The old engine ends before the new one opens the same data folder.
    App.reset();
    App.emplace(Options);
}

void EngineTest::OpenScene(std::string_view objects, const std::string& name) {
    WriteContent("scenes/" + name + ".json", fmt::format(R"({{"objects": {}}})", objects));
    if (!CurrentScene().Open(name)) throw Error("The scene {} cannot be built", name);
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) App->Step(kFrame);
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double limit) {
    // The condition is asked before the first step, so one that already holds costs no frame.
    for (double waited = 0; !condition(); waited += kFrame) {
        if (waited >= limit) return false;
        Step();
    }
    return true;
}

void EngineTest::Tap(Vec2 position) {
    CurrentInput().BeginTouch(position);
    CurrentInput().EndTouch(position);
    Step(2);
}

SceneObject& EngineTest::Object(std::string_view path) {
    const Ref<SceneObject> found = CurrentScene().Find(path);
    if (!found) throw Error("The scene has no object {}", path);
    return *found;
}

}  // namespace Testing
