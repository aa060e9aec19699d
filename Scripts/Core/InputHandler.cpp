#include "Scripts/Core/InputHandler.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Input/Input.h"
#include "Platform/UI/RectTransform.h"
#include "Scripts/Core/GameEvents.h"
#include "Scripts/Core/IRunner.h"
#include "Scripts/Core/PauseTracker.h"
#include "Scripts/Core/UIManager.h"

namespace Harvest {

using namespace Platform;

void InputHandler::Awake() {
    Singleton::Awake();
}

void InputHandler::OnEnable() {
    // Subscribed whenever the component is switched on, so one switched off and on again hears its
    // events again.
    PauseTracker::Install();
    GameEvents::OnGamePaused.Subscribe(this, &InputHandler::OnGameEnded);
    GameEvents::OnGameResume.Subscribe(this, &InputHandler::OnGameResumed);
    GameEvents::OnGameStarted.Subscribe(this, &InputHandler::OnGameStarted);
    GameEvents::OnGameEnded.Subscribe(this, &InputHandler::OnGameEnded);
}

void InputHandler::OnDisable() {
    DisableInput();
    DisableJoystickVisual();
    GameEvents::OnGamePaused.Unsubscribe(this, &InputHandler::OnGameEnded);
    GameEvents::OnGameResume.Unsubscribe(this, &InputHandler::OnGameResumed);
    GameEvents::OnGameStarted.Unsubscribe(this, &InputHandler::OnGameStarted);
    GameEvents::OnGameEnded.Unsubscribe(this, &InputHandler::OnGameEnded);
}

void InputHandler::Initialize() {
    _isDragging = false;
    switch (inputType) {
    case TouchTypes::Joystick: {
        float background =
            joystickBackgroundImage ? RectTransform::Of(joystickBackgroundImage->gameObject()).Size().x : 0;
        float handle =
            joystickHandleImage ? RectTransform::Of(joystickHandleImage->gameObject()).Size().x : 0;
        _joystickOuterSize = 0.5f * background - 0.5f * handle;
        _onDown = &InputHandler::JoystickDown;
        _onDrag = &InputHandler::JoystickDrag;
        _onUp = &InputHandler::JoystickUp;
        break;
    }
    case TouchTypes::Core:
        _onDown = &InputHandler::CoreDown;
        _onDrag = &InputHandler::CoreDrag;
        _onUp = &InputHandler::CoreUp;
        break;
    default:
        Log::Warning("Undefined touch type selected!");
        break;
    }
    if (auto* ui = UIManager::I.Get()) ui->Initialize();
}

void InputHandler::OnGameStarted() {
    // A resume without a pause before it (two screens closing in a row) must not read touches twice.
    if (!IsInputOn()) _onUpdate.Add(&InputHandler::HandleTouch);
    // A drag that was under way when input went off goes on while its finger is still down; its
    // joystick was hidden with the pause, so it shows again.
    if (_isDragging && Input::GetPointer()) EnableJoystickVisual();
}

void InputHandler::OnGameResumed() {
    if (!PauseTracker::HoldsPlay()) OnGameStarted();
}

void InputHandler::OnGameEnded() {
    DisableInput();
    DisableJoystickVisual();
}

void InputHandler::Update() {
    if (_onUpdate.HoldsAnything()) _onUpdate.Invoke(*this);
}

void InputHandler::HandleTouch() {
    bool pressed = Input::GetPointerDown();
    bool released = Input::GetPointerUp();
    bool held = Input::GetPointer();
    if (_isDragging) {
        // The finger of this drag is released this frame or still down. Otherwise it lifted while input
        // was off (no release was seen), or a new press shows that it did: that drag is over.
        bool sameFinger = released || (held && !pressed);
        if (sameFinger) RunStep(_onDrag);
        if (!sameFinger || released) EndTouch();
    }
    if (!_isDragging && pressed) {
        // The drag step does not run in the frame of the press.
        RunStep(_onDown);
        _isDragging = true;
        // Pressed and released within one frame (a quick tap): a touch-down followed by a lift.
        if (!held) EndTouch();
    }
}

void InputHandler::EndTouch() {
    RunStep(_onUp);
    _isDragging = false;
}

void InputHandler::JoystickDown() {
    _firstInputPosition = Input::PointerPosition();
    EnableJoystickVisual();
}

void InputHandler::EnableJoystickVisual() {
    Image* background = joystickBackgroundImage.Get();
    if (!background) return;
    background->transform().SetPosition(_firstInputPosition);
    background->gameObject().SetActive(true);
}

void InputHandler::JoystickDrag() {
    _lastInputPosition = Input::PointerPosition();
    Vector3 moved = _lastInputPosition - _firstInputPosition;
    if (glm::dot(moved, moved) < 1e-10f) return;
    _inputPositionDifference = moved;
    if (auto* runner = Registered<IRunner>::Get()) runner->Move();
    SetImagePositions();
}

void InputHandler::SetImagePositions() {
    if (Image* knob = joystickHandleImage.Get()) {
        Vector3 drag = _inputPositionDifference;
        bool onRim = glm::length(drag) >= _joystickOuterSize;
        knob->transform().SetLocalPosition(onRim ? Math::Normalize(drag) * _joystickOuterSize : drag);
    }
    if (auto* ui = UIManager::I.Get()) ui->ShowJoystickHighlights(QuadrantOf(_inputPositionDifference));
}

int InputHandler::QuadrantOf(Vector3 drag) {
    if (drag.x >= 0) return drag.y >= 0 ? 0 : 3;
    return drag.y >= 0 ? 1 : 2;
}

void InputHandler::JoystickUp() {
    if (auto* runner = Registered<IRunner>::Get()) runner->Stop();
    DisableJoystickVisual();
}

void InputHandler::DisableJoystickVisual() {
    if (Image* background = joystickBackgroundImage.Get()) background->gameObject().SetActive(false);
    if (Image* knob = joystickHandleImage.Get()) knob->transform().SetLocalPosition(Vector3{0});
    if (auto* ui = UIManager::I.Get()) ui->HideJoystickHighlights();
}

} // namespace Harvest
