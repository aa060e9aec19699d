/*
 * Ties one shared DesktopContext, which holds the window, the GL context and the input trackers,
 * to an engine. Create opens the context and yields a backend only on success; Install then adds
 * the input, audio, haptics and render systems and connects the Screen handlers to the context.
 * Most other methods forward to the context, while taking screenshots and trying out shaders make
 * its GL context current first.
 */
#include "Platform/Desktop/DesktopBackend.h"

#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Log.h"
#include "Platform/Desktop/DesktopContext.h"
#include "Platform/Desktop/LibraryMessages.h"
#include "Platform/Desktop/MixerAudioDevice.h"
#include "Platform/Desktop/PngWriter.h"
#include "Platform/Desktop/RumbleHapticDevice.h"
#include "Platform/Desktop/SanitizerSupport.h"
#include "Platform/Haptics/Haptics.h"
#include "Platform/Input/Input.h"
#include "Platform/Render/Screen.h"

namespace Platform {

DesktopBackend::DesktopBackend(std::shared_ptr<DesktopContext> context) : _context(std::move(context)) {}

DesktopBackend::~DesktopBackend() = default;

std::unique_ptr<DesktopBackend> DesktopBackend::Create(const DesktopOptions& options, std::string& error) {
    KeepGraphicsLibrariesLoaded();
    RouteLibraryMessages();
    auto context = std::make_shared<DesktopContext>();
    // On failure the caller gets null, `error` has been passed to Open for the reason, and the
    // local pointer releases the half-opened context.
    if (!context->Open(options, error)) return nullptr;
    return std::unique_ptr<DesktopBackend>(new DesktopBackend(std::move(context)));
}

void DesktopBackend::Install(Engine& engine, std::unique_ptr<IPointerSource> pointer) {
    // The render system serves as the mark of an earlier install. A second call changes nothing,
    // and the pointer source handed to it is destroyed on return.
    if (engine.GetSystem<DesktopRenderSystem>()) {
        Log::Warning("The desktop backend is already installed in this engine");
        return;
    }
    // Aliasing pointers: each part points at its own piece but keeps the whole context alive.
    if (!pointer)
        pointer = std::make_unique<SdlPointerSource>(
            std::shared_ptr<PointerTracker>(_context, &_context->pointer),
            std::shared_ptr<NavigationTracker>(_context, &_context->navigation));
    engine.AddSystem<InputSystem>(std::move(pointer));
    if (_context->audioOpen) {
        engine.AddSystem<AudioSystem>(
            std::make_unique<MixerAudioDevice>(std::shared_ptr<const void>(_context)));
    } else {
        // An audio system is added in either case, so code that asks the engine for it finds one
        // even without a sound device.
        engine.AddSystem<AudioSystem>(std::make_unique<HeadlessAudioDevice>());
        Log::Info("Sound is off: no audio device was opened");
    }
    engine.AddSystem<HapticsSystem>(
        std::make_unique<RumbleHapticDevice>(std::shared_ptr<Gamepads>(_context, &_context->gamepads)));
    engine.AddSystem<DesktopRenderSystem>(_context, engine);
    // The handlers are set through static Screen calls and may outlive this backend. A weak
    // pointer lets them do so without keeping the window open; once the context is gone, the
    // fullscreen handler answers false and the quality handler does nothing.
    std::weak_ptr<DesktopContext> window = _context;
    Screen::SetFullscreenHandler(
        [window](bool on) {
            auto context = window.lock();
            if (!context) return false;
            context->SetFullscreen(on);
            // Returns the state the context holds after the attempt, not the one asked for, so the
            // caller learns what really applies.
            return context->fullscreen;
        },
        _context->fullscreen, _context->fullscreenChosenAtLaunch);
    // A level fixed on the command line holds for the run; otherwise the player's choice applies.
    if (_context->qualityFromCommandLine) {
        Screen::SetQualityHandler(nullptr);
    } else {
        Screen::SetQualityHandler([window](std::optional<QualityLevel> level) {
            if (auto context = window.lock()) context->SetQuality(level);
        });
    }
}

bool DesktopBackend::PumpEvents(Engine& engine) {
    return _context->PumpEvents(engine);
}

void DesktopBackend::SetBackground(Engine& engine, bool background) {
    _context->SetBackground(engine, background);
}

bool DesktopBackend::ApplicationPaused() const {
    return _context->ApplicationPaused();
}

bool DesktopBackend::SaveScreenshot(const std::string& path) const {
    std::vector<std::uint8_t> pixels;
    int width = 0, height = 0;
    // Reading pixels needs this window's GL context current on the calling thread.
    SDL_GL_MakeCurrent(_context->window, _context->glContext);
    // Null means there is no offscreen target to read back, which is a different failure from a
    // target without a drawn frame; each gets its own message.
    const FrameTarget* frame = _context->FinalTarget();
    if (!frame) {
        Log::Error("Cannot save a screenshot to " + path +
                   ": the last frame was drawn straight into the window, with frames not kept");
        return false;
    }
    if (!frame->ReadPixels(pixels, width, height)) {
        Log::Error("Cannot save a screenshot to " + path + ": no frame has been drawn yet");
        return false;
    }
    // `error` lives only within this if statement, where the writer fills it for the log line.
    if (std::string error; !WritePng(path, width, height, pixels, error)) {
        Log::Error("Cannot save a screenshot to " + path + ": " + error);
        return false;
    }
    return true;
}

int DesktopBackend::DrawCalls() const {
    return _context->drawCalls;
}
QualityLevel DesktopBackend::Quality() const {
    return _context->Quality();
}
bool DesktopBackend::AutoQualityOn() const {
    return _context->AutoQualityOn();
}
void DesktopBackend::SetQuality(std::optional<QualityLevel> level) {
    _context->SetQuality(level);
}
bool DesktopBackend::IsFullscreen() const {
    return _context->fullscreen;
}
void DesktopBackend::SetFullscreen(bool fullscreen) {
    _context->SetFullscreen(fullscreen);
}
int DesktopBackend::DrawableWidth() const {
    return _context->drawableWidth;
}
int DesktopBackend::DrawableHeight() const {
    return _context->drawableHeight;
}

bool DesktopBackend::TryCompileShader(const char* name, const char* vertexSource, const char* fragmentSource,
                                      std::string& error) const {
    // GL compiles into the current context, so this one is selected before the build.
    SDL_GL_MakeCurrent(_context->window, _context->glContext);
    // The program is a local trial object: only the result and the text in `error` reach the
    // caller.
    GlProgram program;
    // Null arguments are replaced before the call, so Build receives valid strings; a null source
    // is compiled as empty text.
    return program.Build(name ? name : "(unnamed)", vertexSource ? vertexSource : "",
                         fragmentSource ? fragmentSource : "", error);
}

} // namespace Platform
