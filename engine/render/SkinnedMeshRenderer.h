#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

class SceneObject;
class Transform;

// A mesh skinned rigidly: one piece per bone, each drawn where its bone is,
// so the mesh follows the skeleton its animator poses. The whole shows and
// hides with its own object and takes one colour and one texture, like a
// single renderer. The pieces are made under the bones at Awake.
class SkinnedMeshRenderer : public Component {
public:
    std::vector<Ref<Transform>> bones;
    std::vector<std::string> meshes;  // per bone: a primitive name or a mesh path
    // Per bone, the piece's place on it (missing entries: none, unscaled).
    std::vector<Vector3> positions;
    std::vector<Vector3> rotations;  // Euler degrees
    std::vector<Vector3> scales;
    Vector4 color{1.0f, 1.0f, 1.0f, 1.0f};
    std::shared_ptr<const Texture> texture;
    Vector2 tiling{1.0f, 1.0f};
    MeshRenderer::ShadowCasting castShadows = MeshRenderer::ShadowCasting::On;

    void SetColor(const Vector4& value);
    void SetTexture(std::shared_ptr<const Texture> value);
    std::size_t pieceCount() const { return pieces_.size(); }
    MeshRenderer* piece(std::size_t index) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void build();
    void showPieces(bool shown);

    std::vector<Ref<MeshRenderer>> pieces_;
    bool built_ = false;
};

}  // namespace engine
