// PlantDrop: one piece of produce flying through the world, a pooled object in one of three modes.
// Collectable: bursts out of a cut plant, then homes in on the player and adds its share through the
// kind's gained event. Sellable: bursts out of the player, flies to the sell point and pays its sell
// value in gold. Unlock: bursts out of the player and vanishes (a land payment's show). A drop touching
// the sell shop is sold in every mode. The kinds differ only in the gained event a collection raises.
#pragma once

#include "Platform/Core/Component.h"
#include "Platform/Core/Math.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Tween/TweenHandle.h"
#include "Scripts/Helpers/FrameAction.h"

namespace Harvest {

class PlantDrop : public Platform::Component {
public:
    /// Upper bound of a sellable drop's flight speed, units per second.
    float baseSpeed = 30.f;
    /// Gold one sold drop pays.
    int sellPrice = 1;
    Platform::Ref<Platform::Rigidbody> dropRigidbody;

    /// Produce granted when a collectable drop is collected.
    int GainValue = 0;
    bool IsCollectable = false;
    /// How many sell prices this drop pays when sold: 1, or more when a sale is bigger than the pool.
    int SellMultiplier = 1;

    void InitializePlantDropAsCollectable(Platform::Transform& centerPoint, int gainValue);
    void InitializePlantDropAsSellable(Platform::Transform& centerPoint);
    void InitializePlantDropAsUnlock(Platform::Transform& centerPoint);

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(Platform::Collider& other) override;

    bool IsReadyForCollecting() const { return _isReadyForCollecting; }
    /// Bursting, homing or flying to the sell point.
    bool InFlight() const;

protected:
    /// Raises the kind's gained event with `GainValue`, then runs the base, which ends the collection.
    virtual void DropCollected();

private:
    // the frame actions and follow-ups are the implementer's
};

} // namespace Harvest
