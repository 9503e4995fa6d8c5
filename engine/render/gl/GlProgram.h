#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace engine {

// A program's stage with a variant's defines after its version line.
std::string WithDefines(std::string_view source, std::string_view defines);

// One linked GLSL program with its uniform locations looked up once.
class GlProgram {
public:
    // Logs the compiler's words and leaves the program unusable on failure.
    GlProgram(const char* name, const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool ok() const { return id_ != 0; }
    void Use() const;
    int Location(const char* uniform);
    void Set(const char* uniform, int v);
    void Set(const char* uniform, float v);
    void Set(const char* uniform, const Vector2& v);
    void Set(const char* uniform, const Vector3& v);
    void Set(const char* uniform, const Vector4& v);
    void Set(const char* uniform, const glm::mat3& m);
    void Set(const char* uniform, const Matrix4& m);
    // `count` elements of an array from its first.
    void Set(const char* uniform, const Vector2* v, int count);
    void Set(const char* uniform, const glm::mat3* m, int count);
    void Set(const char* uniform, const Matrix4* m, int count);

private:
    unsigned id_ = 0;
    std::map<std::string, int, std::less<>> locations_;
};

}  // namespace engine
