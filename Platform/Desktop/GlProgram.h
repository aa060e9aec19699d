// GlProgram: one linked GL shader program with a name, so that a compile or link failure says which
// shader failed and why. The only place that compiles GLSL; everything else asks it for programs.
#pragma once

#include "Platform/Desktop/GlApi.h"

#include <string>

namespace Platform {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram() { Destroy(); }
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    /// Compiles and links; on failure `error` holds one line with the shader's name, the stage and the
    /// compiler's log, and the program stays empty. `defines` (lines of "#define ...") go right after the
    /// version line of both stages, to build a variant of one source. Needs a current GL context.
    bool Build(const char* name, const char* vertexSource, const char* fragmentSource, std::string& error,
               const char* defines = "");
    void Destroy();

    /// Location of a uniform, -1 when the program has none of that name.
    GLint Uniform(const char* name) const { return glGetUniformLocation(_program, name); }
    void Use() const { glUseProgram(_program); }

private:
    GLuint _program = 0;
};

} // namespace Platform
