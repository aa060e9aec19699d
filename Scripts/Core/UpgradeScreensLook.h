// UpgradeScreensLook: the shared look of the two upgrade screens (the level-up tool upgrade screen and
// the gold upgrade panel): their colours, their word labels and the coin drawn beside a gold amount.
#pragma once

#include "Platform/Core/Math.h"
#include "Platform/Core/Transform.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/RectTransform.h"

#include <string>

namespace Harvest::UpgradeScreensLook {

inline const Platform::Color White = Platform::Color::Hex(0xffffff);
inline const Platform::Color Ink = Platform::Color::Hex(0x3a2a1a);
inline const Platform::Color Cream = Platform::Color::Hex(0xfff6e0, 0.97f);
inline const Platform::Color Card = Platform::Color::Hex(0xffe9bf);
inline const Platform::Color Leaf = Platform::Color::Hex(0x49b649);
inline const Platform::Color Sun = Platform::Color::Hex(0xffc83d);
inline const Platform::Color Tomato = Platform::Color::Hex(0xe8533f);
inline const Platform::Color Badge = Platform::Color::Hex(0x6a4fd8);
inline const Platform::Color Backdrop = Platform::Color::Hex(0x102030, 0.55f);
/// The face of a control that cannot be used yet.
inline const Platform::Color LockedFace = Platform::Color::Hex(0x9a8f80);

/// A label whose text is reserved up front, so filling a screen with a description never reaches the heap.
Platform::Text& Words(Platform::Transform& parent, const char* name, const Platform::RectPlacement& placement,
                      const std::string& text, float size, Platform::Color color,
                      Platform::TextAlignment alignment = Platform::TextAlignment::Center);
/// A coin drawn beside a gold amount, `at` from the parent's centre.
void Coin(Platform::Transform& parent, Platform::Vector2 at, float size);

} // namespace Harvest::UpgradeScreensLook
