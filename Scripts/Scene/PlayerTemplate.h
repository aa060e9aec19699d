// PlayerTemplate: the player as a template: a blocky farmer holding a sickle, with hidden shoes and
// their particles, an animator (Idle, Run, Twist and the sickle swing), a physics body on the layer
// "Player" tagged "Player", the sickle's hit volume and trail, and the world-space health bar holder.
#pragma once

#include "Platform/Animation/AnimationClip.h"
#include "Platform/Core/Template.h"
#include "Platform/Core/Transform.h"
#include "Scripts/Core/Content/TuningContent.h"

namespace Harvest {

/// The farmer's moving parts, posed by the animation clips.
struct FarmerRig {
    Platform::Ref<Platform::Transform> model, body, head, leftArm, rightArm, leftLeg, rightLeg;
};

/// The player with its sickle, configured from the player's and the sickle's tuning.
Platform::Template MakePlayerTemplate(const Tuning& content);

/// The farmer's clips. Idle and Run loop; Twist spins once; Swing sweeps the sickle.
Platform::AnimationClip FarmerIdleClip(const FarmerRig& rig);
Platform::AnimationClip FarmerRunClip(const FarmerRig& rig);
Platform::AnimationClip FarmerTwistClip(const FarmerRig& rig);
Platform::AnimationClip FarmerSwingClip(const FarmerRig& rig);

} // namespace Harvest
