// GameLayers: the physics layers the game's objects live on and its overlap queries search. The engine
// knows only its own built-in layers; the game names its layers in the engine's table, in one fixed
// order, the first time any of them is asked for, so their numbers are the same in every run.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace Harvest::GameLayers {

/// The farmer's colliders.
inline constexpr std::string_view Player = "Player";
/// The slimes' bodies.
inline constexpr std::string_view Enemy = "Enemy";
/// The crops' triggers, found by the sickle, the bottle's aim and the water's blast.
inline constexpr std::string_view Plant = "Plant";
/// The produce drops.
inline constexpr std::string_view Drop = "Drop";
/// The level's ground.
inline constexpr std::string_view Ground = "Ground";
/// The slimes' detection zones: they look for the farmer alone, and no ray or query finds them.
inline constexpr std::string_view Detection = "Detection";
/// The sickle's hit volume: it senses the crops and the slimes, nothing else.
inline constexpr std::string_view Sickle = "Sickle";

/// Names the game's layers in the engine's layer table; later calls change nothing.
void Define();
/// Layer number of a game layer (or of an engine layer such as "Ignore Raycast"); -1 for an unknown name.
int Of(std::string_view name);
/// Mask with the bits of the named layers; unknown names add nothing.
std::uint32_t Mask(std::initializer_list<std::string_view> names);

} // namespace Harvest::GameLayers
