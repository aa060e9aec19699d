// DesktopBackend: the real backend. An SDL2 window with an OpenGL 3.3 context, the renderer that
// draws the scene and the user interface each frame, mouse, touch, keyboard and gamepad input as the
// one pointer, SDL_mixer audio, gamepad rumble and the ImGui overlay. The app creates it, installs it
// into the engine and pumps its events once per frame; nothing here is visible to the game, which
// sees only the Platform interfaces. SDL, GL and the other libraries stay behind this header.
#pragma once

#include "Platform/Core/Engine.h"
#include "Platform/Desktop/FontFinder.h"
#include "Platform/Input/Pointer.h"
#include "Platform/Render/RenderQuality.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

class DesktopContext;

struct DesktopOptions {
    /// Window size in screen points; the drawing surface may have more pixels on high-DPI screens.
    int width = 540;
    int height = 960;
    bool fullscreen = false;
    /// The window's mode (windowed or fullscreen) was chosen for this run, on the command line: the
    /// game's remembered choice does not override it (Screen::FullscreenChosenAtLaunch).
    bool fullscreenChosenAtLaunch = false;
    bool vsync = true;
    /// Keeps the window off screen (tests and benchmarks still draw into it).
    bool hidden = false;
    /// Opens the audio device; off, the sources stay silent.
    bool audio = true;
    /// Keeps each whole frame in a buffer of its own, so that SaveScreenshot can read it. Without it a
    /// scene drawn below the full render scale is scaled straight into the window, a copy less per frame,
    /// and SaveScreenshot refuses while such frames are drawn.
    bool keepLastFrame = false;
    /// What each quality level draws with, and when "auto" steps.
    RenderQualitySettings quality;
    /// A fixed quality level; none: "auto", which starts at high and steps by the frame's cost.
    std::optional<QualityLevel> qualityLevel;
    std::string title = "Harvest";
    /// The desktop entry's id, given to the window manager as the window's class (X11) and app id
    /// (Wayland) so that the desktop pairs the window with its entry and icon; none when empty.
    std::string appId;
    /// The text's regular and bold faces, found among the system's fonts (FontFinder).
    FontFace font{"truetype/dejavu/DejaVuSans.ttf", "DejaVu Sans:style=Book"};
    FontFace boldFont{"truetype/dejavu/DejaVuSans-Bold.ttf", "DejaVu Sans:style=Bold"};
    /// Font files to use instead of looking the faces up; empty to look them up.
    std::string fontPath;
    std::string boldFontPath;
    /// The window's icon: iconSize x iconSize RGBA pixels, top row first; none when empty.
    int iconSize = 0;
    std::vector<std::uint8_t> iconPixels;
};

class DesktopBackend {
public:
    /// Opens the window, the GL context, the fonts and the audio. Null with a one-line `error` when
    /// there is no display, no usable GL 3.3 context, a shader that does not build or a missing font.
    static std::unique_ptr<DesktopBackend> Create(const DesktopOptions& options, std::string& error);
    ~DesktopBackend();
    DesktopBackend(const DesktopBackend&) = delete;
    DesktopBackend& operator=(const DesktopBackend&) = delete;

    /// Adds the input system (mouse, touch, keys and gamepad as the pointer), the audio system (the
    /// mixer, or a silent device with one log line when there is no audio device), the haptics system
    /// (gamepad rumble) and the render system, which draws in the engine's render step. Once per engine.
    /// With a `pointer`, that source feeds the pointer instead of the window (the autoplay bot).
    void Install(Engine& engine, std::unique_ptr<IPointerSource> pointer = nullptr);
    /// Handles the window's events: false once the window is closed. Focus lost, minimised or sent to
    /// the background pauses the application (engine.ApplicationPause(true)) and coming back resumes
    /// it, once per change; F11 toggles fullscreen; a resize updates Screen with the drawable size.
    bool PumpEvents(Engine& engine);
    /// Sends the application to the background (true) or brings it back, at once and outside the event
    /// queue: for a browser page that is hidden or closed, which runs no more frames to pump events in.
    void SetBackground(Engine& engine, bool background);
    /// Whether the last PumpEvents left the application paused (focus lost, minimised, background).
    bool ApplicationPaused() const;
    /// Writes the last rendered frame as a PNG; false (and a log line) on failure, and when the frame
    /// went straight to the window (keepLastFrame off, the scene drawn scaled).
    bool SaveScreenshot(const std::string& path) const;
    /// Draw calls of the last rendered frame.
    int DrawCalls() const;
    /// The quality the next frame draws at, and whether "auto" chooses it.
    QualityLevel Quality() const;
    bool AutoQualityOn() const;
    /// Fixes the quality at `level`, or with none hands it to "auto" (starting again at high).
    void SetQuality(std::optional<QualityLevel> level);

    bool IsFullscreen() const;
    void SetFullscreen(bool fullscreen);
    /// The drawing surface in pixels.
    int DrawableWidth() const;
    int DrawableHeight() const;

    /// Builds a shader program in this backend's GL context and frees it again; false with a line
    /// naming the shader and quoting the compiler's log. For tools and tests of shader sources.
    bool TryCompileShader(const char* name, const char* vertexSource, const char* fragmentSource,
                          std::string& error) const;

private:
    explicit DesktopBackend(std::shared_ptr<DesktopContext> context);
    std::shared_ptr<DesktopContext> _context;
};

} // namespace Platform
