// Input: the enabled, opaque mesh renderers under the batch's object.
// Output: one mesh per material with every renderer's vertices moved into
// the batch object's space (normals by the inverse transpose, mirrored
// transforms wound back, tiling multiplied into the uvs), each material's
// renderers appended nearest-first along the main camera's view so the
// depth test rejects what they hide.
#include "engine/render/StaticBatch.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"

namespace engine {

namespace {

// A renderer to merge, with its matrix and depth worked out once, before the sort.
struct Source {
    MeshRenderer* renderer;
    Matrix4 toBatch;
    float depth;  // along the main camera's view
};

// A part holds one value of each of these, so all must agree. Colours compare exactly: a red of
// 0.5 and one of 0.501 make two parts. Tiling may differ, being baked into the uvs.
bool SameMaterial(const StaticBatch::Part& part, const MeshRenderer& r) {
    return part.color == r.color && part.texture == r.texture &&
           part.castShadows == r.castShadows && part.receiveShadows == r.receiveShadows &&
           part.unlit == r.unlit && part.layer == r.gameObject().layer();
}

// Disabled renderers are passed over, and merging disables its own sources, so an earlier merge
// has to be undone before this is asked again.
bool Mergeable(const MeshRenderer& r) {
    return r.enabled() && r.mesh && !r.mesh->indices.empty() && r.color.a >= 0.999f;
}

void AppendPlaced(MeshData& out, const MeshData& mesh, const Matrix4& m, const Vector2& tiling) {
    // With x scaled by 2, a normal along (1, 1, 0) becomes (0.5, 1, 0), still square to the
    // stretched face; the plain matrix would give (2, 1, 0).
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(m)));
    const bool mirrored = glm::determinant(glm::mat3(m)) < 0;
    // Taken before any vertex is added: with 24 already there, this mesh's index 0 becomes 24.
    const auto base = static_cast<std::uint32_t>(out.positions.size());
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        out.positions.push_back(Vector3(m * Vector4(mesh.positions[i], 1.0f)));
        const Vector3 n = i < mesh.normals.size() ? mesh.normals[i] : math::kUp;
        out.normals.push_back(math::SafeNormalize(normalMatrix * n));
        out.uvs.push_back((i < mesh.uvs.size() ? mesh.uvs[i] : Vector2(0.0f)) * tiling);
    }
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const std::uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        // At base 24, the triangle 0, 1, 2 goes in as 24, 25, 26, or as 24, 26, 25 when mirrored.
        out.indices.insert(out.indices.end(),
                           {base + a, base + (mirrored ? c : b), base + (mirrored ? b : c)});
    }
}

}  // namespace

void StaticBatch::OnEnable() {
    // Only asks for the merge; the next Refresh carries it out.
    pending_ = true;
    if (auto* render = world().GetSystem<RenderSystem>()) render->Add(*this);
}

void StaticBatch::OnDisable() {
    Unmerge();
    pending_ = false;
    if (auto* render = world().GetSystem<RenderSystem>()) render->Remove(*this);
}

void StaticBatch::Unmerge() {
    // A subtree on its way out takes its renderers with it.
    const bool restore = !gameObject().destroyPending();
    // Holds just the renderers this batch disabled, so one that was already off before the merge
    // stays off.
    for (const Ref<MeshRenderer>& source : sources_) {
        MeshRenderer* r = source.get();
        if (restore && r && !r->destroyPending()) r->SetEnabled(true);
    }
    sources_.clear();
    parts_.clear();
    merged_ = false;
}

// Asks whether the objects are active, not whether the renderers are enabled, since the merge
// itself has disabled those.
bool StaticBatch::SourcesIntact() const {
    return std::all_of(sources_.begin(), sources_.end(), [](const Ref<MeshRenderer>& s) {
        const MeshRenderer* r = s.get();
        return r && !r->destroyPending() && r->gameObject().activeInHierarchy();
    });
}

void StaticBatch::Refresh() {
    if (pending_ || (merged_ && !SourcesIntact())) Merge();
}

void StaticBatch::Merge() {
    // Has to come first: it enables the old sources again, which Mergeable would otherwise skip,
    // and empties the lists filled below.
    Unmerge();
    pending_ = false;
    // Leaves the originals showing; OnEnable will ask again.
    if (!isActiveAndEnabled()) return;

    const Matrix4 toBatch = transform().worldToLocalMatrix();
    const RenderSystem* render = world().GetSystem<RenderSystem>();
    const Camera* camera = render ? render->mainCamera() : nullptr;
    const Vector3 eye = camera ? camera->transform().position() : Vector3(0.0f);
    const Vector3 view = camera ? camera->transform().forward() : math::kForward;
    std::vector<Source> sources;
    for (MeshRenderer* r : gameObject().GetComponentsInChildren<MeshRenderer>()) {
        if (!Mergeable(*r)) continue;
        const Matrix4& world = r->transform().localToWorldMatrix();
        // Measured to the object's origin: from an eye at z 2 looking along +z, an origin at z 10
        // has depth 8. Behind the eye it is negative.
        sources.push_back({r, toBatch * world, glm::dot(Vector3(world[3]) - eye, view)});
    }
    std::stable_sort(sources.begin(), sources.end(),
                     [](const Source& a, const Source& b) { return a.depth < b.depth; });

    std::vector<MeshData> meshes;
    for (const Source& s : sources) {
        const MeshRenderer& r = *s.renderer;
        auto it = std::find_if(parts_.begin(), parts_.end(),
                               [&](const Part& p) { return SameMaterial(p, r); });
        // parts_ and meshes grow together, so one index serves both.
        if (it == parts_.end()) {
            parts_.push_back({nullptr, r.color, r.texture, r.castShadows, r.receiveShadows, r.unlit,
                              r.gameObject().layer(), 0});
            meshes.emplace_back();
            it = parts_.end() - 1;
        }
        const auto index = static_cast<std::size_t>(it - parts_.begin());
        AppendPlaced(meshes[index], *r.mesh, s.toBatch, r.tiling);
        ++it->sources;
        sources_.emplace_back(s.renderer);
    }
    for (std::size_t i = 0; i < parts_.size(); ++i)
        parts_[i].mesh = std::make_shared<const MeshData>(std::move(meshes[i]));
    // Otherwise the originals would be drawn along with their merged copies.
    for (const Ref<MeshRenderer>& source : sources_)
        source->SetEnabled(false);
    merged_ = true;
}

}  // namespace engine
