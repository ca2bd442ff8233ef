/*
 * Builds a GL program from two sources by compiling and attaching each stage and then linking, and
 * turns the driver's log into an exception when a step fails.
 */
#include "platform/render/gl/program.h"

namespace Platform::Gl {
namespace {

// GLSL ES accepts the version line only at the very start, so this goes before the defines.
constexpr std::string_view kPreamble = "#version 300 es\nprecision highp float;\n";

// Shaders and programs have separate query functions of the same signature, so the caller passes
// the matching pair.
void Require(GLuint object, GLenum status, decltype(glGetShaderiv) getStatus, decltype(glGetShaderInfoLog) getLog) {
    GLint isGood = GL_FALSE;
    getStatus(object, status, &isGood);
    if (isGood) return;
    std::array<char, 2048> message{};
    getLog(object, message.size(), nullptr, message.data());
    throw Error("A shader cannot be built: {}", message.data());
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines) {
    Attach(GL_VERTEX_SHADER, fmt::format("{}{}{}", kPreamble, defines, vertexSource));
    Attach(GL_FRAGMENT_SHADER, fmt::format("{}{}{}", kPreamble, defines, fragmentSource));
    glLinkProgram(name);
    Require(name, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
}

void Program::Attach(GLenum stage, const std::string& source) const {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(name, shader);
    glDeleteShader(shader);  // It lives on for as long as it is attached.
    // The shader's name is still valid after the deletion above, because the program holds it.
    Require(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
}

}  // namespace Platform::Gl
