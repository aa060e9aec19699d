#include "Platform/Desktop/SanitizerSupport.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <initializer_list>

extern "C" const char* __asan_default_options() {
    return "alloc_dealloc_mismatch=0";
}
// The table of suppressions used is not about our code, and would stand between a player and the
// game's one line on standard error.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\nleak:libLLVM\nleak:libtinfo.so\nleak:libdbus-1.so\nleak:libX11.so\n"
           "leak:libEGL_mesa.so\nleak:libGLX_mesa.so\nleak:libfontconfig.so\n";
}
#endif

namespace Platform {

void KeepGraphicsLibrariesLoaded() {
#if defined(__SANITIZE_ADDRESS__)
    static const bool loaded = [] {
        for (const char* library :
             {"/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", "libEGL_mesa.so.0", "libGLX_mesa.so.0",
              "libgbm.so.1", "libglapi.so.0", "libX11.so.6", "libXext.so.6", "libXi.so.6", "libXcursor.so.1",
              "libXrandr.so.2", "libXss.so.1", "libdbus-1.so.3", "libwayland-client.so.0",
              "libxkbcommon.so.0"})
            dlopen(library, RTLD_LAZY); // missing ones are skipped
        return true;
    }();
    (void)loaded;
#endif
}

} // namespace Platform
