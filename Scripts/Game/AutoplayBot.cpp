#include "Scripts/Game/AutoplayBot.h"

#include "Platform/Core/Engine.h"
#include "Platform/Render/Screen.h"
#include "Platform/UI/RectTransform.h"
#include "Scripts/Core/UIManager.h"
#include "Scripts/Game/Plants/Corn/CornBlock.h"
#include "Scripts/Game/Plants/Eggplant/EggplantBlock.h"
#include "Scripts/Game/Plants/PlantBlock.h"
#include "Scripts/Game/Plants/Tomato/TomatoBlock.h"
#include "Scripts/Game/Plants/Wheat/WheatBlock.h"
#include "Scripts/Game/Player/PlayerController.h"
#include "Scripts/Game/Utility/ResourceHandler.h"

#include <cmath>
#include <limits>

namespace Harvest {

using namespace Platform;

namespace {
// How far the virtual finger drags from where it touched down, in pixels.
constexpr float DragRadius = 90.f;
// Frames between two looks for the crops of the level (they never move, but a reload makes new ones).
constexpr int CropScanInterval = 300;
// Extra units the bot walks for a crop, per piece of that kind gathered beyond the least gathered kind.
constexpr float VarietyWeight = 0.05f;

ProduceKind KindOf(const PlantBlock& crop) {
    if (dynamic_cast<const WheatBlock*>(&crop)) return ProduceKind::Wheat;
    if (dynamic_cast<const TomatoBlock*>(&crop)) return ProduceKind::Tomato;
    if (dynamic_cast<const EggplantBlock*>(&crop)) return ProduceKind::Eggplant;
    return ProduceKind::Corn;
}

float Flat(Vector3 v) {
    return std::sqrt(v.x * v.x + v.z * v.z);
}

void TapCentre(ScriptedPointer& pointer, const Button& button) {
    Vector3 corners[4];
    RectTransform::Of(button.gameObject()).GetWorldCorners(corners);
    pointer.Tap(Vector2{(corners[0] + corners[2]) * 0.5f});
}
} // namespace

AutoplayBot::AutoplayBot(std::uint32_t seed, const LevelLayout& layout)
    : _random(seed ^ 0xb07u), _layout(layout) {
    _crops.reserve(4096);
    _scan.reserve(4096);
    _wander = WanderPoint();
}

float AutoplayBot::Uniform(float min, float max) {
    return min + (max - min) * (static_cast<float>(_random()) / static_cast<float>(std::mt19937::max()));
}

Vector3 AutoplayBot::WanderPoint() {
    float margin = 3.f;
    Vector2 ground = _layout.groundSize;
    return {Uniform(-ground.x / 2 + margin, ground.x / 2 - margin), 0,
            Uniform(-ground.y / 2 + margin, ground.y / 2 - margin)};
}

void AutoplayBot::Step(ScriptedPointer& pointer) {
    Vector2 screen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    if (_phase == Phase::WaitForMenu) {
        // Tap once the main menu is fully shown and takes touches.
        UIManager* ui = UIManager::I.Get();
        CanvasGroup* menu = ui ? ui->panels.mainMenu.Get() : nullptr;
        if (menu && menu->interactable && ui->ActivePanel() == menu) {
            pointer.Tap(screen * 0.5f);
            _phase = Phase::Farm;
            _holdFrames = 30;
        }
        return;
    }
    if (AnswerPanel(pointer)) return;
    PlayerController* player = PlayerController::I.Get();
    if (!player) return;
    if (_holdFrames > 0 && !_down) {
        --_holdFrames;
        return;
    }

    Vector3 position = player->transform().Position();
    Vector3 target = ChooseTarget(position);
    Vector3 toTarget = target - position;
    toTarget.y = 0;
    if (_phase == Phase::Sell && Flat(toTarget) < _layout.sellPoint.size * 0.25f) {
        // On the ring: stand still until the sale is made, as a player waits for the ring to fill.
        Lift(pointer);
        return;
    }
    if (Flat(toTarget) < 0.3f) {
        Lift(pointer);
        return;
    }
    Drag(pointer, AvoidUpgradeRing(position, Math::Normalize(toTarget)));
}

bool AutoplayBot::AnswerPanel(ScriptedPointer& pointer) {
    UIManager* ui = UIManager::I.Get();
    if (!ui) return false;
    CanvasGroup* gold = ui->panels.goldUpgrade.Get();
    Button* close = ui->buttons.closeGoldUpgrade.Get();
    if (!gold || !close || ui->ActivePanel() != gold) return false;
    // A panel that wants an answer: close it like a player who looked and went on.
    if (_down) {
        Lift(pointer);
        return true;
    }
    if (gold->interactable && ++_panelFrames > 30) {
        TapCentre(pointer, *close);
        _panelFrames = 0;
    }
    return true;
}

Vector3 AutoplayBot::ChooseTarget(Vector3 position) {
    ResourceHandler* ledger = ResourceHandler::I.Get();
    int carried = ledger ? ledger->Eggplant() + ledger->Tomato() + ledger->Wheat() + ledger->Corn() : 0;
    if (_phase == Phase::Farm && carried >= SellThreshold) {
        _phase = Phase::Sell;
        _sellFrames = 0;
    }
    if (_phase == Phase::Sell) {
        // Sold (or stuck too long): back to the fields.
        if (carried == 0 || ++_sellFrames > 60 * 30)
            _phase = Phase::Farm;
        else
            return _layout.sellPoint.position;
    }
    if (const PlantBlock* crop = NearestGrownCrop(position)) return crop->transform().Position();
    if (Flat(_wander - position) < 2.f) _wander = WanderPoint();
    return _wander;
}

const PlantBlock* AutoplayBot::NearestGrownCrop(Vector3 position) {
    if (_crops.empty() || --_cropScanFrames <= 0) {
        _cropScanFrames = CropScanInterval;
        _scan.clear();
        if (Engine::Exists()) Engine::Current().FindObjectsOfType<PlantBlock>(_scan);
        _crops.clear();
        for (PlantBlock* crop : _scan)
            _crops.push_back({crop, KindOf(*crop)});
    }
    // A kind gathered far more than another costs extra distance, so every kind gets its turn.
    float gathered[4] = {0, 0, 0, 0};
    if (ResourceHandler* ledger = ResourceHandler::I.Get())
        for (ProduceKind kind : AllProduceKinds)
            gathered[static_cast<int>(kind)] =
                static_cast<float>(ledger->TotalGained(ResourceHandler::Of(kind)));
    float least = std::min(std::min(gathered[0], gathered[1]), std::min(gathered[2], gathered[3]));
    const PlantBlock* best = nullptr;
    float bestCost = std::numeric_limits<float>::max();
    for (const Crop& entry : _crops) {
        const PlantBlock* crop = entry.block.Get();
        if (!crop || !crop->IsGrown()) continue;
        float cost = Flat(crop->transform().Position() - position) +
                     VarietyWeight * (gathered[static_cast<int>(entry.kind)] - least);
        if (cost < bestCost) {
            bestCost = cost;
            best = crop;
        }
    }
    return best;
}

Vector3 AutoplayBot::AvoidUpgradeRing(Vector3 position, Vector3 heading) const {
    Vector3 away = position - _layout.upgradePoint.position;
    away.y = 0;
    float distance = Flat(away);
    float keepOut = _layout.upgradePoint.size * 0.5f + 1.5f;
    if (distance >= keepOut + 2.f || distance < 1e-3f) return heading;
    // Blend in a push away from the ring that grows as the farmer comes closer.
    float push = 1.f - std::max(distance - keepOut, 0.f) / 2.f;
    return Math::Normalize(heading + away / distance * (1.5f * push));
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
