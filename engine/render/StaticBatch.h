#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/mesh/MeshData.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

namespace engine {

// Marks its object's subtree as static scenery: before the next frame is
// drawn, the opaque mesh renderers under it are merged into one mesh per
// material (colour, texture, shadow flags, layer), in this object's space,
// and the originals' renderers are disabled; colliders stay as they are.
// Deactivating or destroying the subtree (or this component) gives the
// originals back; a merged renderer that is destroyed or deactivated on its
// own has the batch merged anew. Nothing under it may move once merged.
class StaticBatch : public Component {
public:
    struct Part {
        std::shared_ptr<const MeshData> mesh;  // this object's space, tiling baked into the uvs
        Vector4 color{1.0f};
        std::shared_ptr<const Texture> texture;
        MeshRenderer::ShadowCasting castShadows = MeshRenderer::ShadowCasting::On;
        bool receiveShadows = true;
        bool unlit = false;
        int layer = 0;
        int sources = 0;  // renderers merged into it
    };

    // One per material; empty until merged.
    const std::vector<Part>& parts() const { return parts_; }
    bool merged() const { return merged_; }
    // Renderers merged into the parts.
    std::size_t mergedRenderers() const { return sources_.size(); }

    // Merges now, not waiting for the next frame (the render system calls it
    // before drawing; a piece load may call it once it is in place).
    void Merge();
    // Gives the originals back and drops the merged meshes.
    void Unmerge();
    // Merges when asked to or when a merged renderer has gone; the render
    // system calls it once a frame.
    void Refresh();

    void OnEnable() override;
    void OnDisable() override;

private:
    bool SourcesIntact() const;

    std::vector<Part> parts_;
    std::vector<Ref<MeshRenderer>> sources_;  // the originals this batch disabled
    bool merged_ = false;
    bool pending_ = false;
};

}  // namespace engine
