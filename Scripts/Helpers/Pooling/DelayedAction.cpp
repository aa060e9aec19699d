/*
 * Passes the stored delay and action to the parent's StartRoutine.
 */
#include "Scripts/Helpers/Pooling/DelayedAction.h"

namespace Harvest {

void DelayedAction::Execute(Platform::Component& parent) const {
    parent.StartRoutine(delay, action);
}

} // namespace Harvest
