#include "Platform/UI/UISystem.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Input/Input.h"
#include "Platform/Render/Camera.h"
#include "Platform/UI/UI.h"

#include <algorithm>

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

// One element as the top-down walk sees it: where it is in the world, its rectangle, and the canvas
// groups above it, so that nothing is looked up the parent chain again.
struct Visit {
    // The matrix, rectangle and groups refer to Walk's locals, so a visitor must copy whatever it
    // keeps.
    const Graphic& graphic;
    const Canvas& canvas;
    const Matrix4& toWorld;
    const UIRect& rect;
    const UI::GroupState& groups;
};

void LayOut(Transform& node, const UIRect* parentRect, std::vector<Ref<Slider>>& sliders) {
    RectTransform* rect = RectTransform::Find(node.gameObject());
    UIRect own;
    if (rect) {
        if (Slider* slider = rect->UIParts().slider) {
            slider->UpdateFill();
            sliders.emplace_back(slider);
        }
        rect->RefreshWithin(parentRect);
        own = rect->RectWithin(parentRect ? parentRect->Size() : Vector2{0});
    }
    for (Transform* child : node.Children())
        LayOut(*child, rect ? &own : nullptr, sliders);
}

// The groups are passed by value, so one child's canvas group cannot reach its siblings.
template <typename F>
void Walk(const Transform& node, const Canvas& canvas, const Matrix4& parentToWorld, Vector2 parentSize,
          UI::GroupState groups, F& visit) {
    const GameObject& object = node.gameObject();
    // Returning here drops the whole subtree, whereas a disabled graphic is skipped alone and its
    // children are still walked.
    if (!object.ActiveSelf() || object.IsDestroyPending()) return;
    Matrix4 toWorld = parentToWorld * node.LocalMatrix();
    UIRect rect;
    if (const RectTransform* rectTransform = RectTransform::Find(object)) {
        rect = rectTransform->RectWithin(parentSize);
        const RectTransform::Parts& parts = rectTransform->UIParts();
        if (parts.group) UI::Combine(groups, *parts.group);
        if (parts.graphic && parts.graphic->Enabled())
            visit(Visit{*parts.graphic, canvas, toWorld, rect, groups});
    } else if (auto* group = object.GetComponent<CanvasGroup>()) {
        // A plain object inside a UI tree: it has no rectangle, but its group still counts below it.
        UI::Combine(groups, *group);
    }
    for (const Transform* child : node.Children())
        Walk(*child, canvas, toWorld, rect.Size(), groups, visit);
}

void WorldCorners(const Visit& v, Vector3 (&corners)[4]) {
    const Vector2 local[4] = {
        v.rect.min, {v.rect.min.x, v.rect.max.y}, v.rect.max, {v.rect.max.x, v.rect.min.y}};
    for (int i = 0; i < 4; ++i)
        corners[i] = Vector3(v.toWorld * Vector4(local[i], 0, 1));
}

} // namespace

UISystem::UISystem() {
    _canvases.reserve(16);
    _sliders.reserve(64);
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
    _layoutStale = true;
}

void UISystem::RemoveCanvas(Canvas& canvas) {
    std::erase(_canvases, &canvas);
    _layoutStale = true;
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

UISystem::LayoutStamp UISystem::CurrentStamp() const {
    LayoutStamp stamp;
    stamp.placements = RectTransform::PlacementChanges();
    // Every canvas lives in the engine this system belongs to.
    if (!_canvases.empty()) {
        const Engine& engine = _canvases.front()->gameObject().engine();
        stamp.components = engine.ComponentsMade();
        stamp.parents = engine.ParentChanges();
    }
    return stamp;
}

void UISystem::UpdateLayout() {
    SortCanvases();
    for (Canvas* canvas : _canvases)
        if (canvas->IsRootCanvas()) canvas->FitToScreen();
    for (const Ref<Slider>& entry : _sliders)
        if (Slider* slider = entry.Get()) slider->UpdateFill();
    if (!_layoutStale && CurrentStamp() == _laidOut) return;
    _sliders.clear();
    for (Canvas* canvas : _canvases)
        if (canvas->IsRootCanvas()) LayOut(canvas->transform(), nullptr, _sliders);
    _laidOut = CurrentStamp();
    _layoutStale = false;
}

template <typename F> void UISystem::ForEachGraphic(F&& visit) const {
    const Camera* camera = Camera::Main();
    for (const Canvas* canvas : _canvases) {
        if (!canvas->IsActiveAndEnabled() || !canvas->IsRootCanvas()) continue;
        const Transform* parent = canvas->transform().Parent();
        Matrix4 parentToWorld = parent ? parent->LocalToWorldMatrix() : Matrix4(1.f);
        // The groups above the canvas count too, and so does a band the canvas fades under.
        UI::GroupState groups = parent ? UI::GetGroupState(*parent) : UI::GroupState{};
        if (camera && canvas->topBandFade.band) groups.alpha *= TopBandFadeFactor(*canvas, *camera);
        Walk(canvas->transform(), *canvas, parentToWorld, Vector2{0}, groups, visit);
    }
}

const Graphic* UISystem::RaycastAt(Vector2 screenPoint) const {
    const Graphic* topmost = nullptr;
    ForEachGraphic([&](const Visit& v) {
        if (!v.graphic.raycastTarget || !v.groups.blocksRaycasts ||
            v.canvas.renderMode != RenderMode::ScreenSpace)
            return;
        Vector3 corners[4];
        WorldCorners(v, corners);
        // There is no early exit: the walk runs in draw order, so a later hit overwrites an
        // earlier one.
        if (RectTransform::CornersContain(corners, screenPoint)) topmost = &v.graphic;
    });
    return topmost;
}

bool UISystem::IsPointerOverUI() const {
    return RaycastAt(Input::State().position) != nullptr;
}

Button* UISystem::ButtonFor(const Graphic* graphic) {
    if (!graphic) return nullptr;
    // A disabled button does not end the search; an enabled one further up can still be returned.
    for (const Transform* t = &graphic->transform(); t; t = t->Parent())
        for (const auto& c : t->gameObject().Components())
            if (auto* button = dynamic_cast<Button*>(c.get());
                button && button->IsAlive() && button->IsActiveAndEnabled())
                return button;
    return nullptr;
}

void UISystem::HandlePointer() {
    const PointerState& pointer = Input::State();
    // Keys and the stick play the pointer as a joystick; a press of theirs is no tap on a screen.
    if (Input::Navigation().steering) {
        _pressed = nullptr;
        return;
    }
    if (!pointer.pressed && !pointer.released) return;
    const Graphic* hit = RaycastAt(pointer.position);
    // Pressed, released and still held: the finger lifted and touched down again between two frames.
    bool releasedFirst = pointer.pressed && pointer.released && pointer.held;
    if (releasedFirst) Release(hit);
    if (pointer.pressed) {
        // A press counts only where it lands on a button that takes it: one made while a panel is still
        // coming up is no press, even if the finger lifts there once the panel takes touches.
        Button* button = ButtonFor(hit);
        _pressed = button && button->IsInteractable() ? button : nullptr;
    }
    if (pointer.released && !releasedFirst) Release(hit);
}

void UISystem::Release(const Graphic* hit) {
    Button* pressed = _pressed.Get();
    // Cleared before Click runs, so one press gives at most one click.
    _pressed = nullptr;
    Button* released = ButtonFor(hit);
    if (pressed && pressed == released && pressed->IsInteractable()) pressed->Click();
}

void UISystem::BuildDrawList(std::vector<UIDrawItem>& out) const {
    out.clear();
    ForEachGraphic([&](const Visit& v) {
        float alpha = v.groups.alpha * v.graphic.GetColor().a;
        // Written this way, the test also drops a NaN alpha.
        if (!(alpha > 0)) return;
        // The length of the transformed y axis is the scale: a total y scale of 2 gives a
        // unitScale of 2.
        UIDrawItem item{&v.graphic, &v.canvas, {}, v.graphic.GetColor(), glm::length(Vector3(v.toWorld[1]))};
        item.color.a = alpha;
        WorldCorners(v, item.corners);
        if (v.canvas.renderMode == RenderMode::ScreenSpace)
            for (Vector3& corner : item.corners)
                corner.z = 0;
        out.push_back(item);
    });
}

} // namespace Platform
