#pragma once

#include "platform/render/gl/context.h"

namespace Platform::Gl {

/// A vertex and a fragment shader, linked.
class Program {
public:
    /// `defines` is put before both sources. Throws with the compiler's message when they are faulty.
    Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = {});
    ~Program() { glDeleteProgram(name); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(name); }

    // These set a uniform of the program in use, and ignore one that it does not have.
    void Set(const char* uniform, int value) const { glUniform1i(Find(uniform), value); }
    void Set(const char* uniform, float value) const { glUniform1f(Find(uniform), value); }
    void Set(const char* uniform, const Vec3& value) const { glUniform3fv(Find(uniform), 1, &value.x); }
    void Set(const char* uniform, const Mat4& value) const { glUniformMatrix4fv(Find(uniform), 1, false, &value[0].x); }

private:
    GLint Find(const char* uniform) const { return glGetUniformLocation(name, uniform); }
    void Attach(GLenum stage, const std::string& source) const;

    GLuint name = glCreateProgram();
};

}  // namespace Platform::Gl
