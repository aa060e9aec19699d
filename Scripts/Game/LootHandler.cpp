#include "Scripts/Game/LootHandler.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Tween/Tween.h"
#include "Scripts/Core/AutoSaveHandler.h"
#include "Scripts/Core/FeedbackEffects.h"
#include "Scripts/Core/GameEvents.h"
#include "Scripts/Core/SaveLoadManager.h"
#include "Scripts/Game/Utility/ResourceHandler.h"

namespace Harvest {

using namespace Platform;

void LootHandler::Start() {
    if (lootKey.empty() || !SaveLoadManager::GetLootStatus(lootKey)) return;
    _isLooted = true;
    gameObject().SetActive(false);
}

void LootHandler::Update() {
    if (_onUpdate.HoldsAnything()) _onUpdate.Invoke(*this);
}

void LootHandler::SetLoot(int gold, int eggplant, int tomato, int wheat, int corn) {
    _goldToGain = gold;
    _eggplantToGain = eggplant;
    _tomatoToGain = tomato;
    _wheatToGain = wheat;
    _cornToGain = corn;
}

void LootHandler::OnTriggerEnter(Collider& other) {
    // A pile that has paid stays empty, also while it shrinks away.
    if (_isLooted || !other.gameObject().CompareTag("Player")) return;
    if (!_onUpdate.Contains(&LootHandler::CountDown)) _onUpdate.Add(&LootHandler::CountDown);
}

void LootHandler::OnTriggerExit(Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    _onUpdate.Reset();
    _timePassedInLootArea = 0;
}

void LootHandler::CountDown() {
    _timePassedInLootArea += Time::DeltaTime();
    if (_timePassedInLootArea < timeToLoot) return;
    _onUpdate.Reset();
    _timePassedInLootArea = 0;
    PayOut();
    Tween::ScaleUniform(transform(), 0.f, ShrinkDuration).OnComplete([self = Ref<LootHandler>(this)] {
        if (auto* pile = self.Get()) pile->gameObject().SetActive(false);
    });
}

void LootHandler::OnSave() {
    if (_isLooted && !lootKey.empty()) SaveLoadManager::SaveLootStatus(lootKey, true);
}

void LootHandler::PayOut() {
    _isLooted = true;
    if (AutoSaveHandler::Tracing()) TracePayOut();
    const std::pair<int, Event<int>*> contents[] = {
        {_goldToGain, &GameEvents::OnGoldGained},     {_eggplantToGain, &GameEvents::OnEggplantGained},
        {_tomatoToGain, &GameEvents::OnTomatoGained}, {_wheatToGain, &GameEvents::OnWheatGained},
        {_cornToGain, &GameEvents::OnCornGained},
    };
    for (const auto& [amount, gained] : contents)
        if (amount > 0) gained->Raise(amount);
    FeedbackEffects::Play(Feedback::Loot, transform().Position());
    SaveLoadManager::SaveProgress();
}

void LootHandler::TracePayOut() const {
    using R = ResourceHandler::Resource;
    ResourceHandler* ledger = ResourceHandler::I.Get();
    auto recorded = [ledger](R resource) { return ledger ? ledger->RecordedAmount(resource) : 0; };
    AutoSaveHandler::TraceMoment(
        "looted", "%s %d %d %d %d %d %d %d %d %d %d", lootKey.empty() ? "-" : lootKey.c_str(),
        recorded(R::Gold), recorded(R::Eggplant), recorded(R::Tomato), recorded(R::Wheat), recorded(R::Corn),
        _goldToGain, _eggplantToGain, _tomatoToGain, _wheatToGain, _cornToGain);
}

} // namespace Harvest
