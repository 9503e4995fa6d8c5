#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Fields;
class Material;
class Texture;
class World;
}  // namespace engine

namespace zandrel {

// The three textures of one skybox set.
class CSkyboxTexture {
public:
    std::shared_ptr<const engine::Texture> side;
    std::shared_ptr<const engine::Texture> up;
    std::shared_ptr<const engine::Texture> down;

    CSkyboxTexture() = default;
    CSkyboxTexture(std::shared_ptr<const engine::Texture> side,
                   std::shared_ptr<const engine::Texture> up,
                   std::shared_ptr<const engine::Texture> down);

    // All three are there.
    bool IsSet() const { return side && up && down; }
    // Into "_SideTex", "_UpTex", "_DownTex".
    void SetTex1(engine::Material& material) const;
    // Into "_SideTex_2", "_UpTex_2", "_DownTex_2".
    void SetTex2(engine::Material& material) const;
    void LoadTex1(const engine::Material& material);
    void LoadTex2(const engine::Material& material);
    std::string ToString() const;
};

// A skybox set written as [side up down], three texture paths; false, with
// the field's problem logged, for anything else.
bool GetSkyboxTexture(engine::Fields& fields, std::string_view key, engine::World& world,
                      CSkyboxTexture& out);

}  // namespace zandrel
