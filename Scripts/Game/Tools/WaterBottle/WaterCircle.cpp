#include "Scripts/Game/Tools/WaterBottle/WaterCircle.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Transform.h"
#include "Platform/Physics/Physics.h"
#include "Scripts/Core/FeedbackEffects.h"
#include "Scripts/Game/Plants/PlantBlock.h"
#include "Scripts/Game/Tools/WaterBottle/WaterBottleHandler.h"
#include "Scripts/Game/Tools/WaterBottle/WaterCirclePoolObject.h"
#include "Scripts/Helpers/GameLayers.h"
#include "Scripts/Helpers/Pooling/DelayedAction.h"

namespace Harvest {

namespace {

// Enough for a dense field under a wide sweep without growing during play.
constexpr std::size_t ReservedHits = 256;

} // namespace

void WaterCircle::Awake() {
    _hits.reserve(ReservedHits);
}

void WaterCircle::EnableWaterCircle(Platform::Vector3 position) {
    transform().SetPosition({position.x, height, position.z});
    FeedbackEffects::Play(Feedback::Splash, transform().Position());
    WaterBottleHandler* skill = WaterBottleHandler::Instance();
    if (skill && skill->IsSpecialAttackReady()) SweepPlants();
    // A circle handed out again while still on the ground forgets the wait of its earlier use.
    StopAllRoutines();
    const float duration = skill ? skill->EffectDuration() : 0.f;
    DelayedAction(
        [this] {
            if (auto* pool = poolController.Get()) pool->OnDeactivate();
        },
        duration)
        .Execute(*this);
}

void WaterCircle::SweepPlants() {
    Platform::Physics::OverlapSphere(transform().Position(), explosionRadius,
                                     GameLayers::Mask({GameLayers::Plant}), _hits);
    // A cut plant's collider is off, so only grown plants are found; each takes one killing hit.
    for (Platform::Collider* collider : _hits)
        if (auto* plant = collider ? collider->gameObject().GetComponent<PlantBlock>() : nullptr)
            plant->TakeDamage(PlantSweepDamage, 0.f);
}

} // namespace Harvest
