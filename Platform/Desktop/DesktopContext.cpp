#include "Platform/Desktop/DesktopContext.h"

#include "Platform/Core/Log.h"
#include "Platform/Desktop/GlApi.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Screen.h"

#include <SDL2/SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace Platform {

namespace {

// What a player whose driver lacks GL 3.3 can try: Mesa's software renderer has it everywhere.
constexpr const char* NoGl33Advice =
    " (update the graphics driver, or try LIBGL_ALWAYS_SOFTWARE=1 for Mesa's software renderer)";

// The given file, else the face found among the system's fonts; empty with `error` set when neither.
std::string FontPath(const std::string& given, const FontFace& face, std::string& error) {
    if (!given.empty()) return given;
    std::string found = FindFont(face);
    if (found.empty())
        error = "cannot find the font \"" + face.pattern + "\" (" + face.file +
                ") among the system's fonts; install it (Debian: fonts-dejavu-core)";
    return found;
}

} // namespace

void DesktopContext::SetIcon(const DesktopOptions& options) {
    const std::size_t side = options.iconSize > 0 ? static_cast<std::size_t>(options.iconSize) : 0;
    if (side == 0 || options.iconPixels.size() != side * side * 4) return;
    // SDL copies the pixels; the surface only borrows them for the call.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(options.iconPixels.data()), options.iconSize, options.iconSize, 32,
        options.iconSize * 4, SDL_PIXELFORMAT_RGBA32);
    if (!icon) return;
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

DesktopContext::~DesktopContext() {
    // GL objects go while their context is still current, then the context, the window and SDL.
    if (glContext) SDL_GL_MakeCurrent(window, glContext);
    overlay.reset();
    ui.reset();
    scene.reset();
    target.reset();
    upscaled.reset();
    gamepads.CloseAll();
    if (audioOpen) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (glContext) SDL_GL_DeleteContext(glContext);
    if (window) SDL_DestroyWindow(window);
    if (_sdl) SDL_Quit();
}

bool DesktopContext::Open(const DesktopOptions& options, std::string& error) {
    // Touches arrive as touch events; the mouse events SDL makes from them are filtered by the tracker.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // SDL reads the window's class from the environment; a value the player set stays.
    if (!options.appId.empty()) {
        SDL_setenv("SDL_VIDEO_X11_WMCLASS", options.appId.c_str(), 0);
        SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", options.appId.c_str(), 0);
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no display found (set DISPLAY or use --headless): ") + SDL_GetError();
        return false;
    }
    _sdl = true;
    // With no display SDL falls back to its off-screen driver, which would run the game unseen; only
    // a driver asked for by name (SDL_VIDEODRIVER) may be one without a screen.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) &&
        !(requested && std::strcmp(requested, driver) == 0)) {
        error = "no display found (set DISPLAY or use --headless)";
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::Warning(std::string("Game controllers are not available: ") + SDL_GetError());

    RequestGlContext();
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0); // the frame is drawn off screen, with its own depth

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    int width = options.width > 0 ? options.width : 540;
    int height = options.height > 0 ? options.height : 960;
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                              height, flags);
    if (!window) {
        error = std::string("no display found (set DISPLAY or use --headless): cannot open a window: ") +
                SDL_GetError();
        return false;
    }
    fullscreen = options.fullscreen;
    glContext = SDL_GL_CreateContext(window);
    if (!glContext) {
        error = std::string("cannot create ") + GlContextName + " context: " + SDL_GetError() + NoGl33Advice;
        return false;
    }
    if (!GlContextUsable(error)) {
        error += NoGl33Advice;
        return false;
    }
    SetIcon(options);
    if (SDL_GL_SetSwapInterval(options.vsync ? 1 : 0) != 0 && options.vsync)
        Log::Info("Vertical sync is not available; frames are not paced");

    const std::string regular = FontPath(options.fontPath, options.font, error);
    const std::string bold = FontPath(options.boldFontPath, options.boldFont, error);
    if (regular.empty() || bold.empty()) return false;
    if (!font.Load(regular, bold, error)) return false;
    _qualitySettings = options.quality;
    _keepLastFrame = options.keepLastFrame;
    qualityFromCommandLine = options.qualityLevel.has_value();
    fullscreenChosenAtLaunch = options.fullscreenChosenAtLaunch;
    if (options.qualityLevel) {
        _quality = *options.qualityLevel;
    } else {
        _autoQuality.emplace(_qualitySettings.automatic);
        _quality = _autoQuality->Level();
    }
    target = std::make_unique<FrameTarget>();
    upscaled = std::make_unique<FrameTarget>();
    scene = std::make_unique<SceneRenderer>();
    if (!scene->Create(_qualitySettings.Of(_quality), error)) return false;
    ui = std::make_unique<UIRenderer>();
    if (!ui->Create(font, error)) return false;
    overlay = std::make_unique<ImGuiOverlay>();
    if (!overlay->Create(window, glContext, regular, error)) return false;
    RefreshSize();
    if (!target->Resize(drawableWidth, drawableHeight, _qualitySettings.Of(_quality).samples, error))
        return false;

    if (options.audio) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0) {
            audioOpen = true;
        } else {
            Log::Warning(std::string("No audio device (") + SDL_GetError() +
                         "): the game plays without sound");
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }
    return true;
}

void DesktopContext::RefreshSize() {
    int windowWidth = 0, windowHeight = 0, pixelsWide = 0, pixelsHigh = 0;
    SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    SDL_GL_GetDrawableSize(window, &pixelsWide, &pixelsHigh);
    pixelsWide = pixelsWide > 0 ? pixelsWide : 1;
    pixelsHigh = pixelsHigh > 0 ? pixelsHigh : 1;
    if (windowWidth == _windowWidth && windowHeight == _windowHeight && pixelsWide == drawableWidth &&
        pixelsHigh == drawableHeight && Screen::Width() == pixelsWide && Screen::Height() == pixelsHigh)
        return;
    _windowWidth = windowWidth;
    _windowHeight = windowHeight;
    drawableWidth = pixelsWide;
    drawableHeight = pixelsHigh;
    pointer.SetSurface(windowWidth, windowHeight, pixelsWide, pixelsHigh);
    Screen::SetSize(pixelsWide, pixelsHigh);
    // The window may have moved to another display: its refresh rate sets the time a frame may take.
    SDL_DisplayMode mode;
    if (SDL_GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate > 0)
        _displayInterval = 1.f / static_cast<float>(mode.refresh_rate);
}

void DesktopContext::SetFullscreen(bool on) {
    // The flag changes only after SDL agrees, so a refused switch leaves the F11 toggle starting
    // from the real state.
    if (SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning(std::string("Cannot switch fullscreen: ") + SDL_GetError());
        return;
    }
    fullscreen = on;
    RefreshSize();
}

bool DesktopContext::PumpEvents(Engine& engine) {
    bool running = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        overlay->HandleEvent(event);
        gamepads.HandleEvent(event);
        pointer.HandleEvent(event, overlay->WantsKeyboard());
        navigation.HandleEvent(event, overlay->WantsKeyboard());
        switch (event.type) {
        case SDL_QUIT:
            running = false;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            _background = true;
            break;
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            _background = false;
            break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_F11 && !event.key.repeat) {
                // Through Screen when the game can see the switch, so it knows the window's state.
                if (Screen::CanSetFullscreen())
                    Screen::SetFullscreen(!fullscreen);
                else
                    SetFullscreen(!fullscreen);
            }
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
            case SDL_WINDOWEVENT_CLOSE:
                running = false;
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                _focused = false;
                pointer.ReleaseAll(); // the button-up and key-up will go to another window
                navigation.ReleaseAll();
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                _focused = true;
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                _minimised = true;
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
                _minimised = false;
                break;
            default:
                break;
            }
            break;
        default:
            break;
        }
    }
    RefreshSize();
    pointer.SetStick(gamepads.LeftStick());
    navigation.SetStick(gamepads.LeftStick());
    ApplyPause(engine);
    return running;
}

void DesktopContext::SetBackground(Engine& engine, bool background) {
    _background = background;
    if (background) pointer.ReleaseAll(); // the lift of a finger down now goes unseen
    ApplyPause(engine);
}

void DesktopContext::ApplyPause(Engine& engine) {
    bool pause = !_focused || _minimised || _background;
    if (pause != _paused) {
        _paused = pause;
        engine.ApplicationPause(pause);
    }
}

namespace {

int Scaled(int pixels, float scale) {
    scale = std::isfinite(scale) ? std::clamp(scale, 0.25f, 1.f) : 1.f;
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(pixels) * scale)));
}

} // namespace

void DesktopContext::SetQuality(std::optional<QualityLevel> level) {
    if (level) {
        _autoQuality.reset();
    } else {
        _autoQuality.emplace(_qualitySettings.automatic);
    }
    ApplyQuality(level ? *level : _autoQuality->Level());
}

void DesktopContext::ApplyQuality(QualityLevel level) {
    _quality = level;
    std::string error;
    if (!scene->SetQuality(_qualitySettings.Of(level), error))
        Log::Error("Shadows are off at " + std::string(QualityLevelName(level)) + " quality: " + error);
    // The frame targets follow at the next frame.
}

void DesktopContext::RenderFrame(const Engine& engine) {
    RefreshSize();
    const QualityPreset& preset = _qualitySettings.Of(_quality);
    const int sceneWidth = Scaled(drawableWidth, preset.renderScale);
    const int sceneHeight = Scaled(drawableHeight, preset.renderScale);
    const bool scaled = sceneWidth != drawableWidth || sceneHeight != drawableHeight;
    const bool keepScaled = scaled && _keepLastFrame;
    std::string error;
    if (!target->Resize(sceneWidth, sceneHeight, preset.samples, error) ||
        (keepScaled && !upscaled->Resize(drawableWidth, drawableHeight, 1, error))) {
        if (!_targetFailed) Log::Error("Cannot draw the frame: " + error);
        _targetFailed = true;
        return;
    }
    _targetFailed = false;
    const Camera* camera = Camera::Main();
    int draws = scene->Draw(engine, camera, target->DrawFramebuffer(), sceneWidth, sceneHeight);
    // World-space canvases hide behind the scene, so they are drawn with it; the screen's interface is
    // drawn at the window's own resolution over the scaled-up scene: straight in the window, or in the
    // kept copy of the frame when screenshots may read it.
    ui->Prepare(engine, camera ? &scene->ViewProjection() : nullptr);
    draws += ui->DrawWorld();
    if (keepScaled) {
        target->CopyInto(*upscaled);
    } else if (scaled) {
        target->Present(drawableWidth, drawableHeight);
    }
    if (scaled) glViewport(0, 0, drawableWidth, drawableHeight);
    draws += ui->DrawScreen(drawableWidth, drawableHeight);
    draws += overlay->Draw();
    _upscaledLast = keepScaled;
    _frameInWindowOnly = scaled && !keepScaled;
    if (!_frameInWindowOnly) (scaled ? *upscaled : *target).Present(drawableWidth, drawableHeight);
    if (_autoQuality) {
        // The work is done when the GL is: waiting for the display is not part of the frame's cost.
        glFinish();
        ObserveFrameCost(std::chrono::steady_clock::now());
    }
    SDL_GL_SwapWindow(window);
    _lastShown = std::chrono::steady_clock::now();
    drawCalls = draws;
}

void DesktopContext::ObserveFrameCost(std::chrono::steady_clock::time_point workDone) {
    if (_lastShown == std::chrono::steady_clock::time_point{}) return; // the first frame has no start
    using Seconds = std::chrono::duration<float>;
    const float cost = Seconds(workDone - _lastShown).count();
    // The frame's wall time reaches to this swap, which is not done yet: count the cost at least once
    // and a whole interval when vertical sync will hold it.
    const float frame = std::max(cost, _displayInterval);
    if (_autoQuality->Observe(frame, cost, _displayInterval)) ApplyQuality(_autoQuality->Level());
}

} // namespace Platform
