// DesktopContext: what the desktop backend shares between its parts: the SDL session, the window and
// its GL context, the renderers, the pointer tracker, the gamepads and the window state. The engine
// systems and devices that the backend installs hold it by shared pointer, so it lives until the last
// of them (or the backend) is gone, whichever order the app tears them down in.
#pragma once

#include "Platform/Desktop/DesktopBackend.h"
#include "Platform/Desktop/FontAtlas.h"
#include "Platform/Desktop/FrameTarget.h"
#include "Platform/Desktop/Gamepads.h"
#include "Platform/Desktop/ImGuiOverlay.h"
#include "Platform/Desktop/PointerTracker.h"
#include "Platform/Desktop/SceneRenderer.h"
#include "Platform/Desktop/UIRenderer.h"

#include <SDL2/SDL.h>
#include <memory>
#include <string>

namespace Platform {

class DesktopContext {
public:
    DesktopContext() = default;
    ~DesktopContext();
    DesktopContext(const DesktopContext&) = delete;
    DesktopContext& operator=(const DesktopContext&) = delete;

    bool Open(const DesktopOptions& options, std::string& error);
    /// Draws the engine's scene, user interface and overlay, then shows the frame.
    void RenderFrame(const Engine& engine);
    bool PumpEvents(Engine& engine);
    bool ApplicationPaused() const { return _paused; }
    void SetFullscreen(bool fullscreen);
    /// Reads the window and drawable sizes; tells Screen and the pointer when they changed.
    void RefreshSize();

    SDL_Window* window = nullptr;
    SDL_GLContext glContext = nullptr;
    bool audioOpen = false;
    bool fullscreen = false;
    int drawableWidth = 1, drawableHeight = 1;
    int drawCalls = 0;
    int samples = 4;
    Gamepads gamepads;
    PointerTracker pointer;
    NavigationTracker navigation;
    FontAtlas font;
    std::unique_ptr<FrameTarget> target;
    std::unique_ptr<SceneRenderer> scene;
    std::unique_ptr<UIRenderer> ui;
    std::unique_ptr<ImGuiOverlay> overlay;

private:
    bool _sdl = false;
    bool _focused = true, _minimised = false, _background = false, _paused = false;
    int _windowWidth = 0, _windowHeight = 0;
    bool _targetFailed = false;
};

/// The engine system that draws each frame through the shared context.
class DesktopRenderSystem final : public EngineSystem {
public:
    DesktopRenderSystem(std::shared_ptr<DesktopContext> context, const Engine& engine)
        : _context(std::move(context)), _engine(engine) {}
    void Render() override { _context->RenderFrame(_engine); }

private:
    std::shared_ptr<DesktopContext> _context;
    const Engine& _engine;
};

} // namespace Platform
