// GlApi: the one place that knows which OpenGL the backend draws with. The desktop asks SDL for an
// OpenGL 3.3 core context and loads it through epoxy; the browser build asks for OpenGL ES 3.0
// (WebGL2) and uses the GLES3 headers. Everything else includes this header instead of a GL header.
#pragma once

#include <SDL2/SDL.h>
#include <string>

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace Platform {

/// The context the renderer needs, in words for an error line.
#ifdef __EMSCRIPTEN__
inline constexpr const char* GlContextName = "a WebGL2 (OpenGL ES 3.0)";
#else
inline constexpr const char* GlContextName = "an OpenGL 3.3 core";
#endif

/// Sets SDL's GL attributes for the context the renderer needs; call before the window is made.
inline void RequestGlContext() {
#ifdef __EMSCRIPTEN__
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
#else
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
#endif
}

/// Whether the current context offers what the renderer needs; false with a reason in `error`.
inline bool GlContextUsable(std::string& error) {
#ifdef __EMSCRIPTEN__
    (void)error; // a WebGL2 context, once made, is the whole of OpenGL ES 3.0
    return true;
#else
    if (epoxy_gl_version() >= 33) return true;
    error = std::string("cannot create ") + GlContextName + " context: the driver offers only GL " +
            std::to_string(epoxy_gl_version() / 10) + "." + std::to_string(epoxy_gl_version() % 10);
    return false;
#endif
}

/// The first line of every shader for the current context: "#version 330 core" on desktop GL,
/// "#version 300 es" on OpenGL ES. Read from the context at run time, so the shader sources are one
/// set for both.
const char* ShaderVersionLine();

} // namespace Platform
