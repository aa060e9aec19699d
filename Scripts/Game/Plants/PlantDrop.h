// PlantDrop: one piece of produce flying through the world, a pooled object in one of three modes.
// Collectable: bursts out of a cut plant, then homes in on the player and adds its share through the
// kind's gained event. Sellable: bursts out of the player, flies to the sell point and pays its sell
// value in gold. Unlock: bursts out of the player and vanishes (a land payment's show). A collectable or
// sellable drop touching the sell shop is sold. The kinds differ only in their item.
//
// A pool may hand out a drop that is still in flight; every initialisation therefore first pays what the
// drop carried (its produce or its gold, which the store already counts as the player's) and starts
// from a clean drop (no burst, no movement action, no velocity), and a sale or a collection clears them
// all too, so nothing from an earlier use can move the drop, pay again or be lost.
// Depends on Core, Physics and Tween, the player, the resource ledger and the sound manager.
#pragma once

#include "Platform/Core/Component.h"
#include "Platform/Core/Function.h"
#include "Platform/Core/Math.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Tween/TweenHandle.h"
#include "Scripts/Core/Content/TuningContent.h"
#include "Scripts/Helpers/FrameAction.h"
#include "Scripts/Model/Item.h"

namespace Harvest {

class PlantDrop : public Platform::Component {
public:
    /// Seconds of the burst away from the centre point.
    static constexpr float BurstDuration = 0.7f;
    /// The height at which the burst ends; how far out it ends is the tuning's burstDistance.
    static constexpr float BurstHeight = 3.f;
    /// A homing drop is this much faster than the player runs, in units per second.
    static constexpr float HomingSpeedBonus = 20.f;
    /// Heights a homing drop and a sellable drop aim at above their targets.
    static constexpr float PlayerAimHeight = 8.f;
    static constexpr float SellPointAimHeight = 5.f;
    /// Horizontal distance at which a drop has reached the player or the sell point.
    static constexpr float ArrivalDistance = 1.5f;
    /// A sellable drop's speed is drawn from [baseSpeed − this, baseSpeed].
    static constexpr float SpeedSpread = 10.f;

    /// The kind's editor fields: `baseSpeed`, the upper bound of a sellable drop's flight speed (units
    /// per second), `sellPrice`, the gold one sold drop pays, and `burstDistance`, how far it bursts out.
    DropTuning tuning;
    Platform::Ref<Platform::Rigidbody> dropRigidbody;

    /// Produce granted when a collectable drop is collected.
    int GainValue = 0;
    /// True only in collectable mode.
    bool IsCollectable = false;
    /// How many sell prices this drop pays when sold: 1, or more when a sale is bigger than the pool.
    /// Every initialisation resets it to 1; the ledger sets it after InitializePlantDropAsSellable.
    int SellMultiplier = 1;

    /// Bursts out around `centerPoint` (the cut plant), then homes in on the player; worth `gainValue`.
    void InitializePlantDropAsCollectable(Platform::Transform& centerPoint, int gainValue);
    /// Bursts out around `centerPoint` (the player), then flies to the sell point.
    void InitializePlantDropAsSellable(Platform::Transform& centerPoint);
    /// Bursts out around `centerPoint` (the player), then goes back to the pool; carries nothing.
    void InitializePlantDropAsUnlock(Platform::Transform& centerPoint);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter(Platform::Collider& other) override;

    /// True once a collectable drop homes in on the player; only then does touching the player collect.
    bool IsReadyForCollecting() const { return _isReadyForCollecting; }
    /// Bursting, homing or flying to the sell point.
    bool InFlight() const;
    /// What the drop adds to the counts when it lands, counted as the player's while it flies: the
    /// produce of a collectable drop (kind `Kind()`), the gold of a sellable one. Unlock drops, resting
    /// drops and drops that will never land carry nothing.
    struct Carried {
        int produce = 0;
        int gold = 0;
    };
    Carried CarriedValue() const;
    /// The produce item the drop is a piece of.
    virtual Item Kind() const = 0;

    /// Flight speed towards the sell point, drawn each time the drop becomes active.
    float CurrentSpeed() const { return _currentSpeed; }

private:
    enum class Mode { Collectable, Sellable, Unlock };

    /// Clears every burst, movement action and velocity left from an earlier use, then bursts.
    void Burst(Platform::Transform& centerPoint, Mode mode);
    void BurstFinished(Mode mode);
    void ClearMovement();
    /// Pays at once what the drop carries on its way, before it is taken over for another use.
    void SettleCarried();
    void MoveToPlayer();
    void MoveToSellPoint();
    /// The sale action: pays `sellPrice` × `SellMultiplier` gold and sends the drop back.
    void PayForSale();
    /// Ends a sale: clears the movement, plays the collect sound and sends the drop back.
    void DropSold();
    /// Raises the kind's gained event with `GainValue` and ends the collection; a drop that is not
    /// collectable does nothing at all.
    void DropCollected();
    void Sell();
    void SetVelocity(Platform::Vector3 velocity);

    Platform::Vector3 _pushFinalPosition{0};
    float _currentSpeed = 0;
    bool _isReadyForCollecting = false;
    Mode _mode = Mode::Unlock;
    Platform::TweenHandle _burst;
    /// Run when the drop is sold; holds the sale action.
    Platform::Action _onPathFinished;
    /// The frame action: run once per frame while the drop is active and it holds anything.
    FrameAction<PlantDrop> _onUpdate;
};

} // namespace Harvest
