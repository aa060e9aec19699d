// The renderer against its floors: the game's whole frame drawn by the desktop backend (logic, physics,
// user interface, rendering) beside the same scene and interface drawn by a minimal GL loop with no engine
// and no game (RendererFloor), in alternating rounds of the same run so that a busy machine slows both alike.
// Two floors: the same scene drawn with the high quality's own choices (the game-choices floor) and the
// same triangles with no shadows and no multisampling (the fill floor). Two scenes: the first level as a
// fresh save starts it, and the late game, a store with five lands open that the bot plays up to
// headless before the window opens; each at 540 x 960 and 1080 x 1920. Per run: high_frame_ms beside
// choices_floor_ms (high_to_choices_floor_ratio, goal at most 1.25), low_frame_ms beside fill_floor_ms
// (low_to_fill_floor_ratio, goal at most 1.25), and auto_fps with the level auto settles on
// (auto_level: 0 low, 1 medium, 2 high). Needs a display (bench.sh runs it under xvfb-run, and the late
// game once more on two cores); without one it is skipped.
#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Engine.h"
#include "Platform/Desktop/DesktopBackend.h"
#include "Platform/Haptics/Haptics.h"
#include "Platform/Input/Input.h"
#include "Platform/Input/ScriptedPointer.h"
#include "Platform/Render/Screen.h"
#include "Platform/Store/StoreSystem.h"
#include "RendererFloor.h"
#include "Scripts/Core/GameManager.h"
#include "Scripts/Core/GameSystems.h"
#include "Scripts/Game/Autoplay/AutoplayBot.h"
#include "Scripts/Scene/GameScene.h"
#include "Scripts/Scene/StateDump.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <epoxy/gl.h>
#include <filesystem>
#include <memory>
#include <optional>
#include <unistd.h>

namespace {

using namespace Platform;
using Clock = std::chrono::steady_clock;

constexpr float FrameTime = 1.f / 60.f;
constexpr std::uint32_t BotSeed = 1;
constexpr int LateGameLands = 5;

Harvest::GameContent ShippedContent() {
    Harvest::GameContent content;
    content.levels = Harvest::LoadLevelFile(HARVEST_CONTENT_DIR "/levels/meadow.json");
    content.tuning = Harvest::LoadTuningFile(HARVEST_CONTENT_DIR "/tuning.json");
    return content;
}

int OpenLands(const Engine& engine) {
    int open = 0;
    const nlohmann::json state = Harvest::DumpState(engine);
    for (const auto& land : state["lands"])
        open += land["open"].get<bool>() ? 1 : 0;
    return open;
}

// Plays the first level headless with the bot until five lands are open; the store at `path` keeps it.
// False when the bot did not get there.
bool PlayUpToTheLateGame(const std::filesystem::path& path) {
    Harvest::GameManager::ResetForNewRun();
    Screen::SetSize(540, 960);
    Harvest::GameContent content = ShippedContent();
    Harvest::AutoplayBot bot(BotSeed, content.levels);
    bool reached = false;
    {
        Engine engine;
        engine.AddSystem<InputSystem>(std::make_unique<ScriptedPointer>());
        auto& pointer = static_cast<ScriptedPointer&>(engine.GetSystem<InputSystem>()->Source());
        engine.AddSystem<AudioSystem>(std::make_unique<HeadlessAudioDevice>());
        engine.AddSystem<HapticsSystem>(std::make_unique<HeadlessHapticDevice>());
        engine.AddSystem<StoreSystem>(path);
        Harvest::InstallGameSystems(engine);
        Harvest::GameScene::Register(engine, std::move(content));
        engine.LoadScene(Harvest::GameManager::SceneName);
        for (int frame = 1; frame <= 200000 && !reached && !bot.HasFinishedLevel(); ++frame) {
            bot.Step(pointer);
            engine.Frame(FrameTime);
            if (frame % 600 == 0) reached = OpenLands(engine) >= LateGameLands;
        }
        engine.Quit();
    }
    Harvest::GameManager::ResetForNewRun();
    return reached;
}

double Milliseconds(Clock::time_point since) {
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

// The game in a window, played by the bot from the store it is given (a fresh one when empty).
class WindowedGame {
public:
    bool Open(int width, int height, const std::filesystem::path& store, std::string& error) {
        Harvest::GameManager::ResetForNewRun();
        Harvest::GameContent content = ShippedContent();
        _bot.emplace(BotSeed, content.levels);
        _quality = content.tuning.render;
        DesktopOptions options;
        options.width = width;
        options.height = height;
        options.hidden = true;
        options.vsync = false;
        options.audio = false;
        options.quality = _quality;
        options.qualityLevel = QualityLevel::High;
        _backend = DesktopBackend::Create(options, error);
        if (!_backend) return false;
        _backend->Install(_engine, std::make_unique<ScriptedPointer>());
        _pointer = static_cast<ScriptedPointer*>(&_engine.GetSystem<InputSystem>()->Source());
        if (store.empty())
            _engine.AddSystem<StoreSystem>();
        else
            _engine.AddSystem<StoreSystem>(store);
        Harvest::InstallGameSystems(_engine);
        Harvest::GameScene::Register(_engine, std::move(content));
        _engine.LoadScene(Harvest::GameManager::SceneName);
        for (int i = 0; i < 180; ++i)
            Frame(); // the bot starts the game; panels fade in, buffers reach their size
        return true;
    }
    ~WindowedGame() {
        _engine.Quit();
        Harvest::GameManager::ResetForNewRun();
    }

    void Frame() {
        _backend->PumpEvents(_engine);
        _bot->Step(*_pointer);
        _engine.Frame(FrameTime);
        glFinish();
    }

    DesktopBackend& Backend() { return *_backend; }
    const Engine& GetEngine() const { return _engine; }
    const RenderQualitySettings& Quality() const { return _quality; }

private:
    std::unique_ptr<DesktopBackend> _backend;
    Engine _engine;
    ScriptedPointer* _pointer = nullptr;
    std::optional<Harvest::AutoplayBot> _bot;
    RenderQualitySettings _quality;
};

// Mean milliseconds of the game's frame and of the floor's, alternating, over at least `frames` rounds
// and two seconds.
std::pair<double, double> Alternate(WindowedGame& game, RendererFloor& floor, int frames) {
    for (int i = 0; i < 5; ++i) {
        game.Frame();
        floor.DrawFrame();
    }
    glFinish();
    double gameMs = 0, floorMs = 0;
    int rounds = 0;
    const auto start = Clock::now();
    while (rounds < frames || Milliseconds(start) < 2000.0) {
        auto t = Clock::now();
        game.Frame();
        gameMs += Milliseconds(t);
        t = Clock::now();
        floor.DrawFrame();
        glFinish();
        floorMs += Milliseconds(t);
        ++rounds;
    }
    return {gameMs / rounds, floorMs / rounds};
}

void RendererAgainstFloors(benchmark::State& state, bool lateGame, int width, int height) {
    std::filesystem::path store;
    if (lateGame) {
        store = std::filesystem::temp_directory_path() /
                ("harvest-bench-late-game-" + std::to_string(getpid()) + ".db");
        std::filesystem::remove(store);
        if (!PlayUpToTheLateGame(store)) {
            state.SkipWithError("the bot did not open five lands");
            return;
        }
    }
    std::string error;
    {
        WindowedGame game;
        if (!game.Open(width, height, store, error)) {
            state.SkipWithError(("skipped: " + error).c_str());
            return;
        }
        DesktopBackend& backend = game.Backend();
        const int w = backend.DrawableWidth(), h = backend.DrawableHeight();
        QualityPreset fill = game.Quality().Of(QualityLevel::High);
        fill.samples = 1;
        fill.renderScale = 1.f;
        RendererFloor choicesFloor, fillFloor;
        if (!choicesFloor.Create(game.GetEngine(), w, h, game.Quality().Of(QualityLevel::High), true,
                                 error) ||
            !fillFloor.Create(game.GetEngine(), w, h, fill, false, error)) {
            state.SkipWithError(("the renderer floor cannot be built: " + error).c_str());
            return;
        }

        for (auto _ : state) {
            backend.SetQuality(QualityLevel::High);
            const auto [high, choices] = Alternate(game, choicesFloor, 60);
            const int highDraws = backend.DrawCalls();
            backend.SetQuality(QualityLevel::Low);
            const auto [low, bare] = Alternate(game, fillFloor, 60);

            // Auto starts at high and finds its level; then its frames are timed.
            backend.SetQuality(std::nullopt);
            for (const auto settle = Clock::now(); Milliseconds(settle) < 9000.0;)
                game.Frame();
            double autoMs = 0;
            int frames = 0;
            for (const auto start = Clock::now(); frames < 60 || Milliseconds(start) < 2000.0; ++frames) {
                const auto t = Clock::now();
                game.Frame();
                autoMs += Milliseconds(t);
            }
            autoMs /= frames;

            state.counters["high_frame_ms"] = high;
            state.counters["choices_floor_ms"] = choices;
            state.counters["high_to_choices_floor_ratio"] = high / choices;
            state.counters["low_frame_ms"] = low;
            state.counters["fill_floor_ms"] = bare;
            state.counters["low_to_fill_floor_ratio"] = low / bare;
            state.counters["auto_frame_ms"] = autoMs;
            state.counters["auto_fps"] = 1000.0 / autoMs;
            state.counters["auto_level"] = static_cast<double>(backend.Quality());
            state.counters["high_draw_calls"] = highDraws;
            state.counters["lit_triangles"] = static_cast<double>(choicesFloor.LitTriangles());
            state.counters["shadow_triangles"] = static_cast<double>(choicesFloor.ShadowTriangles());
        }
    }
    if (!store.empty()) std::filesystem::remove(store);
}

BENCHMARK_CAPTURE(RendererAgainstFloors, FirstLevel_540x960, false, 540, 960)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RendererAgainstFloors, FirstLevel_1080x1920, false, 1080, 1920)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RendererAgainstFloors, LateGame_540x960, true, 540, 960)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RendererAgainstFloors, LateGame_1080x1920, true, 1080, 1920)->Unit(benchmark::kMillisecond);

} // namespace
