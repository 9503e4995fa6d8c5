/*
 * Builds variants of the lit mesh program by putting defines into one shared pair of sources, and
 * caches each in the slot Index gives it. Get links on first request and falls back to slot 0,
 * which the constructor fills.
 */
#include "engine/render/gl/GlMeshPrograms.h"

#include <algorithm>
#include <string>

#include "engine/render/gl/GlShaders.h"

namespace engine {

namespace {

std::string Defines(const GlMeshPrograms::Variant& v) {
    std::string d = "#define SHADOWS " + std::to_string(v.shadows) + "\n#define FOG " +
                    std::to_string(v.fog) + "\n";
    if (v.vertexLit) d += "#define VERTEX_LIT\n";
    if (v.skinned)
        d += "#define SKINNED\n#define PALETTE " + std::to_string(GlMeshPrograms::kPalette) + "\n";
    return d;
}

std::unique_ptr<GlProgram> Link(const GlMeshPrograms::Variant& v) {
    const std::string defines = Defines(v);
    const std::string name = "lit (" + std::string(v.vertexLit ? "vertex" : "pixel") +
                             ", shadows " + std::to_string(v.shadows) + ", fog " +
                             std::to_string(v.fog) + (v.skinned ? ", skinned" : "") + ")";
    return std::make_unique<GlProgram>(name.c_str(), WithDefines(glsl::kLitVertex, defines).c_str(),
                                       WithDefines(glsl::kLitFragment, defines).c_str());
}

}  // namespace

GlMeshPrograms::GlMeshPrograms() {
    programs_[0] = Link({});
}

int GlMeshPrograms::Index(const Variant& v) {
    // Fog takes 4 steps and shadows 3, so a lighting choice spans 12 slots and skinning 24.
    // Skinned, pixel lit, shadows 2 and fog 3 give 24 + 0 + 8 + 3 = 35.
    return (v.skinned ? 24 : 0) + (v.vertexLit ? 12 : 0) + std::clamp(v.shadows, 0, 2) * 4 +
           std::clamp(v.fog, 0, 3);
}

GlProgram& GlMeshPrograms::Get(const Variant& v) {
    // Clamped before linking so the defines match the slot: shadows 5 shares the slot of 2 and
    // must compile as 2.
    const Variant clamped{v.vertexLit, std::clamp(v.shadows, 0, 2), std::clamp(v.fog, 0, 3),
                          v.skinned};
    std::unique_ptr<GlProgram>& slot = programs_[static_cast<std::size_t>(Index(clamped))];
    if (!slot) slot = Link(clamped);  // a failure is logged by the program, and kept
    return slot->ok() ? *slot : *programs_[0];
}

}  // namespace engine
