#include "Scripts/Core/PauseTracker.h"

#include "Scripts/Core/GameEvents.h"
#include "Scripts/Core/GameManager.h"

#include <climits>

namespace Harvest {

void PauseTracker::Install() {
    // A reset for a new run leaves this set, so the handlers are not subscribed twice.
    if (_installed) return;
    _installed = true;
    GameEvents::OnGamePaused.Subscribe(&PauseTracker::OnPaused);
    GameEvents::OnGameResume.Subscribe(&PauseTracker::OnResumed);
}

bool PauseTracker::HoldsPlay() {
    return IsPaused() || GameManager::IsLevelOver();
}

void PauseTracker::OnPaused() {
    if (_holds < INT_MAX) ++_holds;
}

// A resume with nothing held (a stray second close) frees nothing and is not counted against a later
// hold.
void PauseTracker::OnResumed() {
    if (_holds > 0) --_holds;
}

} // namespace Harvest
