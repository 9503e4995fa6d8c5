/*
 * Carries a set of three textures between a material and a scene field. A material has two groups
 * of slots, the second marked by "_2", so it can hold two sets at once. The set shares its
 * textures through pointers, so copying it copies no images.
 */
#include "world/level/CSkyboxTexture.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"

namespace zandrel {

namespace {

std::string NameOf(const std::shared_ptr<const engine::Texture>& texture) {
    return texture ? texture->name() : "null";
}

}  // namespace

CSkyboxTexture::CSkyboxTexture(std::shared_ptr<const engine::Texture> s,
                               std::shared_ptr<const engine::Texture> u,
                               std::shared_ptr<const engine::Texture> d)
    : side(std::move(s)), up(std::move(u)), down(std::move(d)) {}

void CSkyboxTexture::SetTex1(engine::Material& material) const {
    material.SetTexture("_SideTex", side);
    material.SetTexture("_UpTex", up);
    material.SetTexture("_DownTex", down);
}

void CSkyboxTexture::SetTex2(engine::Material& material) const {
    material.SetTexture("_SideTex_2", side);
    material.SetTexture("_UpTex_2", up);
    material.SetTexture("_DownTex_2", down);
}

// Reads the slots SetTex1 writes, so the names in both must stay the same.
void CSkyboxTexture::LoadTex1(const engine::Material& material) {
    side = material.GetTexture("_SideTex");
    up = material.GetTexture("_UpTex");
    down = material.GetTexture("_DownTex");
}

void CSkyboxTexture::LoadTex2(const engine::Material& material) {
    side = material.GetTexture("_SideTex_2");
    up = material.GetTexture("_UpTex_2");
    down = material.GetTexture("_DownTex_2");
}

// NameOf stands in "null" for a missing texture, so a partly filled set can be printed too.
std::string CSkyboxTexture::ToString() const {
    return fmt::format("[SkyboxTexture: side={}, up={}, down={}]", NameOf(side), NameOf(up),
                       NameOf(down));
}

bool GetSkyboxTexture(engine::Fields& f, std::string_view key, engine::World& world,
                      CSkyboxTexture& out) {
    std::vector<std::string> paths;
    if (!f.Get(key, paths)) return false;
    // Checked before indexing: with two paths, paths[2] would read past the end. Both failing
    // returns come before the first assignment, so out keeps its previous textures.
    if (paths.size() != 3) {
        f.Problem(key, "expects three textures: side, up and down");
        return false;
    }
    out.side = engine::RenderSystem::TextureFor(world, paths[0]);
    out.up = engine::RenderSystem::TextureFor(world, paths[1]);
    out.down = engine::RenderSystem::TextureFor(world, paths[2]);
    // True means that three paths were given; IsSet tells whether all three textures are there.
    return true;
}

}  // namespace zandrel
