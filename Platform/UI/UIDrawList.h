// UIDrawList: what the UI system hands a renderer each frame, one item per visible image or text in
// draw order (later items on top). The renderer draws these; it never walks the UI tree itself.
// Depends on Core math and the UI component types.
#pragma once

#include "Platform/Core/Math.h"

namespace Platform {

class Graphic;
class Canvas;

struct UIDrawItem {
    /// An Image or a Text (dynamic_cast to tell); owned by the scene, valid for this frame.
    const Graphic* graphic;
    /// The canvas at the top of the graphic's UI tree.
    const Canvas* canvas;
    /// Bottom-left, top-left, top-right, bottom-right: screen pixels (z = 0) for screen-space
    /// canvases, world units for world-space ones.
    Vector3 corners[4];
    /// The graphic's colour with every canvas group's alpha above it, and its canvas's fade under a
    /// band at the top of the screen (TopBandFade), multiplied in.
    Color color;
    /// Canvas reference units to pixels (screen space) or world units (world space), for text size.
    float unitScale;
};

} // namespace Platform
