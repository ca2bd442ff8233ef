// The cost of a busy HUD without drawing: markers that follow the world, gauges that fill, and a counter that runs.

#include "benchmarks/bench_engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace Benchmarks {
namespace {

constexpr int kMarkers = 40;
constexpr int kButtons = 20;
constexpr int kWarmUpFrames = 120;

/// Moves, fills its gauge and looks whether it is on the screen in every frame, and now and then hides a badge.
class Marker : public UI::Element {
public:
    Ref<UI::CanvasGroup> Group;
    Ref<UI::Slider> Gauge;
    Ref<SceneObject> Badge;

    void OnLateUpdate() override {
        GetTransform().SetPosition({Random::Range(-100.f, 640.f), Random::Range(0.f, 960.f), 10});
        Group->Alpha = CurrentDevice().ScreenRect().Overlaps(GetRect().WorldRect()) ? 1 : 0;
        Gauge->SetValue(Random::Value());
        if (Random::Range(0, 60) == 0) Badge->SetActive(!Badge->IsActive());
    }
};

class Counter : public UI::Text {
public:
    void OnUpdate() override { SetText(std::to_string(Time::Frame())); }
};

template <class T>
Ref<T> AddChild(SceneObject& parent) {
    return CurrentScene().Create("Part", parent)->AddComponent<T>();
}

void AddMarker(SceneObject& canvas) {
    const Ref<Marker> marker = AddChild<Marker>(canvas);
    SceneObject& object = marker->Object();
    marker->GetRect().SetSize(Vec2(120));
    marker->Group = object.AddComponent<UI::CanvasGroup>();
    marker->Badge = AddChild<UI::Image>(object)->Object();
    const Ref<UI::Image> ring = AddChild<UI::Image>(object);
    ring->SetFill(UI::FillMode::Clockwise);
    marker->Gauge = object.AddComponent<UI::Slider>([&](UI::Slider& gauge) { gauge.Fill = ring->GetRect(); });
}

void InterfaceFrame(benchmark::State& state) {
    BenchEngine engine;
    SceneObject& canvas = *CurrentScene().Create("HUD");
    canvas.AddComponent<UI::CanvasScaler>();
    canvas.AddComponent<UI::Canvas>();
    for (int i = 0; i < kMarkers; ++i) AddMarker(canvas);
    SceneObject& column = AddChild<UI::VerticalLayout>(canvas)->Object();
    for (int i = 0; i < kButtons; ++i) Template<>::Load("templates/ui/button").Instantiate(column);
    AddChild<Counter>(canvas);
    engine.MeasureFrames(state, kWarmUpFrames);
}

BENCHMARK(InterfaceFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Benchmarks
