/*
 * Builds simple shapes that fit the unit cube around the origin out of flat quads and triangles,
 * and finds them by name. AddQuad and AddTriangle take the normal from the corner order, so each
 * list runs counter-clockwise seen from outside; reordering one turns that face inward.
 */
#include "engine/mesh/Primitives.h"

#include <cmath>

namespace engine::primitives {

namespace {
constexpr float h = 0.5f;
}

// Each face has four corners of its own, 24 vertices in all, which keeps the edges sharp.
MeshData Box() {
    MeshData m;
    m.AddQuad({-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h});      // +z
    m.AddQuad({h, -h, -h}, {-h, -h, -h}, {-h, h, -h}, {h, h, -h});  // -z
    m.AddQuad({h, -h, h}, {h, -h, -h}, {h, h, -h}, {h, h, h});      // +x
    m.AddQuad({-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h});  // -x
    m.AddQuad({-h, h, h}, {h, h, h}, {h, h, -h}, {-h, h, -h});      // +y
    m.AddQuad({-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h});  // -y
    return m;
}

// One-sided: the single quad faces +y.
MeshData Plane() {
    MeshData m;
    m.AddQuad({-h, 0, h}, {h, 0, h}, {h, 0, -h}, {-h, 0, -h});
    return m;
}

MeshData Wedge() {
    MeshData m;
    m.AddQuad({-h, -h, -h}, {-h, h, h}, {h, h, h}, {h, -h, -h});    // slope
    m.AddQuad({h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h});      // back, +z
    m.AddQuad({-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h});  // bottom
    m.AddTriangle({h, -h, -h}, {h, h, h}, {h, -h, h});              // +x side
    m.AddTriangle({-h, -h, -h}, {-h, -h, h}, {-h, h, h});           // -x side
    return m;
}

MeshData QuarterPipe(int segments) {
    MeshData m;
    if (segments < 2) segments = 2;
    // Arc centred at (y = +h, z = -h) with radius 1.
    auto arc = [](int i, int n) {
        // t runs from 0 to 90 degrees, from level ground at (z, y) = (-0.5, -0.5) to a vertical
        // wall at (0.5, 0.5). With two segments the middle point is about (0.21, -0.21).
        const float t = static_cast<float>(i) / n * math::kPi / 2;
        return Vector2{-h + std::sin(t), h - std::cos(t)};  // (z, y)
    };
    for (int i = 0; i < segments; ++i) {
        const Vector2 a = arc(i, segments), b = arc(i + 1, segments);
        m.AddQuad({-h, a.y, a.x}, {-h, b.y, b.x}, {h, b.y, b.x}, {h, a.y, a.x});
        // Sides: fan down to the bottom-back corner.
        m.AddTriangle({h, a.y, a.x}, {h, b.y, b.x}, {h, -h, h});
        m.AddTriangle({-h, b.y, b.x}, {-h, a.y, a.x}, {-h, -h, h});
    }
    m.AddQuad({h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h});      // back
    m.AddQuad({-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h});  // bottom
    return m;
}

MeshData Cylinder(int segments) {
    MeshData m;
    // Three sides are the fewest that enclose a volume.
    if (segments < 3) segments = 3;
    auto ring = [segments](int i) {
        const float t = static_cast<float>(i) / segments * 2 * math::kPi;
        // The pair's x holds the y coordinate and its y holds z, which is why the corners below
        // read b.x, b.y after the x position.
        return Vector2{std::cos(t) * h, std::sin(t) * h};  // (y, z)
    };
    for (int i = 0; i < segments; ++i) {
        const Vector2 a = ring(i), b = ring(i + 1);
        m.AddQuad({-h, b.x, b.y}, {h, b.x, b.y}, {h, a.x, a.y}, {-h, a.x, a.y});
        m.AddTriangle({h, 0, 0}, {h, a.x, a.y}, {h, b.x, b.y});
        m.AddTriangle({-h, 0, 0}, {-h, b.x, b.y}, {-h, a.x, a.y});
    }
    // Smooth shading round the barrel reads better on thin rails.
    for (std::size_t v = 0; v < m.positions.size(); ++v) {
        const Vector3& p = m.positions[v];
        // Cap normals have x at 1 or -1 and stay flat. Barrel vertices point straight out from the
        // axis, so two sides meeting at an edge get the same normal there.
        if (std::fabs(std::fabs(m.normals[v].x) - 1.0f) > 1e-3f)
            m.normals[v] = math::SafeNormalize({0, p.y, p.z});
    }
    return m;
}

MeshData Stairs(int steps) {
    MeshData m;
    if (steps < 1) steps = 1;
    // Four steps are each 0.25 high and deep; the second (i = 1) rises from y -0.25 to 0 at z
    // -0.25.
    const float rise = 1.0f / steps, run = 1.0f / steps;
    for (int i = 0; i < steps; ++i) {
        const float z0 = -h + run * i, z1 = z0 + run;
        const float y0 = -h + rise * i, y1 = y0 + rise;
        m.AddQuad({-h, y0, z0}, {-h, y1, z0}, {h, y1, z0}, {h, y0, z0});    // riser, facing -z
        m.AddQuad({-h, y1, z1}, {h, y1, z1}, {h, y1, z0}, {-h, y1, z0});    // tread
        // The side panels reach down to the base instead of y0, so together they close the whole
        // flank under the steps.
        m.AddQuad({h, -h, z0}, {h, y1, z0}, {h, y1, z1}, {h, -h, z1});      // +x side
        m.AddQuad({-h, -h, z1}, {-h, y1, z1}, {-h, y1, z0}, {-h, -h, z0});  // -x side
    }
    m.AddQuad({h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h});      // back
    m.AddQuad({-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h});  // bottom
    return m;
}

// Names must match exactly, lower case included. Shapes with a detail count use its default.
std::optional<MeshData> ByName(std::string_view name) {
    if (name == "box") return Box();
    if (name == "plane") return Plane();
    if (name == "wedge") return Wedge();
    if (name == "quarterpipe") return QuarterPipe();
    if (name == "cylinder") return Cylinder();
    if (name == "stairs") return Stairs();
    return std::nullopt;
}

}  // namespace engine::primitives
