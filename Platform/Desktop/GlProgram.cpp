/*
 * Compiles a vertex and a fragment source and links them into one program, fitting their version
 * line to the current context. Each stage yields either a shader that Build must delete or 0 with
 * the error already written. The program is stored only after a good link, so a failed Build
 * leaves the object empty, even if it held a program before.
 */
#include "Platform/Desktop/GlProgram.h"

#include <cstring>
#include <vector>

namespace Platform {

namespace {

// Compiler logs run over several lines; the error is reported on one.
std::string OneLine(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    return text.empty() ? "(no log)" : text;
}

// The sources are written for desktop GL; their first line is swapped for the context's own.
constexpr const char* SourceVersionLine = "#version 330 core";

GLuint CompileStage(GLenum stage, const char* source, const char* defines, const char* name,
                    std::string& error) {
    GLuint shader = glCreateShader(stage);
    const std::size_t versionLength = std::strlen(SourceVersionLine);
    if (std::strncmp(source, SourceVersionLine, versionLength) == 0) {
        // GLSL wants #version ahead of all other code, so the defines go in behind it. The line
        // break that followed the version in the source now ends the last define: "#define A 1"
        // gives version, "#define A 1", then the rest.
        const char* parts[] = {ShaderVersionLine(), "\n", defines, source + versionLength};
        glShaderSource(shader, 4, parts, nullptr);
    } else {
        // A source that opens with anything else is compiled as it stands, and `defines` does not
        // reach it.
        glShaderSource(shader, 1, &source, nullptr);
    }
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // GL's length counts the closing zero. At least one byte is kept, so an absent log reads as an
    // empty string and becomes "(no log)".
    std::vector<char> log(static_cast<std::size_t>(length > 1 ? length : 1), '\0');
    glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
    error = std::string("shader '") + name + "' failed to compile (" +
            (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + "): " + OneLine(log.data());
    glDeleteShader(shader);
    return 0;
}

} // namespace

const char* ShaderVersionLine() {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // glGetString gives null without a current context, and the desktop line is then returned.
    return version && std::strstr(version, "OpenGL ES") ? "#version 300 es" : SourceVersionLine;
}

bool GlProgram::Build(const char* name, const char* vertexSource, const char* fragmentSource,
                      std::string& error, const char* defines) {
    Destroy();
    if (!defines) defines = "";
    GLuint vertex = CompileStage(GL_VERTEX_SHADER, vertexSource, defines, name, error);
    if (!vertex) return false;
    GLuint fragment = CompileStage(GL_FRAGMENT_SHADER, fragmentSource, defines, name, error);
    if (!fragment) {
        glDeleteShader(vertex);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Attached shaders are only marked here; GL frees them along with the program, so the
    // failed-link path needs no extra clean-up.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint length = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<std::size_t>(length > 1 ? length : 1), '\0');
        glGetProgramInfoLog(program, static_cast<GLsizei>(log.size()), nullptr, log.data());
        error = std::string("shader '") + name + "' failed to link: " + OneLine(log.data());
        glDeleteProgram(program);
        return false;
    }
    _program = program;
    return true;
}

void GlProgram::Destroy() {
    if (_program) glDeleteProgram(_program);
    _program = 0;
}

} // namespace Platform
