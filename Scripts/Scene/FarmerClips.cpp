// The farmer's animation clips: small pose functions over the rig's limbs.
#include "Platform/Core/Math.h"
#include "Scripts/Helpers/SceneParts.h"
#include "Scripts/Scene/PlayerTemplate.h"

#include <cmath>
#include <memory>

namespace Harvest {

using namespace Platform;
using SceneParts::Lift;
using SceneParts::Pose;

namespace {

// One full turn of sine as t goes from 0 to 1, which brings a looping pose back to its start
// without a jump.
constexpr float Tau = 2.f * Math::Pi;

// The shared base height for the body in all four clips.
constexpr float BodyRestY = 1.2f;

} // namespace

AnimationClip FarmerIdleClip(const FarmerRig& rig) {
    // The pose function outlives this call, so it holds its own copy of the rig; copies of the
    // clip share that one.
    auto r = std::make_shared<FarmerRig>(rig);
    AnimationClip clip;
    clip.duration = 2.f;
    clip.loop = true;
    clip.pose = [r](float t) {
        float breathe = std::sin(t * Tau);
        Lift(r->body, BodyRestY, 0.025f * breathe);
        Pose(r->model, {0, 0, 0});
        // With breathe between -1 and 1, each arm hangs 2 to 6 degrees out, mirrored left and
        // right.
        Pose(r->leftArm, {0, 0, -4 - 2 * breathe});
        Pose(r->rightArm, {0, 0, 4 + 2 * breathe});
        // The still parts are posed too, so a stride or lean left by another clip is cleared.
        Pose(r->leftLeg, {0, 0, 0});
        Pose(r->rightLeg, {0, 0, 0});
        Pose(r->head, {3 * breathe, 0, 0});
    };
    return clip;
}

AnimationClip FarmerRunClip(const FarmerRig& rig) {
    auto r = std::make_shared<FarmerRig>(rig);
    AnimationClip clip;
    clip.duration = 0.5f;
    clip.loop = true;
    clip.pose = [r](float t) {
        float stride = std::sin(t * Tau);
        // The cosine is zero when the stride is widest, at t = 0.25 and 0.75, so the body is
        // lowest there and highest as the legs pass each other, twice a cycle.
        Lift(r->body, BodyRestY, 0.08f * std::abs(std::cos(t * Tau)));
        Pose(r->model, {8, 0, 0});
        Pose(r->leftLeg, {38 * stride, 0, 0});
        Pose(r->rightLeg, {-38 * stride, 0, 0});
        // Each arm swings against the leg on its own side.
        Pose(r->leftArm, {-32 * stride, 0, -6});
        Pose(r->rightArm, {32 * stride, 0, 6});
        Pose(r->head, {-4, 0, 0});
    };
    return clip;
}

AnimationClip FarmerTwistClip(const FarmerRig& rig) {
    auto r = std::make_shared<FarmerRig>(rig);
    AnimationClip clip;
    clip.duration = 0.8f;
    clip.loop = false;
    clip.pose = [r](float t) {
        // Fast at first, slowing to a stop: halfway through, eased is 0.75 and the model has
        // already turned 270 degrees. It ends on 360, the same heading as 0.
        float eased = 1.f - (1.f - t) * (1.f - t);
        Pose(r->model, {0, 360.f * eased, 0});
        // Half a sine wave: the arms rise to 70 degrees at mid-clip and are back down at the end.
        Pose(r->leftArm, {0, 0, -70 * std::sin(t * Math::Pi)});
        Pose(r->rightArm, {0, 0, 70 * std::sin(t * Math::Pi)});
        Lift(r->body, BodyRestY, 0.25f * std::sin(t * Math::Pi));
    };
    return clip;
}

AnimationClip FarmerSwingClip(const FarmerRig& rig) {
    auto r = std::make_shared<FarmerRig>(rig);
    AnimationClip clip;
    clip.duration = 0.55f;
    clip.loop = false;
    clip.pose = [r](float t) {
        // Wind up over the first third, then sweep the sickle across in front and follow through.
        float windUp = std::min(t / 0.3f, 1.f);
        float sweep = t < 0.3f ? 0.f : std::min((t - 0.3f) / 0.45f, 1.f);
        float settle = t < 0.8f ? 0.f : (t - 0.8f) / 0.2f;
        // The three phases add up: -35 degrees at t = 0.3, 60 from 0.75 to 0.8, and -35 + 95 - 60
        // = 0 at the end, so the torso finishes facing forward.
        float torso = -35.f * windUp + 95.f * sweep - 60.f * settle;
        Pose(r->model, {0, torso, 0});
        Pose(r->rightArm, {-95.f * windUp + 40.f * sweep, 0, 25.f * windUp - 10.f * settle});
        Pose(r->leftArm, {20.f * windUp - 20.f * settle, 0, -10.f});
        Lift(r->body, BodyRestY, -0.06f * std::sin(t * Math::Pi));
    };
    return clip;
}

} // namespace Harvest
