// ReadOnlyAttribute: a marker for fields that tools should show but not let anyone edit. It has no
// members and no effect on the game.
#pragma once

namespace Harvest {

struct ReadOnlyAttribute {};

} // namespace Harvest
