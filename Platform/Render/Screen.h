// Screen: the size of the drawing surface in pixels, set by the backend (the window, or the headless
// default). Screen coordinates have their origin at the bottom-left.
#pragma once

namespace Platform {

class Screen {
public:
    static int Width();
    static int Height();
    /// Called by the backend when the surface changes size; sizes below 1 are raised to 1.
    static void SetSize(int width, int height);
};

} // namespace Platform
