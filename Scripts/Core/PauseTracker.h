// PauseTracker: remembers whether the game is paused (a menu open, the player respawning), from the
// pause and resume events, for the state dump and the autoplay bot.
#pragma once

namespace Harvest {

class PauseTracker {
public:
    /// Starts listening; safe to call more than once.
    static void Install();
    static bool IsPaused() { return _paused; }
    /// For a fresh run in the same process (tests): not paused.
    static void ResetForNewRun() { _paused = false; }

private:
    static void OnPaused() { _paused = true; }
    static void OnResumed() { _paused = false; }
    static inline bool _paused = false;
    static inline bool _installed = false;
};

} // namespace Harvest
