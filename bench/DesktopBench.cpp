// Desktop renderer cost: a 540 x 960 frame of a small farm scene (ground, the game's crops, a slime, water, a
// particle burst, a few UI elements) beside a bare clear-and-swap frame measured in the same run, as a
// ratio; heap allocations per frame after warm-up (must be 0); draw calls at 100 and 1,000 crops
// (must be equal). Needs a display (bench.sh runs it under xvfb-run); without one it is skipped.
#include "Platform/Core/AllocationCounter.h"
#include "Platform/Core/Core.h"
#include "Platform/Desktop/DesktopBackend.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Light.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Render/ParticleSystem.h"
#include "Platform/UI/UI.h"
#include "Scripts/Core/Content/TuningContent.h"
#include "Scripts/Game/Plants/CropTemplates.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>

using namespace Platform;

namespace {

constexpr float FrameTime = 1.f / 60.f;

// The renderer is returned so that the caller can go on to change its material, as BuildFarm does
// for the dissolving sphere and the transparent disc.
MeshRenderer& AddMesh(Engine& engine, MeshShape shape, Vector3 position, Vector3 scale, Color color) {
    GameObject& object = engine.CreateObject("Mesh");
    object.transform().SetPosition(position);
    object.transform().SetLocalScale(scale);
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.shape = shape;
    renderer.GetMaterial().SetColor(color);
    return renderer;
}

void BuildFarm(Engine& engine, int crops) {
    GameObject& cameraObject = engine.CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.transform().SetPosition({0, 14, -12});
    cameraObject.transform().SetRotation(Math::LookRotation(Vector3{0, -14, 12}));
    cameraObject.AddComponent<Camera>();
    engine.CreateObject("Sun").AddComponent<Light>().transform().SetRotation(
        Math::LookRotation({0.4f, -1.f, 0.5f}));
    AddMesh(engine, MeshShape::Plane, {0, 0, 0}, {80, 1, 80}, Color::Hex(0x8ad35a));
    // The game's own crop patches, the four kinds in turn.
    static const Harvest::Tuning tuning = Harvest::LoadTuningFile(HARVEST_CONTENT_DIR "/tuning.json");
    Template patches[4];
    for (Harvest::Item kind : Harvest::ProduceItems)
        patches[Harvest::ProduceIndex(kind)] = Harvest::MakeCropTemplate(kind, tuning.Of(kind).crop);
    for (int i = 0; i < crops; ++i) {
        GameObject& crop = engine.Instantiate(patches[i % 4]);
        crop.transform().SetPosition(
            {static_cast<float>(i % 32) * 2.2f - 34.f, 0, static_cast<float>(i / 32) * 2.2f - 6.f});
    }
    AddMesh(engine, MeshShape::Sphere, {2, 0.5f, -3}, Vector3{1}, Color::Hex(0x5ad17c))
        .GetMaterial()
        .SetFloat("_Dissolve", 0.4f);
    auto& water = AddMesh(engine, MeshShape::Disc, {-2, 0.03f, -3}, {3, 1, 3}, Color{0.3f, 0.6f, 1, 0.5f});
    water.GetMaterial().SetBlend(BlendMode::Transparent);
    auto& burst = engine.CreateObject("Burst").AddComponent<ParticleSystem>();
    burst.settings.loop = true;
    burst.settings.ratePerSecond = 40;
    burst.Play();

    engine.AddSystem<UISystem>();
    GameObject& canvas = engine.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    for (int i = 0; i < 5; ++i) {
        GameObject& counter = engine.CreateObject("Counter", &canvas.transform());
        RectTransform::Of(counter).Place({{0, 1}, {0, 1}, {0, 1}, {20, -20.f - 60.f * i}, {160, 50}});
        counter.AddComponent<Image>().sprite = "Pill";
        GameObject& label = engine.CreateObject("Label", &counter.transform());
        RectTransform::Of(label).Place({{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        auto& text = label.AddComponent<Text>();
        text.text = "1234";
        text.fontSize = 32;
        text.SetColor(Color{0.1f, 0.1f, 0.1f});
    }
}

std::unique_ptr<DesktopBackend> OpenBackend(benchmark::State& state) {
    DesktopOptions options;
    options.hidden = true;
    options.vsync = false;
    options.audio = false;
    // One fixed level: "auto" stepping mid-run would change what is timed and remake buffers.
    options.qualityLevel = QualityLevel::High;
    std::string error;
    auto backend = DesktopBackend::Create(options, error);
    if (!backend) state.SkipWithError(("skipped: " + error).c_str());
    return backend;
}

void Frame(Engine& engine, DesktopBackend& backend) {
    backend.PumpEvents(engine);
    // The engine is handed the same 1/60 s whatever the real time taken, so a slow machine steps
    // the scene just as a fast one does.
    engine.Frame(FrameTime);
}

// Seconds per frame over `frames` frames.
double TimeFrames(Engine& engine, DesktopBackend& backend, int frames) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i)
        Frame(engine, backend);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / frames;
}

// The library may call this more than once while it looks for an iteration count that fills the
// minimum time, and each call opens a backend and builds the scenes anew. The two side scenes live
// in their own blocks, so each engine is gone before the next is installed.
void BM_DesktopFarmFrame(benchmark::State& state) {
    auto backend = OpenBackend(state);
    if (!backend) return;

    double bareSeconds = 0;
    {
        Engine bare; // nothing to draw: the frame is a clear, a copy to the window and a swap
        backend->Install(bare);
        // The time of these 30 frames is thrown away, so that first-use costs stay out of the bare
        // figure.
        TimeFrames(bare, *backend, 30);
        bareSeconds = TimeFrames(bare, *backend, 120);
    }
    int drawCalls1000 = 0;
    {
        Engine big;
        backend->Install(big);
        BuildFarm(big, 1000);
        TimeFrames(big, *backend, 3);
        drawCalls1000 = backend->DrawCalls();
    }

    // Declared after the backend and so destroyed before it.
    Engine engine;
    backend->Install(engine);
    BuildFarm(engine, 100);
    TimeFrames(engine, *backend, 60); // warm-up: buffers and pools reach their size
    const int drawCalls100 = backend->DrawCalls();

    std::uint64_t frames = 0;
    // Read after the warm-up, so that neither building the scene nor growing its buffers is
    // counted.
    std::uint64_t before = AllocationCounter::Count();
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        Frame(engine, *backend);
        ++frames;
    }
    double sceneSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                          static_cast<double>(frames ? frames : 1);
    std::uint64_t allocations = AllocationCounter::Count() - before;

    state.counters["scene_fps"] = 1.0 / sceneSeconds;
    state.counters["bare_fps"] = 1.0 / bareSeconds;
    // A scene frame of 2 ms beside a bare one of 0.5 ms gives 4.
    state.counters["scene_to_bare_frame_time_ratio"] = sceneSeconds / bareSeconds;
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(frames ? frames : 1);
    state.counters["draw_calls_100_crops"] = drawCalls100;
    state.counters["draw_calls_1000_crops"] = drawCalls1000;
}
BENCHMARK(BM_DesktopFarmFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
