#include "Platform/UI/UISystem.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Input/Input.h"
#include "Platform/UI/UI.h"

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {

// Draw order: world-space canvases first, then by sorting order, then by creation.
bool DrawsBefore(const Canvas& a, const Canvas& b) {
    int modeA = a.renderMode == RenderMode::ScreenSpace ? 1 : 0;
    int modeB = b.renderMode == RenderMode::ScreenSpace ? 1 : 0;
    if (modeA != modeB) return modeA < modeB;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    return a.Sequence() < b.Sequence();
}

void LayOut(Transform& node) {
    GameObject& object = node.gameObject();
    if (auto* rect = object.GetComponent<RectTransform>()) rect->Refresh();
    if (auto* slider = object.GetComponent<Slider>()) slider->UpdateFill();
    for (Transform* child : node.Children())
        LayOut(*child);
}

template <typename F> void VisitGraphics(const Transform& node, const Canvas& canvas, F& visit) {
    const GameObject& object = node.gameObject();
    if (!object.ActiveSelf() || object.IsDestroyPending()) return;
    for (const auto& c : object.Components())
        if (auto* graphic = dynamic_cast<const Graphic*>(c.get());
            graphic && graphic->IsAlive() && graphic->Enabled())
            visit(*graphic, canvas);
    for (const Transform* child : node.Children())
        VisitGraphics(*child, canvas, visit);
}

} // namespace

UISystem::UISystem() {
    _canvases.reserve(16);
    if (!Engine::Exists()) return;
    std::vector<Canvas*> existing;
    Engine::Current().FindObjectsOfType(existing);
    for (Canvas* canvas : existing)
        if (canvas->IsActiveAndEnabled()) AddCanvas(*canvas);
}

void UISystem::AddCanvas(Canvas& canvas) {
    if (std::find(_canvases.begin(), _canvases.end(), &canvas) == _canvases.end())
        _canvases.push_back(&canvas);
    SortCanvases();
}

void UISystem::RemoveCanvas(Canvas& canvas) {
    std::erase(_canvases, &canvas);
}

void UISystem::SortCanvases() {
    // Insertion sort: stable, in place (no allocation), and the list is nearly always sorted already.
    for (std::size_t i = 1; i < _canvases.size(); ++i) {
        Canvas* canvas = _canvases[i];
        std::size_t j = i;
        for (; j > 0 && DrawsBefore(*canvas, *_canvases[j - 1]); --j)
            _canvases[j] = _canvases[j - 1];
        _canvases[j] = canvas;
    }
}

void UISystem::BeginFrame(float) {
    UpdateLayout();
    HandlePointer();
}

void UISystem::UpdateLayout() {
    SortCanvases();
    for (Canvas* canvas : _canvases) {
        if (!canvas->IsRootCanvas()) continue;
        canvas->FitToScreen();
        LayOut(canvas->transform());
    }
}

template <typename F> void UISystem::ForEachGraphic(F&& visit) const {
    for (const Canvas* canvas : _canvases)
        if (canvas->IsActiveAndEnabled() && canvas->IsRootCanvas())
            VisitGraphics(canvas->transform(), *canvas, visit);
}

const Graphic* UISystem::RaycastAt(Vector2 screenPoint) const {
    const Graphic* topmost = nullptr;
    Vector3 point{screenPoint, 0};
    ForEachGraphic([&](const Graphic& graphic, const Canvas& canvas) {
        if (!graphic.raycastTarget || canvas.renderMode != RenderMode::ScreenSpace) return;
        auto* rect = graphic.GetComponent<RectTransform>();
        if (rect && rect->ContainsWorldPoint(point) && UI::BlocksRaycasts(graphic)) topmost = &graphic;
    });
    return topmost;
}

Button* UISystem::ButtonFor(const Graphic* graphic) {
    if (!graphic) return nullptr;
    for (const Transform* t = &graphic->transform(); t; t = t->Parent())
        for (const auto& c : t->gameObject().Components())
            if (auto* button = dynamic_cast<Button*>(c.get());
                button && button->IsAlive() && button->IsActiveAndEnabled())
                return button;
    return nullptr;
}

void UISystem::HandlePointer() {
    const PointerState& pointer = Input::State();
    const Graphic* hit = RaycastAt(pointer.position);
    _pointerOverUI = hit != nullptr;
    // Pressed, released and still held: the finger lifted and touched down again between two frames.
    bool releasedFirst = pointer.pressed && pointer.released && pointer.held;
    if (releasedFirst) Release(hit);
    if (pointer.pressed) _pressed = ButtonFor(hit);
    if (pointer.released && !releasedFirst) Release(hit);
}

void UISystem::Release(const Graphic* hit) {
    Button* pressed = _pressed.Get();
    _pressed = nullptr;
    Button* released = ButtonFor(hit);
    if (pressed && pressed == released && pressed->IsInteractable()) pressed->Click();
}

void UISystem::BuildDrawList(std::vector<UIDrawItem>& out) const {
    out.clear();
    ForEachGraphic([&](const Graphic& graphic, const Canvas& canvas) {
        float alpha = UI::EffectiveAlpha(graphic);
        if (!(alpha > 0)) return;
        auto* rect = graphic.GetComponent<RectTransform>();
        if (!rect) return;
        UIDrawItem item{
            &graphic, &canvas, {}, graphic.GetColor(), std::abs(graphic.transform().LossyScale().y)};
        item.color.a = alpha;
        rect->GetWorldCorners(item.corners);
        if (canvas.renderMode == RenderMode::ScreenSpace)
            for (Vector3& corner : item.corners)
                corner.z = 0;
        out.push_back(item);
    });
}

} // namespace Platform
