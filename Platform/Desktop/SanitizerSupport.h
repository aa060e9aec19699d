// SanitizerSupport: what address-sanitizer builds of programs that draw through the desktop backend
// need so that their reports are about our code. Mesa's software GL compiles shaders with LLVM, which
// pairs the sanitizer's operator new with the allocation counter's operator delete (harmless: one
// heap); the GL, X11, D-Bus and fontconfig libraries keep a few allocations for the life of the process; and
// a closed display unloads Mesa's drivers, after which their frames in a leak report have no name. Outside
// sanitizer builds all of this compiles to nothing.
#pragma once

namespace Platform {

/// In sanitizer builds, loads the graphics libraries once so that they stay loaded until exit and
/// their leaks can be suppressed by name. Nothing otherwise.
void KeepGraphicsLibrariesLoaded();

} // namespace Platform
