// PauseTracker: counts the holds on play. Every source of a pause (a screen or panel, the respawn)
// raises OnGamePaused when it begins holding the game and OnGameResume when it lets go; the game is
// paused while any of them still holds it, so one hold ending cannot end another. Components that
// answer OnGameResume act only once the last hold is gone (they ask HoldsPlay, which this tracker has
// already brought up to date: it subscribes before any of them), and never once the level is over,
// whose result panel holds the game for good. Read too by the state dump and the bot.
#pragma once

namespace Harvest {

class PauseTracker {
public:
    /// Starts listening; safe to call more than once. Components that answer the resume call it before
    /// subscribing, so the count is always updated before they hear the event.
    static void Install();
    static bool IsPaused() { return _holds > 0; }
    /// What a resume asks before bringing play back: a hold is left, or the level is over.
    static bool HoldsPlay();
    /// A fresh scene or run (tests): nothing holds the game, whatever the last scene left open.
    static void ResetForNewRun() { _holds = 0; }

private:
    static void OnPaused();
    static void OnResumed();
    static inline int _holds = 0;
    static inline bool _installed = false;
};

} // namespace Harvest
