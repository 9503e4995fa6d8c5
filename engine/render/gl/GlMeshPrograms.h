#pragma once

#include <array>
#include <memory>

#include "engine/render/gl/GlProgram.h"

namespace engine {

// The lit mesh program's variants (light at the vertices or per pixel, the
// shadow's kind, the fog's formula, skinned or not), each linked on first use: a frame
// needs two or three of them, and a software rasteriser pays for every
// instruction a program holds, needed or not.
class GlMeshPrograms {
public:
    struct Variant {
        bool vertexLit = false;
        int shadows = 0;       // 0 none, 1 hard, 2 soft
        int fog = 0;           // 0 off, 1 linear, 2 exponential, 3 exponential squared
        bool skinned = false;  // pieces by their slots in a palette of kPalette matrices
    };
    static constexpr int kCount = 2 * 2 * 3 * 4;
    // Pieces a skinned draw holds: the matrices fit the vertex uniforms
    // every OpenGL 3.3 driver has (1024 components) beside the light's.
    static constexpr int kPalette = 24;

    GlMeshPrograms();  // links the plainest variant: ok() says whether the source compiles
    bool ok() const { return plainest().ok(); }
    // The variant, or the plainest when it does not link (logged once).
    GlProgram& Get(const Variant& v);
    // Whether the variant itself links (linked on first asking).
    bool Links(const Variant& v) {
        return &Get(v) == programs_[static_cast<std::size_t>(Index(v))].get();
    }
    // Where the variant sits among kCount; out-of-range kinds are clamped.
    static int Index(const Variant& v);

private:
    const GlProgram& plainest() const { return *programs_[0]; }

    std::array<std::unique_ptr<GlProgram>, kCount> programs_;
};

}  // namespace engine
