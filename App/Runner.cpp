#include "App/Runner.h"

#include "App/ContentLocation.h"
#include "App/FrameStats.h"
#include "App/Icon/GameIcon.h"
#include "App/OutputPaths.h"
#include "App/ReportRun.h"
#include "App/RunFiles.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/FileKind.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Random.h"
#include "Platform/Desktop/DesktopBackend.h"
#include "Platform/Haptics/Haptics.h"
#include "Platform/Input/Input.h"
#include "Platform/Input/ScriptedPointer.h"
#include "Platform/Render/Screen.h"
#include "Platform/Store/StoreLock.h"
#include "Platform/Store/StoreSystem.h"
#include "Scripts/Core/Content/ContentError.h"
#include "Scripts/Core/Content/LevelContent.h"
#include "Scripts/Core/Content/SlimePosts.h"
#include "Scripts/Core/Content/StoreKeys.h"
#include "Scripts/Core/GameManager.h"
#include "Scripts/Core/GameSystems.h"
#include "Scripts/Core/SaveLoadManager.h"
#include "Scripts/Game/Autoplay/AutoplayBot.h"
#include "Scripts/Scene/GameScene.h"
#include "Scripts/Scene/StateDump.h"

#include <atomic>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <vector>

namespace HarvestApp {

namespace {

// The handler does nothing but set this flag, since little else is allowed inside a signal
// handler. The loop reads it between frames, so an interrupted run still finishes its frame and
// writes its outputs.
std::atomic<bool> g_stopRequested{false};
extern "C" void OnStopSignal(int) {
    g_stopRequested = true;
}

// A plain name is looked up in Content/levels; anything that looks like a path is used as given. Names
// are restricted so that a name can never reach outside the levels folder.
std::string ResolveLevelPath(const std::filesystem::path& contentDirectory, const std::string& level) {
    static const std::regex plainName("[A-Za-z0-9_-]+");
    if (std::regex_match(level, plainName)) return (contentDirectory / "levels" / (level + ".json")).string();
    return level;
}

// One line naming every folder tried, and how to point the game at its content.
void ReportMissingContent(const std::vector<std::filesystem::path>& looked) {
    std::string folders;
    for (const std::filesystem::path& folder : looked)
        folders += (folders.empty() ? "" : ", ") + folder.string();
    std::fprintf(stderr,
                 "harvest: bad content: cannot find the game's Content folder (looked in %s); set "
                 "HARVEST_CONTENT_DIR to it\n",
                 folders.empty() ? "no folder" : folders.c_str());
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
    // `paused` belongs to the caller and carries over from frame to frame, so the engine is told
    // only of changes: recorded frames with false, true, true, false give two calls, one to pause
    // and one to resume.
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

RunSession::RunSession(Options options, RunTarget target) : _options(std::move(options)), _target(target) {}

RunSession::~RunSession() = default;

std::optional<int> RunSession::Start() {
    Options& options = _options; // a replay brings its own seed
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    // A reader that goes away is a failed write, reported once at exit, not the end of the process.
    std::signal(SIGPIPE, SIG_IGN);
    Platform::Log::SetEchoLevel(Platform::LogType::Warning);
    if (ReportRun::Wanted(options) && !ReportRun::CheckOutputs(options)) return 2;

    std::vector<std::filesystem::path> looked;
    const std::filesystem::path contentDirectory = FindContent(ThisBuildsContentSearch(), looked);
    if (contentDirectory.empty()) {
        ReportMissingContent(looked);
        return 2;
    }
    Harvest::GameContent content;
    const std::string levelPath =
        options.level.empty() ? std::string() : ResolveLevelPath(contentDirectory, options.level);
    try {
        content.levels = levelPath.empty()
                             ? Harvest::LoadPlayOrder((contentDirectory / "playorder.json").string(),
                                                      (contentDirectory / "levels").string())
                             : Harvest::LoadLevelFile(levelPath);
        const std::string tuningPath = (contentDirectory / "tuning.json").string();
        content.tuning = Harvest::LoadTuningFile(tuningPath);
        Harvest::CheckSpecialUpgradeKeys(content.tuning, tuningPath, content.levels);
        Harvest::CheckSlimePosts(content.levels, content.tuning.enemies);
    } catch (const Harvest::ContentError& e) {
        std::fprintf(stderr, "harvest: bad content: %s\n", e.what());
        return 2;
    }

    _savePath = options.savePath.empty() ? Platform::KeyValueStore::DefaultPath()
                                         : std::filesystem::path(options.savePath);
    const std::filesystem::path& savePath = _savePath;
    if (!CheckFilesApart(options, savePath, ContentFiles(contentDirectory, levelPath))) return 2;
    if (std::string kind = Platform::IrregularFileKind(savePath); !kind.empty()) {
        std::fprintf(stderr,
                     "harvest: the progress store %s is %s, not a regular file; choose another with --save\n",
                     savePath.c_str(), kind.c_str());
        return 2;
    }
    // Held before the engine is made and released only after the store's last write.
    _storeLock = std::make_unique<Platform::StoreLock>(savePath);
    if (_storeLock->HeldElsewhere()) {
        std::fprintf(stderr, "harvest: the progress store %s is in use by another copy of the game\n",
                     savePath.c_str());
        return 1;
    }

    _engine = std::make_unique<Platform::Engine>();
    Platform::Engine& engine = *_engine;
    if (options.headless) {
        Platform::Screen::SetSize(options.windowWidth, options.windowHeight);
        InstallHeadless(engine);
    } else {
        Platform::DesktopOptions window;
        window.width = options.windowWidth;
        window.height = options.windowHeight;
        window.fullscreen = options.fullscreen;
        window.fullscreenChosenAtLaunch = options.windowModeGiven;
        window.appId = HARVEST_APP_ID;
        window.iconSize = GameIcon::WindowSize;
        window.iconPixels = GameIcon::Paint(GameIcon::WindowSize);
        window.quality = content.tuning.render;
        window.qualityLevel = options.quality;
        window.keepLastFrame = !options.screenshotPath.empty();
        std::string error;
        _desktop = Platform::DesktopBackend::Create(window, error);
        if (!_desktop) {
            std::fprintf(stderr, "harvest: %s\n", error.c_str());
            return 1;
        }
        // The bot plays through a scripted pointer, in a window as well as headless.
        std::unique_ptr<Platform::IPointerSource> pointer;
        if (options.autoplay) pointer = std::make_unique<Platform::ScriptedPointer>();
        _desktop->Install(engine, std::move(pointer));
    }
    auto& input = *engine.GetSystem<Platform::InputSystem>();
    if (!options.replayPath.empty()) {
        if (!input.LoadReplay(options.replayPath)) return 2;
        if (std::optional<std::uint32_t> recorded = input.ReplaySeed()) {
            if (options.seedGiven && options.seed != *recorded) {
                std::fprintf(stderr,
                             "harvest: --seed %u differs from the seed %u that %s was recorded with\n",
                             options.seed, *recorded, options.replayPath.c_str());
                return 2;
            }
            options.seed = *recorded;
        }
        // The scene is built for the screen the recorded run started with.
        if (const Platform::FrameConditions* first = input.ReplayConditions(); first && !_desktop)
            Platform::Screen::SetSize(first->screenWidth, first->screenHeight);
    }
    Platform::Random::Seed(options.seed);
    if (!options.recordPath.empty()) input.StartRecording(options.seed);
    engine.AddSystem<Platform::StoreSystem>(savePath, _target == RunTarget::Browser
                                                          ? Platform::KeyValueStore::Journal::Rollback
                                                          : Platform::KeyValueStore::Journal::WriteAhead);
    Harvest::InstallGameSystems(engine);

    _scripted = dynamic_cast<Platform::ScriptedPointer*>(&input.Source());
    if (options.autoplay && _scripted) _bot.emplace(options.seed, content.levels, options.playOn);
    if (ReportRun::Wanted(options))
        _report.emplace(options,
                        Harvest::PlayedLevel(content.levels, Harvest::SaveLoadManager::GetLevel()).name);
    Harvest::GameScene::Register(engine, std::move(content));
    engine.LoadScene(Harvest::GameManager::SceneName);
    _last = std::chrono::steady_clock::now();
    return std::nullopt;
}

bool RunSession::Step() {
    const Options& options = _options;
    Platform::Engine& engine = *_engine;
    auto& input = *engine.GetSystem<Platform::InputSystem>();
    if (g_stopRequested || engine.QuitRequested() || (options.frames && _frame >= *options.frames))
        return false;
    // Without --frames a replay ends with its recording.
    if (input.ReplayEnded() && !options.frames) return false;
    if (_desktop && !_desktop->PumpEvents(engine)) return false;
    constexpr float HeadlessFrameTime = 1.f / 60.f;
    auto now = std::chrono::steady_clock::now();
    float wall = std::chrono::duration<float>(now - _last).count();
    _last = now;
    float deltaTime = _desktop ? wall : HeadlessFrameTime;
    if (const Platform::FrameConditions* recorded = input.ReplayConditions()) {
        deltaTime = recorded->deltaTime;
        if (!_desktop) FollowRecordedFrame(engine, *recorded, _replayPaused);
    }
    input.SetFrameConditions({deltaTime, Platform::Screen::Width(), Platform::Screen::Height(),
                              _desktop ? _desktop->ApplicationPaused() : _replayPaused});
    _stats.BeginFrame();
    if (_bot) _bot->Step(*_scripted);
    // Headless, the bot's run ends on its win unless it plays on: the success panel is up, and the
    // dump shows the time.
    if (_bot && options.headless && !options.playOn && _bot->HasFinishedLevel()) return false;
    engine.Frame(deltaTime);
    _stats.EndFrame(engine.LastFixedStepSeconds());
    if (_report) _report->Step(engine);
    ++_frame;
    return true;
}

int RunSession::Finish() {
    const Options& options = _options;
    Platform::Engine& engine = *_engine;
    auto& input = *engine.GetSystem<Platform::InputSystem>();
    // The progress is saved before any output is written: an output that fails or hangs (a full pipe on
    // standard output) must not cost it. From here a stop signal ends the process at once.
    engine.Save();
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    int exitCode = 0;
    // The options refuse a screenshot without the window; the backend logs the one line of a failure.
    if (_desktop && !options.screenshotPath.empty() && !_desktop->SaveScreenshot(options.screenshotPath))
        exitCode = 1;
    if (!options.dumpStatePath.empty() && !WriteDump(engine, options.dumpStatePath)) exitCode = 1;
    if (_report && !_report->Write(engine)) exitCode = 1;
    engine.Quit();
    if (!options.recordPath.empty() && !input.SaveRecording(options.recordPath)) exitCode = 1;
    if (const Platform::KeyValueStore& store = engine.GetSystem<Platform::StoreSystem>()->Store();
        store.HasPendingChanges()) {
        std::fprintf(stderr, "harvest: the progress of this session could not be saved to %s (%s)\n",
                     _savePath.c_str(), store.FailureReason().c_str());
        exitCode = 1;
    }
    if (options.stats) std::printf("%s\n", _stats.Line(_desktop ? _desktop->DrawCalls() : 0).c_str());
    return exitCode;
}

void RunSession::SetBackground(bool background) {
    if (_desktop && _engine) _desktop->SetBackground(*_engine, background);
}

std::uint64_t RunSession::SavesWritten() const {
    auto* store = _engine ? _engine->GetSystem<Platform::StoreSystem>() : nullptr;
    return store ? store->Store().FlushTransactionCount() : 0;
}

std::string RunSession::StateJson() const {
    return _engine ? Harvest::DumpState(*_engine).dump() : std::string("null");
}

int Run(const Options& options) {
    RunSession session(options);
    if (auto exitCode = session.Start()) return *exitCode;
    while (session.Step()) {
    }
    return session.Finish();
}

} // namespace HarvestApp
