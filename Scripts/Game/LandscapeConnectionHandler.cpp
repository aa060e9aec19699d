#include "Scripts/Game/LandscapeConnectionHandler.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/Event.h"
#include "Platform/Tween/Tween.h"
#include "Scripts/Core/AutoSaveHandler.h"
#include "Scripts/Core/FeedbackEffects.h"
#include "Scripts/Core/GameEvents.h"
#include "Scripts/Core/LevelHandler.h"
#include "Scripts/Core/SaveLoadManager.h"
#include "Scripts/Game/Player/PlayerController.h"
#include "Scripts/Game/Utility/ResourceHandler.h"

#include <algorithm>
#include <optional>

namespace Harvest {

using namespace Platform;

// Everything that differs between the items; the payment is written once over this table.
struct LandscapeConnectionHandler::ItemEntry {
    const std::string* key;
    bool LandscapeConnectionHandler::*isNeeded;
    int LandscapeConnectionHandler::*count;
    Ref<Text> LandscapeConnectionHandler::*text;
    Event<int>* lost;
    ResourceHandler::Resource resource;
    /// The produce kind whose unlock drops show the payment; none for gold.
    std::optional<ProduceKind> produce;
};

const LandscapeConnectionHandler::ItemEntry& LandscapeConnectionHandler::Entry(Item item) {
    using L = LandscapeConnectionHandler;
    using R = ResourceHandler::Resource;
    static const std::array<ItemEntry, 5> items{{
        {&GoldKey, &L::isGoldNeededForUnlock, &L::goldCountToUnlock, &L::goldText, &GameEvents::OnGoldLost,
         R::Gold, std::nullopt},
        {&EggplantKey, &L::isEggplantNeededForUnlock, &L::eggplantCountToUnlock, &L::eggplantText,
         &GameEvents::OnEggplantLost, R::Eggplant, ProduceKind::Eggplant},
        {&TomatoKey, &L::isTomatoNeededForUnlock, &L::tomatoCountToUnlock, &L::tomatoText,
         &GameEvents::OnTomatoLost, R::Tomato, ProduceKind::Tomato},
        {&WheatKey, &L::isWheatNeededForUnlock, &L::wheatCountToUnlock, &L::wheatText,
         &GameEvents::OnWheatLost, R::Wheat, ProduceKind::Wheat},
        {&CornKey, &L::isCornNeededForUnlock, &L::cornCountToUnlock, &L::cornText, &GameEvents::OnCornLost,
         R::Corn, ProduceKind::Corn},
    }};
    return items[Index(item)];
}

const std::string& LandscapeConnectionHandler::KeyOf(Item item) {
    return *Entry(item).key;
}

bool LandscapeConnectionHandler::IsNeeded(Item item) const {
    return this->*Entry(item).isNeeded;
}

int LandscapeConnectionHandler::Owed(Item item) const {
    return this->*Entry(item).count;
}

long long LandscapeConnectionHandler::TotalOwed() const {
    long long total = 0;
    for (Item item : AllItems)
        if (IsNeeded(item)) total += std::max(Owed(item), 0);
    return total;
}

int& LandscapeConnectionHandler::Count(Item item) {
    return this->*Entry(item).count;
}

bool LandscapeConnectionHandler::IsOpen() const {
    return _isOpen;
}

LandscapeConnectionHandler* LandscapeConnectionHandler::Find(const std::string& key) {
    if (!Engine::Exists()) return nullptr;
    std::vector<LandscapeConnectionHandler*> connections;
    Engine::Current().FindObjectsOfType(connections);
    for (LandscapeConnectionHandler* connection : connections)
        if (connection->landscapeKey == key) return connection;
    return nullptr;
}

// --- scene start ---

void LandscapeConnectionHandler::OnEnable() {
    gameObject().engine().Track(*this);
}

void LandscapeConnectionHandler::OnDisable() {
    gameObject().engine().Untrack(*this);
}

void LandscapeConnectionHandler::Start() {
    _isOpen = SaveLoadManager::GetLandscapeStatus(landscapeKey);
    if (_isOpen) {
        if (auto* land = landToUnlock.Get()) land->SetActive(true);
        if (auto* display = unlockObject.Get()) display->SetActive(false);
        DeactivateBorders();
        // An open land has nothing left to pay: its area takes no more visits.
        if (auto* area = GetComponent<Collider>()) area->SetEnabled(false);
    } else if (auto* land = landToUnlock.Get()) {
        land->SetActive(false);
    }
    _indicateSequence = Tween::CreateSequence();
    _defaultSequence = Tween::CreateSequence();
    for (Item item : AllItems) {
        if (!IsNeeded(item)) continue;
        int stored = SaveLoadManager::GetLandscapeRequirements(landscapeKey, KeyOf(item));
        // What is owed never grows past the price nor below nothing, whatever the store holds.
        if (stored != -1) {
            Count(item) = std::clamp(stored, 0, std::max(Count(item), 0));
            _hasRemainder = true;
        }
        ShowCount(item);
    }
}

void LandscapeConnectionHandler::Update() {
    if (_onUpdate.HoldsAnything()) _onUpdate.Invoke(*this);
}

// --- the stay ---

void LandscapeConnectionHandler::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    GameEvents::StopAttack.Raise();
    // One stay step per visit, however many of the player's colliders come in.
    if (!_onUpdate.Contains(&LandscapeConnectionHandler::StayInArea))
        _onUpdate.Add(&LandscapeConnectionHandler::StayInArea);
    if (_defaultSequence.IsPlaying()) _defaultSequence.Kill();
    if (auto* highlight = correctIndicator.Get())
        _indicateSequence.Append(
            Tween::GraphicAlpha(*highlight, indicateTransparency, needTimeForUnlock).SetEase(Ease::Linear));
    if (auto* border = borderIndicator.Get())
        _indicateSequence.Insert(0, Tween::ImageFill(*border, 1.f, needTimeForUnlock).SetEase(Ease::Linear));
    _indicateSequence.SetEase(Ease::Linear);
}

void LandscapeConnectionHandler::OnTriggerExit(Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    GameEvents::ResumeAttack.Raise();
    _onUpdate.Reset();
    _timePassedInUpgradeArea = 0;
    if (_indicateSequence.IsPlaying()) _indicateSequence.Kill();
    if (auto* highlight = correctIndicator.Get())
        _defaultSequence.Append(
            Tween::GraphicAlpha(*highlight, 0.f, needTimeForUnlock).SetEase(Ease::Linear));
    if (auto* border = borderIndicator.Get())
        _defaultSequence.Insert(0, Tween::ImageFill(*border, 0.f, needTimeForUnlock).SetEase(Ease::Linear));
    _defaultSequence.SetEase(Ease::Linear);
}

void LandscapeConnectionHandler::StayInArea() {
    _timePassedInUpgradeArea += Time::DeltaTime();
    if (_timePassedInUpgradeArea < needTimeForUnlock) return;
    GameEvents::ResumeAttack.Raise();
    // The stay is used up: the player leaves and comes back for another payment.
    _onUpdate.Reset();
    Pay();
    FeedbackEffects::Play(Feedback::Payment, transform().Position());
    if (AreRequirementsMet()) OpenLand();
    // The counts, what is owed and whether the land is open reach the store together, at once.
    SaveLoadManager::SaveProgress();
}

void LandscapeConnectionHandler::OnSave() {
    if (_isOpen) SaveLoadManager::SaveLandscapeStatus(landscapeKey, true);
    if (!_hasRemainder) return;
    for (Item item : AllItems)
        if (IsNeeded(item))
            SaveLoadManager::SaveLandscapeRequirements(landscapeKey, KeyOf(item), Count(item));
}

// --- paying ---

void LandscapeConnectionHandler::Pay() {
    ResourceHandler* ledger = ResourceHandler::I.Get();
    for (Item item : AllItems) {
        const ItemEntry& entry = Entry(item);
        if (!IsNeeded(item) || Count(item) <= 0) continue;
        int paid = WouldPay(item);
        if (AutoSaveHandler::Tracing())
            AutoSaveHandler::TraceMoment("paid", "%s %s %d %d %d", landscapeKey.c_str(), KeyOf(item).c_str(),
                                         Count(item) - paid,
                                         ledger ? ledger->RecordedAmount(entry.resource) : 0, paid);
        entry.lost->Raise(paid);
        Count(item) -= paid;
        ShowCount(item);
        if (entry.produce && ledger)
            ledger->SpawnUnlockDrops(*entry.produce, paid <= 9 ? 1 : std::min(paid / 10, MaxUnlockDrops));
    }
    _hasRemainder = true;
}

int LandscapeConnectionHandler::WouldPay(Item item) const {
    if (!IsNeeded(item) || Owed(item) <= 0) return 0;
    const ResourceHandler* ledger = ResourceHandler::I.Get();
    // A debt (a negative count) pays nothing rather than raising what is owed.
    int held = ledger ? std::max(ledger->Amount(Entry(item).resource), 0) : 0;
    return std::min(held, Owed(item));
}

bool LandscapeConnectionHandler::IsLevelMet() const {
    if (!isLevelNeededForUnlock) return true;
    const PlayerController* player = PlayerController::I.Get();
    return player && player->GetCurrentLevel() >= minimumLevelToUnlock;
}

bool LandscapeConnectionHandler::AreRequirementsMet() const {
    if (!IsLevelMet()) return false;
    for (Item item : AllItems)
        if (IsNeeded(item) && Owed(item) > 0) return false;
    return true;
}

// --- opening ---

void LandscapeConnectionHandler::OpenLand() {
    if (auto* particle = unlockParticle.Get()) particle->Play();
    FeedbackEffects::Play(Feedback::LandOpened, transform().Position());
    _isOpen = true;
    AutoSaveHandler::TraceMoment("opened", "%s", landscapeKey.c_str());
    if (auto* display = unlockObject.Get()) display->SetActive(false);
    if (auto* land = landToUnlock.Get()) land->SetActive(true);
    // The player is not sent out of the area: with it switched off, no later stay runs the opening again.
    if (auto* area = GetComponent<Collider>()) area->SetEnabled(false);
    bool popping = false;
    for (const Ref<Transform>& piece : objectsToApplyUnlockAnimation) {
        Transform* target = piece.Get();
        if (!target) continue;
        Vector3 scale = target->LocalScale();
        target->SetLocalScale(Vector3{0});
        Tween::Scale(*target, scale, UnlockAnimationDuration)
            .SetEase(Ease::OutBounce)
            .OnComplete([self = Ref<LandscapeConnectionHandler>(this)] {
                if (auto* connection = self.Get()) connection->DeactivateBorders();
            });
        popping = true;
    }
    // Without a pop-in to wait for, the way opens at once.
    if (!popping) DeactivateBorders();
    // The last land of a level finishes it.
    if (auto* levels = LevelHandler::I.Get()) levels->OnLandOpened();
}

void LandscapeConnectionHandler::DeactivateBorders() {
    for (const Ref<GameObject>& fence : borderColliders)
        if (auto* object = fence.Get()) object->SetActive(false);
}

void LandscapeConnectionHandler::ShowCount(Item item) const {
    if (Text* label = (this->*Entry(item).text).Get()) label->text = std::to_string(Owed(item));
}

} // namespace Harvest
