// UI frame cost in steady play: the layout pass and the draw list for a scene the size of the game's
// screens (six full-screen panels of rows with an image, a label and a button each), and the hit test.
#include "Platform/Core/AllocationCounter.h"
#include "Platform/Core/Core.h"
#include "Platform/Input/Input.h"
#include "Platform/Input/ScriptedPointer.h"
#include "Platform/Render/Screen.h"
#include "Platform/UI/UI.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

using namespace Platform;

namespace {

// Measures the two costs of the UI apart: a frame's update with its draw list over six stacked
// panels, and a single hit test over 60 buttons. Both build their object tree first and bring the
// layout up to date before timing. The screen size is set through a static call and outlasts the
// engine, so each benchmark sets it at the start and puts 540 x 960 back at the end.
void BM_UIFrame(benchmark::State& state) {
    Screen::SetSize(1080, 2340);
    Engine engine;
    auto source = std::make_unique<ScriptedPointer>();
    // Taken before the move: the input system then owns the pointer, and this reference stays good
    // for as long as that system keeps it.
    ScriptedPointer& pointer = *source;
    engine.AddSystem<InputSystem>(std::move(source));
    auto& ui = engine.AddSystem<UISystem>();

    GameObject& root = engine.CreateObject("Canvas");
    root.AddComponent<Canvas>();
    root.AddComponent<CanvasScaler>().matchWidthOrHeight = 0.5f;
    const int rows = static_cast<int>(state.range(0));
    for (int panelIndex = 0; panelIndex < 6; ++panelIndex) {
        GameObject& panel = engine.CreateObject("Panel", &root.transform());
        RectTransform::Of(panel).Place({{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        auto& group = panel.AddComponent<CanvasGroup>();
        // Only the first panel is visible and takes touches; the other five stay in the tree at
        // alpha 0, like closed screens.
        group.SetAlpha(panelIndex == 0 ? 1.f : 0.f);
        group.blocksRaycasts = panelIndex == 0;
        for (int row = 0; row < rows; ++row) {
            GameObject& item = engine.CreateObject("Row", &panel.transform());
            RectTransform::Of(item).Place({{0, 1}, {1, 1}, {0.5f, 1}, {0, -90.f * row}, {-40, 80}});
            item.AddComponent<Image>();
            GameObject& label = engine.CreateObject("Label", &item.transform());
            RectTransform::Of(label).Place({{0, 0}, {0.7f, 1}, {0, 0.5f}, {20, 0}, {0, 0}});
            label.AddComponent<Text>().text = "Row label";
            GameObject& buy = engine.CreateObject("Buy", &item.transform());
            RectTransform::Of(buy).Place({{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-10, 0}, {200, 60}});
            buy.AddComponent<Image>();
            buy.AddComponent<Button>();
        }
    }
    std::vector<UIDrawItem> items;
    // Each row has three graphics: its own image, the label and the button's image. Ten rows in
    // six panels reserve 196 entries and forty reserve 736, so growth of this list should not show
    // up as allocations.
    items.reserve(static_cast<std::size_t>(rows) * 3 * 6 + 16);
    // A tap on the first panel's buttons warms the hit test; the pointer then rests.
    pointer.Press({900, 2200});
    // Press and release each get a frame of their own, so that the input system can see both
    // changes; the third frame runs with the pointer at rest.
    engine.Frame(1 / 60.f);
    pointer.Release();
    engine.Frame(1 / 60.f);
    engine.Frame(1 / 60.f);
    ui.BuildDrawList(items);

    std::uint64_t frames = 0;
    std::uint64_t before = AllocationCounter::Count();
    for (auto _ : state) {
        // Steps the UI system directly instead of the whole engine, which keeps input and the
        // other frame work out of the time.
        ui.BeginFrame(1 / 60.f);
        ui.BuildDrawList(items);
        benchmark::DoNotOptimize(items.data());
        ++frames;
    }
    std::uint64_t allocations = AllocationCounter::Count() - before;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["draw_items"] = static_cast<double>(items.size());
    Screen::SetSize(540, 960);
}

void BM_UIRaycast(benchmark::State& state) {
    Screen::SetSize(1080, 2340);
    Engine engine;
    auto& ui = engine.AddSystem<UISystem>();
    GameObject& root = engine.CreateObject("Canvas");
    root.AddComponent<Canvas>();
    for (int row = 0; row < 60; ++row) {
        GameObject& item = engine.CreateObject("Row", &root.transform());
        RectTransform::Of(item).Place({{0, 1}, {1, 1}, {0.5f, 1}, {0, -30.f * row}, {-40, 25}});
        item.AddComponent<Image>();
        item.AddComponent<Button>();
    }
    // No engine frame runs in this benchmark, so the rectangles must be laid out by hand before
    // they can be hit.
    ui.UpdateLayout();
    float y = 0;
    for (auto _ : state) {
        // Sweeps down the middle of the screen in steps of 7: 0, 7, 14 and on to 2345, the first
        // value past 2340, then back to 0. Rows are 25 high and 30 apart, so the probes vary
        // between rows and gaps.
        y = y > 2340 ? 0 : y + 7;
        benchmark::DoNotOptimize(ui.RaycastAt({540, y}));
    }
    Screen::SetSize(540, 960);
}

} // namespace

// The argument is the number of rows per panel, so the two runs build 60 and 240 rows in all.
BENCHMARK(BM_UIFrame)->Arg(10)->Arg(40)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UIRaycast)->Unit(benchmark::kMicrosecond);
