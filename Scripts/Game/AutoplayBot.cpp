#include "Scripts/Game/AutoplayBot.h"

#include "Platform/Render/Screen.h"
#include "Platform/UI/RectTransform.h"
#include "Scripts/Core/UIManager.h"
#include "Scripts/Game/Player/PlayerController.h"

namespace Harvest {

using namespace Platform;

namespace {
// How far the virtual finger drags from where it touched down, in pixels.
constexpr float DragRadius = 90.f;
} // namespace

AutoplayBot::AutoplayBot(std::uint32_t seed, Vector2 groundSize)
    : _random(seed ^ 0xb07u), _groundSize(groundSize) {}

float AutoplayBot::Uniform(float min, float max) {
    return min + (max - min) * (static_cast<float>(_random()) / static_cast<float>(std::mt19937::max()));
}

Vector3 AutoplayBot::PickTarget() {
    float margin = 3.f;
    return {Uniform(-_groundSize.x / 2 + margin, _groundSize.x / 2 - margin), 0,
            Uniform(-_groundSize.y / 2 + margin, _groundSize.y / 2 - margin)};
}

void AutoplayBot::Step(ScriptedPointer& pointer) {
    ++_frame;
    Vector2 screen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    if (_phase == Phase::WaitForMenu) {
        // Tap once the main menu is fully shown and takes touches.
        UIManager* ui = UIManager::I.Get();
        CanvasGroup* menu = ui ? ui->panels.mainMenu.Get() : nullptr;
        if (menu && menu->interactable && ui->ActivePanel() == menu) {
            pointer.Tap(screen * 0.5f);
            _phase = Phase::Wander;
            _restFrames = 30;
            _target = PickTarget();
        }
        return;
    }

    // A panel that wants an answer: close it like a player who looked and went on.
    if (UIManager* ui = UIManager::I.Get()) {
        CanvasGroup* gold = ui->panels.goldUpgrade.Get();
        Button* close = ui->buttons.closeGoldUpgrade.Get();
        if (gold && close && ui->ActivePanel() == gold) {
            if (_down) {
                pointer.Release();
                _down = false;
                return;
            }
            if (gold->interactable && ++_panelFrames > 30) {
                Vector3 corners[4];
                RectTransform::Of(close->gameObject()).GetWorldCorners(corners);
                pointer.Tap(Vector2{(corners[0] + corners[2]) * 0.5f});
                _panelFrames = 0;
            }
            return;
        }
    }
    PlayerController* player = PlayerController::I.Get();
    if (!player) return;
    if (_restFrames > 0) {
        --_restFrames;
        return;
    }
    Vector3 position = player->transform().Position();
    Vector3 toTarget = _target - position;
    toTarget.y = 0;
    if (glm::length(toTarget) < 2.f) {
        _target = PickTarget();
        toTarget = _target - position;
    }
    if (!_down) {
        _touchPoint = {screen.x * Uniform(0.35f, 0.65f), screen.y * Uniform(0.2f, 0.4f)};
        pointer.Press(_touchPoint);
        _down = true;
        _holdFrames = static_cast<int>(Uniform(90, 300));
        return;
    }
    // Screen right is world +x and screen up is world +z under the following camera.
    Vector3 direction = Math::Normalize(toTarget);
    pointer.MoveTo(_touchPoint + Vector2{direction.x, direction.z} * DragRadius);
    if (--_holdFrames <= 0) {
        pointer.Release();
        _down = false;
        _restFrames = static_cast<int>(Uniform(5, 40));
        if (Uniform(0, 1) < 0.5f) _target = PickTarget();
    }
}

} // namespace Harvest
