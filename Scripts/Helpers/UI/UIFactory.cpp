/*
 * The element builders all start from Element, which makes the child object, puts it on the UI
 * layer and places its rectangle. At and Fill only compute the placement to pass in. Button stacks
 * two builders, an Image for its face and a Label as that face's child.
 */
#include "Scripts/Helpers/UI/UIFactory.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/Layers.h"

namespace Harvest::UIFactory {

using namespace Platform;

// Both anchor corners sit on the same point, so the rectangle doesn't stretch with its parent and
// size is its real size.
RectPlacement At(Vector2 anchor, Vector2 offset, Vector2 size) {
    RectPlacement placement;
    placement.anchorMin = anchor;
    placement.anchorMax = anchor;
    placement.anchoredPosition = offset;
    placement.sizeDelta = size;
    return placement;
}

RectPlacement Fill() {
    RectPlacement placement;
    placement.anchorMin = {0, 0};
    placement.anchorMax = {1, 1};
    placement.sizeDelta = {0, 0};
    return placement;
}

GameObject& Element(Transform& parent, const std::string& name, const RectPlacement& placement) {
    GameObject& object = parent.gameObject().engine().CreateObject(name, &parent);
    object.SetLayer(Layers::NameToLayer("UI"));
    RectTransform::Of(object).Place(placement);
    return object;
}

CanvasGroup& Panel(Transform& parent, const std::string& name) {
    auto& group = Element(parent, name, Fill()).AddComponent<CanvasGroup>();
    group.SetAlpha(0.f);
    // Alpha alone would only hide the panel; these flags keep it from taking touches while it
    // can't be seen.
    group.interactable = false;
    group.blocksRaycasts = false;
    return group;
}

Platform::Image& Image(Transform& parent, const std::string& name, const RectPlacement& placement,
                       Color color, const std::string& sprite) {
    auto& image = Element(parent, name, placement).AddComponent<Platform::Image>();
    image.SetColor(color);
    image.sprite = sprite;
    return image;
}

Text& Label(Transform& parent, const std::string& name, const RectPlacement& placement,
            const std::string& text, float fontSize, Color color, bool bold) {
    auto& label = Element(parent, name, placement).AddComponent<Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.SetColor(color);
    label.bold = bold;
    // Text lying over a button would otherwise catch the touch meant for it.
    label.raycastTarget = false;
    return label;
}

Platform::Button& Button(Transform& parent, const std::string& name, const RectPlacement& placement,
                         const std::string& text, Color color, Action onClick) {
    Platform::Image& face = Image(parent, name, placement, color, "Rounded");
    auto& button = face.gameObject().AddComponent<Platform::Button>();
    button.AddClickHandler(std::move(onClick));
    // The font follows the height: 100 units give 45. The placement therefore needs a fixed
    // height, as from At; Fill carries 0.
    Label(face.transform(), name + " Label", Fill(), text, placement.sizeDelta.y * 0.45f,
          Color::Hex(0xffffff));
    return button;
}

} // namespace Harvest::UIFactory
