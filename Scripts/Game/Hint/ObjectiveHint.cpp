/*
 * Picks the player's next goal and animates an arrow toward it. Update runs two timers: Rescan
 * collects references to lands, crops and the sell ring, and Evaluate turns them into plain values
 * for ChooseObjective, then passes the result to the camera. LateUpdate moves and fades the arrow
 * each frame from the last chosen objective, so the choice can be slow while the motion stays
 * smooth. WantsToShow links the two: it sets the direction of the fade, not the visibility itself.
 */
#include "Scripts/Game/Hint/ObjectiveHint.h"

#include "Platform/Core/Engine.h"
#include "Scripts/Core/CameraController.h"
#include "Scripts/Core/GameManager.h"
#include "Scripts/Core/PauseTracker.h"
#include "Scripts/Core/UIManager.h"
#include "Scripts/Game/LandscapeConnectionHandler.h"
#include "Scripts/Game/Plants/PlantBlock.h"
#include "Scripts/Game/Player/PlayerController.h"
#include "Scripts/Game/Utility/ResourceHandler.h"
#include "Scripts/Helpers/Extensions/VectorExtentions.h"

#include <algorithm>
#include <cmath>

namespace Harvest {

using namespace Platform;
using Item = LandscapeConnectionHandler::Item;

namespace {

// Starting capacities, not limits: the lists still grow past them.
constexpr std::size_t ReservedCrops = 4096;
constexpr std::size_t ReservedLands = 64;

// Without a ledger each count stays zero, so the choice sees an empty-handed farmer.
ItemCounts Held(const ResourceHandler* ledger) {
    ItemCounts held{};
    if (ledger)
        for (Item item : AllItems)
            held[Index(item)] = ledger->Amount(item);
    return held;
}

// The gold a sale of everything carried pays: each kind's sell drops times its sell price.
long long SaleValue(const ResourceHandler* ledger, const PerProduce<int>& sellPrices) {
    if (!ledger) return 0;
    long long gold = 0;
    for (Item kind : ProduceItems) {
        int drops = ledger->SellDropCount(ledger->Amount(kind));
        // Widened before multiplying, so a large sale can't overflow an int: 3 drops at a price of
        // 5 add 15. An amount too small for a drop adds nothing.
        if (drops > 0) gold += static_cast<long long>(drops) * sellPrices[ProduceIndex(kind)];
    }
    return gold;
}

LandOffer OfferOf(const LandscapeConnectionHandler& land, int playerLevel) {
    LandOffer offer;
    offer.position = land.transform().Position();
    // Items the land doesn't need are left at the offer's default.
    for (Item item : LandscapeConnectionHandler::AllItems)
        if (land.IsNeeded(item)) offer.owed[static_cast<std::size_t>(item)] = land.Owed(item);
    // The minimum level counts only when the flag is set; with a minimum of 5, a player at level 4
    // fails and one at 5 passes.
    offer.levelMet = !land.isLevelNeededForUnlock || playerLevel >= land.minimumLevelToUnlock;
    return offer;
}

// Whether a panel other than the play screen is up, or one is on its way.
bool PanelOpen() {
    const UIManager* ui = UIManager::I.Get();
    // Compares against the play screen instead of listing the other panels, so a panel added later
    // hides the arrow too.
    return ui && (ui->ActivePanel() != ui->panels.inGame.Get() || ui->isGoldUpgradeMenuOpen);
}

} // namespace

void ObjectiveHint::Awake() {
    Singleton::Awake();
    _lands.reserve(ReservedLands);
    _offers.reserve(ReservedLands);
    _crops.reserve(ReservedCrops);
    _grown.reserve(ReservedCrops);
    _colliderScan.reserve(ReservedCrops);
}

void ObjectiveHint::Update() {
    _timeToRescan -= Time::DeltaTime();
    // Both timers start at zero, so the first Update does both steps, and the rescan comes first
    // to give the evaluation filled lists. Setting the timer afresh, instead of adding the
    // interval, means a long frame causes one run and no catching up.
    if (_timeToRescan <= 0) {
        _timeToRescan = tuning.rescanInterval;
        Rescan();
    }
    _timeToEvaluate -= Time::DeltaTime();
    if (_timeToEvaluate <= 0) {
        _timeToEvaluate = tuning.evaluateInterval;
        Evaluate();
    }
}

void ObjectiveHint::Rescan() {
    Engine& engine = gameObject().engine();
    _lands.clear();
    for (Component* land : engine.Tracked<LandscapeConnectionHandler>())
        _lands.emplace_back(static_cast<LandscapeConnectionHandler*>(land));
    // Crops of a closed land are inactive and not listed; they come in with the next look after it opens.
    _crops.clear();
    for (Component* crop : engine.Tracked<PlantBlock>())
        _crops.emplace_back(static_cast<PlantBlock*>(crop));
    // Until the ring is found, each rescan searches the colliders again.
    if (_sellArea) return;
    // The ring is part of the level and stays: once found, the scene is not walked for it again.
    _colliderScan.clear();
    engine.FindObjectsOfType(_colliderScan);
    for (Collider* collider : _colliderScan)
        if (collider->gameObject().CompareTag("SellPoint")) {
            _sellArea = &collider->transform();
            break;
        }
}

void ObjectiveHint::Evaluate() {
    const PlayerController* player = PlayerController::I.Get();
    // Cleared first, so that with no player or no running game the objective is none and the
    // camera below lets go of its old target.
    _objective = {};
    if (player && GameManager::IsGameRunning()) {
        const ResourceHandler* ledger = ResourceHandler::I.Get();
        _offers.clear();
        for (const auto& entry : _lands)
            if (const LandscapeConnectionHandler* land = entry.Get();
                land && !land->IsOpen() && land->gameObject().ActiveInHierarchy())
                _offers.push_back(OfferOf(*land, player->GetCurrentLevel()));
        // Growth is checked here and not in Rescan, so a crop that ripens or is cut between two
        // rescans is noticed at the next evaluation.
        _grown.clear();
        for (const auto& entry : _crops)
            if (const PlantBlock* crop = entry.Get();
                crop && crop->IsGrown() && crop->gameObject().ActiveInHierarchy())
                _grown.push_back(crop->transform().Position());

        ObjectiveWorld world;
        world.farmer = player->transform().Position();
        world.held = Held(ledger);
        world.saleValue = SaleValue(ledger, sellPrices);
        world.lands = _offers;
        // With no ring found, the sell point keeps its default.
        if (const Transform* sell = _sellArea.Get()) world.sellPoint = sell->Position();
        world.grownCrops = _grown;
        _objective = ChooseObjective(world);
    }
    if (CameraController* camera = CameraController::I.Get()) {
        // Reset before it is set, or a goal that has lapsed would go on holding the camera.
        camera->KeepInView.reset();
        if (_objective.kind != ObjectiveKind::None) camera->KeepInView = _objective.position;
    }
}

bool ObjectiveHint::WantsToShow() const {
    const PlayerController* player = PlayerController::I.Get();
    if (!player || _objective.kind == ObjectiveKind::None) return false;
    if (!GameManager::IsGameRunning() || PauseTracker::IsPaused() || PanelOpen()) return false;
    // Uses the farmer's position now, not at the last evaluation, so the arrow starts to fade as
    // soon as he arrives. Height is ignored.
    return VectorExtentions::HorizontalDistance(player->transform().Position(), _objective.position) >
           tuning.arriveDistance;
}

void ObjectiveHint::LateUpdate() {
    Transform* model = arrow.Get();
    const PlayerController* player = PlayerController::I.Get();
    if (!model || !player) return;
    const float dt = Time::DeltaTime();
    // Must be read before the fade step below raises the visibility, or a fresh arrow would not be
    // noticed and would swing round from its old heading.
    const bool appearing = _visibility <= 0.f;
    const float step = tuning.fadeSpeed * dt;
    // Moves by a fixed step and stops at 0 and 1: with a fadeSpeed of 4 and frames of 0.05 s, each
    // step is 0.2 and a full fade takes five frames.
    _visibility = WantsToShow() ? std::min(1.f, _visibility + step) : std::max(0.f, _visibility - step);
    const bool visible = _visibility > 0.f;
    if (model->gameObject().ActiveSelf() != visible) model->gameObject().SetActive(visible);
    if (!visible) return;

    const Vector3 farmer = player->transform().Position();
    const Vector3 toTarget = VectorExtentions::X0Z(_objective.position - farmer);
    // With the target right on the farmer there is no heading, so the last yaw is kept.
    if (glm::length(toTarget) > Math::NormalizeEpsilon) {
        // x comes before z so that 0 degrees faces +z and 90 faces +x, which matches the sine and
        // cosine used for the direction below.
        float heading = std::atan2(toTarget.x, toTarget.z) * Math::Rad2Deg;
        // A fresh arrow points straight at its target; a shown one turns toward it the short way.
        float turn = appearing ? 1.f : 1.f - std::exp(-tuning.turnSpeed * dt);
        // The remainder brings the difference into -180 to 180. From 170 to a heading of -170 the
        // raw difference is -340, which becomes 20, so the arrow turns 20 degrees across the seam.
        // The exponential share makes the turn about equally fast at any frame rate.
        _yaw += std::remainder(heading - _yaw, 360.f) * turn;
        // Wraps 190 back to -170, so the yaw doesn't grow without end and lose precision.
        _yaw = std::remainder(_yaw, 360.f);
    }
    // pulseRate is in pulses per second. Wrapping at a full circle leaves the sine unchanged and
    // keeps the phase small.
    _pulsePhase = std::fmod(_pulsePhase + dt * tuning.pulseRate * 2.f * Math::Pi, 2.f * Math::Pi);
    const float wave = std::sin(_pulsePhase);

    const float yaw = _yaw * Math::Deg2Rad;
    const Vector3 direction{std::sin(yaw), 0, std::cos(yaw)};
    // The same wave drives the slide and the scale, so the arrow is largest when farthest out if
    // both tunings are positive.
    const Vector3 at = farmer + direction * (tuning.distanceFromFarmer + tuning.pulseSlide * wave);
    model->SetPosition(VectorExtentions::WithY(at, farmer.y + tuning.height));
    model->SetRotation(Math::Euler(0, _yaw, 0));
    // It grows into place as it fades in.
    model->SetLocalScale(
        Vector3{tuning.size * (1.f + tuning.pulseScale * wave) * (0.6f + 0.4f * _visibility)});
    for (const auto& part : arrowParts)
        if (MeshRenderer* renderer = part.Get()) {
            // Only the alpha is replaced; the colour of each part stays its own.
            Color color = renderer->GetMaterial().GetColor();
            color.a = _visibility;
            renderer->GetMaterial().SetColor(color);
        }
}

} // namespace Harvest
