// The renderer's own overhead: the game's first level at 540 x 960, a whole frame of the game drawn by
// the desktop backend (logic, physics, user interface, rendering) beside the same scene's geometry drawn
// by a minimal GL loop with no engine, no game and no UI (RendererFloor), in alternating rounds of the
// same run so that a busy machine slows both alike. Reports game_frame_ms, renderer_floor_ms, their ratio
// renderer_overhead_ratio (goal at most 1.25), first_level_fps_540x960 and both frames' draw calls. Needs a
// display (bench.sh runs it under xvfb-run); without one it is skipped.
#include "Platform/Core/Engine.h"
#include "Platform/Desktop/DesktopBackend.h"
#include "Platform/Input/ScriptedPointer.h"
#include "Platform/Store/StoreSystem.h"
#include "RendererFloor.h"
#include "Scripts/Core/GameManager.h"
#include "Scripts/Core/GameScene.h"
#include "Scripts/Core/GameSystems.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <epoxy/gl.h>
#include <memory>

namespace {

using namespace Platform;

constexpr int Width = 540, Height = 960;

double Milliseconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

void RendererOverheadOnTheFirstLevel(benchmark::State& state) {
    DesktopOptions options;
    options.width = Width;
    options.height = Height;
    options.hidden = true;
    options.vsync = false;
    options.audio = false;
    std::string error;
    auto backend = DesktopBackend::Create(options, error);
    if (!backend) {
        state.SkipWithError(("skipped: " + error).c_str());
        return;
    }

    // The game as it starts on a fresh save: the first level, the farmer at the spawn point, the HUD.
    Harvest::GameManager::ResetForNewRun();
    Engine engine;
    backend->Install(engine, std::make_unique<ScriptedPointer>());
    engine.AddSystem<StoreSystem>();
    Harvest::InstallGameSystems(engine);
    Harvest::GameContent content;
    content.levels = Harvest::LoadLevelFile(HARVEST_CONTENT_DIR "/levels/meadow.json");
    content.tuning = Harvest::LoadTuningFile(HARVEST_CONTENT_DIR "/tuning.json");
    Harvest::GameScene::Register(engine, std::move(content));
    engine.LoadScene(Harvest::GameManager::SceneName);
    auto gameFrame = [&] {
        backend->PumpEvents(engine);
        engine.Frame(1.f / 60.f);
        glFinish();
    };
    gameFrame(); // the scene starts and shows its main menu
    Harvest::GameManager::OnStartGame();
    for (int i = 0; i < 120; ++i)
        gameFrame(); // warm-up: the panels have faded in, buffers are at their size

    RendererFloor floor;
    if (!floor.Create(engine, backend->DrawableWidth(), backend->DrawableHeight(), options.samples, error)) {
        state.SkipWithError(("the renderer floor cannot be built: " + error).c_str());
        return;
    }
    for (int i = 0; i < 10; ++i)
        floor.DrawFrame();
    glFinish();

    double gameMilliseconds = 0, floorMilliseconds = 0;
    std::int64_t rounds = 0;
    int floorDrawCalls = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        gameFrame();
        gameMilliseconds += Milliseconds(start);
        start = std::chrono::steady_clock::now();
        floorDrawCalls = floor.DrawFrame();
        glFinish();
        floorMilliseconds += Milliseconds(start);
        ++rounds;
    }
    double game = gameMilliseconds / static_cast<double>(rounds);
    double bare = floorMilliseconds / static_cast<double>(rounds);
    state.counters["game_frame_ms"] = game;
    state.counters["renderer_floor_ms"] = bare;
    state.counters["renderer_overhead_ratio"] = game / bare;
    state.counters["first_level_fps_540x960"] = 1000.0 / game;
    // The game's draws are the floor's plus the user interface's.
    state.counters["game_draw_calls"] = backend->DrawCalls();
    state.counters["renderer_floor_draw_calls"] = floorDrawCalls;
    Harvest::GameManager::ResetForNewRun();
}
BENCHMARK(RendererOverheadOnTheFirstLevel)->Unit(benchmark::kMillisecond)->Iterations(300);

} // namespace
