#pragma once

#include <array>
#include <vector>

#include "engine/Math.h"
#include "engine/mesh/MeshData.h"
#include "tools/meshkit/KitPalette.h"
#include "tools/meshkit/KitTextures.h"

// Closed solids for the kit's builders, each face given its texture
// coordinates by a Paint. Faces wind like the engine's primitives:
// cross(b - a, c - a) points out of the solid. Every solid is closed on its
// own, so a builder's mesh is a union of closed shells.
namespace zandrel::meshkit {

// How a face takes its texture coordinates.
struct Paint {
    enum class Kind { Flat, Tiled, Banded };
    Kind kind = Kind::Tiled;
    engine::Vector2 uv{0.5f, 0.5f};  // Flat: the whole face on one texel (a palette swatch)
    float metres = 1.0f;             // Tiled, Banded: metres per repeat along the face
    Band band;                       // Banded: the atlas row the face's height spans

    static Paint Of(Swatch s) { return {Kind::Flat, SwatchUv(s), 1.0f, {}}; }
    // One colour of an atlas: plain rows are sampled at one point, which
    // costs the sampler nothing however the face is stretched.
    // (u 0.3 falls inside a tile of the tiled rows, away from their grout.)
    static Paint Flat(Band b) { return {Kind::Flat, {0.3f, (b.v0 + b.v1) / 2}, 1.0f, {}}; }
    static Paint Tiled(float metres) { return {Kind::Tiled, {}, metres, {}}; }
    static Paint Banded(Band b, float metres) { return {Kind::Banded, {}, metres, b}; }
};

// One paint per face of a box-like solid.
struct BoxPaints {
    Paint front, back, left, right, top, bottom;  // -z, +z, -x, +x, +y, -y

    static BoxPaints All(const Paint& p) { return {p, p, p, p, p, p}; }
    static BoxPaints SidesTop(const Paint& sides, const Paint& top) {
        return {sides, sides, sides, sides, top, sides};
    }
};

class MeshBuilder {
public:
    MeshBuilder() { stack_.push_back(engine::Matrix4(1.0f)); }

    // Later solids are placed by this transform (after the ones pushed before).
    void Push(const engine::Matrix4& m) { stack_.push_back(stack_.back() * m); }
    void Push(const engine::Vector3& position, const engine::Vector3& eulerDegrees = {});
    void Pop() { stack_.pop_back(); }

    // A flat convex polygon, corners counter-clockwise seen from outside (open:
    // use inside closed solids or as their faces).
    void Face(const std::vector<engine::Vector3>& corners, const Paint& paint);
    // An axis-aligned box from its lowest to its highest corner.
    void Box(const engine::Vector3& lo, const engine::Vector3& hi, const Paint& sides);
    void Box(const engine::Vector3& lo, const engine::Vector3& hi, const Paint& sides,
             const Paint& top);
    void Box(const engine::Vector3& lo, const engine::Vector3& hi, const BoxPaints& paints);
    // A six-sided solid from its corners, numbered as a box's: bit 0 is +x,
    // bit 1 is +y, bit 2 is +z (faces must come out flat: slanted boxes,
    // wedges with a zero-length edge are fine).
    void Block(const std::array<engine::Vector3, 8>& corners, const BoxPaints& paints);
    // A profile in x-y (counter-clockwise, simple) extruded from z0 to z1.
    // Neighbouring side faces meeting at less than `smoothDegrees` share
    // their normals; the sides' u runs along the profile, v across z.
    void Prism(const std::vector<engine::Vector2>& profile, float z0, float z1, const Paint& sides,
               const Paint& caps, float smoothDegrees = 0.0f);
    // A round bar from a to b, capped.
    void Tube(const engine::Vector3& a, const engine::Vector3& b, float radius, int segments,
              const Paint& paint);
    // A square bar from a to b (width across, height up where it can).
    void Bar(const engine::Vector3& a, const engine::Vector3& b, float width, float height,
             const Paint& paint);
    // An upright round frustum from y0 (radius r0) to y1 (radius r1; 0 makes a cone).
    void Frustum(const engine::Vector3& base, float r0, float r1, float height, int segments,
                 const Paint& paint);
    // A smooth ellipsoid of rings x segments.
    void Ellipsoid(const engine::Vector3& centre, const engine::Vector3& radii, int rings,
                   int segments, const Paint& paint);
    // A box whose top and bottom are cut into `strips` across z (the left
    // and right faces with them, so every edge still meets its neighbour):
    // a banded top then repeats its row every strip instead of stretching it.
    void StripBox(const engine::Vector3& lo, const engine::Vector3& hi, int strips,
                  const Paint& sides, const Paint& top);

    std::size_t triangleCount() const { return mesh_.triangleCount(); }
    engine::MeshData Take() { return std::move(mesh_); }

private:
    // Appends vertices through the current transform; returns the first index.
    std::uint32_t Emit(const engine::Vector3& p, const engine::Vector3& n,
                       const engine::Vector2& uv);
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

    engine::MeshData mesh_;
    std::vector<engine::Matrix4> stack_;
};

// Triangles of a simple polygon (counter-clockwise) as index triples.
std::vector<int> Triangulate(const std::vector<engine::Vector2>& polygon);

}  // namespace zandrel::meshkit
