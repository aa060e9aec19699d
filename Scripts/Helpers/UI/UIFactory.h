// UIFactory: small builders for the screens' elements (panels, images, labels, buttons), so the
// screen layouts read as layouts. Sizes and positions are in canvas reference units (1080 x 1920).
#pragma once

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Math.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/RectTransform.h"

#include <string>

namespace Harvest::UIFactory {

/// An element anchored at a point of its parent (0..1 each way), placed `offset` from it.
Platform::RectPlacement At(Platform::Vector2 anchor, Platform::Vector2 offset, Platform::Vector2 size);
/// An element that fills its parent.
Platform::RectPlacement Fill();

/// An empty UI element.
Platform::GameObject& Element(Platform::Transform& parent, const std::string& name,
                              const Platform::RectPlacement& placement);
/// A full-screen panel: a canvas group that starts hidden and takes no touches.
Platform::CanvasGroup& Panel(Platform::Transform& parent, const std::string& name);
Platform::Image& Image(Platform::Transform& parent, const std::string& name,
                       const Platform::RectPlacement& placement, Platform::Color color,
                       const std::string& sprite = "Rounded");
Platform::Text& Label(Platform::Transform& parent, const std::string& name,
                      const Platform::RectPlacement& placement, const std::string& text, float fontSize,
                      Platform::Color color, bool bold = true);
/// A rounded button with a label; the handler runs on click.
Platform::Button& Button(Platform::Transform& parent, const std::string& name,
                         const Platform::RectPlacement& placement, const std::string& text,
                         Platform::Color color, Platform::Action onClick);

} // namespace Harvest::UIFactory
