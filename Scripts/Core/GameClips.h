// GameClips: the game's six sound effects, composed from the synth's voices and envelopes at start-up:
// a soft thud for hits, a blade's whoosh for swings, a rising arpeggio for level-ups, a bell-like chime
// for upgrades, a bright pop for collecting and a low plop for drops. Depends on Platform's Synth only.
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

/// The six clips, in the order hit, swing, level-up, upgrade, collect, drop.
std::vector<Platform::AudioClip> MakeGameClips(int sampleRate = 44100);

} // namespace Harvest::GameClips
