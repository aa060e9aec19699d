// GameManager: the game's start, end and restart, kept in one class-level flag and four class-level
// operations that controls and tests call.
#pragma once

#include "Scripts/Helpers/Singleton.h"

namespace Harvest {

class GameManager : public Singleton<GameManager> {
public:
    /// Raises OnGameStarted, once per run of the application.
    static void OnStartGame();
    /// Raises OnWon, then OnGameEnded.
    static void OnLevelCompleted();
    /// Raises OnLose, then OnGameEnded.
    static void OnLevelFailed();
    /// Saves the progress as a pause of the application does, then reloads scene "Game"; after a success
    /// the stored level counter goes up by one first. The new scene starts at its main menu, and its
    /// start control starts play again.
    static void ReloadScene(bool isSuccess);
    /// Starts over from a fresh progress: the scene reloads without saving what it holds, and the
    /// stored progress is cleared (the settings kept) just before the new scene is built.
    static void StartAfresh();
    /// The scene builder's first step: clears the stored progress when StartAfresh asked for it.
    static void ClearProgressIfAsked();

    static bool IsGameRunning() { return _isGameRunning; }
    /// Whether the level was won or failed: its result panel then stays until the scene reloads, and no
    /// other screen may open over it.
    static bool IsLevelOver() { return _isLevelOver; }
    /// For tests and a fresh run in the same process: forget that the game was started.
    static void ResetForNewRun() {
        _isGameRunning = false;
        _isLevelOver = false;
    }

    /// A new scene holds a level still to be played.
    void Awake() override;

    static constexpr const char* SceneName = "Game";

private:
    static inline bool _isGameRunning = false;
    static inline bool _isLevelOver = false;
    static inline bool _clearProgress = false;
};

} // namespace Harvest
