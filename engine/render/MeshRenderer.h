#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/mesh/MeshData.h"
#include "engine/render/Texture.h"

namespace engine {

// Draws a mesh at its object's transform, lit by the scene's sun, in one
// colour times an optional texture. Drawn while active and enabled, by the
// cameras whose culling mask holds the object's layer.
class MeshRenderer : public Component {
public:
    enum class ShadowCasting { Off, On, TwoSided, ShadowsOnly };

    std::shared_ptr<const MeshData> mesh;
    Vector4 color{1.0f, 1.0f, 1.0f, 1.0f};  // alpha below 1 draws blended
    std::shared_ptr<const Texture> texture;
    Vector2 tiling{1.0f, 1.0f};  // texture repeats across the mesh's uvs
    ShadowCasting castShadows = ShadowCasting::On;
    bool receiveShadows = true;
    bool unlit = false;  // colour as is, no light, no shadow
    // A piece of a skinned mesh: drawn in one call with the pieces that look alike.
    bool skinPiece = false;

    // A primitive by name ("box", "wedge", ...) or a mesh file by resource
    // path ("Models/Bench", ".mesh" implied). Logs and keeps the old mesh
    // when there is no such thing.
    bool SetMesh(std::string_view nameOrPath);
    const std::string& meshName() const { return meshName_; }
    // A texture by resource path ("Textures/Grid"); empty clears it.
    bool SetTexture(std::string_view path);

    // Parses "off", "on", "twosided", "shadowsonly".
    static bool ParseShadowCasting(std::string_view text, ShadowCasting& out);

    void OnEnable() override;
    void OnDisable() override;

private:
    std::string meshName_;
};

}  // namespace engine
