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
#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace Platform {

class DesktopContext {
public:
    DesktopContext() = default;
    ~DesktopContext();
    DesktopContext(const DesktopContext&) = delete;
    DesktopContext& operator=(const DesktopContext&) = delete;

    bool Open(const DesktopOptions& options, std::string& error);
    /// Draws the engine's scene (at the quality's render scale), user interface and overlay, then shows
    /// the frame; with "auto" on, the frame's cost may change the quality of the next one.
    void RenderFrame(const Engine& engine);
    QualityLevel Quality() const { return _quality; }
    bool AutoQualityOn() const { return _autoQuality.has_value(); }
    void SetQuality(std::optional<QualityLevel> level);
    /// The target that holds the last whole frame (what screenshots read); none when it went straight
    /// to the window.
    const FrameTarget* FinalTarget() const {
        return _frameInWindowOnly ? nullptr : _upscaledLast ? upscaled.get() : target.get();
    }
    bool PumpEvents(Engine& engine);
    bool ApplicationPaused() const { return _paused; }
    /// The app went to the background (or came back) outside the event queue: pauses at once.
    void SetBackground(Engine& engine, bool background);
    void SetFullscreen(bool fullscreen);
    /// Reads the window and drawable sizes; tells Screen and the pointer when they changed.
    void RefreshSize();

    SDL_Window* window = nullptr;
    SDL_GLContext glContext = nullptr;
    bool audioOpen = false;
    bool fullscreen = false;
    /// The quality level was fixed by the options (the command line), not left to the player.
    bool qualityFromCommandLine = false;
    bool fullscreenChosenAtLaunch = false;
    int drawableWidth = 1, drawableHeight = 1;
    int drawCalls = 0;
    Gamepads gamepads;
    PointerTracker pointer;
    NavigationTracker navigation;
    FontAtlas font;
    /// The scene's target, at the render scale; the whole frame's kept copy when that scale is below one
    /// and frames are kept.
    std::unique_ptr<FrameTarget> target;
    std::unique_ptr<FrameTarget> upscaled;
    std::unique_ptr<SceneRenderer> scene;
    std::unique_ptr<UIRenderer> ui;
    std::unique_ptr<ImGuiOverlay> overlay;

private:
    /// Pauses or resumes the application when focus, minimising or the background changed it.
    void ApplyPause(Engine& engine);
    /// Gives the window the options' icon, when they carry one.
    void SetIcon(const DesktopOptions& options);

    bool _sdl = false;
    bool _focused = true, _minimised = false, _background = false, _paused = false;
    int _windowWidth = 0, _windowHeight = 0;
    bool _targetFailed = false;
    bool _keepLastFrame = false;
    bool _upscaledLast = false;
    bool _frameInWindowOnly = false;

    void ApplyQuality(QualityLevel level);
    void ObserveFrameCost(std::chrono::steady_clock::time_point workDone);

    RenderQualitySettings _qualitySettings;
    QualityLevel _quality = QualityLevel::High;
    std::optional<AutoQuality> _autoQuality;
    float _displayInterval = 1.f / 60.f;
    std::chrono::steady_clock::time_point _lastShown{};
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
