/*
 * Builds solid shapes out of triangles and appends them to one mesh. Each shape works out corners,
 * normals and texture coordinates in its own local space, then passes them through Emit, which
 * applies the placement on top of stack_, and Triangle, which joins the returned indices. Both
 * must run under the same placement, since Triangle reads it again to settle the winding. Texture
 * coordinates come from local positions, so a scaled placement stretches the texture with the
 * shape. Triangles are listed counterclockwise as seen from outside, and vertices are not shared
 * between faces, so each face can have its own normal and coordinates.
 */
#include "tools/meshkit/MeshBuilder.h"

#include <algorithm>
#include <cmath>

namespace zandrel::meshkit {

using engine::Vector2;
using engine::Vector3;
using engine::math::kPi;

namespace {

// Sums over every edge instead of crossing two of them, so collinear leading corners or a slightly
// bent face still give a usable direction. Counterclockwise corners give a normal towards the
// viewer: the unit square (0,0), (0,1), (1,1), (1,0) in x and y sums to z = -2 and so faces -z.
Vector3 NewellNormal(const std::vector<Vector3>& p) {
    Vector3 n(0.0f);
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vector3& a = p[i];
        const Vector3& b = p[(i + 1) % p.size()];
        n.x += (a.y - b.y) * (a.z + b.z);
        n.y += (a.z - b.z) * (a.x + b.x);
        n.z += (a.x - b.x) * (a.y + b.y);
    }
    return engine::math::SafeNormalize(n);
}

// The face's own two axes for planar texture coordinates: (x, z) on floors,
// (x, y) on walls facing the camera, (z, y) on walls facing along the run.
Vector2 Planar(const Vector3& p, const Vector3& n) {
    // The largest component of the normal decides which axis is dropped. Ties favour the floor
    // mapping, then (x, y), so a slope of exactly 45 degrees is textured as a floor.
    const Vector3 a = glm::abs(n);
    if (a.y >= a.x && a.y >= a.z) return {p.x, p.z};
    if (a.z >= a.x) return {p.x, p.y};
    return {p.z, p.y};
}

// Flat gives all corners one point of the texture. Tiled and Band divide by paint.metres, which
// must not be zero; Tiled uses plain positions, so coplanar neighbours continue each other's
// pattern.
std::vector<Vector2> FaceUvs(const std::vector<Vector3>& p, const Vector3& n, const Paint& paint) {
    std::vector<Vector2> uv(p.size());
    if (paint.kind == Paint::Kind::Flat) {
        std::fill(uv.begin(), uv.end(), paint.uv);
        return uv;
    }
    float lo = 1e30f, hi = -1e30f;
    for (std::size_t i = 0; i < p.size(); ++i) {
        uv[i] = Planar(p[i], n);
        lo = std::min(lo, uv[i].y);
        hi = std::max(hi, uv[i].y);
    }
    for (Vector2& t : uv) {
        const float u = t.x / paint.metres;
        if (paint.kind == Paint::Kind::Tiled) {
            t = {u, t.y / paint.metres};
        } else {
            // A band is fitted to the face's own extent, whatever its height: with a row from 0.02
            // to 0.28 and a face from y = 1 to y = 3, a corner at y = 2 gets f = 0.5 and v = 0.15.
            // A face with no extent takes the middle of the row, which avoids dividing by zero.
            const float f = hi - lo > 1e-6f ? (t.y - lo) / (hi - lo) : 0.5f;
            t = {u, paint.band.v0 + f * (paint.band.v1 - paint.band.v0)};
        }
    }
    return uv;
}

// Twice the signed area of the triangle o, a, b: positive when they turn counterclockwise, zero
// when they lie on one line.
float Cross(const Vector2& o, const Vector2& a, const Vector2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Expects a, b, c counterclockwise. Points on an edge count as inside.
bool Inside(const Vector2& p, const Vector2& a, const Vector2& b, const Vector2& c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// A frame whose third axis is `axis`: e1 x e2 = axis.
void Frame(const Vector3& axis, Vector3& e1, Vector3& e2) {
    // An axis close to vertical is nearly parallel to kUp and their cross product would shrink
    // towards zero, so kRight stands in. For an axis along +x, e2 is +z and e1 is +y.
    const Vector3 helper = std::fabs(axis.y) < 0.9f ? engine::math::kUp : engine::math::kRight;
    e2 = glm::normalize(glm::cross(axis, helper));
    e1 = glm::cross(e2, axis);
}

}  // namespace

// Ear clipping: cuts off one convex corner at a time until a triangle remains, giving n - 2 index
// triples for a simple polygon. The outline must run counterclockwise; a clockwise one with more
// than three points has no corner that passes the first test and yields nothing. A unit square
// from (0,0) gives 3, 0, 1 and then 1, 2, 3.
std::vector<int> Triangulate(const std::vector<Vector2>& polygon) {
    std::vector<int> out;
    std::vector<int> left(polygon.size());
    for (std::size_t i = 0; i < left.size(); ++i)
        left[i] = static_cast<int>(i);
    while (left.size() > 3) {
        bool clipped = false;
        for (std::size_t i = 0; i < left.size() && !clipped; ++i) {
            const int a = left[(i + left.size() - 1) % left.size()], b = left[i],
                      c = left[(i + 1) % left.size()];
            // The small threshold also passes over corners on a straight line, whose triangle
            // would have no area.
            if (Cross(polygon[a], polygon[b], polygon[c]) <= 1e-9f) continue;  // reflex
            bool ear = true;
            // Another remaining vertex within the candidate triangle means the cut would cross the
            // outline.
            for (int k : left) {
                if (k == a || k == b || k == c) continue;
                if (Inside(polygon[k], polygon[a], polygon[b], polygon[c])) {
                    ear = false;
                    break;
                }
            }
            if (!ear) continue;
            out.insert(out.end(), {a, b, c});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        if (!clipped) break;  // not simple: leave the rest out rather than fold over
    }
    // The last three are taken without a turn test, so a three-point input keeps whatever winding
    // it came with.
    if (left.size() == 3) out.insert(out.end(), {left[0], left[1], left[2]});
    return out;
}

// The rotation is the right-hand factor, so a shape turns about its own origin before it is moved
// to position.
void MeshBuilder::Push(const Vector3& position, const Vector3& eulerDegrees) {
    Push(glm::translate(engine::Matrix4(1.0f), position) *
         glm::mat4_cast(engine::math::Euler(eulerDegrees)));
}

// Appends to the three vertex arrays together, so the returned index is valid in each of them.
std::uint32_t MeshBuilder::Emit(const Vector3& p, const Vector3& n, const Vector2& uv) {
    const engine::Matrix4& m = stack_.back();
    // Under uneven scale a normal must not be transformed like a position. With x scaled by 2, a
    // normal along (1, 1, 0) has to become (0.5, 1, 0) to stay perpendicular to the stretched
    // surface. The placement must be invertible for this.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(m)));
    mesh_.positions.push_back(Vector3(m * engine::Vector4(p, 1.0f)));
    mesh_.normals.push_back(engine::math::SafeNormalize(normalMatrix * n));
    mesh_.uvs.push_back(uv);
    return static_cast<std::uint32_t>(mesh_.positions.size() - 1);
}

// Expects a, b, c counterclockwise from outside in local space.
void MeshBuilder::Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // A mirroring placement turns faces inside out; wind them back.
    if (glm::determinant(glm::mat3(stack_.back())) < 0) std::swap(b, c);
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
}

// Gives all corners the same normal, so the face shades flat. Fewer than three corners add
// nothing.
void MeshBuilder::Face(const std::vector<Vector3>& corners, const Paint& paint) {
    if (corners.size() < 3) return;
    const Vector3 n = NewellNormal(corners);
    const std::vector<Vector2> uv = FaceUvs(corners, n, paint);
    const std::uint32_t first = Emit(corners[0], n, uv[0]);
    for (std::size_t i = 1; i < corners.size(); ++i)
        Emit(corners[i], n, uv[i]);
    // A fan from the first corner: a quad becomes 0, 1, 2 and 0, 2, 3. This suits convex faces; a
    // concave outline needs Triangulate, as in Prism.
    for (std::uint32_t i = 1; i + 1 < corners.size(); ++i)
        Triangle(first, first + i, first + i + 1);
}

void MeshBuilder::Box(const Vector3& lo, const Vector3& hi, const Paint& sides) {
    Box(lo, hi, BoxPaints::All(sides));
}

void MeshBuilder::Box(const Vector3& lo, const Vector3& hi, const Paint& sides, const Paint& top) {
    Box(lo, hi, BoxPaints::SidesTop(sides, top));
}

// Needs lo below hi on each axis; swapping one pair would turn the faces inward.
void MeshBuilder::Box(const Vector3& lo, const Vector3& hi, const BoxPaints& paints) {
    std::array<Vector3, 8> c;
    // The bits of the index choose the side: 1 for x, 2 for y, 4 for z. Corner 5 is therefore
    // (hi.x, lo.y, hi.z). Block relies on this numbering.
    for (int i = 0; i < 8; ++i)
        c[static_cast<std::size_t>(i)] = {i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y,
                                          i & 4 ? hi.z : lo.z};
    Block(c, paints);
}

void MeshBuilder::Block(const std::array<Vector3, 8>& c, const BoxPaints& paints) {
    // Faces that collapse to a line (a wedge's end) are left out; the rest
    // drop their repeated corners.
    auto face = [&](std::initializer_list<int> order, const Paint& paint) {
        std::vector<Vector3> corners;
        for (int i : order) {
            const Vector3& p = c[static_cast<std::size_t>(i)];
            // Only neighbours in the loop are compared. If corner 2 sits on 0 and 3 on 1, the
            // front face shrinks to two points and is dropped, while the left face 4, 6, 2, 0
            // becomes the triangle 4, 6, 2.
            if (corners.empty() || glm::distance(corners.back(), p) > 1e-6f) corners.push_back(p);
        }
        // The loop is closed, so the last corner can also repeat the first, as on the left face
        // when corners 4 and 0 meet.
        if (corners.size() > 1 && glm::distance(corners.front(), corners.back()) <= 1e-6f)
            corners.pop_back();
        if (corners.size() >= 3) Face(corners, paint);
    };
    face({0, 2, 3, 1}, paints.front);   // -z, towards the camera
    face({5, 7, 6, 4}, paints.back);    // +z
    face({4, 6, 2, 0}, paints.left);    // -x
    face({1, 3, 7, 5}, paints.right);   // +x
    face({2, 6, 7, 3}, paints.top);     // +y
    face({0, 1, 5, 4}, paints.bottom);  // -y
}

// Extrudes an outline in x and y from z0 to z1. The outline must run counterclockwise and z0 must
// be below z1, or the sides face inward. It may be concave, since the caps go through Triangulate.
void MeshBuilder::Prism(const std::vector<Vector2>& profile, float z0, float z1, const Paint& sides,
                        const Paint& caps, float smoothDegrees) {
    const std::size_t n = profile.size();
    if (n < 3) return;
    // Caps: the profile as it is faces +z at z1, reversed faces -z at z0.
    const std::vector<int> tris = Triangulate(profile);
    for (const float z : {z0, z1}) {
        const Vector3 normal(0.0f, 0.0f, z == z1 ? 1.0f : -1.0f);
        std::vector<Vector3> corners;
        for (const Vector2& p : profile)
            corners.push_back({p.x, p.y, z});
        const std::vector<Vector2> uv = FaceUvs(corners, normal, caps);
        std::vector<std::uint32_t> index(n);
        for (std::size_t i = 0; i < n; ++i)
            index[i] = Emit(corners[i], normal, uv[i]);
        for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
            const auto a = index[static_cast<std::size_t>(tris[t])];
            const auto b = index[static_cast<std::size_t>(tris[t + 1])];
            const auto c = index[static_cast<std::size_t>(tris[t + 2])];
            if (z == z1)
                Triangle(a, b, c);
            else
                Triangle(a, c, b);
        }
    }
    // Sides: one quad per edge, outward to the edge's right.
    std::vector<Vector2> edgeNormal(n);
    // Distance walked along the outline up to each vertex. The extra entry holds the full
    // perimeter, so the closing edge carries on in u instead of running back to 0: a 2 by 1
    // rectangle gives 0, 2, 3, 5, 6.
    std::vector<float> along(n + 1, 0.0f);
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2 d = profile[(i + 1) % n] - profile[i];
        // On a counterclockwise outline the right of an edge is outside: an edge towards +x gets
        // (0, -1). A repeated point has no direction, and its zero normal adds nothing when
        // blended with another.
        edgeNormal[i] = glm::length(d) > 1e-9f ? glm::normalize(Vector2(d.y, -d.x)) : Vector2(0.0f);
        along[i + 1] = along[i] + glm::length(d);
    }
    // Two unit normals at most smoothDegrees apart have a dot product of at least this cosine,
    // 0.866 for 30 degrees, and are then blended. A limit of 0 turns blending off and every side
    // keeps its flat normal.
    const float cosSmooth = std::cos(smoothDegrees * engine::math::kDeg2Rad);
    auto cornerNormal = [&](std::size_t vertex, std::size_t edge) {
        const std::size_t other = edge == vertex ? (vertex + n - 1) % n : (vertex + 1) % n;
        if (smoothDegrees > 0 && glm::dot(edgeNormal[edge], edgeNormal[other]) >= cosSmooth)
            return glm::normalize(edgeNormal[edge] + edgeNormal[other]);
        return edgeNormal[edge];
    };
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        // A repeated point would give a quad without area or a usable normal.
        if (along[i + 1] - along[i] < 1e-9f) continue;
        const Vector2 ni = cornerNormal(i, i), nj = cornerNormal(j, i);
        Vector2 uv[4];
        if (sides.kind == Paint::Kind::Flat) {
            std::fill(std::begin(uv), std::end(uv), sides.uv);
        } else {
            // Here u follows the outline and v follows z, so a band's row runs around the prism
            // and spans its whole depth.
            const float u0 = along[i] / sides.metres, u1 = along[i + 1] / sides.metres;
            const bool tiled = sides.kind == Paint::Kind::Tiled;
            const float v0 = tiled ? z0 / sides.metres : sides.band.v0;
            const float v1 = tiled ? z1 / sides.metres : sides.band.v1;
            uv[0] = {u0, v0};
            uv[1] = {u1, v0};
            uv[2] = {u1, v1};
            uv[3] = {u0, v1};
        }
        const Vector3 a{profile[i], z0}, b{profile[j], z0}, c{profile[j], z1}, d{profile[i], z1};
        const auto ia = Emit(a, {ni, 0.0f}, uv[0]);
        const auto ib = Emit(b, {nj, 0.0f}, uv[1]);
        const auto ic = Emit(c, {nj, 0.0f}, uv[2]);
        const auto id = Emit(d, {ni, 0.0f}, uv[3]);
        Triangle(ia, ib, ic);
        Triangle(ia, ic, id);
    }
}

// A closed cylinder from a to b. Side vertices carry radial normals so the facets shade as round,
// while the caps emit the same positions again with the axis as normal to keep a hard rim. Zero
// length or radius adds nothing.
void MeshBuilder::Tube(const Vector3& a, const Vector3& b, float radius, int segments,
                       const Paint& paint) {
    const float length = glm::distance(a, b);
    if (length < 1e-6f || radius <= 0) return;
    segments = std::max(segments, 3);
    const Vector3 axis = (b - a) / length;
    Vector3 e1, e2;
    Frame(axis, e1, e2);
    // Any paint other than Flat is wrapped at real size: u covers the circumference in metres and
    // v the length. The caps use paint.uv in either case.
    const bool swatch = paint.kind == Paint::Kind::Flat;
    const Vector2 flat = paint.uv;
    const float around = 2 * kPi * radius / paint.metres;
    auto radial = [&](int k) {
        const float t = 2 * kPi * static_cast<float>(k) / static_cast<float>(segments);
        return std::cos(t) * e1 + std::sin(t) * e2;
    };
    for (int k = 0; k < segments; ++k) {
        const Vector3 r0 = radial(k), r1 = radial(k + 1);
        const float u0 = around * static_cast<float>(k) / static_cast<float>(segments);
        // The last segment ends at the full circumference rather than at u = 0, so the texture
        // does not run backwards across it.
        const float u1 = around * static_cast<float>(k + 1) / static_cast<float>(segments);
        const float v1 = length / paint.metres;
        const auto i0 = Emit(a + r0 * radius, r0, swatch ? flat : Vector2(u0, 0.0f));
        const auto i1 = Emit(a + r1 * radius, r1, swatch ? flat : Vector2(u1, 0.0f));
        const auto i2 = Emit(b + r1 * radius, r1, swatch ? flat : Vector2(u1, v1));
        const auto i3 = Emit(b + r0 * radius, r0, swatch ? flat : Vector2(u0, v1));
        Triangle(i0, i1, i2);
        Triangle(i0, i2, i3);
        // The caps, fanned from their centres.
        const auto ca = Emit(a, -axis, flat);
        // Seen from beyond a, the ring turns the other way, hence r1 before r0 here and the
        // reverse at b.
        const auto a1 = Emit(a + r1 * radius, -axis, flat);
        const auto a0 = Emit(a + r0 * radius, -axis, flat);
        Triangle(ca, a1, a0);
        const auto cb = Emit(b, axis, flat);
        const auto b0 = Emit(b + r0 * radius, axis, flat);
        const auto b1 = Emit(b + r1 * radius, axis, flat);
        Triangle(cb, b0, b1);
    }
}

// A box laid from a to b, with height measured along up and width along side. It is built along
// local x, so a texture's u runs down its length.
void MeshBuilder::Bar(const Vector3& a, const Vector3& b, float width, float height,
                      const Paint& paint) {
    const float length = glm::distance(a, b);
    if (length < 1e-6f) return;
    const Vector3 along = (b - a) / length;
    // A vertical bar is parallel to kUp, which would leave side without a direction. Its height is
    // then measured along kRight.
    const Vector3 helper = std::fabs(along.y) > 0.99f ? engine::math::kRight : engine::math::kUp;
    const Vector3 side = glm::normalize(glm::cross(helper, along));
    const Vector3 up = glm::cross(along, side);
    // These axes are left-handed, as along x up is -side, so this matrix mirrors. Triangle sees
    // the negative determinant and restores the winding; reordering the columns changes that.
    engine::Matrix4 m(1.0f);
    m[0] = engine::Vector4(along, 0.0f);
    m[1] = engine::Vector4(up, 0.0f);
    m[2] = engine::Vector4(side, 0.0f);
    m[3] = engine::Vector4(a, 1.0f);
    Push(m);
    Box({0.0f, -height / 2, -width / 2}, {length, height / 2, width / 2}, paint);
    Pop();
}

// Tapers from radius r0 at the base to r1 at the top; an r1 of 0 gives a cone without a top cap.
void MeshBuilder::Frustum(const Vector3& base, float r0, float r1, float height, int segments,
                          const Paint& paint) {
    if (height <= 0 || r0 <= 0) return;
    segments = std::max(segments, 3);
    const Vector2 uv = paint.uv;
    const Vector3 top = base + Vector3(0.0f, height, 0.0f);
    // Around +y with e1 x e2 = +y.
    auto radial = [&](int k) {
        const float t = 2 * kPi * static_cast<float>(k) / static_cast<float>(segments);
        return Vector3(std::sin(t), 0.0f, std::cos(t));
    };
    // Perpendicular to the slanted side: a cone with radius and height 1 gets a normal 45 degrees
    // upwards, and equal radii give a purely horizontal one.
    auto slope = [&](const Vector3& r) {
        return glm::normalize(r * height + Vector3(0.0f, r0 - r1, 0.0f));
    };
    // FaceUvs sees a single point here, so a band has no extent to fit and gives the middle of its
    // row.
    auto faceUv = [&](const Vector3& p, const Vector3& n) {
        return paint.kind == Paint::Kind::Flat ? uv : FaceUvs({p}, n, paint)[0];
    };
    for (int k = 0; k < segments; ++k) {
        const Vector3 ra = radial(k), rb = radial(k + 1);
        const Vector3 a0 = base + ra * r0, b0 = base + rb * r0;
        if (r1 > 0) {
            const Vector3 a1 = top + ra * r1, b1 = top + rb * r1;
            const auto i0 = Emit(a0, slope(ra), faceUv(a0, slope(ra)));
            const auto i1 = Emit(b0, slope(rb), faceUv(b0, slope(rb)));
            const auto i2 = Emit(b1, slope(rb), faceUv(b1, slope(rb)));
            const auto i3 = Emit(a1, slope(ra), faceUv(a1, slope(ra)));
            Triangle(i0, i1, i2);
            Triangle(i0, i2, i3);
            const auto ct = Emit(top, engine::math::kUp, faceUv(top, engine::math::kUp));
            const auto t0 = Emit(a1, engine::math::kUp, faceUv(a1, engine::math::kUp));
            const auto t1 = Emit(b1, engine::math::kUp, faceUv(b1, engine::math::kUp));
            Triangle(ct, t0, t1);
        } else {
            const auto i0 = Emit(a0, slope(ra), uv);
            const auto i1 = Emit(b0, slope(rb), uv);
            // Every facet has its own tip vertex, with a normal halfway between its two edges,
            // because a cone's tip has no single normal.
            const auto i2 = Emit(top, slope(glm::normalize(ra + rb)), uv);
            Triangle(i0, i1, i2);
        }
        const Vector3 down(0.0f, -1.0f, 0.0f);
        const auto cb = Emit(base, down, faceUv(base, down));
        const auto c0 = Emit(a0, down, faceUv(a0, down));
        const auto c1 = Emit(b0, down, faceUv(b0, down));
        Triangle(cb, c1, c0);
    }
}

// Walks latitude rings from the bottom pole to the top, splitting each cell into two triangles.
// All vertices use paint.uv, whatever the kind of paint. The radii must not be zero, since the
// normals divide by them.
void MeshBuilder::Ellipsoid(const Vector3& centre, const Vector3& radii, int rings, int segments,
                            const Paint& paint) {
    rings = std::max(rings, 2);
    segments = std::max(segments, 3);
    const Vector2 uv = paint.uv;
    auto point = [&](int i, int j) {
        const float lat = -kPi / 2 + kPi * static_cast<float>(i) / static_cast<float>(rings);
        const float lon = 2 * kPi * static_cast<float>(j) / static_cast<float>(segments);
        return Vector3(std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon));
    };
    auto emit = [&](const Vector3& unit) {
        // Dividing by the radii keeps the normal perpendicular to a squashed surface; the
        // direction from the centre would be right only for a sphere.
        return Emit(centre + unit * radii, glm::normalize(unit / radii), uv);
    };
    for (int i = 0; i < rings; ++i) {
        for (int j = 0; j < segments; ++j) {
            const Vector3 p00 = point(i, j), p10 = point(i + 1, j), p11 = point(i + 1, j + 1),
                          p01 = point(i, j + 1);
            // In the top ring p10 and p11 are both the pole, so this triangle would have no area.
            if (i + 1 < rings) {
                const auto a = emit(p00), b = emit(p10), c = emit(p11);
                Triangle(a, b, c);
            }
            // In the bottom ring p00 and p01 are both the pole. With 4 rings and 8 segments the
            // two tests leave 48 triangles instead of 64.
            if (i > 0) {
                const auto a = emit(p00), c = emit(p11), d = emit(p01);
                Triangle(a, c, d);
            }
        }
    }
}

// A box whose long faces are cut across z into equal strips; the two end faces stay whole. The
// underside is painted like the sides.
void MeshBuilder::StripBox(const Vector3& lo, const Vector3& hi, int strips, const Paint& sides,
                           const Paint& top) {
    strips = std::max(strips, 1);
    const float x0 = lo.x, y0 = lo.y, x1 = hi.x, y1 = hi.y;
    Face({{x0, y0, lo.z}, {x0, y1, lo.z}, {x1, y1, lo.z}, {x1, y0, lo.z}}, sides);  // -z
    Face({{x1, y0, hi.z}, {x1, y1, hi.z}, {x0, y1, hi.z}, {x0, y0, hi.z}}, sides);  // +z
    for (int i = 0; i < strips; ++i) {
        const float t0 = static_cast<float>(i) / static_cast<float>(strips);
        // The same expression as the next strip's t0, so neighbouring strips meet at identical
        // positions without a crack.
        const float t1 = static_cast<float>(i + 1) / static_cast<float>(strips);
        const float z0 = lo.z + (hi.z - lo.z) * t0, z1 = lo.z + (hi.z - lo.z) * t1;
        Face({{x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}}, sides);  // +x
        Face({{x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0}, {x0, y0, z0}}, sides);  // -x
        // A band on top is fitted in z to each strip separately, so its row repeats once per
        // strip, whereas a tiled paint runs on unbroken.
        Face({{x0, y1, z0}, {x0, y1, z1}, {x1, y1, z1}, {x1, y1, z0}}, top);    // +y
        Face({{x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}}, sides);  // -y
    }
}

}  // namespace zandrel::meshkit
