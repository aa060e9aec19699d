#include "Scripts/Core/DragTutorialHandler.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Render/Screen.h"
#include "Scripts/Core/IRunner.h"
#include "Scripts/Core/InputHandler.h"
#include "Scripts/Core/SaveLoadManager.h"

#include <algorithm>
#include <cmath>

namespace Harvest {

using namespace Platform;

void DragTutorialHandler::Start() {
    _taught = SaveLoadManager::IsDragTaught();
    if (_taught)
        if (CanvasGroup* group = hand.Get()) group->gameObject().SetActive(false);
}

void DragTutorialHandler::OnSave() {
    // Only ever written once learned: a store read late (locked at start) never loses the lesson.
    if (_taught) SaveLoadManager::SetDragTaught();
}

bool DragTutorialHandler::IsPlaying() {
    const InputHandler* input = InputHandler::I.Get();
    return input && input->IsInputOn();
}

bool DragTutorialHandler::IsFarmerRunning() {
    const IRunner* runner = Registered<IRunner>::Get();
    return runner && runner->IsRunningNow();
}

float DragTutorialHandler::Opacity() const {
    const CanvasGroup* group = hand.Get();
    return group && group->gameObject().ActiveSelf() ? group->Alpha() : 0.f;
}

void DragTutorialHandler::Update() {
    CanvasGroup* group = hand.Get();
    if (!group || !group->gameObject().ActiveSelf()) return;
    const float deltaTime = Time::DeltaTime();
    const bool playing = IsPlaying();
    if (!_taught && playing && IsFarmerRunning()) {
        _runTime += deltaTime;
        if (_runTime >= tuning.runTimeToLearn) _taught = true;
    }

    const float fade = deltaTime / tuning.fadeTime;
    const bool teaching = playing && !_taught;
    _presence = std::clamp(_presence + (teaching ? fade : -fade), 0.f, 1.f);
    if (_taught && _presence <= 0.f) {
        // Learned and faded out: the hand is done for good.
        group->SetAlpha(0.f);
        group->gameObject().SetActive(false);
        return;
    }

    const Image* rim = joystick.Get();
    const bool touching = rim && rim->gameObject().ActiveInHierarchy();
    // A new touch starts a stroke from under the finger; a lift starts one from the resting point.
    if (touching != _wasTouching) _phase = 0.f;
    _wasTouching = touching;
    _phase = std::fmod(_phase + deltaTime, tuning.strokeTime + tuning.restTime);

    const Vector3 origin = touching ? rim->transform().Position()
                                    : Vector3{tuning.restPoint.x * static_cast<float>(Screen::Width()),
                                              tuning.restPoint.y * static_cast<float>(Screen::Height()), 0};
    group->SetAlpha(_presence * PlaceStroke(origin, touching));
}

float DragTutorialHandler::PlaceStroke(Vector3 origin, bool touching) {
    if (CanvasGroup* group = hand.Get()) group->transform().SetPosition(origin);
    const float along = std::min(_phase / tuning.strokeTime, 1.f);
    // Eased in and out, as a finger starts and settles.
    const float eased = along * along * (3.f - 2.f * along);
    const float angle = tuning.strokeAngle * Math::Deg2Rad;
    const Vector3 heading{std::cos(angle), std::sin(angle), 0};
    if (Transform* drawing = stroke.Get()) drawing->SetLocalPosition(heading * (tuning.strokeLength * eased));
    if (Image* mark = touchMark.Get()) mark->gameObject().SetActive(!touching);

    // Fades in as the stroke starts and out over the pause after it.
    if (_phase < tuning.strokeTime) return std::min(_phase / tuning.fadeTime, 1.f);
    if (tuning.restTime <= 0.f) return 0.f;
    return std::max(0.f, 1.f - (_phase - tuning.strokeTime) / tuning.restTime);
}

} // namespace Harvest
