// Runner: builds the engine for the chosen backend, loads the content and the scene, runs the frames
// and quits through the quit callbacks and a flush. A run is a session of three steps, so that the
// desktop can loop over its frames while the browser runs one frame each time it draws.
#pragma once

#include "App/FrameStats.h"
#include "App/Options.h"
#include "App/ReportRun.h"
#include "Platform/Core/Engine.h"
#include "Platform/Desktop/DesktopBackend.h"
#include "Platform/Input/ScriptedPointer.h"
#include "Platform/Store/StoreLock.h"
#include "Scripts/Game/Autoplay/AutoplayBot.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace HarvestApp {

/// Where the run happens: the desktop (or headless) process, or a browser page.
enum class RunTarget { Desktop, Browser };

class RunSession {
public:
    explicit RunSession(Options options, RunTarget target = RunTarget::Desktop);
    ~RunSession();
    RunSession(const RunSession&) = delete;
    RunSession& operator=(const RunSession&) = delete;

    /// Loads the content, opens the backend and the store and loads the scene. An exit code to stop
    /// with (one line on standard error says why), or nothing to go on.
    std::optional<int> Start();
    /// Runs one frame; false (without running it) once the run is over: quit, --frames reached, the
    /// window closed, a replay ended or the headless bot won.
    bool Step();
    /// Writes the screenshot, dump, report and recording, then quits (quit callbacks and a flush).
    /// The process exit code: 0 normal quit, 1 a failed write.
    int Finish();

    /// The page was hidden (true) or shown again (false): pauses or resumes the application at once,
    /// with its save, since a hidden page draws no more frames.
    void SetBackground(bool background);
    /// Saves written to the store so far (its committed flushes).
    std::uint64_t SavesWritten() const;
    /// The state dump as one line of JSON.
    std::string StateJson() const;

private:
    Options _options;
    RunTarget _target;
    std::filesystem::path _savePath;
    // Before the engine, so that the lock is released only after the store's last write.
    std::unique_ptr<Platform::StoreLock> _storeLock;
    std::unique_ptr<Platform::Engine> _engine;
    std::unique_ptr<Platform::DesktopBackend> _desktop;
    Platform::ScriptedPointer* _scripted = nullptr;
    std::optional<Harvest::AutoplayBot> _bot;
    std::optional<ReportRun> _report;
    FrameStats _stats;
    long long _frame = 0;
    std::chrono::steady_clock::time_point _last;
    bool _replayPaused = false;
};

/// Runs the whole session in a loop. The process exit code: 0 normal quit, 2 bad content, 1 any other
/// failure.
int Run(const Options& options);

} // namespace HarvestApp
