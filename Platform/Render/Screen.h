// Screen: the size of the drawing surface in pixels, set by the backend (the window, or the headless
// default), and the window's fullscreen switch and render quality where there is a window. Screen
// coordinates have their origin at the bottom-left.
#pragma once

#include "Platform/Render/RenderQuality.h"

#include <functional>
#include <optional>

namespace Platform {

class Screen {
public:
    static int Width();
    static int Height();
    /// Called by the backend when the surface changes size; sizes below 1 are raised to 1.
    static void SetSize(int width, int height);

    /// Switches the window to fullscreen and back; the handler answers whether it is fullscreen now.
    using FullscreenHandler = std::function<bool(bool fullscreen)>;
    /// Set by a windowed backend with the window's current state; an empty handler takes it away.
    /// `chosenAtLaunch`: the run was started windowed or fullscreen on purpose (its command line), which
    /// a remembered choice does not override.
    static void SetFullscreenHandler(FullscreenHandler handler, bool fullscreen, bool chosenAtLaunch = false);
    /// Whether there is a window that can go fullscreen (false headless).
    static bool CanSetFullscreen();
    /// Whether the window's mode was chosen for this run at launch (false headless).
    static bool FullscreenChosenAtLaunch();
    static bool IsFullscreen();
    /// Asks the window to switch; does nothing without one.
    static void SetFullscreen(bool fullscreen);

    /// Draws at a fixed quality level, or none for "auto" (the level follows the frame time).
    using QualityHandler = std::function<void(std::optional<QualityLevel> level)>;
    /// Set by a windowed backend whose quality the player may choose (not one fixed on its command
    /// line); an empty handler takes it away.
    static void SetQualityHandler(QualityHandler handler);
    /// Whether the player may choose the quality (false headless or when the command line fixed it).
    static bool CanSetQuality();
    /// Asks the renderer for `level`; does nothing without a handler.
    static void SetQuality(std::optional<QualityLevel> level);
};

} // namespace Platform
