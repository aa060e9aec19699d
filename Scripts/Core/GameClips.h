// GameClips: the game's sound effects, composed from the synth's voices and envelopes at start-up: a soft
// thud for hits, a blade's whoosh for swings, a rising arpeggio for level-ups, a bell-like chime for
// upgrades, a bright pop for collecting, a low plop for drops, a coin's clink for a payment and a short
// fanfare for a land that opens. Depends on Platform's Synth only.
#pragma once

#include "Platform/Audio/AudioClip.h"

#include <vector>

namespace Harvest::GameClips {

/// The clips' names, as the sound manager looks them up and the state dump counts them.
inline constexpr const char* Hit = "hit";
inline constexpr const char* Swing = "swing";
inline constexpr const char* LevelUp = "level-up";
inline constexpr const char* Upgrade = "upgrade";
inline constexpr const char* Collect = "collect";
inline constexpr const char* Drop = "drop";
inline constexpr const char* Payment = "payment";
inline constexpr const char* LandOpened = "land-opened";

/// The clips, in the order hit, swing, level-up, upgrade, collect, drop, payment, land-opened.
std::vector<Platform::AudioClip> MakeGameClips(int sampleRate = 44100);

} // namespace Harvest::GameClips
