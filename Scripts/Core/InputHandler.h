// InputHandler: turns the finger on the screen into a floating joystick. Where the finger touches down
// the joystick's rim appears; while it drags, the knob follows inside the rim, the drag's quadrant is
// highlighted and the player runs; when it lifts, the joystick goes and the player stops. Input is off
// until the game starts and whenever it is paused or over.
#pragma once

#include "Platform/Core/Math.h"
#include "Platform/UI/Graphic.h"
#include "Scripts/Helpers/FrameAction.h"
#include "Scripts/Helpers/Singleton.h"

namespace Harvest {

enum class TouchTypes { Core = 0, Joystick = 1 };

class InputHandler : public Singleton<InputHandler> {
public:
    TouchTypes inputType = TouchTypes::Joystick;
    /// The joystick's rim, placed at the touch point while dragging.
    Platform::Ref<Platform::Image> joystickBackgroundImage;
    /// The joystick's knob, a child of the rim, moved by local position.
    Platform::Ref<Platform::Image> joystickHandleImage;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    /// Chooses the touch handling, then initialises the user interface.
    void Initialize();
    /// Input on (game start, and the resume that frees play).
    void OnGameStarted();
    /// Input on again once no hold on play is left and the level is not over.
    void OnGameResumed();
    /// Input off and the joystick hidden (every pause and the end of play).
    void OnGameEnded();
    /// The drag vector: current minus first touch position, in screen pixels.
    Platform::Vector3 GetInputPositionDifference() const { return _inputPositionDifference; }
    void EnableJoystickVisual();
    void DisableJoystickVisual();

    bool IsDragging() const { return _isDragging; }
    bool IsInputOn() const { return _onUpdate.Contains(&InputHandler::HandleTouch); }
    float JoystickOuterSize() const { return _joystickOuterSize; }
    /// The quadrant of a drag vector: 0 up-right, 1 up-left, 2 down-left, 3 down-right (x = 0 is right).
    static int QuadrantOf(Platform::Vector3 drag);

private:
    void HandleTouch();
    /// Runs the touch-up step and clears the drag flag.
    void EndTouch();
    void RunStep(FrameAction<InputHandler>::Step step) {
        if (step) (this->*step)();
    }
    void JoystickDown();
    void JoystickDrag();
    void JoystickUp();
    void CoreDown() {}
    void CoreDrag() {}
    void CoreUp() {}
    void SetImagePositions();
    void DisableInput() { _onUpdate.Remove(&InputHandler::HandleTouch); }

    Platform::Vector3 _firstInputPosition{0};
    Platform::Vector3 _lastInputPosition{0};
    Platform::Vector3 _inputPositionDifference{0};
    float _joystickOuterSize = 0;
    bool _isDragging = false;
    FrameAction<InputHandler> _onUpdate;
    FrameAction<InputHandler>::Step _onDown = nullptr;
    FrameAction<InputHandler>::Step _onDrag = nullptr;
    FrameAction<InputHandler>::Step _onUp = nullptr;
};

} // namespace Harvest
