// ShopKeeperTemplate: the sell stall's staff as a template: a blocky shop keeper in an apron and a
// bowler hat beside the counter, with an animator (Idle sways, Happy jumps with the arms up, moved by
// the triggers "Idle" and "Happy"), a treasure chest beside the stall whose lid opens at a sale, the
// trigger tagged "SellShop" over the counter that sells every drop touching it, and the point that sell
// drops fly to. Depends on the animator, the physics colliders and the ledger.
#pragma once

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/Template.h"

namespace Harvest {

/// The shop keeper, its chest, the sell shop trigger and the sell target, in the stall's own space
/// (the counter at the origin, the player's side towards -z).
Platform::Template MakeShopKeeperTemplate();

/// Puts a shop keeper at the stall standing at `stallPosition` in `parent`'s space, and hands the
/// ledger its sell point there.
Platform::GameObject& PlaceShopKeeper(Platform::GameObject& parent, Platform::Vector3 stallPosition);

} // namespace Harvest
