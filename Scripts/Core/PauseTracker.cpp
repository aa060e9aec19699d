/*
 * Keeps one process-wide paused flag, set and cleared by handlers on the pause and resume events.
 */
#include "Scripts/Core/PauseTracker.h"

#include "Scripts/Core/GameEvents.h"

namespace Harvest {

void PauseTracker::Install() {
    // A reset for a new run leaves this set, so the handlers are not subscribed twice.
    if (_installed) return;
    _installed = true;
    GameEvents::OnGamePaused.Subscribe(&PauseTracker::OnPaused);
    GameEvents::OnGameResume.Subscribe(&PauseTracker::OnResumed);
}

} // namespace Harvest
