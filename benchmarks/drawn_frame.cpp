// What it costs to draw a crowd far beyond any real café's, all of it in view.

#include "benchmarks/bench_engine.h"
#include "platform/animation/animator.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Benchmarks {
namespace {

constexpr int kDrawCallBudget = 150;
// A pile is 120 / 6 = 20 layers high. It must hold whole layers, or the places in AddBills would
// not start anew with each pile.
constexpr int kBillsPerPile = 120;
constexpr int kBillsPerLayer = 6;
constexpr int kCustomerKinds = 8;
constexpr int kMeasuredFrames = 60;

/// The middle of a cell of a grid that is filled row by row.
Vec3 Cell(int index, int columns, float spacing) {
    const int row = index / columns;
    // Centres the columns on x = 0 and lets the rows run on from z = 0. Index 5 with 4 columns and
    // spacing 4 is row 1, column 1: (1 - 1.5, 0, 1) * 4 = (-2, 0, 4).
    return Vec3(static_cast<float>(index % columns) - static_cast<float>(columns - 1) / 2, 0, row) * spacing;
}

void AddStage() {
    SceneObject& camera = *CurrentScene().Create("Camera");
    camera.AddComponent<Camera>()->FieldOfView = 22;
    camera.GetTransform().SetRotation(FromEuler({50, 0, 0}));
    // Backing 45 units along its own view direction keeps the origin in the middle of the picture.
    // The rotation has to be set first, since Forward follows from it.
    camera.GetTransform().SetPosition(camera.GetTransform().Forward() * -45.0f);
    CurrentScene().Create("Sun")->AddComponent<Light>()->GetTransform().SetRotation(FromEuler({52, 60, 0}));

    const auto floor = Template<>::Load("models/ground/planks_4");
    // Seven rows of four tiles, moved back so that they lie on both sides of the origin.
    for (int i = 0; i < 28; ++i) floor.Instantiate({}, Placement{Cell(i, 4, 4) - kForward * 10.0f});
}

void AddBills(int count) {
    const auto bill = Template<>::Load("models/props/bill");
    for (int i = 0; i < count; ++i) {
        // Bill 250 is number 10 of pile 2, so 10 / 6 puts it in layer 1, and 250 % 6 = 4 is its
        // place there.
        const int layer = i % kBillsPerPile / kBillsPerLayer;
        const Vec3 pile = Cell(i / kBillsPerPile, 5, 1.7f) + kForward * 3.0f;
        const Vec3 inPile = Cell(i % kBillsPerLayer, 2, 1) * Vec3(0.48f, 0, 0.28f) + Vec3(0, layer, 0) * 0.07f;
        bill.Instantiate({}, Placement{pile + inPile});
    }
}

void AddPeople(int count) {
    const auto walking = LoadAsset<AnimatorController>("animators/walker");
    for (int i = 0; i < count; ++i) {
        // The models are numbered from 1: person 7 is customer_8, and person 8 is customer_1
        // again.
        const auto person = Template<>::Load(fmt::format("models/people/customer_{}", 1 + i % kCustomerKinds));
        const Placement place{Cell(i, 6, 1.15f) - kForward * 9.0f, FromEuler({0, i * 50, 0})};
        person.Instantiate({}, place)->AddComponent<Animator>([&](Animator& animator) {
            animator.Controller = walking;
            animator.PoseOnlyWhenDrawn = true;
            animator.SetFloat("MoveSpeed", 1.5f);
        });
    }
}

/// Icons and labels by turns, which is the worst order for batching.
void AddInterface(int count) {
    SceneObject& canvas = *CurrentScene().Create("Canvas");
    canvas.AddComponent<UI::Canvas>();
    const std::array icons{LoadAsset<Sprite>("sprites/ui/gem"), LoadAsset<Sprite>("sprites/ui/money"),
                           LoadAsset<Sprite>("sprites/ui/star")};
    for (int i = 0; i < count; ++i) {
        SceneObject& element = *CurrentScene().Create("Element", canvas);
        const Ref<UI::RectTransform> rect = element.AddComponent<UI::RectTransform>();
        const Vec3 cell = Cell(i, 10, 46);
        rect->SetSize(Vec2(36));
        rect->SetAnchoredPosition({cell.x, cell.z - 440});
        if (i % 2 == 0) {
            // Only even numbers come here, and 0, 2, 4 modulo 3 give 0, 2, 1, so all three sprites
            // get used.
            element.AddComponent<UI::Image>()->SetSprite(icons[i % icons.size()]);
        } else {
            element.AddComponent<UI::Text>()->SetText(std::to_string(i));
        }
    }
}

void DrawnFrame(benchmark::State& state) {
    const BenchEngine engine;
    AddStage();
    AddBills(static_cast<int>(state.range(0)));
    AddPeople(static_cast<int>(state.range(1)));
    AddInterface(static_cast<int>(state.range(2)));

    // Reading the picture back makes the time include the rasteriser's.
    Renderer& renderer = Renderer::StartOffscreen();
    const auto runFrame = [&] {
        Engine::Current().Step(BenchEngine::kFrame);
        benchmark::DoNotOptimize(renderer.Screenshot());
    };
    // The first frame is drawn outside the timed loop, which keeps its one-time work out of the
    // result.
    runFrame();
    for ([[maybe_unused]] const auto iteration : state) runFrame();

    state.counters["draw_calls"] = renderer.Stats().DrawCalls;
    state.counters["triangles"] = renderer.Stats().Triangles;
    // Checked after the loop, once for each run; 150 calls still pass, 151 turn the run into an
    // error.
    if (renderer.Stats().DrawCalls > kDrawCallBudget) state.SkipWithError("over the budget of draw calls");
}

// The set of zeros measures the bare stage, against which the two crowds can be compared.
BENCHMARK(DrawnFrame)
    ->ArgNames({"bills", "people", "elements"})
    ->Args({0, 0, 0})
    ->Args({360, 25, 60})
    ->Args({2400, 60, 200})
    ->Iterations(kMeasuredFrames)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Benchmarks
