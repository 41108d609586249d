/*
 * Compiles a vertex and a fragment shader and links them into one GL program. Build hands each
 * source to Compile and stops at the first stage that fails, passing the driver's log to the
 * caller. A GlProgram exists only for a program that linked, so its other methods need no check of
 * their own.
 */
#include "platform/render/gl/GlProgram.h"

#include <vector>

namespace Platform {
namespace {

std::string InfoLog(GLuint object, bool program) {
    GLint length = 0;
    if (program) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // At least one byte, so an empty log still reads back as an empty C string.
    std::vector<char> text(static_cast<size_t>(std::max(length, 1)), '\0');
    if (program) {
        glGetProgramInfoLog(object, length, nullptr, text.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, text.data());
    }
    return text.data();
}

// Returns 0 on failure, a name GL never gives to a shader.
GLuint Compile(GLenum stage, const char* source, std::string& error) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = InfoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

std::unique_ptr<GlProgram> GlProgram::Build(const char* name, const char* vertexSource,
                                            const char* fragmentSource, std::string& error) {
    std::string reason;
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, reason);
    const GLuint fragment = vertex != 0 ? Compile(GL_FRAGMENT_SHADER, fragmentSource, reason) : 0;
    if (fragment == 0) {
        // The vertex shader may be 0 here, which glDeleteShader ignores.
        glDeleteShader(vertex);
        error = std::string("the ") + name + " shader does not compile: " + reason;
        return nullptr;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // GL only marks attached shaders for deletion; they go when the program does.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = std::string("the ") + name + " shader does not link: " + InfoLog(program, true);
        glDeleteProgram(program);
        return nullptr;
    }
    return std::unique_ptr<GlProgram>(new GlProgram(program));
}

GlProgram::~GlProgram() {
    glDeleteProgram(id_);
}

}  // namespace Platform
