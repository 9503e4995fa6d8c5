/*
 * Compiles a vertex and a fragment shader, links them into one program and sets its uniforms by
 * name. A failed compile or link leaves the id at 0, which ok() reports. Set writes to whichever
 * program is current, so Use must come first.
 */
#include "engine/render/gl/GlProgram.h"

#include <epoxy/gl.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/Log.h"

namespace engine {

namespace {

GLuint Compile(const char* name, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Log::Errorf("Shader {} ({}) did not compile: {}", name,
                    kind == GL_VERTEX_SHADER ? "vertex" : "fragment", log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

std::string WithDefines(std::string_view source, std::string_view defines) {
    // GLSL wants #version ahead of any define, so the defines go in after the first line. In
    // "#version 330\n..." the newline is at 12 and the split at 13; without a newline npos + 1
    // wraps to 0 and the defines come first.
    const std::size_t line = source.find('\n') + 1;
    return std::string(source.substr(0, line)) + std::string(defines) +
           std::string(source.substr(line));
}

GlProgram::GlProgram(const char* name, const char* vertexSource, const char* fragmentSource) {
    const GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
    const GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    // Both stages have been compiled by now, so one run logs the errors of both.
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return;
    }
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    // While attached, the shaders are only marked for deletion; they go with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(id_, sizeof log, nullptr, log);
        Log::Errorf("Shader {} did not link: {}", name, log);
        glDeleteProgram(id_);
        id_ = 0;
    }
}

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

void GlProgram::Use() const {
    glUseProgram(id_);
}

int GlProgram::Location(const char* uniform) {
    auto it = locations_.find(uniform);
    if (it != locations_.end()) return it->second;
    // A name the program does not use gives -1, which is cached too. The glUniform calls ignore
    // -1, so callers may set uniforms a variant lacks.
    const int loc = id_ ? glGetUniformLocation(id_, uniform) : -1;
    locations_.emplace(uniform, loc);
    return loc;
}

void GlProgram::Set(const char* u, int v) {
    glUniform1i(Location(u), v);
}
void GlProgram::Set(const char* u, float v) {
    glUniform1f(Location(u), v);
}
void GlProgram::Set(const char* u, const Vector2& v) {
    glUniform2fv(Location(u), 1, glm::value_ptr(v));
}
void GlProgram::Set(const char* u, const Vector3& v) {
    glUniform3fv(Location(u), 1, glm::value_ptr(v));
}
void GlProgram::Set(const char* u, const Vector4& v) {
    glUniform4fv(Location(u), 1, glm::value_ptr(v));
}
void GlProgram::Set(const char* u, const glm::mat3& m) {
    // GL_FALSE because glm stores matrices by column, as OpenGL reads them.
    glUniformMatrix3fv(Location(u), 1, GL_FALSE, glm::value_ptr(m));
}
void GlProgram::Set(const char* u, const Matrix4& m) {
    glUniformMatrix4fv(Location(u), 1, GL_FALSE, glm::value_ptr(m));
}
// The elements lie back to back, so a pointer to the first one's floats reaches all `count`. `v`
// is dereferenced and must not be null.
void GlProgram::Set(const char* u, const Vector2* v, int count) {
    glUniform2fv(Location(u), count, glm::value_ptr(*v));
}
void GlProgram::Set(const char* u, const glm::mat3* m, int count) {
    glUniformMatrix3fv(Location(u), count, GL_FALSE, glm::value_ptr(*m));
}
void GlProgram::Set(const char* u, const Matrix4* m, int count) {
    glUniformMatrix4fv(Location(u), count, GL_FALSE, glm::value_ptr(*m));
}

}  // namespace engine
