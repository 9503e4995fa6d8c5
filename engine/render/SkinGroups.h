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
// It also shades every vertex of the triangles it is given, culled or not:
// triangles that surely face away from the eye are left out (and vertices
// only they use), which changes no pixel where back faces are culled.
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
    // Item `item` of the caller's, drawing `mesh` at `model`; false (left
    // out) when the mesh is too large or has an index past its vertices.
    bool Add(int item, const Key& key, const MeshData& mesh, const Matrix4& model);
    // Builds the vertices and indices of the gatherings of more than one
    // piece, seen from `eye`; a piece alone is dropped, to be drawn as it was.
    void Finish(const Vector3& eye);
    // Whether the triangle a-b-c (in the world) surely faces away from
    // `eye`: outward faces wind clockwise as the eye sees them.
    static bool FacesAway(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& eye);

    const std::vector<Group>& groups() const { return groups_; }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }

private:
    int palette_;
    std::vector<Group> groups_;
    struct Member {
        const MeshData* mesh;
        Matrix4 model;
    };
    std::vector<std::vector<Member>> members_;  // per group
    std::vector<Vector3> world_;                // a member's vertices in the world
    std::vector<std::int64_t> remap_;           // a member's vertex to the gathering's; -1 none yet
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace engine
