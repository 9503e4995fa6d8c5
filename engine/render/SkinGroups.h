#pragma once

#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/mesh/MeshData.h"

namespace engine {

// Pieces of rigidly skinned meshes that draw alike (one texture, colour,
// program and winding) gathered so that each gathering is one draw call:
// the pieces' vertices end to end, each vertex with its piece's slot in the
// gathering's palette of matrices, and the indices moved along with them.
// A software rasteriser spends about as long on a draw call's state as on
// a hundred small triangles, and a character is some thirty small boxes.
class SkinGroups {
public:
    // What pieces must share to be drawn together.
    struct Key {
        unsigned texture = 0;
        Vector4 color{1.0f};
        int program = 0;  // the mesh program's variant
        bool mirrored = false;
        bool twoSided = false;
        bool unlit = false;
        bool operator==(const Key&) const = default;
    };
    struct Vertex {
        Vector3 position;
        Vector3 normal;
        Vector2 uv;
        float slot;  // the piece's place in the palette
    };
    struct Group {
        Key key;
        std::vector<int> members;  // the caller's items, in the order added
        int firstIndex = 0, indexCount = 0;
    };
    // Meshes with more vertices are not small pieces: the copy would cost more than the call.
    static constexpr std::size_t kMaxVertices = 1024;

    explicit SkinGroups(int palette) : palette_(palette) {}

    void Clear();
    // Item `item` of the caller's, drawing `mesh`; false (left out) when
    // the mesh is too large or has an index past its vertices.
    bool Add(int item, const Key& key, const MeshData& mesh);
    // Builds the vertices and indices of the gatherings of more than one
    // piece; a piece alone is dropped, to be drawn as it was.
    void Finish();

    const std::vector<Group>& groups() const { return groups_; }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }

private:
    int palette_;
    std::vector<Group> groups_;
    std::vector<std::vector<const MeshData*>> meshes_;  // per group, per member
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace engine
