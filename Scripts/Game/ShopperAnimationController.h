// ShopperAnimationController: the shop keeper's cheer at a sale. It switches the keeper's animator
// between idle and happy (each change sets the trigger named after the state, once), and plays the
// chest's sale show: the chest jumps, swells and lands while its cover swings open, and the cover closes
// two seconds later. It changes nothing in the game's state. Found in the scene on first use.
// Depends on the animator, the tweens and DelayedAction.
#pragma once

#include "Platform/Animation/Animator.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Transform.h"
#include "Platform/Tween/TweenHandle.h"
#include "Scripts/Game/Interfaces/IShopKeeper.h"
#include "Scripts/Helpers/Singleton.h"

namespace Harvest {

class ShopperAnimationController : public Platform::Component,
                                   public LazyInstance<ShopperAnimationController>,
                                   public IShopKeeper {
public:
    /// The keeper's states; each has an animator trigger of the same name.
    enum class AnimationStates { Idle = 0, Happy = 1 };
    static constexpr const char* IdleTrigger = "Idle";
    static constexpr const char* HappyTrigger = "Happy";

    /// The shop keeper's state machine, with the triggers "Idle" and "Happy".
    Platform::Ref<Platform::Animator> shopperAnimator;
    /// The chest's lid, hinged so that turning it about its local x axis opens it.
    Platform::Ref<Platform::Transform> chestCover;
    /// The chest; at rest its local scale is 9.
    Platform::Ref<Platform::Transform> chest;

    /// Requests the happy state.
    void PlayHappyAnim() override { SetAnimationState(AnimationStates::Happy); }
    /// Requests the idle state.
    void PlayIdleAnim() override { SetAnimationState(AnimationStates::Idle); }
    /// Starts the chest's show, measured from where the chest and its cover are at this moment.
    void PlaySellAnim() override;

    /// The state last requested; Idle at creation.
    AnimationStates AnimationState() const { return _animationState; }

private:
    /// Stores a state that differs from the current one and sets its trigger; the same state again
    /// does nothing.
    void SetAnimationState(AnimationStates state);
    void JumpChest(Platform::Transform& target);
    void PulseChest(Platform::Transform& target);
    /// Turns the cover to `angle` about its local x, keeping its other angles, the short way.
    void TurnCover(float angle);

    AnimationStates _animationState = AnimationStates::Idle;
    // A new show replaces the one still playing instead of fighting it for the same values.
    Platform::TweenHandle _chestMove, _chestScale, _coverTurn;
};

} // namespace Harvest
