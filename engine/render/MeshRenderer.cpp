/*
 * Holds the mesh and texture an object is drawn with, and keeps the renderer registered with the
 * world's RenderSystem only between OnEnable and OnDisable. Both setters look up first and assign
 * only on success, so a failed lookup leaves the previous asset in place.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/World.h"
#include "engine/render/RenderSystem.h"

namespace engine {

bool MeshRenderer::SetMesh(std::string_view nameOrPath) {
    auto found = RenderSystem::MeshFor(world(), nameOrPath);
    if (!found) return false;
    mesh = std::move(found);
    // Stored only after the lookup succeeds, so the name keeps matching the last mesh set through
    // here.
    meshName_ = std::string(nameOrPath);
    return true;
}

bool MeshRenderer::SetTexture(std::string_view path) {
    if (path.empty()) {
        texture.reset();
        return true;
    }
    auto found = RenderSystem::TextureFor(world(), path);
    if (!found) return false;
    texture = std::move(found);
    return true;
}

// Matching is exact and case-sensitive; on unknown text `out` is left untouched.
bool MeshRenderer::ParseShadowCasting(std::string_view text, ShadowCasting& out) {
    if (text == "off")
        out = ShadowCasting::Off;
    else if (text == "on")
        out = ShadowCasting::On;
    else if (text == "twosided")
        out = ShadowCasting::TwoSided;
    else if (text == "shadowsonly")
        out = ShadowCasting::ShadowsOnly;
    else
        return false;
    return true;
}

void MeshRenderer::OnEnable() {
    if (auto* r = world().GetSystem<RenderSystem>()) r->Add(*this);
}

void MeshRenderer::OnDisable() {
    if (auto* r = world().GetSystem<RenderSystem>()) r->Remove(*this);
}

}  // namespace engine
