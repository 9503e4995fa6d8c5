#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"
#include "engine/mesh/MeshData.h"
#include "engine/render/MeshCells.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Texture.h"

namespace engine {

// Meshes and textures on the GPU, made the first time they are drawn and
// freed once nothing on the CPU side holds them any more.
class GlResources {
public:
    struct Mesh {
        unsigned vao = 0, vbo = 0, ibo = 0;
        int indexCount = 0;
        Vector3 centre{0.0f};  // bounding sphere in the mesh's space
        float radius = 0;
        // Each face's corners share a normal: lit at the vertices, the same picture.
        bool flat = false;
        std::vector<MeshCells::Cell> cells;  // the index buffer's runs by place; one: not split
        std::weak_ptr<const MeshData> source;
    };
    struct Tex {
        unsigned id = 0;
        int width = 0, height = 0;
        bool fromFile = false;  // the texture limit and filtering apply to files only
        std::weak_ptr<const Texture> source;
    };

    GlResources();
    ~GlResources();
    GlResources(const GlResources&) = delete;
    GlResources& operator=(const GlResources&) = delete;

    const Mesh& Get(const std::shared_ptr<const MeshData>& mesh);
    // A texture's GL name; a plain white one for none or for a file that will not decode.
    unsigned Get(const std::shared_ptr<const Texture>& texture, const QualitySettings& quality);
    unsigned white() const { return white_; }
    // Frees what nothing refers to any more.
    void Sweep();
    bool softwareSampler() const { return softwareSampler_; }

private:
    // The texture limit and anisotropy on the bound texture `t`.
    void ApplyFilter(const Tex& t) const;
    void Refilter();

    std::unordered_map<const MeshData*, Mesh> meshes_;
    std::unordered_map<const Texture*, Tex> textures_;
    unsigned white_ = 0;
    int textureLimit_ = 0;
    int anisotropy_ = -1;
    bool softwareSampler_ = false;  // Mesa's llvmpipe and the like
};

}  // namespace engine
