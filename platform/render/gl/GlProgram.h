#pragma once

#include <memory>
#include <string>

#include <epoxy/gl.h>

namespace Platform {

// A linked GL shader program; deleted with this object. Needs a current context.
class GlProgram {
public:
    // Nullptr, with the compiler's or linker's message in error, when the sources do not build.
    static std::unique_ptr<GlProgram> Build(const char* name, const char* vertexSource,
                                            const char* fragmentSource, std::string& error);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const { glUseProgram(id_); }
    // -1 for a uniform the program does not use, which GL then ignores.
    GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

private:
    explicit GlProgram(GLuint id) : id_(id) {}

    GLuint id_;
};

}  // namespace Platform
