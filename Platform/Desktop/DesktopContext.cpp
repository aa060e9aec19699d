#include "Platform/Desktop/DesktopContext.h"

#include "Platform/Core/Log.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Screen.h"

#include <SDL2/SDL_mixer.h>
#include <cstring>
#include <epoxy/gl.h>

namespace Platform {

DesktopContext::~DesktopContext() {
    // GL objects go while their context is still current, then the context, the window and SDL.
    if (glContext) SDL_GL_MakeCurrent(window, glContext);
    overlay.reset();
    ui.reset();
    scene.reset();
    target.reset();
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

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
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
        error = std::string("cannot create an OpenGL 3.3 core context: ") + SDL_GetError();
        return false;
    }
    if (epoxy_gl_version() < 33) {
        error = "cannot create an OpenGL 3.3 core context: the driver offers only GL " +
                std::to_string(epoxy_gl_version() / 10) + "." + std::to_string(epoxy_gl_version() % 10);
        return false;
    }
    if (SDL_GL_SetSwapInterval(options.vsync ? 1 : 0) != 0 && options.vsync)
        Log::Info("Vertical sync is not available; frames are not paced");

    if (!font.Load(options.fontPath, options.boldFontPath, error)) return false;
    samples = options.samples;
    target = std::make_unique<FrameTarget>();
    scene = std::make_unique<SceneRenderer>();
    if (!scene->Create(error)) return false;
    ui = std::make_unique<UIRenderer>();
    if (!ui->Create(font, error)) return false;
    overlay = std::make_unique<ImGuiOverlay>();
    if (!overlay->Create(window, glContext, options.fontPath, error)) return false;
    RefreshSize();
    if (!target->Resize(drawableWidth, drawableHeight, samples, error)) return false;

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
}

void DesktopContext::SetFullscreen(bool on) {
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
    bool pause = !_focused || _minimised || _background;
    if (pause != _paused) {
        _paused = pause;
        engine.ApplicationPause(pause);
    }
    return running;
}

void DesktopContext::RenderFrame(const Engine& engine) {
    RefreshSize();
    std::string error;
    if (!target->Resize(drawableWidth, drawableHeight, samples, error)) {
        if (!_targetFailed) Log::Error("Cannot draw the frame: " + error);
        _targetFailed = true;
        return;
    }
    _targetFailed = false;
    const Camera* camera = Camera::Main();
    int draws = scene->Draw(engine, camera, target->DrawFramebuffer(), drawableWidth, drawableHeight);
    draws += ui->Draw(engine, camera ? &scene->ViewProjection() : nullptr, drawableWidth, drawableHeight);
    draws += overlay->Draw();
    target->Present(drawableWidth, drawableHeight);
    SDL_GL_SwapWindow(window);
    drawCalls = draws;
}

} // namespace Platform
