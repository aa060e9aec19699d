// FeedbackSetup: builds what makes the game heard and felt in a scene: the synthesised clips, held
// for as long as the scene lives, the sound manager with its five audio sources, and the feedback
// effects with their bursts. Used by the game's scene and by tests that need the real sounds.
#pragma once

#include "Platform/Core/GameObject.h"
#include "Scripts/Core/Content/FeedbackTuning.h"
#include "Scripts/Core/SoundManager.h"

namespace Harvest {

/// Adds the clips, the sound manager (its sources as children) and the feedback effects, looking as
/// `looks` says, to `managers`. A lower `sampleRate` makes the clips quicker to build, for tests.
SoundManager& AddSoundAndFeedback(Platform::GameObject& managers, const FeedbackTuning& looks,
                                  int sampleRate = 44100);

} // namespace Harvest
