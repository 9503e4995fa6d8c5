/*
 * Holds what the building steps of a piece share: its object tree, the ground's spans and holes,
 * the containers for scenery and the problems found. The constructor lays out the tree and picks
 * the containers; the other methods add colliders, trigger volumes and placement records to it or
 * answer where the ground is. MeshGroups gathers placed meshes by texture, so that those with the
 * same texture become one mesh.
 */
#include "tools/content/PieceContext.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

#include "tools/content/ContentNames.h"

namespace zandrel::content::detail {

using engine::Vector3;

// Adds a copy of the mesh, moved by `at`, to its texture's group. The matrix must be invertible,
// so no axis may be scaled to zero.
void MeshGroups::Append(const std::string& texture, const engine::MeshData& mesh,
                        const engine::Matrix4& at) {
    engine::MeshData& out = groups_[texture];
    // Indices count from the mesh's own first vertex, so they are shifted by what the group
    // already holds: after 24 vertices, index 0 becomes 24.
    const auto base = static_cast<std::uint32_t>(out.positions.size());
    // The inverse transpose keeps normals at right angles to their faces when the scale differs
    // between axes; the plain matrix would tilt them.
    const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(at)));
    // A mirroring placement turns the faces inside out: wind them back.
    const bool mirrored = glm::determinant(glm::mat3(at)) < 0.0f;
    // A missing normal becomes straight up and a missing uv zero, so the three lists stay equally
    // long and one index fits all of them.
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        out.positions.push_back(Vector3(at * glm::vec4(mesh.positions[i], 1.0f)));
        out.normals.push_back(i < mesh.normals.size() ? glm::normalize(normals * mesh.normals[i])
                                                      : Vector3(0, 1, 0));
        out.uvs.push_back(i < mesh.uvs.size() ? mesh.uvs[i] : engine::Vector2(0.0f));
    }
    // Swapping the last two corners turns a mirrored triangle 0, 1, 2 into 0, 2, 1. Leftover
    // indices that make no full triangle are ignored.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        out.indices.push_back(base + mesh.indices[i]);
        out.indices.push_back(base + mesh.indices[i + (mirrored ? 2 : 1)]);
        out.indices.push_back(base + mesh.indices[i + (mirrored ? 1 : 2)]);
    }
}

// A vertex is scaled first, then turned about y, then moved, so the scale follows the mesh's own
// axes and the turn is about its origin.
engine::Matrix4 Place(const Vector3& at, float yawDegrees, const Vector3& scale) {
    engine::Matrix4 m = glm::translate(engine::Matrix4(1.0f), at);
    if (yawDegrees != 0.0f) m = glm::rotate(m, glm::radians(yawDegrees), Vector3(0, 1, 0));
    return glm::scale(m, scale);
}

PieceContext::PieceContext(const PieceRow& r, MeshStore& m) : row(r), layer(r.layer), meshes(m) {
    root.name = row.name;
    // The pointers kept below point into these: no reallocation may move them.
    root.components.reserve(4);
    // Adding more components or children to the root than reserved may move them and leave the
    // kept pointers dangling, so raise these numbers along with what the root holds.
    root.children.reserve(16);
    piece = &root.Add("CEndlessPiece");
    piece->Set("layer", std::string(LayerWord(layer)));
    piece->Set("width", row.width);
    container = &root.Add("CContainer");
    root.Child("checkpoints");
    TObject& statics = root.Child("static");
    statics.Child("items");
    statics.Child("props");
    statics.Child("buildings").Add("StaticBatch");
    TObject& randoms = root.Child("random");
    randoms.Child("props");
    randoms.Child("buildings").Add("StaticBatch");
    // Scenery goes to the root's container unless the piece changes layer; then both dressing
    // pointers are set to the halves below.
    dressing = container;
    if (row.layerExits == 0) return;

    // One step along subways, streets, rooftops, with the sign of layerExits giving the direction:
    // up from the streets is the rooftops, down from them the subways.
    otherLayer = row.layerExits > 0 ? (layer == meshkit::Layer::Subways ? meshkit::Layer::Streets
                                                                        : meshkit::Layer::Rooftops)
                                    : (layer == meshkit::Layer::Rooftops ? meshkit::Layer::Streets
                                                                         : meshkit::Layer::Subways);
    // Each half of a layer piece keeps its layer's scenery in a container
    // of its own, so the streaming loads the half the skater is in.
    piece->Set("UpperLayerContainer", "@Upper");
    piece->Set("LowerLayerContainer", "@Lower");
    for (const char* half : {"Upper", "Lower"}) {
        TObject& o = root.Child(half);
        TComponent& c = o.Add("CContainer");
        TObject& s = o.Child("static");
        s.Child("buildings").Add("StaticBatch");
        s.Child("props");
        o.Child("random").Child("buildings").Add("StaticBatch");
        // A piece that leads down is itself the upper half, one that leads up the lower. With
        // exits of -1 `dressing` is Upper's container and `otherDressing` Lower's.
        const bool own = (row.layerExits < 0) == (std::string_view(half) == "Upper");
        (own ? dressing : otherDressing) = &c;
    }
}

TObject& PieceContext::Ride() {
    return root.Group("Ride");
}
TObject& PieceContext::Volumes() {
    return root.Group("Volumes");
}
TObject& PieceContext::Look() {
    return root.Group("Look");
}
TObject& PieceContext::Peds() {
    return root.Group("peds");
}

std::string PieceContext::Name(const std::string& base) {
    // Counts per base, so names come out as EdgeWall0, EdgeWall1 and so on, and siblings stay
    // distinct.
    return fmt::format("{}{}", base, names_[base]++);
}

std::optional<float> PieceContext::GroundAt(float x) const {
    // A hole's edges still count as ground, with a millimetre to spare: a hole from 10 to 14 gives
    // nothing at 12 but leaves 10 and 14 to the spans.
    for (const Hole& h : holes) {
        if (x > h.x0 + 1e-3f && x < h.x1 - 1e-3f) return std::nullopt;
    }
    // At a drop two spans meet: the later one is where the skater goes on.
    std::optional<float> y;
    // The last match wins, so the spans must be in order along x. With one span ending at 20 at
    // height 0 and the next starting there at -3, x = 20 gives -3. Outside all spans the result is
    // empty.
    for (const Span& s : spans) {
        if (x >= s.x0 - 1e-4f && x <= s.x1 + 1e-4f) y = s.HeightAt(std::clamp(x, s.x0, s.x1));
    }
    return y;
}

float PieceContext::Lowest() const {
    // Starts at 0, so the result is never above 0, even if all the ground is higher. The other
    // layer's spans count as well.
    float lowest = 0.0f;
    for (const Span& s : spans)
        lowest = std::min({lowest, s.y0, s.y1});
    for (const Span& s : otherSpans)
        lowest = std::min({lowest, s.y0, s.y1});
    return lowest;
}

void PieceContext::Problem(const std::string& what) {
    problems.push_back(fmt::format("{}: {}", row.name, what));
}

// The mesh is sized through the object's scale, so anything put under this object would be scaled
// with it.
TObject& PieceContext::Box(const std::string& name, const std::string& tag, const Vector3& centre,
                           const Vector3& size, float rollDegrees) {
    TObject& o = Ride().Child(name);
    o.Tag(tag).Layer(9).At(centre);
    if (rollDegrees != 0.0f) o.Turned({0.0f, 0.0f, rollDegrees});
    o.Scaled(size);
    o.Add("MeshCollider").Set("mesh", "box");
    return o;
}

TObject& PieceContext::EdgeWall(float x, float out, float y0, float y1, float depth) {
    // `out` is 1 or -1 and picks the side the slab lies on, so that its face stays exactly at x:
    // for x = 20 and out = 1 it fills 20.0 to 20.1.
    constexpr float kThickness = 0.1f;
    return Box(Name("EdgeWall"), "wall", {x + out * kThickness / 2, (y0 + y1) / 2, 0.0f},
               {kThickness, y1 - y0, depth});
}

TObject& PieceContext::Slope(const std::string& name, float x0, float x1, float y0, float y1,
                             float z, float depth) {
    // The unit wedge rises along its +z: turned a quarter about y it rises along +x.
    const float h = std::fabs(y1 - y0), len = x1 - x0;
    // From x 10 to 16 and y 0 to 3 the centre is (13, 1.5) and the yaw 90. With the heights
    // swapped only the yaw changes, to -90. x1 must be greater than x0.
    TObject& o = Ride().Child(name);
    o.Tag("ground").Layer(9).At({(x0 + x1) / 2, std::min(y0, y1) + h / 2, z});
    o.Turned({0.0f, y1 > y0 ? 90.0f : -90.0f, 0.0f});
    // The scale applies before the turn, so the length goes on the wedge's z and the depth on its
    // x.
    o.Scaled({depth, h, len});
    o.Add("MeshCollider").Set("mesh", "wedge");
    return o;
}

TObject& PieceContext::Volume(const std::string& name, const std::string& tag,
                              const Vector3& centre, const Vector3& size, float rollDegrees) {
    TObject& o = Volumes().Child(name);
    o.Tag(tag).At(centre);
    if (rollDegrees != 0.0f) o.Turned({0.0f, 0.0f, rollDegrees});
    // Unlike Box, the size goes into the collider and the object keeps its scale of 1.
    o.Add("BoxCollider").Set("isTrigger", "true").Set("size", Vec(size));
    return o;
}

TComponent& PieceContext::Place(TComponent& into, const std::string& folder,
                                const std::string& name, const std::string& type, const Vector3& at,
                                float yaw, const Vector3& scale) {
    TComponent& r = into.Record("StaticData");
    r.Set("ObjectName", name);
    r.Set("ObjectType", type);
    r.Set("Path", Quoted(folder));
    r.Set("Position", Vec(at));
    // Rotation and scale are written only when they differ from no turn and a scale of 1, which
    // keeps plain records short.
    if (yaw != 0.0f) r.Set("Rotation", Vec(0.0f, yaw, 0.0f));
    if (scale != Vector3(1.0f)) r.Set("Scale", Vec(scale));
    return r;
}

}  // namespace zandrel::content::detail
