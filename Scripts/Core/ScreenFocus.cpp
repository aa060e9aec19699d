#include "Scripts/Core/ScreenFocus.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Input/Input.h"
#include "Platform/UI/Canvas.h"
#include "Scripts/Core/PauseMenu.h"
#include "Scripts/Core/UIManager.h"
#include "Scripts/Helpers/UI/FocusTarget.h"

#include <algorithm>

namespace Harvest {

using namespace Platform;

namespace {

bool Pressable(const Button* button) {
    return button && button->IsActiveAndEnabled() && button->IsInteractable();
}

void Walk(Transform& node, std::vector<Button*>& out) {
    if (!node.gameObject().ActiveInHierarchy()) return;
    if (auto* button = node.gameObject().GetComponent<Button>(); Pressable(button)) out.push_back(button);
    for (Transform* child : node.Children())
        if (child) Walk(*child, out);
}

} // namespace

void ScreenFocus::Awake() {
    // A screen has a handful of controls; collecting them never reaches the heap in play.
    _buttons.reserve(32);
}

void ScreenFocus::Update() {
    const PointerState& pointer = Input::State();
    // A finger or the mouse takes over: the frame goes until the next key press.
    if (pointer.pressed && !Input::Navigation().steering) _focusShown = false;
    Navigate(Input::Navigation());
}

void ScreenFocus::Navigate(const NavigationState& commands) {
    UIManager* ui = UIManager::I.Get();
    CanvasGroup* screen = ui ? ui->ActivePanel() : nullptr;
    if (_screen.Get() != screen) {
        _screen = screen;
        _focused = nullptr;
        _focusShown = false;
    }
    if (!commands.AnyCommand() || !screen) return;

    PauseMenu* pause = PauseMenu::I.Get();
    if (commands.pause && pause) {
        if (pause->IsOpen())
            pause->Resume();
        else
            pause->Open();
        return;
    }
    if (commands.back) {
        GoBack(screen); // a screen without a way back (a pick owed, a result shown) stays as it is
        return;
    }
    // In play the arrows and WASD steer the farmer: they move no focus over the heads-up display.
    if (ui && screen == ui->panels.inGame.Get()) return;

    Collect(screen->transform());
    if (_buttons.empty()) return;
    if (FocusedIndex() < 0) _focused = _buttons.front();
    bool wasShown = _focusShown;
    _focusShown = true;
    Button* focused = _focused.Get();
    if (commands.confirm) {
        focused->Click();
        return;
    }
    // The first press on a screen only shows where the focus is.
    if (!wasShown) return;
    int horizontal = (commands.right ? 1 : 0) - (commands.left ? 1 : 0);
    int vertical = (commands.down ? 1 : 0) - (commands.up ? 1 : 0);
    auto* target = focused->GetComponent<FocusTarget>();
    if (horizontal != 0 && target && target->onAdjust) {
        target->onAdjust(horizontal);
        horizontal = 0;
    }
    if (int step = vertical != 0 ? vertical : horizontal; step != 0) Move(step);
}

void ScreenFocus::GoBack(CanvasGroup* screen) {
    UIManager* ui = UIManager::I.Get();
    PauseMenu* pause = PauseMenu::I.Get();
    if (!ui) return;
    if (pause && pause->IsOpen())
        pause->Back();
    else if (screen == ui->panels.goldUpgrade.Get())
        ui->CloseGoldUpgradeCanvas();
    else if (pause && screen == ui->panels.inGame.Get())
        pause->Open();
}

void ScreenFocus::Collect(Transform& screen) {
    _buttons.clear();
    Walk(screen, _buttons);
}

int ScreenFocus::FocusedIndex() const {
    Button* focused = _focused.Get();
    auto it = std::find(_buttons.begin(), _buttons.end(), focused);
    return focused && it != _buttons.end() ? static_cast<int>(it - _buttons.begin()) : -1;
}

void ScreenFocus::Move(int step) {
    int count = static_cast<int>(_buttons.size());
    int index = FocusedIndex();
    if (count == 0 || index < 0) return;
    _focused = _buttons[static_cast<std::size_t>(((index + step) % count + count) % count)];
}

void ScreenFocus::LateUpdate() {
    PlaceFrame();
}

void ScreenFocus::PlaceFrame() {
    RectTransform* ring = frame.Get();
    if (!ring) return;
    Button* focused = _focusShown ? _focused.Get() : nullptr;
    // The focused control went away (a question opened over it): the first one left takes the focus.
    if (_focusShown && !Pressable(focused) && _screen) {
        Collect(_screen->transform());
        _focused = _buttons.empty() ? nullptr : _buttons.front();
        focused = _focused.Get();
    }
    bool shown = focused != nullptr;
    if (ring->gameObject().ActiveInHierarchy() != shown) ring->gameObject().SetActive(shown);
    if (!shown) return;
    auto* target = focused->GetComponent<FocusTarget>();
    RectTransform* framed =
        target && target->frame ? target->frame.Get() : RectTransform::Find(focused->gameObject());
    if (!framed) return;
    Vector3 corners[4];
    framed->GetWorldCorners(corners);
    const Canvas* canvas = ring->gameObject().GetComponentInParent<Canvas>();
    float scale = canvas ? canvas->ScaleFactor() : 1.f;
    if (!(scale > 0.f)) scale = 1.f;
    Vector2 low = glm::min(Vector2(corners[0]), Vector2(corners[2]));
    Vector2 high = glm::max(Vector2(corners[0]), Vector2(corners[2]));
    ring->transform().SetPosition({(low + high) * 0.5f, 0});
    ring->SetSizeDelta((high - low) / scale + Vector2{2.f * gap});
}

} // namespace Harvest
