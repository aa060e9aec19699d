/*
 * Turns an unbroken stay on the pile into a single payout. Entering the trigger puts CountDown
 * into the per-frame action, leaving empties it, and a full count calls PayOut and starts the
 * shrinking. _isLooted, set by Start or PayOut, keeps later entries from starting another count.
 */
#include "Scripts/Game/LootHandler.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Tween/Tween.h"
#include "Scripts/Core/AutoSaveHandler.h"
#include "Scripts/Core/FeedbackEffects.h"
#include "Scripts/Core/GameEvents.h"
#include "Scripts/Core/SaveLoadManager.h"
#include "Scripts/Game/Utility/ResourceHandler.h"
#include "Scripts/Model/Progress.h"

namespace Harvest {

using namespace Platform;

void LootHandler::Start() {
    if (lootKey.empty() || !SaveLoadManager::GetLootStatus(lootKey)) return;
    Progress::Current().LoadLooted(lootKey);
    _isLooted = true;
    gameObject().SetActive(false);
}

void LootHandler::Update() {
    if (_onUpdate.HoldsAnything()) _onUpdate.Invoke(*this);
}

void LootHandler::OnTriggerEnter(Collider& other) {
    // A pile that has paid stays empty, also while it shrinks away.
    if (_isLooted || !other.gameObject().CompareTag("Player")) return;
    // Added once only, so a repeated enter cannot count the same frame twice.
    if (!_onUpdate.Contains(&LootHandler::CountDown)) _onUpdate.Add(&LootHandler::CountDown);
}

void LootHandler::OnTriggerExit(Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    // Visits do not add up: with timeToLoot at 1, two stays of 0.6 seconds pay nothing.
    _onUpdate.Reset();
    _timePassedInLootArea = 0;
}

void LootHandler::CountDown() {
    _timePassedInLootArea += Time::DeltaTime();
    if (_timePassedInLootArea < timeToLoot) return;
    _onUpdate.Reset();
    _timePassedInLootArea = 0;
    PayOut();
    // The payout is already saved here, so a pile destroyed while shrinking loses nothing; the Ref
    // then turns the completion into a no-op.
    Tween::ScaleUniform(transform(), 0.f, ShrinkDuration).OnComplete([self = Ref<LootHandler>(this)] {
        if (auto* pile = self.Get()) pile->gameObject().SetActive(false);
    });
}

void LootHandler::PayOut() {
    _isLooted = true;
    // Traced before the gained events, which would change the recorded counts.
    if (AutoSaveHandler::Tracing()) TracePayOut();
    for (Item item : AllItems)
        if (ToGain(item) > 0) GameEvents::Gained(item).Raise(ToGain(item));
    Progress::Current().TakeLoot(lootKey);
    FeedbackEffects::Play(Feedback::Loot, transform().Position());
    SaveLoadManager::SaveProgress();
}

void LootHandler::TracePayOut() const {
    ResourceHandler* ledger = ResourceHandler::I.Get();
    PerItem<int> recorded{};
    for (Item item : AllItems)
        recorded[Index(item)] = ledger ? ledger->RecordedAmount(item) : 0;
    const PerItem<int>& c = _toGain;
    // The dash keeps the columns in place when there is no key. The format is written for five
    // items and must grow with them.
    AutoSaveHandler::TraceMoment("looted", "%s %d %d %d %d %d %d %d %d %d %d",
                                 lootKey.empty() ? "-" : lootKey.c_str(), recorded[0], recorded[1],
                                 recorded[2], recorded[3], recorded[4], c[0], c[1], c[2], c[3], c[4]);
}

} // namespace Harvest
