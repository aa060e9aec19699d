/*
 * Carries a pooled drop from its burst to its payout. Each initialiser settles what an interrupted
 * flight still carried, sets the new values and calls Burst; when that tween ends, BurstFinished
 * adds the steering action for the mode or deactivates an unlock drop. Update runs the action each
 * frame until the drop arrives or a trigger contact ends the flight, and Sell or DropCollected
 * then raises the event and deactivates the object. InFlight and CarriedValue are worked out from
 * _burst, _onUpdate and _mode, so a change to how these are set also changes what counts as
 * carried.
 */
#include "Scripts/Game/Plants/PlantDrop.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Random.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Tween/Tween.h"
#include "Scripts/Core/CoinFlight.h"
#include "Scripts/Core/FeedbackEffects.h"
#include "Scripts/Core/GameEvents.h"
#include "Scripts/Core/SoundManager.h"
#include "Scripts/Game/Interfaces/ILedger.h"
#include "Scripts/Game/Player/PlayerController.h"
#include "Scripts/Game/Player/PlayerStats.h"
#include "Scripts/Helpers/Extensions/TransformExtentions.h"
#include "Scripts/Helpers/Extensions/VectorExtentions.h"

#include <cstdint>
#include <limits>

namespace Harvest {

using namespace Platform;

namespace {

// sellPrice × multiplier without overflowing: a huge sale pays the most an int can carry.
int SalePrice(int price, int multiplier) {
    // Both factors are widened before multiplying, so the product itself cannot overflow: 50 ×
    // 100,000,000 is 5,000,000,000 here and is then cut to 2,147,483,647.
    std::int64_t total = static_cast<std::int64_t>(price) * static_cast<std::int64_t>(multiplier);
    constexpr std::int64_t most = std::numeric_limits<int>::max();
    constexpr std::int64_t least = std::numeric_limits<int>::min();
    return static_cast<int>(total > most ? most : (total < least ? least : total));
}

} // namespace

void PlantDrop::Awake() {
    _onPathFinished = [this] { PayForSale(); };
}

void PlantDrop::OnEnable() {
    // Drawn anew on each activation, so a reused drop does not keep its old speed: a baseSpeed of
    // 30 gives a value from 20 to 30.
    _currentSpeed = Random::Range(tuning.baseSpeed - SpeedSpread, tuning.baseSpeed);
}

void PlantDrop::OnDisable() {
    // Back in the pool: nothing from this use may run on (tweens keep running on inactive objects).
    ClearMovement();
}

void PlantDrop::Update() {
    if (_onUpdate.HoldsAnything()) _onUpdate.Invoke(*this);
}

bool PlantDrop::InFlight() const {
    return gameObject().ActiveInHierarchy() &&
           (_burst.IsPlaying() || _onUpdate.Contains(&PlantDrop::MoveToPlayer) ||
            _onUpdate.Contains(&PlantDrop::MoveToSellPoint));
}

PlantDrop::Carried PlantDrop::CarriedValue() const {
    if (!InFlight()) return {};
    if (_mode == Mode::Collectable) return {IsCollectable ? GainValue : 0, 0};
    // Uses the same formula as PayForSale, so the gold counted in flight equals the gold paid: a
    // price of 5 with a multiplier of 3 is 15 in both.
    if (_mode == Mode::Sellable) return {0, SalePrice(tuning.sellPrice, SellMultiplier)};
    return {};
}

void PlantDrop::InitializePlantDropAsCollectable(Transform& centerPoint, int gainValue) {
    // Settling comes first in all three initialisers, because CarriedValue reads the mode,
    // GainValue and SellMultiplier of the old use, which the following lines overwrite.
    SettleCarried();
    IsCollectable = true;
    GainValue = gainValue;
    SellMultiplier = 1;
    Burst(centerPoint, Mode::Collectable);
}

void PlantDrop::InitializePlantDropAsSellable(Transform& centerPoint) {
    SettleCarried();
    IsCollectable = false;
    SellMultiplier = 1;
    Burst(centerPoint, Mode::Sellable);
}

void PlantDrop::InitializePlantDropAsUnlock(Transform& centerPoint) {
    SettleCarried();
    IsCollectable = false;
    SellMultiplier = 1;
    Burst(centerPoint, Mode::Unlock);
}

void PlantDrop::ClearMovement() {
    _burst.Kill();
    _burst = {};
    _onUpdate.Reset();
    _isReadyForCollecting = false;
    SetVelocity(Vector3{0});
}

void PlantDrop::SetVelocity(Vector3 velocity) {
    // A velocity that is not finite is dropped and the body keeps its last one, so a bad number
    // never reaches the physics.
    if (Rigidbody* body = dropRigidbody.Get(); body && Math::IsFinite(velocity)) body->SetVelocity(velocity);
}

void PlantDrop::SettleCarried() {
    // Taken over on its way: what it carries is the player's already, and the store counted it so.
    Carried carried = CarriedValue();
    if (carried.produce > 0) GameEvents::Gained(Kind()).Raise(carried.produce);
    if (carried.gold > 0) GameEvents::OnGoldGained.Raise(carried.gold);
}

void PlantDrop::Burst(Transform& centerPoint, Mode mode) {
    // The old burst is killed before the new one starts; otherwise two tweens would pull at the
    // same transform and the old completion could still add its action.
    ClearMovement();
    _mode = mode;
    Vector2 u = Random::InsideUnitCircle();
    _pushFinalPosition = TransformExtentions::GetPointAround(centerPoint, Vector3{u.x, u.y, 0}, 360.f,
                                                             tuning.burstDistance, true);
    Vector3 target = VectorExtentions::WithY(_pushFinalPosition, BurstHeight);
    transform().SetRotation(Math::LookRotation(target - transform().Position()));
    _burst = Tween::Move(transform(), target, BurstDuration).SetEase(Ease::OutQuart).OnComplete([this, mode] {
        BurstFinished(mode);
    });
}

void PlantDrop::BurstFinished(Mode mode) {
    _burst = {};
    switch (mode) {
    case Mode::Collectable:
        _onUpdate.Add(&PlantDrop::MoveToPlayer);
        break;
    case Mode::Sellable:
        _onUpdate.Add(&PlantDrop::MoveToSellPoint);
        break;
    case Mode::Unlock:
        gameObject().SetActive(false);
        break;
    }
}

void PlantDrop::MoveToPlayer() {
    // Set only here, so a drop still bursting, or one in another mode, is not collected by
    // touching the player.
    _isReadyForCollecting = true;
    PlayerController* player = PlayerController::I.Get();
    if (!player) return;
    PlayerStats* stats = PlayerStats::Instance();
    float speed = (stats ? stats->movementSpeed : 0.f) + HomingSpeedBonus;
    // Missing stats count as speed 0 and a speed that is not finite falls back to the bonus alone,
    // so the drop keeps homing at 20; a player speed of 12 gives 32.
    if (!Math::IsFinite(speed)) speed = HomingSpeedBonus;
    Vector3 playerPosition = player->transform().Position();
    TransformExtentions::SlowLookAt(transform(), VectorExtentions::WithY(playerPosition, PlayerAimHeight),
                                    speed);
    SetVelocity(transform().Forward() * speed);
    // Measured without height, since the drop aims 8 above the player and could otherwise stay
    // farther off than the arrival distance of 1.5.
    if (VectorExtentions::HorizontalDistance(transform().Position(), playerPosition) <= ArrivalDistance)
        DropCollected();
}

void PlantDrop::MoveToSellPoint() {
    const ILedger* ledger = Registered<ILedger>::Get();
    Transform* sellPoint = ledger ? ledger->SellPoint() : nullptr;
    // With no sell point the frame is skipped but the action stays, so the drop tries again on the
    // next frame.
    if (!sellPoint) return;
    Vector3 target = VectorExtentions::WithY(sellPoint->Position(), SellPointAimHeight);
    transform().SetRotation(Math::LookRotation(target - transform().Position()));
    SetVelocity(transform().Forward() * _currentSpeed);
    if (VectorExtentions::HorizontalDistance(transform().Position(), sellPoint->Position()) <=
        ArrivalDistance)
        Sell();
}

void PlantDrop::PayForSale() {
    GameEvents::OnGoldGained.Raise(SalePrice(tuning.sellPrice, SellMultiplier));
    gameObject().SetActive(false);
}

void PlantDrop::DropSold() {
    ClearMovement();
    if (SoundManager* sound = SoundManager::I.Get()) sound->PlayCollectSound();
    FeedbackEffects::Play(Feedback::SaleCoins, transform().Position());
    CoinFlight::Launch(transform().Position());
    gameObject().SetActive(false);
}

void PlantDrop::Sell() {
    // The payment runs before DropSold, whose steps only end the flight and show the sale.
    if (_onPathFinished) _onPathFinished();
    DropSold();
}

void PlantDrop::DropCollected() {
    if (!IsCollectable) return;
    GameEvents::Gained(Kind()).Raise(GainValue);
    ClearMovement();
    if (SoundManager* sound = SoundManager::I.Get()) sound->PlayCollectSound();
    FeedbackEffects::Play(Feedback::Pickup, transform().Position());
    gameObject().SetActive(false);
}

void PlantDrop::OnTriggerEnter(Collider& other) {
    // A sale or a collection deactivates the drop, so a further contact reported afterwards stops
    // here and cannot pay a second time.
    if (!gameObject().ActiveInHierarchy()) return;
    if (other.gameObject().CompareTag("SellShop")) {
        // An unlock drop carries nothing: the land was paid already, so it is never sold.
        if (_mode != Mode::Unlock) Sell();
    } else if (other.gameObject().CompareTag("Player") && _isReadyForCollecting) {
        DropCollected();
    }
}

} // namespace Harvest
