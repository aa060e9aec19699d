/*
 * Switches the shop keeper between its idle and happy animations and plays the chest's show at a
 * sale. The two are independent: SetAnimationState sets an animator trigger, while PlaySellAnim
 * runs tweens on the chest and its cover. The jump, the swell and the cover each have their own
 * tween handle, which is killed before a new tween of that kind starts, so two never drive the
 * same property. Missing chest parts are skipped.
 */
#include "Scripts/Game/ShopperAnimationController.h"

#include "Platform/Tween/Tween.h"
#include "Scripts/Helpers/Pooling/DelayedAction.h"

namespace Harvest {

using namespace Platform;

namespace {

// The chest's show: a jump of 10 units, a swell to 11 and back to its resting 9, the cover open at -45
// degrees until it closes 2 s after the sale.
constexpr float JumpHeight = 10.f;
constexpr float RiseTime = 0.5f;
constexpr float FallTime = 0.25f;
constexpr float SwellScale = 11.f;
constexpr float RestScale = 9.f;
constexpr float PulseHalfTime = 0.25f;
constexpr float CoverOpenAngle = -45.f;
constexpr float CoverClosedAngle = 0.f;
constexpr float CoverTurnTime = 0.5f;
constexpr float CoverCloseDelay = 2.f;

} // namespace

void ShopperAnimationController::SetAnimationState(AnimationStates state) {
    // Asking for the current state again must not set its trigger a second time.
    if (state == _animationState) return;
    _animationState = state;
    if (Animator* animator = shopperAnimator.Get())
        animator->SetTrigger(state == AnimationStates::Happy ? HappyTrigger : IdleTrigger);
}

void ShopperAnimationController::PlaySellAnim() {
    if (Transform* target = chest.Get()) {
        JumpChest(*target);
        PulseChest(*target);
    }
    TurnCover(CoverOpenAngle);
    // The shop may be destroyed during the delay, so the action looks it up again before closing
    // the cover.
    Ref<ShopperAnimationController> self = this;
    DelayedAction(
        [self] {
            if (ShopperAnimationController* shop = self.Get()) shop->TurnCover(CoverClosedAngle);
        },
        CoverCloseDelay)
        .Execute(*this);
}

void ShopperAnimationController::JumpChest(Transform& target) {
    _chestMove.Kill();
    Ref<ShopperAnimationController> self = this;
    Ref<Transform> moved = &target;
    // The second tween starts on completion of the first and takes off the same JumpHeight, so a
    // finished jump ends where it began after 0.5 + 0.25 = 0.75 s.
    _chestMove = Tween::MoveY(target, target.Position().y + JumpHeight, RiseTime)
                     .SetEase(Ease::OutCubic)
                     .OnComplete([self, moved] {
                         ShopperAnimationController* shop = self.Get();
                         Transform* t = moved.Get();
                         if (!shop || !t) return;
                         shop->_chestMove =
                             Tween::MoveY(*t, t->Position().y - JumpHeight, FallTime).SetEase(Ease::InQuint);
                     });
}

void ShopperAnimationController::PulseChest(Transform& target) {
    _chestScale.Kill();
    Ref<ShopperAnimationController> self = this;
    Ref<Transform> scaled = &target;
    _chestScale = Tween::ScaleUniform(target, SwellScale, PulseHalfTime)
                      .SetEase(Ease::InBounce)
                      .OnComplete([self, scaled] {
                          ShopperAnimationController* shop = self.Get();
                          Transform* t = scaled.Get();
                          if (!shop || !t) return;
                          shop->_chestScale =
                              Tween::ScaleUniform(*t, RestScale, PulseHalfTime).SetEase(Ease::OutBounce);
                      });
}

void ShopperAnimationController::TurnCover(float angle) {
    Transform* cover = chestCover.Get();
    if (!cover) return;
    _coverTurn.Kill();
    // Only the x angle changes; y and z are carried over so the cover keeps its other angles.
    Vector3 euler = cover->LocalEulerAngles();
    _coverTurn = Tween::LocalRotate(*cover, Math::Euler(angle, euler.y, euler.z), CoverTurnTime)
                     .SetEase(Ease::InCubic);
}

} // namespace Harvest
