#include "Scripts/Game/Autoplay/AutoplayBot.h"

#include "Platform/Render/Screen.h"
#include "Platform/UI/RectTransform.h"
#include "Scripts/Core/LevelHandler.h"
#include "Scripts/Core/SaveLoadManager.h"
#include "Scripts/Core/UIManager.h"
#include "Scripts/Game/LandscapeConnectionHandler.h"
#include "Scripts/Game/LevelSystem/Base/ToolLevelHandler.h"
#include "Scripts/Game/Mob/FixedEnemy.h"
#include "Scripts/Game/Plants/PlantBlock.h"
#include "Scripts/Game/Player/PlayerController.h"
#include "Scripts/Game/Player/PlayerStats.h"
#include "Scripts/Game/Tools/Shoe/ShoeHandler.h"
#include "Scripts/Game/Tools/Sickle/SickleHandler.h"
#include "Scripts/Game/Tools/WaterBottle/WaterBottleHandler.h"
#include "Scripts/Helpers/Extensions/VectorExtentions.h"
#include "Scripts/Model/Progress.h"

#include <algorithm>
#include <limits>

namespace Harvest {

using namespace Platform;
using Item = LandscapeConnectionHandler::Item;

namespace {
// How far the virtual finger drags from where it touched down, in pixels.
constexpr float DragRadius = 90.f;
// Extra units the bot walks for a crop, per piece of that kind gathered beyond the least gathered kind.
constexpr float VarietyWeight = 0.05f;
// Units the bot walks further for a kind the next land still needs.
constexpr float NeededKindBonus = 15.f;
// Slimes closer than this are fought, or fled from when health runs low; with health to spare the
// bot goes looking for them further out.
constexpr float EnemyAlertRadius = 7.f;
constexpr float HuntRadius = 18.f;
constexpr float FleeHealthShare = 0.35f;
constexpr float HuntHealthShare = 0.6f;
// Frames a panel is looked at before the bot answers it, and the most frames spent on one errand.
constexpr int PanelLookFrames = 30;
constexpr int ErrandFrames = 60 * 25;
// A farmer who walks less than StuckDistance in StuckFrames of dragging sidesteps for SidestepFrames.
constexpr int StuckFrames = 45;
constexpr float StuckDistance = 0.5f;
constexpr int SidestepFrames = 60;

bool Usable(const Button* button) {
    return button && button->gameObject().ActiveInHierarchy() && button->IsInteractable();
}

void TapCentre(ScriptedPointer& pointer, const Button& button) {
    Vector3 corners[4];
    RectTransform::Of(button.gameObject()).GetWorldCorners(corners);
    pointer.Tap(Vector2{(corners[0] + corners[2]) * 0.5f});
}

int Held(Item item) {
    return Progress::Current().Count(item);
}

// The player's level as the progress holds it.
int PlayerLevel() {
    return Progress::Current().Player().level;
}

int GoldOwed(const LandscapeConnectionHandler* land) {
    return land && land->IsNeeded(Item::Gold) ? std::max(land->Owed(Item::Gold), 0) : 0;
}

// The price of a tool's next special upgrade, or nothing when it has none or is still locked.
template <typename Tool> int NextPrice(const Tool* tool, bool needsUnlock) {
    if (!tool || (needsUnlock && tool->CurrentLevel() <= 0)) return std::numeric_limits<int>::max();
    const auto* next = tool->GetNextSpecialUpgrade();
    return next ? next->unlockPrice : std::numeric_limits<int>::max();
}
} // namespace

AutoplayBot::AutoplayBot(std::uint32_t seed, const LevelFile& levels, bool playOn)
    : _random(seed ^ 0xb07u), _levels(levels), _playOn(playOn) {}

void AutoplayBot::WatchForNewScene() {
    UIManager* ui = UIManager::I.Get();
    if (!ui || _scene.Get() == ui) return;
    _scene = ui;
    _layout = PlayedLevel(_levels, SaveLoadManager::GetLevel());
    _world = BotWorld();
    _phase = Phase::WaitForMenu;
    _down = false;
    _holdFrames = _panelFrames = _phaseFrames = 0;
    _leaveUpgradeRing = false;
    _progressFrames = _sidestepFrames = 0;
    _wander = WanderPoint();
}

float AutoplayBot::Uniform(float min, float max) {
    return min + (max - min) * (static_cast<float>(_random()) / static_cast<float>(std::mt19937::max()));
}

Vector3 AutoplayBot::WanderPoint() {
    // Somewhere on the starting fields, which are always open.
    Vector3 low = _layout.spawnPoint, high = _layout.spawnPoint;
    for (const CropField& field : _layout.fields) {
        Vector3 far = field.PatchPosition(field.count - 1, field.rows - 1);
        low = glm::min(low, glm::min(field.position, far));
        high = glm::max(high, glm::max(field.position, far));
    }
    return {Uniform(low.x, high.x), 0, Uniform(low.z, high.z)};
}

void AutoplayBot::Step(ScriptedPointer& pointer) {
    Vector2 screen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    WatchForNewScene();
    UIManager* ui = UIManager::I.Get();
    if (_phase == Phase::WaitForMenu) {
        // Tap once the main menu is fully shown and takes touches.
        CanvasGroup* menu = ui ? ui->panels.mainMenu.Get() : nullptr;
        if (menu && menu->interactable && ui->ActivePanel() == menu) {
            LevelHandler* levels = LevelHandler::I.Get();
            _startedFinished = levels && levels->IsLevelFinished();
            pointer.Tap(screen * 0.5f);
            _phase = Phase::Farm;
            _holdFrames = 30;
        }
        return;
    }
    _world.Refresh();
    if (AnswerPanels(pointer)) return;
    PlayerController* player = PlayerController::I.Get();
    if (!player) return;
    if (player->IsRespawning()) {
        Lift(pointer);
        return;
    }
    if (_holdFrames > 0 && !_down) {
        --_holdFrames;
        return;
    }

    Vector3 position = player->transform().Position();
    // A slime close by: fight it while health holds, run from it when health runs low.
    const PlayerStats* stats = player->GetComponent<PlayerStats>();
    float health = stats && stats->maxHealth > 0 ? stats->currentHealth / stats->maxHealth : 1.f;
    float alert = _phase == Phase::Farm && health >= HuntHealthShare ? HuntRadius : EnemyAlertRadius;
    if (const FixedEnemy* enemy = _world.NearestEnemy(position, alert);
        enemy && _world.Reachable(_layout, enemy->transform().Position())) {
        Vector3 toEnemy = enemy->transform().Position() - position;
        toEnemy.y = 0;
        if (glm::length(toEnemy) > 1e-3f) {
            Drag(pointer, Unstick(position, Math::Normalize(health < FleeHealthShare ? -toEnemy : toEnemy)));
            return;
        }
    }

    bool stand = false;
    Vector3 toTarget = ChooseTarget(position, stand) - position;
    toTarget.y = 0;
    float distance = glm::length(toTarget);
    if ((stand && distance < 0.8f) || distance < 0.3f) {
        // On a ring or a connection: stand still until it has done its work.
        Lift(pointer);
        return;
    }
    Vector3 heading = Math::Normalize(toTarget);
    Drag(pointer, Unstick(position, _phase == Phase::Shop ? heading : AvoidUpgradeRing(position, heading)));
}

bool AutoplayBot::HasFinishedLevel() const {
    const UIManager* ui = UIManager::I.Get();
    const CanvasGroup* success = ui ? ui->panels.success.Get() : nullptr;
    return !_startedFinished && success && ui->ActivePanel() == success && success->interactable;
}

bool AutoplayBot::TapWhenReady(ScriptedPointer& pointer, const Button* button) {
    if (!Usable(button) || ++_panelFrames <= PanelLookFrames) return false;
    TapCentre(pointer, *button);
    _panelFrames = 0;
    return true;
}

bool AutoplayBot::AnswerPanels(ScriptedPointer& pointer) {
    UIManager* ui = UIManager::I.Get();
    if (!ui) return false;
    CanvasGroup* active = ui->ActivePanel();
    bool toolScreen = active && active == ui->panels.upgrade.Get();
    bool goldPanel = active && active == ui->panels.goldUpgrade.Get();
    bool successPanel = active && active == ui->panels.success.Get();
    if (!toolScreen && !goldPanel && !successPanel) {
        _panelFrames = 0;
        return false;
    }
    // A finger still down lifts first; an answer waits until the panel takes touches.
    Lift(pointer);
    if (!active->interactable) return true;

    if (successPanel) {
        if (_startedFinished || _playOn) TapWhenReady(pointer, ui->buttons.nextLevel.Get());
        return true;
    }
    if (toolScreen) {
        ToolLevelHandler* tools = ToolLevelHandler::I.Get();
        if (!tools) return true;
        // The bottle is unlocked first; after that the picks go round the three tools.
        const Button* offers[3] = {tools->sickleUpgradeButton.Get(), tools->waterBottleUpgradeButton.Get(),
                                   tools->shoesUpgradeButton.Get()};
        WaterBottleHandler* bottle = WaterBottleHandler::Instance();
        int first = bottle && bottle->CurrentLevel() == 0 ? 1 : _picks % 3;
        for (int i = 0; i < 3; ++i) {
            const Button* offer = offers[(first + i) % 3];
            if (!Usable(offer)) continue;
            if (TapWhenReady(pointer, offer)) ++_picks;
            return true;
        }
        TapWhenReady(pointer, tools->closeButton.Get());
        return true;
    }

    // The gold upgrade panel: buy what the bot came for, then close.
    if (WantsToShop(_world.NextLand(PlayerLevel(), _layout)))
        for (const auto& row : ui->goldUpgrade.rows)
            if (const Button* buy = row.button.Get(); Usable(buy)) {
                TapWhenReady(pointer, buy);
                return true;
            }
    if (TapWhenReady(pointer, ui->buttons.closeGoldUpgrade.Get())) {
        _phase = Phase::Farm;
        _leaveUpgradeRing = true;
    }
    return true;
}

bool AutoplayBot::CanPay(const LandscapeConnectionHandler& land) const {
    for (Item item : LandscapeConnectionHandler::AllItems)
        if (land.IsNeeded(item) && Held(item) < land.Owed(item)) return false;
    return true;
}

bool AutoplayBot::WantsToShop(const LandscapeConnectionHandler* land) const {
    int cheapest =
        std::min({NextPrice(SickleHandler::Instance(), false),
                  NextPrice(WaterBottleHandler::Instance(), true), NextPrice(ShoeHandler::I.Get(), true)});
    if (cheapest == std::numeric_limits<int>::max()) return false;
    // Gold the next land needs is kept for it.
    return static_cast<long long>(Held(Item::Gold)) - GoldOwed(land) >= cheapest;
}

PerProduce<float> AutoplayBot::CropCosts(const LandscapeConnectionHandler* land) const {
    PerProduce<float> costs{};
    const Progress& progress = Progress::Current();
    if (!progress.HasCounts()) return costs;
    float least = std::numeric_limits<float>::max();
    for (Item kind : ProduceItems)
        least = std::min(least, static_cast<float>(progress.TotalGained(kind)));
    for (Item kind : ProduceItems) {
        std::size_t k = ProduceIndex(kind);
        costs[k] = VarietyWeight * (static_cast<float>(progress.TotalGained(kind)) - least);
        auto item = kind;
        if (land && land->IsNeeded(item) && Held(item) < land->Owed(item)) costs[k] -= NeededKindBonus;
    }
    return costs;
}

Vector3 AutoplayBot::ChooseTarget(Vector3 position, bool& standOnArrival) {
    const LandscapeConnectionHandler* land = _world.NextLand(PlayerLevel(), _layout);
    // Summed wide: four counts near the int limit would overflow an int.
    long long carried = 0;
    for (Item kind : ProduceItems)
        carried += Held(kind);
    ++_phaseFrames;
    auto enter = [this](Phase phase) {
        // The ring opens its panel once per visit: a shop errand that ends asks for a walk off it first.
        if (_phase == Phase::Shop && phase != Phase::Shop) _leaveUpgradeRing = true;
        _phase = phase;
        _phaseFrames = 0;
    };
    if (_leaveUpgradeRing && VectorExtentions::HorizontalDistance(position, _layout.upgradePoint.position) >
                                 _layout.upgradePoint.size * 0.5f + 1.5f)
        _leaveUpgradeRing = false;

    // Errands end when done or when they take far too long.
    if (_phaseFrames > ErrandFrames) enter(Phase::Farm);
    if (_phase == Phase::Pay && (!land || !CanPay(*land))) enter(Phase::Farm);
    if (_phase == Phase::Shop && !WantsToShop(land)) enter(Phase::Farm);
    if (_phase == Phase::Sell && carried <= 0) enter(Phase::Farm);

    if (_phase == Phase::Farm) {
        bool needsGold = !land || Held(Item::Gold) < GoldOwed(land);
        if (land && CanPay(*land))
            enter(Phase::Pay);
        else if (WantsToShop(land) && !_leaveUpgradeRing)
            enter(Phase::Shop);
        else if (carried >= SellThreshold && needsGold)
            enter(Phase::Sell);
    }
    standOnArrival = _phase != Phase::Farm;
    switch (_phase) {
    case Phase::Pay:
        return land->transform().Position();
    case Phase::Shop:
        return _layout.upgradePoint.position;
    case Phase::Sell:
        return _layout.sellPoint.position;
    default:
        break;
    }
    if (const PlantBlock* crop = _world.BestCrop(position, CropCosts(land)))
        return crop->transform().Position();
    if (VectorExtentions::HorizontalDistance(_wander, position) < 2.f) _wander = WanderPoint();
    return _wander;
}

Vector3 AutoplayBot::AvoidUpgradeRing(Vector3 position, Vector3 heading) const {
    Vector3 away = position - _layout.upgradePoint.position;
    away.y = 0;
    float distance = glm::length(away);
    float keepOut = _layout.upgradePoint.size * 0.5f + 1.5f;
    if (distance >= keepOut + 2.f || distance < 1e-3f) return heading;
    // Blend in a push away from the ring that grows as the farmer comes closer.
    float push = 1.f - std::max(distance - keepOut, 0.f) / 2.f;
    return Math::Normalize(heading + away / distance * (1.5f * push));
}

Vector3 AutoplayBot::Unstick(Vector3 position, Vector3 heading) {
    if (_sidestepFrames > 0) {
        --_sidestepFrames;
        _progressMark = position;
        _progressFrames = 0;
        return _sidestep;
    }
    if (++_progressFrames < StuckFrames) return heading;
    bool stuck = VectorExtentions::HorizontalDistance(position, _progressMark) < StuckDistance;
    _progressMark = position;
    _progressFrames = 0;
    if (!stuck) return heading;
    // Square to the way he wants to go, to either side.
    float side = Uniform(0, 1) < 0.5f ? 1.f : -1.f;
    _sidestep = Vector3{-heading.z * side, 0, heading.x * side};
    _sidestepFrames = SidestepFrames;
    return _sidestep;
}

void AutoplayBot::Drag(ScriptedPointer& pointer, Vector3 heading) {
    Vector2 screen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    if (!_down) {
        _touchPoint = {screen.x * Uniform(0.35f, 0.65f), screen.y * Uniform(0.2f, 0.4f)};
        pointer.Press(_touchPoint);
        _down = true;
        _holdFrames = static_cast<int>(Uniform(120, 420));
        return;
    }
    // Screen right is world +x and screen up is world +z under the following camera.
    pointer.MoveTo(_touchPoint + Vector2{heading.x, heading.z} * DragRadius);
    // Now and then the finger lifts and touches down again, as a real thumb does.
    if (--_holdFrames <= 0) {
        Lift(pointer);
        _holdFrames = static_cast<int>(Uniform(2, 12)); // a short rest before the next touch
    }
}

void AutoplayBot::Lift(ScriptedPointer& pointer) {
    _holdFrames = 0;
    if (!_down) return;
    pointer.Release();
    _down = false;
}

} // namespace Harvest
