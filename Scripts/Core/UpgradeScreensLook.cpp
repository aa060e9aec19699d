/*
 * Creates labels and coin images through UIFactory, then adjusts the returned object.
 */
#include "Scripts/Core/UpgradeScreensLook.h"

#include "Scripts/Helpers/UI/UIFactory.h"

namespace Harvest::UpgradeScreensLook {

using namespace Platform;

namespace {
// Characters of capacity, not a limit: a 161-character text still fits but may allocate.
constexpr std::size_t TextReserve = 160;
} // namespace

Text& Words(Transform& parent, const char* name, const RectPlacement& placement, const std::string& text,
            float size, Color color, TextAlignment alignment) {
    Text& label = UIFactory::Label(parent, name, placement, text, size, color);
    label.alignment = alignment;
    label.text.reserve(TextReserve);
    return label;
}

void Coin(Transform& parent, Vector2 at, float size) {
    // Not a raycast target, so a coin lying over a button does not catch its taps.
    UIFactory::Image(parent, "Coin", UIFactory::At({0.5f, 0.5f}, at, {size, size}), Sun, "Coin")
        .raycastTarget = false;
}

} // namespace Harvest::UpgradeScreensLook
