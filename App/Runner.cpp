#include "App/Runner.h"

#include "App/FrameStats.h"
#include "App/OutputPaths.h"
#include "App/ReportRun.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Random.h"
#include "Platform/Desktop/DesktopBackend.h"
#include "Platform/Haptics/Haptics.h"
#include "Platform/Input/Input.h"
#include "Platform/Input/ScriptedPointer.h"
#include "Platform/Render/Screen.h"
#include "Platform/Store/StoreSystem.h"
#include "Scripts/Core/Content/ContentError.h"
#include "Scripts/Core/Content/LevelContent.h"
#include "Scripts/Core/GameManager.h"
#include "Scripts/Core/GameScene.h"
#include "Scripts/Core/GameSystems.h"
#include "Scripts/Core/SaveLoadManager.h"
#include "Scripts/Core/StateDump.h"
#include "Scripts/Game/Autoplay/AutoplayBot.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <regex>

namespace HarvestApp {

namespace {

std::atomic<bool> g_stopRequested{false};
extern "C" void OnStopSignal(int) {
    g_stopRequested = true;
}

std::filesystem::path ContentDirectory() {
    if (const char* overridden = std::getenv("HARVEST_CONTENT_DIR"); overridden && *overridden)
        return overridden;
    return HARVEST_CONTENT_DIR;
}

// A plain name is looked up in Content/levels; anything that looks like a path is used as given. Names
// are restricted so that a name can never reach outside the levels folder.
std::string ResolveLevelPath(const std::string& level) {
    static const std::regex plainName("[A-Za-z0-9_-]+");
    if (std::regex_match(level, plainName))
        return (ContentDirectory() / "levels" / (level + ".json")).string();
    return level;
}

// Standard output is checked once, at exit, so that a failed write there is reported only once.
bool WriteDump(const Platform::Engine& engine, const std::string& path) {
    std::string text = Harvest::DumpState(engine).dump(2) + "\n";
    if (path == "-") {
        std::fwrite(text.data(), 1, text.size(), stdout);
        return true;
    }
    if (std::string problem = WriteTextFile(path, text); !problem.empty()) {
        std::fprintf(stderr, "harvest: cannot write the state dump to %s: %s\n", path.c_str(),
                     problem.c_str());
        return false;
    }
    return true;
}

// A headless replay runs each frame under the screen size and the application pause its recorded
// frame saw; the window owns both when a replay plays in it.
void FollowRecordedFrame(Platform::Engine& engine, const Platform::FrameConditions& recorded, bool& paused) {
    if (recorded.screenWidth != Platform::Screen::Width() ||
        recorded.screenHeight != Platform::Screen::Height())
        Platform::Screen::SetSize(recorded.screenWidth, recorded.screenHeight);
    if (recorded.applicationPaused != paused) {
        paused = recorded.applicationPaused;
        engine.ApplicationPause(paused);
    }
}

void InstallHeadless(Platform::Engine& engine) {
    engine.AddSystem<Platform::InputSystem>(std::make_unique<Platform::ScriptedPointer>());
    engine.AddSystem<Platform::AudioSystem>(std::make_unique<Platform::HeadlessAudioDevice>());
    engine.AddSystem<Platform::HapticsSystem>(std::make_unique<Platform::HeadlessHapticDevice>());
}

} // namespace

int Run(const Options& options) {
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    Platform::Log::SetEchoLevel(Platform::LogType::Warning);
    Platform::Random::Seed(options.seed);
    if (ReportRun::Wanted(options) && !ReportRun::CheckOutputs(options)) return 2;

    Harvest::GameContent content;
    try {
        const std::filesystem::path contentDirectory = ContentDirectory();
        content.levels = options.level.empty()
                             ? Harvest::LoadPlayOrder((contentDirectory / "playorder.json").string(),
                                                      (contentDirectory / "levels").string())
                             : Harvest::LoadLevelFile(ResolveLevelPath(options.level));
        content.tuning = Harvest::LoadTuningFile((contentDirectory / "tuning.json").string());
    } catch (const Harvest::ContentError& e) {
        std::fprintf(stderr, "harvest: bad content: %s\n", e.what());
        return 2;
    }

    Platform::Engine engine;
    std::unique_ptr<Platform::DesktopBackend> desktop;
    if (options.headless) {
        Platform::Screen::SetSize(options.windowWidth, options.windowHeight);
        InstallHeadless(engine);
    } else {
        Platform::DesktopOptions window;
        window.width = options.windowWidth;
        window.height = options.windowHeight;
        window.fullscreen = options.fullscreen;
        window.quality = content.tuning.render;
        window.qualityLevel = options.quality;
        std::string error;
        desktop = Platform::DesktopBackend::Create(window, error);
        if (!desktop) {
            std::fprintf(stderr, "harvest: %s\n", error.c_str());
            return 1;
        }
        // The bot plays through a scripted pointer, in a window as well as headless.
        std::unique_ptr<Platform::IPointerSource> pointer;
        if (options.autoplay) pointer = std::make_unique<Platform::ScriptedPointer>();
        desktop->Install(engine, std::move(pointer));
    }
    std::filesystem::path savePath = options.savePath.empty() ? Platform::KeyValueStore::DefaultPath()
                                                              : std::filesystem::path(options.savePath);
    engine.AddSystem<Platform::StoreSystem>(savePath);
    Harvest::InstallGameSystems(engine);

    auto& input = *engine.GetSystem<Platform::InputSystem>();
    if (!options.replayPath.empty()) {
        if (!input.LoadReplay(options.replayPath)) return 2;
        // The scene is built for the screen the recorded run started with.
        if (const Platform::FrameConditions* first = input.ReplayConditions(); first && !desktop)
            Platform::Screen::SetSize(first->screenWidth, first->screenHeight);
    }
    if (!options.recordPath.empty()) input.StartRecording();

    std::optional<Harvest::AutoplayBot> bot;
    auto* scripted = dynamic_cast<Platform::ScriptedPointer*>(&input.Source());
    if (options.autoplay && scripted) bot.emplace(options.seed, content.levels, options.playOn);
    std::optional<ReportRun> report;
    if (ReportRun::Wanted(options))
        report.emplace(options,
                       Harvest::PlayedLevel(content.levels, Harvest::SaveLoadManager::GetLevel()).name);
    Harvest::GameScene::Register(engine, std::move(content));
    engine.LoadScene(Harvest::GameManager::SceneName);

    constexpr float HeadlessFrameTime = 1.f / 60.f;
    FrameStats stats;
    long long frame = 0;
    auto last = std::chrono::steady_clock::now();
    bool replayPaused = false;
    while (!g_stopRequested && !engine.QuitRequested() && (!options.frames || frame < *options.frames)) {
        // Without --frames a replay ends with its recording.
        if (input.ReplayEnded() && !options.frames) break;
        if (desktop && !desktop->PumpEvents(engine)) break;
        auto now = std::chrono::steady_clock::now();
        float wall = std::chrono::duration<float>(now - last).count();
        last = now;
        float deltaTime = desktop ? wall : HeadlessFrameTime;
        if (const Platform::FrameConditions* recorded = input.ReplayConditions()) {
            deltaTime = recorded->deltaTime;
            if (!desktop) FollowRecordedFrame(engine, *recorded, replayPaused);
        }
        input.SetFrameConditions({deltaTime, Platform::Screen::Width(), Platform::Screen::Height(),
                                  desktop ? desktop->ApplicationPaused() : replayPaused});
        stats.BeginFrame();
        if (bot) bot->Step(*scripted);
        // Headless, the bot's run ends on its win unless it plays on: the success panel is up, and the
        // dump shows the time.
        if (bot && options.headless && !options.playOn && bot->HasFinishedLevel()) break;
        engine.Frame(deltaTime);
        stats.EndFrame(engine.LastFixedStepSeconds());
        if (report) report->Step(engine);
        ++frame;
    }

    int exitCode = 0;
    // The options refuse a screenshot without the window; the backend logs the one line of a failure.
    if (desktop && !options.screenshotPath.empty() && !desktop->SaveScreenshot(options.screenshotPath))
        exitCode = 1;
    if (!options.dumpStatePath.empty() && !WriteDump(engine, options.dumpStatePath)) exitCode = 1;
    if (report && !report->Write(engine)) exitCode = 1;
    engine.Quit();
    if (!options.recordPath.empty() && !input.SaveRecording(options.recordPath)) exitCode = 1;
    if (options.stats) std::printf("%s\n", stats.Line(desktop ? desktop->DrawCalls() : 0).c_str());
    return exitCode;
}

} // namespace HarvestApp
