#include "Platform/Desktop/LibraryMessages.h"

#include "Platform/Core/Log.h"

#include <SDL2/SDL.h>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <thread>

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

namespace Platform {

namespace {
std::thread::id g_mainThread;

bool OnMainThread() {
    return std::this_thread::get_id() == g_mainThread;
}

void OnSdlMessage(void*, int, SDL_LogPriority, const char* message) {
    if (OnMainThread() && message) Log::Info(std::string("SDL: ") + message);
}

#ifndef __EMSCRIPTEN__ // the browser has no ALSA, and no library to load at run time
// ALSA's error handler type, from alsa/error.h.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                                  const char* format, ...);
using AlsaSetErrorHandler = int (*)(AlsaErrorHandler handler);

extern "C" void OnAlsaMessage(const char*, int, const char*, int, const char* format, ...) {
    if (!OnMainThread() || !format) return;
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    Log::Info(std::string("ALSA: ") + text);
}

void RouteAlsaMessages() {
    // The library stays loaded so that the handler stays in place when SDL loads it in turn.
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
    if (!alsa) return; // no ALSA on this machine: nothing of it to quiet
    auto setHandler = reinterpret_cast<AlsaSetErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (setHandler) setHandler(OnAlsaMessage);
}
#endif
} // namespace

void RouteLibraryMessages() {
    static const bool routed = [] {
        g_mainThread = std::this_thread::get_id();
        SDL_LogSetOutputFunction(OnSdlMessage, nullptr);
#ifndef __EMSCRIPTEN__
        RouteAlsaMessages();
#endif
        return true;
    }();
    (void)routed;
}

} // namespace Platform
