/*
 * Numbers canvases as they wake, enrols them with the UI system while enabled and stretches a
 * screen-space root over the screen. Waking adds a missing RectTransform, which FitToScreen needs
 * and gives up without. Enabling also fits the canvas at once.
 */
#include "Platform/UI/Canvas.h"

#include "Platform/Core/Engine.h"
#include "Platform/Render/Screen.h"
#include "Platform/UI/CanvasScaler.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/UISystem.h"

namespace Platform {

namespace {
std::uint64_t g_nextSequence = 0;
} // namespace

void Canvas::Awake() {
    _sequence = ++g_nextSequence;
    RectTransform::Of(gameObject());
}

void Canvas::OnEnable() {
    if (auto* system = gameObject().engine().GetSystem<UISystem>()) system->AddCanvas(*this);
    FitToScreen();
}

void Canvas::OnDisable() {
    if (auto* system = gameObject().engine().GetSystem<UISystem>()) system->RemoveCanvas(*this);
}

float Canvas::ScaleFactor() const {
    if (renderMode != RenderMode::ScreenSpace) return 1.f;
    auto* scaler = GetComponent<CanvasScaler>();
    return scaler && scaler->Enabled() ? scaler->ScaleFactor() : 1.f;
}

bool Canvas::IsRootCanvas() const {
    // Starts at the parent, so the canvas does not count itself. A disabled canvas above is passed
    // over, so this one can then be a root.
    for (const Transform* t = transform().Parent(); t; t = t->Parent())
        if (auto* above = t->gameObject().GetComponent<Canvas>(); above && above->Enabled()) return false;
    return true;
}

void Canvas::FitToScreen() {
    if (renderMode != RenderMode::ScreenSpace || !IsRootCanvas()) return;
    auto* rect = GetComponent<RectTransform>();
    if (!rect) return;
    float scale = ScaleFactor();
    auto width = static_cast<float>(Screen::Width());
    auto height = static_cast<float>(Screen::Height());
    transform().SetPosition({width * 0.5f, height * 0.5f, 0});
    transform().SetRotation(Math::Identity());
    transform().SetLocalScale({scale, scale, scale});
    rect->SetPivot({0.5f, 0.5f});
    // A 540x960 screen at scale 0.5 gives 1080x1920 units, which the scale brings back to 540x960
    // pixels.
    rect->SetSizeDelta({width / scale, height / scale});
}

} // namespace Platform
