/*
 * Runs a closed land from scene start to opening. Start merges the stored remainders with the
 * price and loads them into the progress, which from then on answers what is owed and whether the
 * land is open. The player's trigger adds StayInArea to the frame action; once the stay is long
 * enough it removes itself, pays, opens the land if nothing more is asked, and saves. Payments
 * reach the labels through the progress listener, not directly. The frame action doubles as the
 * sign that a stay is running, which IsStaying reads.
 */
#include "Scripts/Game/LandscapeConnectionHandler.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/Event.h"
#include "Platform/Tween/Tween.h"
#include "Scripts/Core/AutoSaveHandler.h"
#include "Scripts/Core/FeedbackEffects.h"
#include "Scripts/Core/GameEvents.h"
#include "Scripts/Core/LevelHandler.h"
#include "Scripts/Core/PauseTracker.h"
#include "Scripts/Core/SaveLoadManager.h"
#include "Scripts/Game/LandOpeningMoment.h"
#include "Scripts/Game/Player/PlayerController.h"
#include "Scripts/Game/Utility/ResourceHandler.h"

#include <algorithm>

namespace Harvest {

using namespace Platform;

const std::string& LandscapeConnectionHandler::KeyOf(Item item) {
    return ItemKeys[Index(item)];
}

bool LandscapeConnectionHandler::IsNeeded(Item item) const {
    return isNeededForUnlock[Index(item)];
}

int LandscapeConnectionHandler::Price(Item item) const {
    return countToUnlock[Index(item)];
}

const LandProgress* LandscapeConnectionHandler::State() const {
    return Progress::Current().Land(landscapeKey);
}

// Before Start has loaded the land's state there is none to read, so the full price stands in.
int LandscapeConnectionHandler::Owed(Item item) const {
    const LandProgress* state = State();
    return state ? state->owed[Index(item)] : Price(item);
}

// Negative remainders count as 0 so that one item cannot offset another, and the wide total keeps
// several large int prices from overflowing.
long long LandscapeConnectionHandler::TotalOwed() const {
    long long total = 0;
    for (Item item : AllItems)
        if (IsNeeded(item)) total += std::max(Owed(item), 0);
    return total;
}

bool LandscapeConnectionHandler::IsOpen() const {
    const LandProgress* state = State();
    return state && state->open;
}

// Searches the scene anew at each call and returns the first match, so two connections sharing a
// key would hide one another.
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
    // OnDisable undoes both registrations; while disabled, the connection gets no progress changes
    // and its labels stay as they were.
    gameObject().engine().Track(*this);
    Progress::Current().AddListener(*this);
}

void LandscapeConnectionHandler::OnDisable() {
    gameObject().engine().Untrack(*this);
    Progress::Current().RemoveListener(*this);
}

void LandscapeConnectionHandler::Start() {
    PauseTracker::Install();
    LandProgress state{landscapeKey, SaveLoadManager::GetLandscapeStatus(landscapeKey)};
    for (Item item : AllItems) {
        if (!IsNeeded(item)) continue;
        state.asked[Index(item)] = true;
        int& owed = state.owed[Index(item)];
        owed = Price(item);
        // A stored -1 leaves the full price owed and hasRemainder unset.
        int stored = SaveLoadManager::GetLandscapeRequirements(landscapeKey, KeyOf(item));
        // What is owed never grows past the price nor below nothing, whatever the store holds.
        if (stored != -1) {
            // With a price of 100, a stored 60 stays 60, 250 becomes 100 and -5 becomes 0. The
            // inner max keeps the upper bound from falling below the lower one, which std::clamp
            // does not allow.
            owed = std::clamp(stored, 0, std::max(owed, 0));
            state.hasRemainder = true;
        }
    }
    // Must come before ShowCounts below, since Owed reads the progress and would otherwise show
    // the bare price.
    Progress::Current().LoadLand(state);
    if (state.open) {
        if (auto* land = landToUnlock.Get()) land->SetActive(true);
        if (auto* display = unlockObject.Get()) display->SetActive(false);
        DeactivateBorders();
        // An open land has nothing left to pay: its area takes no more visits.
        if (auto* area = GetComponent<Collider>()) area->SetEnabled(false);
    } else if (auto* land = landToUnlock.Get()) {
        land->SetActive(false);
    }
    // Both sequences are made here because the stay's indicator methods query and extend them on
    // the first visit.
    _indicateSequence = Tween::CreateSequence();
    _defaultSequence = Tween::CreateSequence();
    ShowCounts();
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
    // A visit that ended while held leaves this set; without the reset, the first step would start
    // the filling a second time.
    _stayHeld = false;
    ShowStayFilling();
}

void LandscapeConnectionHandler::OnTriggerExit(Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    GameEvents::ResumeAttack.Raise();
    // Leaving early drops the stay unpaid, and the cleared time makes the next visit start from
    // zero.
    _onUpdate.Reset();
    _timePassedInUpgradeArea = 0;
    ShowStayEmptying();
}

void LandscapeConnectionHandler::ShowStayFilling() {
    // Filling and emptying drive the same alpha and fill amount, so the opposite sequence is
    // stopped first.
    if (_defaultSequence.IsPlaying()) _defaultSequence.Kill();
    if (auto* highlight = correctIndicator.Get())
        _indicateSequence.Append(
            Tween::GraphicAlpha(*highlight, indicateTransparency, needTimeForUnlock).SetEase(Ease::Linear));
    // Inserted at 0 so that the ring fills alongside the fade instead of after it.
    if (auto* border = borderIndicator.Get())
        _indicateSequence.Insert(0, Tween::ImageFill(*border, 1.f, needTimeForUnlock).SetEase(Ease::Linear));
    _indicateSequence.SetEase(Ease::Linear);
}

void LandscapeConnectionHandler::ShowStayEmptying() {
    if (_indicateSequence.IsPlaying()) _indicateSequence.Kill();
    if (auto* highlight = correctIndicator.Get())
        _defaultSequence.Append(
            Tween::GraphicAlpha(*highlight, 0.f, needTimeForUnlock).SetEase(Ease::Linear));
    if (auto* border = borderIndicator.Get())
        _defaultSequence.Insert(0, Tween::ImageFill(*border, 0.f, needTimeForUnlock).SetEase(Ease::Linear));
    _defaultSequence.SetEase(Ease::Linear);
}

void LandscapeConnectionHandler::StayInArea() {
    // A screen over play (a level-up's offer, the pause screen) holds the stay: nothing is paid behind
    // it, and the stay starts over once play is back, as a payment is the player's own choice.
    if (PauseTracker::HoldsPlay()) {
        // Done only on the first held frame, or the emptying tweens would be added again every
        // frame. A stay 0.7 s into a 1 s wait needs the whole second again afterwards.
        if (!_stayHeld) {
            _stayHeld = true;
            _timePassedInUpgradeArea = 0;
            ShowStayEmptying();
        }
        return;
    }
    if (_stayHeld) {
        _stayHeld = false;
        ShowStayFilling();
    }
    _timePassedInUpgradeArea += Time::DeltaTime();
    if (_timePassedInUpgradeArea < needTimeForUnlock) return;
    GameEvents::ResumeAttack.Raise();
    // The stay is used up: the player leaves and comes back for another payment.
    _onUpdate.Reset();
    // Pay comes before the requirements check, which reads the lowered remainders. If only the
    // level is missing, the payment is kept and a later stay can open the land with nothing more
    // to take.
    Pay();
    FeedbackEffects::Play(Feedback::Payment, transform().Position());
    if (AreRequirementsMet()) OpenLand();
    // The counts, what is owed and whether the land is open reach the store together, at once.
    SaveLoadManager::SaveProgress();
}

// --- paying ---

void LandscapeConnectionHandler::Pay() {
    ResourceHandler* ledger = ResourceHandler::I.Get();
    PerItem<int> payment{};
    for (Item item : AllItems) {
        const int owed = Owed(item);
        if (!IsNeeded(item) || owed <= 0) continue;
        int paid = WouldPay(item);
        // The progress is not updated until after the loop, so the trace works out the new
        // remainder itself.
        if (AutoSaveHandler::Tracing())
            AutoSaveHandler::TraceMoment("paid", "%s %s %d %d %d", landscapeKey.c_str(), KeyOf(item).c_str(),
                                         owed - paid, ledger ? ledger->RecordedAmount(item) : 0, paid);
        GameEvents::Lost(item).Raise(paid);
        payment[Index(item)] = paid;
        // Drops are a sign of the payment, not its count: 9 paid throws 1, 45 throws 4, and 250
        // would give 25 but is capped at 20. Gold throws none.
        if (IsProduce(item) && ledger)
            ledger->SpawnUnlockDrops(item, paid <= 9 ? 1 : std::min(paid / 10, MaxUnlockDrops));
    }
    // All items are recorded in one call after the loop; the labels follow through OnLandChanged.
    Progress::Current().Pay(landscapeKey, payment);
}

// Changes nothing, so the preview can ask every frame and show the same amount Pay will take.
// Holding 40 of 100 owed gives 40; holding 250 with 60 owed gives 60.
int LandscapeConnectionHandler::WouldPay(Item item) const {
    if (!IsNeeded(item) || Owed(item) <= 0) return 0;
    const ResourceHandler* ledger = ResourceHandler::I.Get();
    // A debt (a negative count) pays nothing rather than raising what is owed.
    int held = ledger ? std::max(ledger->Amount(item), 0) : 0;
    return std::min(held, Owed(item));
}

bool LandscapeConnectionHandler::IsLevelMet() const {
    if (!isLevelNeededForUnlock) return true;
    const PlayerController* player = PlayerController::I.Get();
    // Without a player the level counts as not met, so the land stays closed.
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
    LandOpeningMoment::Play(*this);
    // From here IsOpen answers true, before the land's object is activated.
    Progress::Current().OpenLand(landscapeKey);
    AutoSaveHandler::TraceMoment("opened", "%s", landscapeKey.c_str());
    if (auto* display = unlockObject.Get()) display->SetActive(false);
    if (auto* land = landToUnlock.Get()) land->SetActive(true);
    // The player is not sent out of the area: with it switched off, no later stay runs the opening again.
    if (auto* area = GetComponent<Collider>()) area->SetEnabled(false);
    bool popping = false;
    for (const Ref<Transform>& piece : objectsToApplyUnlockAnimation) {
        Transform* target = piece.Get();
        if (!target) continue;
        // Read before the piece is shrunk to zero, as this is the size the tween returns it to.
        Vector3 scale = target->LocalScale();
        target->SetLocalScale(Vector3{0});
        // Each piece's tween clears the fences as it ends; the first does the work and the rest
        // repeat it without effect. The Ref lets the callback do nothing if the connection is gone
        // by then.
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

// Serves both the end of the pop-in and a land already open at scene start.
void LandscapeConnectionHandler::DeactivateBorders() {
    for (const Ref<GameObject>& fence : borderColliders)
        if (auto* object = fence.Get()) object->SetActive(false);
}

// Changes to other lands are told apart by key and ignored.
void LandscapeConnectionHandler::OnLandChanged(const LandProgress& land) {
    if (land.key == landscapeKey) ShowCounts();
}

// Items outside the price and items without a label are passed over, so their texts keep what the
// scene gave them.
void LandscapeConnectionHandler::ShowCounts() const {
    for (Item item : AllItems)
        if (IsNeeded(item))
            if (Text* label = countTexts[Index(item)].Get()) label->text = std::to_string(Owed(item));
}

} // namespace Harvest
