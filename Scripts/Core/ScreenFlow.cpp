/*
 * Switches full-screen panels through a chain of tween callbacks: the old panel fades out, the new
 * one fades in, and it takes touches once the press guard has also run out. The active panel
 * changes at the start of a switch, and the last callback compares against it. The code also pops
 * up result faces and toggles joystick highlights.
 */
#include "Scripts/Core/ScreenFlow.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Tween/Tween.h"

namespace Harvest {

using namespace Platform;

void ScreenFlow::SetOwner(Component& owner) {
    _owner = &owner;
}

void ScreenFlow::FadeInAndOutPanels(CanvasGroup& menuToEnable, float now) {
    CanvasGroup* old = _activePanel.Get();
    _activePanel = &menuToEnable;
    // Drops a panel still waiting for its guard, so a later TakeTouchesWhenGuarded call cannot
    // open it in the middle of this switch.
    _fadedInPanel = nullptr;
    _panelOpenedAt = now;
    Ref<CanvasGroup> incoming = &menuToEnable;
    Ref<Component> owner = _owner;
    // Copied so that fadeIn itself reads no member through this; the callback that does first
    // checks the owner.
    float fade = uiFadeOutTime;
    auto fadeIn = [this, owner, incoming, fade] {
        CanvasGroup* panel = incoming.Get();
        if (!panel) return;
        Tween::CanvasGroupAlpha(*panel, 1.f, fade).OnComplete([this, owner, incoming] {
            // A later switch has taken over: that panel is not to take touches.
            if (!owner || !incoming || !(_activePanel == incoming)) return;
            _fadedInPanel = incoming;
            TakeTouchesWhenGuarded(owner->gameObject().engine().GameTime());
        });
    };
    if (!old) {
        fadeIn();
        return;
    }
    old->interactable = false;
    old->blocksRaycasts = false;
    Tween::CanvasGroupAlpha(*old, 0.f, fade).OnComplete(fadeIn);
}

void ScreenFlow::TakeTouchesWhenGuarded(float now) {
    CanvasGroup* panel = _fadedInPanel.Get();
    // Whichever ends last, the fade or the guard, decides when the panel opens. With a guard of
    // 0.5 and a request at 10.0, a fade ending at 10.3 leaves it closed until a call at 10.5 or
    // later.
    if (!panel || now - _panelOpenedAt < pressGuard) return;
    panel->interactable = true;
    panel->blocksRaycasts = true;
    _fadedInPanel = nullptr;
}

void ScreenFlow::RememberFaceScale(const Image* face) {
    if (face) _emojiImageOriginalScale = face->transform().LocalScale();
}

void ScreenFlow::EnableEmoji(RectTransform& emojiTransform) const {
    Transform& face = emojiTransform.transform();
    // Taken from the remembered scale, not the live one, which an earlier pop-up may have left at
    // a passing value. A rest of 1 goes 0, 2, 1 over half a second.
    Vector3 rest = _emojiImageOriginalScale;
    Ref<Transform> target = &face;
    face.SetLocalScale(Vector3{0});
    Tween::LocalRotateEuler(face, {0, 0, 180}, 0.25f).OnComplete([target] {
        if (Transform* t = target.Get()) Tween::LocalRotateEuler(*t, {0, 0, 360}, 0.25f);
    });
    Tween::Scale(face, rest * 2.f, 0.25f).OnComplete([target, rest] {
        if (Transform* t = target.Get()) Tween::Scale(*t, rest, 0.25f);
    });
}

std::string ScreenFlow::ActivePanelName() const {
    CanvasGroup* panel = _activePanel.Get();
    return panel ? panel->gameObject().Name() : std::string();
}

void ScreenFlow::ShowJoystickHighlights(const std::vector<Ref<Image>>& highlights, int area) {
    for (std::size_t i = 0; i < highlights.size(); ++i)
        if (Image* highlight = highlights[i].Get())
            highlight->gameObject().SetActive(static_cast<int>(i) == area);
}

void ScreenFlow::HideJoystickHighlights(const std::vector<Ref<Image>>& highlights) {
    for (const auto& entry : highlights) {
        Image* highlight = entry.Get();
        if (!highlight) return;
        highlight->gameObject().SetActive(false);
    }
}

} // namespace Harvest
