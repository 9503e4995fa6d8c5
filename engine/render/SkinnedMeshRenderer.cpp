/*
 * Builds one child object with its own MeshRenderer under each bone, once, and from then on only
 * passes colour, texture and visibility on to those pieces. Awake and OnEnable both ask for the
 * building, and whichever comes first does it. The pieces hang from the bones, so hiding and
 * destroying them is done here explicitly.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace engine {

MeshRenderer* SkinnedMeshRenderer::piece(std::size_t index) const {
    return index < pieces_.size() ? pieces_[index].get() : nullptr;
}

void SkinnedMeshRenderer::SetColor(const Vector4& value) {
    // Kept here as well, so that pieces built later start with it.
    color = value;
    for (const auto& p : pieces_) {
        if (p) p->color = value;
    }
}

void SkinnedMeshRenderer::SetTexture(std::shared_ptr<const Texture> value) {
    texture = std::move(value);
    for (const auto& p : pieces_) {
        if (p) p->texture = texture;
    }
}

void SkinnedMeshRenderer::Awake() {
    build();
}

void SkinnedMeshRenderer::build() {
    if (built_) return;
    // OnDestroy leaves this set, so the pieces are never made a second time.
    built_ = true;
    if (meshes.size() != bones.size())
        Log::Errorf("SkinnedMeshRenderer {}: {} bones but {} meshes; the extra ones are left out",
                    gameObject().name(), bones.size(), meshes.size());
    const std::size_t count = std::min(meshes.size(), bones.size());
    for (std::size_t i = 0; i < count; ++i) {
        Transform* bone = bones[i].get();
        // An empty bone adds no entry, so piece() counts pieces, not bones: with bone 0 empty,
        // piece(0) is the one on bone 1.
        if (!bone) continue;
        SceneObject& holder = world().CreateObject(gameObject().name() + " (skin)", bone);
        holder.SetActive(gameObject().activeInHierarchy());
        Transform& t = holder.transform();
        if (i < positions.size()) t.SetLocalPosition(positions[i]);
        if (i < rotations.size()) t.SetLocalEulerAngles(rotations[i]);
        if (i < scales.size()) t.SetLocalScale(scales[i]);
        MeshRenderer& r = holder.AddComponent<MeshRenderer>();
        r.SetMesh(meshes[i]);
        r.color = color;
        r.texture = texture;
        r.tiling = tiling;
        r.castShadows = castShadows;
        r.skinPiece = true;
        pieces_.emplace_back(&r);
    }
}

void SkinnedMeshRenderer::showPieces(bool shown) {
    for (const auto& p : pieces_) {
        if (p) p->gameObject().SetActive(shown);
    }
}

void SkinnedMeshRenderer::OnEnable() {
    build();
    showPieces(true);
}

void SkinnedMeshRenderer::OnDisable() {
    showPieces(false);
}

void SkinnedMeshRenderer::OnDestroy() {
    for (const auto& p : pieces_) {
        if (p) world().Destroy(p->gameObject());
    }
    pieces_.clear();
}

}  // namespace engine
