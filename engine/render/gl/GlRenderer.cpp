// The frame, for each camera by depth: clear, shadow map of the sun (fitted
// around the part of the view inside the shadow distance), opaque meshes
// and static batches front to back, the sky behind them (only where nothing
// was drawn), blended meshes back to front, particles and trails; then the
// UI canvases over everything. On a software renderer shading is the frame:
// near things first and the sky last let the depth test skip hidden pixels.
#include "engine/render/gl/GlRenderer.h"

#include <epoxy/gl.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SkinGroups.h"
#include "engine/render/StaticBatch.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/gl/ByteHash.h"
#include "engine/render/gl/GlKeptScenery.h"
#include "engine/render/gl/GlMeshPrograms.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlResources.h"
#include "engine/render/gl/GlSceneTarget.h"
#include "engine/render/gl/GlShaders.h"
#include "engine/render/gl/GlShadowMap.h"
#include "engine/render/gl/UiBackdrop.h"
#include "engine/render/gl/UiCover.h"
#include "engine/ui/Font.h"
#include "engine/ui/OutlineField.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiBatchGrouping.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

constexpr int kShadowUnit = 7;
constexpr int kSweepEveryFrames = 300;
constexpr float kSortBucket = 1.0f;      // metres: opaque draws this close together go by material
constexpr float kMinSceneScale = 0.25f;  // below it the scene is mush
// Unseen cells between two seen ones are drawn along when they hold fewer
// indices than this: a software renderer's draw call costs about as much
// as setting up a hundred triangles.
constexpr int kCellGapIndices = 3 * 96;
// A view that jumps this far or turns this much in a frame has cut to
// another: likely a page's still view, worth keeping from its first frame.
constexpr float kCutMetres = 2.0f;
constexpr float kCutCosine = 0.985f;  // about 10 degrees
// The gradient's grid: exact at the corners; smaller triangles cost a
// software rasteriser more per pixel, fewer rows bend the horizon's kink.
constexpr int kSkyColumns = 4;
constexpr int kSkyRows = 64;
// Opaque UI the scene is kept from filling beneath: smaller pieces, or less
// of the window, do not pay for the depth test they add.
constexpr int kCoverMinSide = 16;       // pixels
constexpr float kCoverMinShare = 0.1f;  // of the window
constexpr int kCoverInsetTexels = 2;    // of a smaller scene, so its stretch reads none

// An outline's edge from its font's outlines as the eight copies' filtered
// glyphs make theirs (matched on the gallery's pages):
constexpr float kFieldSoftness = 2.0f;  // pixels over which it fades
constexpr float kFieldInset = 0.25f;    // pixels it falls short of the width

// The font outlines' layout as the field shader reads it.
std::string FieldDefines() {
    return fmt::format(
        "#define STEP {:.1f}\n#define RANGE {:.1f}\n#define INSIDE {:.1f}\n#define SOFT "
        "{:.3f}\n#define INSET {:.3f}\n",
        float(OutlineField::kStep), OutlineField::kInside + OutlineField::kReach,
        OutlineField::kInside, kFieldSoftness, kFieldInset);
}

struct Plane {
    Vector3 n;
    float d;
};
using Frustum = std::array<Plane, 6>;

Frustum FrustumOf(const Matrix4& m) {
    // Rows of the matrix combine into the six clip planes.
    auto row = [&](int i) { return Vector4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    const Vector4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    const Vector4 planes[6] = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    Frustum f;
    for (int i = 0; i < 6; ++i) {
        const float len = glm::length(Vector3(planes[i]));
        f[static_cast<std::size_t>(i)] = {Vector3(planes[i]) / len, planes[i].w / len};
    }
    return f;
}

bool Visible(const Frustum& f, const Vector3& centre, float radius) {
    for (const Plane& p : f) {
        if (glm::dot(p.n, centre) + p.d < -radius) return false;
    }
    return true;
}

float MaxScale(const Matrix4& m) {
    return std::max(
        {glm::length(Vector3(m[0])), glm::length(Vector3(m[1])), glm::length(Vector3(m[2]))});
}

struct SpriteVertex {
    Vector3 position;
    Vector2 uv;
    Vector4 color;
};

struct SkyVertex {
    Vector3 direction;
    Vector2 uv;
};

// The box sky's vertex ranges: the four sides, the top, the bottom.
struct SkyPart {
    int first, count;
};
constexpr std::array<SkyPart, 3> kSkyParts{SkyPart{0, 24}, SkyPart{24, 6}, SkyPart{30, 6}};

// Where a view direction on a face of the unit cube reads that face's
// texture: each side shows the whole side texture, upright.
Vector2 SkyUv(const Vector3& d, const Vector3& face) {
    if (face.y != 0.0f) return Vector2(d.x, -d.z * face.y) * 0.5f + 0.5f;
    if (face.x != 0.0f) return Vector2(-d.z * face.x, d.y) * 0.5f + 0.5f;
    return Vector2(d.x * face.z, d.y) * 0.5f + 0.5f;
}

// Each part's texture in the first set, then in the second.
constexpr std::array<const char*, 6> kSkyTextures{"_SideTex",   "_UpTex",   "_DownTex",
                                                  "_SideTex_2", "_UpTex_2", "_DownTex_2"};

float SkyBlend(const Material& sky) {
    return std::clamp(sky.GetFloat("_Blend", 0.0f), 0.0f, 1.0f);
}

// A gradient sky's colours and bend.
struct SkyGradient {
    Vector3 sky, horizon, ground;
    float exponent;
};

SkyGradient GradientOf(const Material& sky) {
    return {Vector3(sky.GetColor("_SkyColor", {0.28f, 0.5f, 0.85f, 1.0f})),
            Vector3(sky.GetColor("_HorizonColor", {0.8f, 0.86f, 0.92f, 1.0f})),
            Vector3(sky.GetColor("_GroundColor", {0.35f, 0.33f, 0.3f, 1.0f})),
            sky.GetFloat("_Exponent", 1.5f)};
}

// Two triangles a face, in the order of kSkyParts.
std::vector<SkyVertex> SkyCube() {
    const Vector3 faces[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}, {0, 1, 0}, {0, -1, 0}};
    const Vector2 corners[6] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
    std::vector<SkyVertex> out;
    for (const Vector3& face : faces) {
        // The two axes across the face.
        const Vector3 u = face.x != 0.0f ? Vector3(0, 1, 0) : Vector3(1, 0, 0);
        const Vector3 v = glm::cross(face, u);
        for (const Vector2& c : corners) {
            const Vector3 d = face + u * c.x + v * c.y;
            out.push_back({d, SkyUv(d, face)});
        }
    }
    return out;
}

// A mesh renderer or a static batch's merged part, as the passes need it.
struct DrawItem {
    const GlResources::Mesh* mesh;
    Matrix4 model;
    float distance;  // from the eye to the bounding sphere's centre
    float radius;
    Vector4 color;
    const std::shared_ptr<const Texture>* texture;
    Vector2 tiling;
    MeshRenderer::ShadowCasting castShadows;
    bool receiveShadows;
    bool unlit;
    bool batched;
    bool piece = false;              // of a skinned mesh
    const MeshData* data = nullptr;  // what the mesh was made from
    int group = -1;                  // the skin gathering drawing it; none: its own call
    bool leads = false;              // the gathering is drawn where this is
};

// Front to back by whole buckets, then by texture and mesh so draws of one
// material run together. Ties go by name and GL name, not by address: where
// two faces meet in one plane the first drawn shows, and an address order
// changes from run to run.
bool NearerFirst(const DrawItem& a, const DrawItem& b) {
    const float ba = std::floor(a.distance / kSortBucket),
                bb = std::floor(b.distance / kSortBucket);
    if (ba != bb) return ba < bb;
    const Texture* ta = a.texture->get();
    const Texture* tb = b.texture->get();
    if (ta != tb) {
        if (!ta || !tb) return !ta;
        if (const int byName = ta->name().compare(tb->name())) return byName < 0;
    }
    return a.mesh->vao < b.mesh->vao;
}

class GlRenderer final : public RenderBackend {
public:
    GlRenderer()
        : depth_("depth", glsl::kDepthVertex, glsl::kDepthFragment),
          sky_("sky", glsl::kSkyVertex, glsl::kSkyFragment),
          skyBox_("sky box", glsl::kSkyBoxVertex, glsl::kOpaqueTextureFragment),
          skyBoxTinted_("tinted sky box", glsl::kSkyBoxVertex,
                        WithDefines(glsl::kOpaqueTextureFragment, "#define TINT\n").c_str()),
          skyBlend_("sky blend", glsl::kSkyBoxVertex, glsl::kSkyBoxBlendFragment),
          sprite_("sprite", glsl::kSpriteVertex, glsl::kSpriteFragment),
          ui_("ui", glsl::kUiVertex, glsl::kUiFragment),
          uiPlain_("ui plain", glsl::kUiVertex, glsl::kUiPlainFragment),
          uiOutline_("ui outline", WithDefines(glsl::kUiVertex, "#define OUTLINE\n").c_str(),
                     glsl::kUiOutlineFragment),
          uiField_("ui outline field", glsl::kUiVertex,
                   WithDefines(glsl::kUiFieldFragment, FieldDefines()).c_str()),
          uiCover_("ui cover", WithDefines(glsl::kUiVertex, "#define AT_NEAR\n").c_str(),
                   glsl::kNoColourFragment),
          pieces_(GlMeshPrograms::kPalette) {
        glGenVertexArrays(1, &emptyVao_);
        MakePieceStream();
        MakeSkyCube();
        MakeStream(spriteVao_, spriteVbo_, true);
        MakeStream(uiVao_, uiVbo_, false);
        MakeStream(coverVao_, coverVbo_, false);
    }

    ~GlRenderer() override {
        glDeleteVertexArrays(1, &emptyVao_);
        glDeleteVertexArrays(1, &skyCubeVao_);
        glDeleteBuffers(1, &skyCubeVbo_);
        glDeleteSamplers(1, &skySampler_);
        glDeleteVertexArrays(1, &spriteVao_);
        glDeleteBuffers(1, &spriteVbo_);
        glDeleteVertexArrays(1, &uiVao_);
        glDeleteBuffers(1, &uiVbo_);
        glDeleteVertexArrays(1, &coverVao_);
        glDeleteBuffers(1, &coverVbo_);
        glDeleteVertexArrays(1, &piecesVao_);
        glDeleteBuffers(1, &piecesVbo_);
        glDeleteBuffers(1, &piecesIbo_);
    }

    bool software() const override { return resources_.softwareSampler(); }

    bool ok() const {
        return meshPrograms_.ok() && depth_.ok() && sky_.ok() && skyBox_.ok() &&
               skyBoxTinted_.ok() && skyBlend_.ok() && sprite_.ok() && ui_.ok() && uiPlain_.ok() &&
               uiOutline_.ok() && uiField_.ok() && uiCover_.ok() && sceneTarget_.ok();
    }

    void Draw(World& world, RenderSystem& render) override {
        width_ = world.device().screenWidth();
        height_ = world.device().screenHeight();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width_, height_);
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);

        std::vector<Camera*> cameras =
            render.sceneHeld() ? std::vector<Camera*>{} : render.cameras();
        std::stable_sort(cameras.begin(), cameras.end(),
                         [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
        // The UI first, to know whether it starts with a backdrop the scene's
        // last pass can mix in.
        UiSystem* ui = world.GetSystem<UiSystem>();
        const UiDrawList* list = ui ? &ui->BuildDrawList(world) : nullptr;
        const bool moreThanTheSky = DrawsMoreThanTheSky(render);
        BeginScene(render, !cameras.empty() && moreThanTheSky);
        // The stretch and the opaque UI over its gaps lay down every pixel of
        // the window: a clear would fill it once more for nothing.
        if (!sceneFbo_) glClear(GL_COLOR_BUFFER_BIT);
        UiBackdrop backdrop;
        if (list && (sceneFbo_ || SkyAloneFillsTheWindow(render, cameras, moreThanTheSky)))
            backdrop = UiBackdrop::Find(*list, width_, height_);
        skyTint_ = sceneFbo_ ? Vector4(0.0f) : backdrop.tint;
        UiCover cover;
        if (list && software())
            cover = UiCover::Find(*list, backdrop.vertices, width_, height_, kCoverMinSide,
                                  kCoverMinShare);
        // The sky alone at full size fills faster without the depth test the
        // cover would add; the stretch leaves the cover out by its shape.
        sceneCover_ = sceneFbo_ ? cover.Scaled(sceneScale_, kCoverInsetTexels) : UiCover{};
        for (Camera* c : cameras)
            DrawCamera(render, *c);
        glDisable(GL_SCISSOR_TEST);
        if (sceneFbo_) {
            if (!cover.empty()) StretchPieces(cover);
            sceneTarget_.Present(width_, height_, backdrop.tint,
                                 cover.empty() ? nullptr : &stretchPieces_);
        }

        glViewport(0, 0, width_, height_);
        if (list) {
            // Regrouping keeps the leading backdrop's vertices first: whatever
            // follows a batch over the whole window overlaps it, so cannot move ahead.
            uiGrouping_.Regroup(*list, uiGrouped_);
            DrawUi(render, uiGrouped_, backdrop.vertices);
        }
        if (++frames_ % kSweepEveryFrames == 0) resources_.Sweep();
    }

    bool ReadPixels(int& width, int& height, std::vector<std::uint8_t>& rgba) override {
        if (width_ <= 0 || height_ <= 0) return false;
        width = width_;
        height = height_;
        std::vector<std::uint8_t> bottomUp(static_cast<std::size_t>(width) * height * 4);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
        rgba.resize(bottomUp.size());
        const std::size_t row = static_cast<std::size_t>(width) * 4;
        for (int y = 0; y < height; ++y) {
            std::copy_n(bottomUp.data() + row * (height - 1 - y), row, rgba.data() + row * y);
        }
        // The window is opaque whatever alpha the scene's blending left in it.
        for (std::size_t i = 3; i < rgba.size(); i += 4)
            rgba[i] = 255;
        return true;
    }

private:
    // Attribute `index` of vertex type V: `size` floats at `offset`.
    template <typename V>
    static void FloatAttribute(unsigned index, int size, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(sizeof(V)),
                              reinterpret_cast<void*>(offset));
    }

    static void MakeStream(unsigned& vao, unsigned& vbo, bool world) {
        glGenVertexArrays(1, &vao);
        glGenBuffers(1, &vbo);
        glBindVertexArray(vao);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        if (world) {
            FloatAttribute<SpriteVertex>(0, 3, offsetof(SpriteVertex, position));
            FloatAttribute<SpriteVertex>(1, 2, offsetof(SpriteVertex, uv));
            FloatAttribute<SpriteVertex>(2, 4, offsetof(SpriteVertex, color));
        } else {
            using V = UiDrawList::Vertex;
            FloatAttribute<V>(0, 2, offsetof(V, position));
            FloatAttribute<V>(1, 2, offsetof(V, uv));
            FloatAttribute<V>(2, 4, offsetof(V, color));
            FloatAttribute<V>(3, 4, offsetof(V, cell));
        }
        glBindVertexArray(0);
    }

    // The skin gatherings' vertices and indices, rewritten each camera.
    void MakePieceStream() {
        using V = SkinGroups::Vertex;
        glGenVertexArrays(1, &piecesVao_);
        glGenBuffers(1, &piecesVbo_);
        glGenBuffers(1, &piecesIbo_);
        glBindVertexArray(piecesVao_);
        glBindBuffer(GL_ARRAY_BUFFER, piecesVbo_);
        FloatAttribute<V>(0, 3, offsetof(V, position));
        FloatAttribute<V>(1, 3, offsetof(V, normal));
        FloatAttribute<V>(2, 2, offsetof(V, uv));
        FloatAttribute<V>(3, 1, offsetof(V, slot));
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, piecesIbo_);
        glBindVertexArray(0);
    }

    void MakeSkyCube() {
        const std::vector<SkyVertex> vertices = SkyCube();
        glGenVertexArrays(1, &skyCubeVao_);
        glGenBuffers(1, &skyCubeVbo_);
        glBindVertexArray(skyCubeVao_);
        glBindBuffer(GL_ARRAY_BUFFER, skyCubeVbo_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(SkyVertex)),
                     vertices.data(), GL_STATIC_DRAW);
        FloatAttribute<SkyVertex>(0, 3, offsetof(SkyVertex, direction));
        FloatAttribute<SkyVertex>(1, 2, offsetof(SkyVertex, uv));
        glGenSamplers(1, &skySampler_);
        glSamplerParameteri(skySampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glSamplerParameteri(skySampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glSamplerParameteri(skySampler_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glSamplerParameteri(skySampler_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindVertexArray(0);
    }

    // The effective shadow type: the light's, capped by the quality setting.
    static int ShadowMode(const RenderSystem& render, const Light* sun) {
        if (!sun || sun->shadows == Light::Shadows::None) return 0;
        const auto q = render.quality().shadows;
        if (q == QualitySettings::ShadowQuality::Disable) return 0;
        if (q == QualitySettings::ShadowQuality::HardOnly || sun->shadows == Light::Shadows::Hard)
            return 1;
        return 2;
    }

    // Binds what the cameras draw into: the scene buffer, smaller when the
    // quality asks for it, else the window's size. The window has no depth
    // buffer (llvmpipe stretches the scene over it far faster so), hence
    // the window itself only when the driver cannot make the buffer.
    void BeginScene(RenderSystem& render, bool anyCamera) {
        const float scale = SceneScale(render);
        sceneFbo_ = 0;
        sceneScale_ = Vector2(1.0f);
        if (anyCamera) {
            const int w =
                std::max(1, static_cast<int>(std::lround(static_cast<float>(width_) * scale)));
            const int h =
                std::max(1, static_cast<int>(std::lround(static_cast<float>(height_) * scale)));
            if (sceneTarget_.Bind(w, h)) {
                sceneFbo_ = sceneTarget_.framebuffer();
                sceneScale_ = Vector2(static_cast<float>(w) / static_cast<float>(width_),
                                      static_cast<float>(h) / static_cast<float>(height_));
                glViewport(0, 0, w, h);
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            }
        }
        render.stats().sceneWidth =
            static_cast<int>(std::lround(static_cast<float>(width_) * sceneScale_.x));
        render.stats().sceneHeight =
            static_cast<int>(std::lround(static_cast<float>(height_) * sceneScale_.y));
    }

    // A scene of only the sky (a menu page with no set behind it) is drawn
    // at full size: its gradient costs no more than stretching a smaller one,
    // and stays sharp.
    static bool DrawsMoreThanTheSky(const RenderSystem& render) {
        return !render.meshRenderers().empty() || !render.staticBatches().empty() ||
               !render.particleSystems().empty() || !render.trailRenderers().empty() ||
               !render.textMeshes().empty();
    }

    // One camera drawing nothing but its sky over the whole window: the sky
    // lays down every pixel of the scene.
    bool SkyAloneFillsTheWindow(RenderSystem& render, const std::vector<Camera*>& cameras,
                                bool moreThanTheSky) const {
        if (moreThanTheSky || cameras.size() != 1) return false;
        const Camera& c = *cameras[0];
        const Vector4 r = c.pixelRect();
        return c.clearFlags == Camera::ClearFlags::Skybox &&
               (c.skybox || render.settings().skybox) && std::lround(r.x) <= 0 &&
               std::lround(r.y) <= 0 && std::lround(r.x + r.z) >= width_ &&
               std::lround(r.y + r.w) >= height_;
    }

    // The share of the window's size the 3D scene is drawn at: the quality's
    // on a software rasteriser, full size on a GPU.
    float SceneScale(const RenderSystem& render) const {
        if (!software()) return 1.0f;
        const float s = render.quality().softwareSceneScale;
        if (!std::isfinite(s)) return 1.0f;
        return std::clamp(s, kMinSceneScale, 1.0f);
    }

    void DrawCamera(RenderSystem& render, Camera& camera) {
        const Vector4 r = camera.pixelRect() * Vector4(sceneScale_, sceneScale_);
        const int x = static_cast<int>(std::lround(r.x)), y = static_cast<int>(std::lround(r.y));
        const int w = static_cast<int>(std::lround(r.z)), h = static_cast<int>(std::lround(r.w));
        if (w <= 0 || h <= 0) return;
        glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo_);
        glViewport(x, y, w, h);
        glScissor(x, y, w, h);
        glEnable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);

        const Matrix4 view = camera.worldToCameraMatrix();
        const Matrix4 proj = camera.projectionMatrix();
        const Matrix4 viewProj = proj * view;
        const std::shared_ptr<Material> sky =
            camera.skybox ? camera.skybox : render.settings().skybox;
        const Vector4& bg = camera.backgroundColor;
        switch (camera.clearFlags) {
            case Camera::ClearFlags::Skybox:
            case Camera::ClearFlags::SolidColor:
                glClearColor(bg.r, bg.g, bg.b, 1.0f);
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
                break;
            case Camera::ClearFlags::Depth:
                glClear(GL_DEPTH_BUFFER_BIT);
                break;
            case Camera::ClearFlags::Nothing:
                break;
        }
        if (!sceneCover_.empty()) {
            DrawCover(sceneCover_, static_cast<int>(std::lround(width_ * sceneScale_.x)),
                      static_cast<int>(std::lround(height_ * sceneScale_.y)));
            glViewport(x, y, w, h);
        }

        // What this camera sees.
        const Frustum frustum = FrustumOf(viewProj);
        view_ = frustum;
        const Vector3 eye = camera.transform().position();
        opaque_.clear();
        blended_.clear();
        casters_.clear();
        Light* sun = render.sun();
        int shadowMode = ShadowMode(render, sun);
        const float shadowDistance = std::min(render.quality().shadowDistance, camera.farClipPlane);
        const bool shadowPass = shadowMode > 0 && shadowDistance > camera.nearClipPlane;
        auto collect = [&](const std::shared_ptr<const MeshData>& data, const Matrix4& model,
                           DrawItem item) {
            const GlResources::Mesh& mesh = resources_.Get(data);
            const Vector3 centre = Vector3(model * Vector4(mesh.centre, 1.0f));
            const float radius = mesh.radius * MaxScale(model);
            item.mesh = &mesh;
            item.data = data.get();
            item.model = model;
            item.distance = glm::distance(centre, eye);
            item.radius = radius;
            if (shadowPass && item.castShadows != MeshRenderer::ShadowCasting::Off && !item.unlit)
                casters_.push_back(item);
            if (item.castShadows == MeshRenderer::ShadowCasting::ShadowsOnly ||
                !Visible(frustum, centre, radius))
                return;
            (item.color.a < 0.999f ? blended_ : opaque_).push_back(item);
        };
        for (const MeshRenderer* mr : render.meshRenderers()) {
            if (!mr->mesh || mr->mesh->indices.empty()) continue;
            if (!(camera.cullingMask & (1u << mr->gameObject().layer()))) continue;
            collect(mr->mesh, mr->transform().localToWorldMatrix(),
                    {nullptr, Matrix4(1.0f), 0.0f, 0.0f, mr->color, &mr->texture, mr->tiling,
                     mr->castShadows, mr->receiveShadows, mr->unlit, false, mr->skinPiece});
        }
        for (const StaticBatch* batch : render.staticBatches()) {
            const Matrix4& model = batch->transform().localToWorldMatrix();
            for (const StaticBatch::Part& part : batch->parts()) {
                if (!(camera.cullingMask & (1u << part.layer))) continue;
                collect(part.mesh, model,
                        {nullptr, model, 0.0f, 0.0f, part.color, &part.texture, Vector2(1.0f),
                         part.castShadows, part.receiveShadows, part.unlit, true});
            }
        }

        Matrix4 lightViewProj(1.0f);
        if (shadowPass) {
            lightViewProj = ShadowPass(render, camera, *sun, shadowDistance, casters_);
            if (shadowMap_.size() <= 0) shadowMode = 0;
            glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo_);
            glViewport(x, y, w, h);
        } else {
            shadowMode = 0;
        }

        scene_ = {sun, viewProj, eye, shadowMode, lightViewProj, shadowDistance};
        vertexLit_ = render.quality().pixelLightCount <= 0;
        fog_ = FogVariant(render.settings());
        prepared_.clear();
        mesh_ = nullptr;
        glActiveTexture(GL_TEXTURE0 + kShadowUnit);
        glBindTexture(GL_TEXTURE_2D, shadowMode > 0 ? shadowMap_.texture() : 0);
        glActiveTexture(GL_TEXTURE0);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glDisable(GL_BLEND);
        std::sort(opaque_.begin(), opaque_.end(), NearerFirst);
        GatherPieces(render);
        skyToDraw_ = camera.clearFlags == Camera::ClearFlags::Skybox ? sky.get() : nullptr;
        DrawOpaque(render, camera, {x, y, w, h}, shadowPass);
        DrawPendingSky(render);
        if (!blended_.empty()) {
            std::sort(blended_.begin(), blended_.end(),
                      [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
            for (const DrawItem& item : blended_)
                DrawMesh(render, item);
            glDepthMask(GL_TRUE);
        }
        glDisable(GL_CULL_FACE);
        DrawEffects(render, camera, viewProj);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
    }

    // The opaque draws. Into the scene target, a view held since the last
    // frame copies its merged scenery from the picture kept of it; a view
    // held or cut to (a page's still view starts so) keeps that picture when
    // it has none. What moves is drawn over it. Without a shadow pass only:
    // the moving casters' shadows would fall on the copy.
    void DrawOpaque(RenderSystem& render, const Camera& camera, const std::array<int, 4>& rect,
                    bool shadowPass) {
        const bool keepable = sceneFbo_ != 0 && !shadowPass &&
                              (camera.clearFlags == Camera::ClearFlags::Skybox ||
                               camera.clearFlags == Camera::ClearFlags::SolidColor);
        const Vector3 forward = camera.transform().forward();
        const bool held =
            keepable && hadView_ && scene_.viewProj == lastViewProj_ && scene_.eye == lastEye_;
        const bool cut = keepable && !held &&
                         (!hadView_ || glm::distance(scene_.eye, lastEye_) > kCutMetres ||
                          glm::dot(forward, lastForward_) < kCutCosine);
        hadView_ = keepable;
        lastViewProj_ = scene_.viewProj;
        lastEye_ = scene_.eye;
        lastForward_ = forward;
        if (!held && !cut) {
            for (const DrawItem& item : opaque_)
                DrawOpaqueItem(render, item);
            return;
        }
        std::size_t signature = ViewKey(render, camera, rect) ^ SkyKey(render);
        for (const DrawItem& item : opaque_)
            if (item.batched)  // the same whatever the order
                signature += ItemKey(render, item) * 0x9E3779B97F4A7C15ull + 1;
        const auto [x, y, w, h] = rect;
        if (held && keptScenery_.Holds(signature, w, h)) {
            keptScenery_.CopyInto(sceneFbo_, x, y);
            render.stats().keptSceneryCopied = true;
            skyToDraw_ = nullptr;
        } else {
            for (const DrawItem& item : opaque_)
                if (item.batched) DrawMesh(render, item);
            DrawPendingSky(render);
            keptScenery_.Keep(sceneFbo_, x, y, w, h, signature);
        }
        for (const DrawItem& item : opaque_)
            if (!item.batched) DrawOpaqueItem(render, item);
    }

    // What the picture of still scenery depends on besides the scenery.
    std::size_t ViewKey(RenderSystem& render, const Camera& camera,
                        const std::array<int, 4>& rect) const {
        const RenderSettings& s = render.settings();
        ByteHash h;
        h.Add(rect).Add(scene_.viewProj).Add(scene_.eye).Add(camera.backgroundColor);
        h.Add(camera.clearFlags).Add(vertexLit_).Add(fog_);
        h.Add(s.ambientSkyColor).Add(s.ambientEquatorColor).Add(s.ambientGroundColor);
        h.Add(s.fogColor).Add(s.fogStartDistance).Add(s.fogEndDistance).Add(s.fogDensity);
        if (const Light* sun = scene_.sun)
            h.Add(sun->transform().forward()).Add(sun->color).Add(sun->intensity);
        for (const UiCover::Rect& r : sceneCover_.rects)
            h.Add(r);
        return h.value();
    }

    std::size_t ItemKey(RenderSystem& render, const DrawItem& item) {
        const unsigned texture = resources_.Get(*item.texture, render.quality());
        return ByteHash()
            .Add(item.mesh)
            .Add(item.model)
            .Add(item.color)
            .Add(texture)
            .Add(item.tiling)
            .Add(item.castShadows)
            .Add(item.unlit)
            .value();
    }

    // The cover's rectangles into the bound target's depth at the near plane,
    // in a target of this size: what is drawn after with the depth test
    // leaves them out.
    void DrawCover(const UiCover& cover, int targetWidth, int targetHeight) {
        if (cover.empty()) return;
        coverVertices_.clear();
        for (const UiCover::Rect& r : cover.rects) {
            auto v = [](int x, int y) {
                return UiDrawList::Vertex{
                    {static_cast<float>(x), static_cast<float>(y)}, {0, 0}, {0, 0, 0, 1}};
            };
            coverVertices_.insert(coverVertices_.end(),
                                  {v(r.x0, r.y0), v(r.x1, r.y0), v(r.x1, r.y1), v(r.x0, r.y0),
                                   v(r.x1, r.y1), v(r.x0, r.y1)});
        }
        glViewport(0, 0, targetWidth, targetHeight);
        uiCover_.Use();
        uiCover_.Set("uScreen",
                     Vector2(static_cast<float>(targetWidth), static_cast<float>(targetHeight)));
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_ALWAYS);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        glBindVertexArray(coverVao_);
        glBindBuffer(GL_ARRAY_BUFFER, coverVbo_);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(coverVertices_.size() * sizeof(UiDrawList::Vertex)),
                     coverVertices_.data(), GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(coverVertices_.size()));
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDepthFunc(GL_LESS);
    }

    // The window but for the cover, as triangles.
    void StretchPieces(const UiCover& cover) {
        stretchPieces_.clear();
        for (const UiCover::Rect& r : cover.Uncovered(width_, height_)) {
            const Vector2 a(static_cast<float>(r.x0), static_cast<float>(r.y0)),
                c(static_cast<float>(r.x1), static_cast<float>(r.y1));
            stretchPieces_.insert(stretchPieces_.end(), {a, {c.x, a.y}, c, a, c, {a.x, c.y}});
        }
    }

    // The camera's sky behind what is drawn so far, once. Drawn into the kept
    // scenery it is copied with it: it writes no depth, so what is drawn
    // after covers it as it would cover the clear, and a still menu page
    // neither shades nor depth-tests it again.
    void DrawPendingSky(RenderSystem& render) {
        if (!skyToDraw_) return;
        glDisable(GL_CULL_FACE);
        DrawSky(render, *skyToDraw_, scene_.viewProj, !opaque_.empty() || !sceneCover_.empty());
        mesh_ = nullptr;  // the next mesh uses its program again
        glEnable(GL_CULL_FACE);
        skyToDraw_ = nullptr;
        render.stats().skyDrawn = true;
    }

    // What the pending sky's picture depends on besides the view; 0 without one.
    std::size_t SkyKey(RenderSystem& render) {
        if (!skyToDraw_) return 0;
        const Material& sky = *skyToDraw_;
        const float blend = SkyBlend(sky);
        ByteHash h;
        h.Add(skyToDraw_).Add(skyTint_).Add(blend).Add(GradientOf(sky));
        // The textures a box sky's draw reads, no others: a set not shown is
        // not uploaded for the key.
        const auto add = [&](const char* name) {
            h.Add(resources_.Get(sky.GetTexture(name), render.quality()));
        };
        for (std::size_t part = 0; part < kSkyParts.size(); ++part) {
            if (blend < 1.0f) add(kSkyTextures[part]);
            if (blend > 0.0f) add(kSkyTextures[part + kSkyParts.size()]);
        }
        return h.value();
    }

    // `covered`: opaque meshes or UI covers were drawn since the camera's clear.
    void DrawSky(RenderSystem& render, const Material& sky, const Matrix4& viewProj, bool covered) {
        // At the far plane, where the clear left the depth: only the pixels
        // nothing covers. With nothing drawn the test passes everywhere, and
        // llvmpipe fills faster without it.
        if (covered)
            glEnable(GL_DEPTH_TEST);
        else
            glDisable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_FALSE);
        if (sky.GetTexture("_SideTex") || sky.GetTexture("_SideTex_2"))
            DrawSkyBox(render, sky, viewProj);
        else
            DrawSkyGradient(render, sky, viewProj);
        glDepthMask(GL_TRUE);
        glDepthFunc(GL_LESS);
        glEnable(GL_DEPTH_TEST);
    }

    void DrawSkyGradient(RenderSystem& render, const Material& sky, const Matrix4& viewProj) {
        const SkyGradient g = GradientOf(sky);
        sky_.Use();
        sky_.Set("uInverseViewProj", glm::inverse(viewProj));
        sky_.Set("uSkyColor", g.sky);
        sky_.Set("uHorizonColor", g.horizon);
        sky_.Set("uGroundColor", g.ground);
        sky_.Set("uExponent", g.exponent);
        sky_.Set("uColumns", kSkyColumns);
        sky_.Set("uRows", kSkyRows);
        sky_.Set("uTint", skyTint_);
        glBindVertexArray(emptyVao_);
        glDrawArrays(GL_TRIANGLES, 0, kSkyColumns * kSkyRows * 6);
        ++render.stats().drawCalls;
    }

    // The sides, the top and the bottom, each with its texture; a finished
    // change of sky shows one set, so a pixel samples once.
    void DrawSkyBox(RenderSystem& render, const Material& sky, const Matrix4& viewProj) {
        const char* const* first = kSkyTextures.data();
        const char* const* second = kSkyTextures.data() + kSkyParts.size();
        const float blend = SkyBlend(sky);
        const bool both = blend > 0.0f && blend < 1.0f;
        const bool tinted = skyTint_.a > 0.0f;
        GlProgram& program = both ? skyBlend_ : tinted ? skyBoxTinted_ : skyBox_;
        program.Use();
        program.Set("uViewProj", viewProj);
        program.Set("uFirst", 1);
        if (both || tinted) program.Set("uTint", skyTint_);
        if (both) {
            program.Set("uSecond", 2);
            program.Set("uBlend", blend);
        }
        glBindVertexArray(skyCubeVao_);
        // The sky's texels are several pixels wide wherever it shows in the
        // smaller scene, so the mip level is always the first; a software
        // rasteriser that picks it per pixel still spends a fifth of the sky on
        // that choice.
        const unsigned sampler = software() ? skySampler_ : 0;
        glBindSampler(1, sampler);
        glBindSampler(2, sampler);
        for (std::size_t part = 0; part < kSkyParts.size(); ++part) {
            BindSkyTexture(render, 1, sky.GetTexture(blend >= 1.0f ? second[part] : first[part]));
            if (both) BindSkyTexture(render, 2, sky.GetTexture(second[part]));
            glDrawArrays(GL_TRIANGLES, kSkyParts[part].first, kSkyParts[part].count);
            ++render.stats().drawCalls;
        }
        glBindSampler(1, 0);
        glBindSampler(2, 0);
        glActiveTexture(GL_TEXTURE0);
    }

    void BindSkyTexture(RenderSystem& render, int unit,
                        const std::shared_ptr<const Texture>& texture) {
        glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
        glBindTexture(GL_TEXTURE_2D, resources_.Get(texture, render.quality()));
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }

    Matrix4 ShadowPass(RenderSystem& render, const Camera& camera, const Light& sun, float distance,
                       const std::vector<DrawItem>& casters) {
        if (!shadowMap_.Ensure(render.quality().ShadowMapSize())) return Matrix4(1.0f);
        render.stats().shadowMapSize = shadowMap_.size();

        // A sphere around the view's slice up to the shadow distance, so the
        // map does not swim as the camera turns.
        const Matrix4 sliceProj =
            glm::perspective(glm::radians(camera.fieldOfView), camera.aspect(),
                             std::max(camera.nearClipPlane, 1e-3f), distance);
        const Matrix4 inv = glm::inverse(sliceProj * camera.worldToCameraMatrix());
        Vector3 corners[8];
        Vector3 centre(0.0f);
        for (int i = 0; i < 8; ++i) {
            const Vector4 p = inv * Vector4((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f,
                                            (i & 4) ? 1.0f : -1.0f, 1.0f);
            corners[i] = Vector3(p) / p.w;
            centre += corners[i] / 8.0f;
        }
        float radius = 0;
        for (const Vector3& c : corners)
            radius = std::max(radius, glm::distance(c, centre));

        const Matrix4 lightViewProj =
            shadowMap_.Fit(centre, radius, math::SafeNormalize(sun.transform().forward()));
        shadowTexel_ = 1.0f / static_cast<float>(shadowMap_.texels());
        const Frustum frustum = FrustumOf(lightViewProj);
        shadowCasters_.clear();
        for (const DrawItem& item : casters) {
            const Vector3 c = Vector3(item.model * Vector4(item.mesh->centre, 1.0f));
            if (!Visible(frustum, c, item.mesh->radius * MaxScale(item.model))) continue;
            shadowCasters_.push_back({item.mesh->vao, item.mesh->indexCount, item.model});
        }
        shadowMap_.Draw(shadowCasters_, depth_, render.stats());
        glEnable(GL_SCISSOR_TEST);
        return lightViewProj;
    }

    static int FogVariant(const RenderSettings& s) {
        if (!s.fog) return 0;
        return s.fogMode == RenderSettings::FogMode::Linear        ? 1
               : s.fogMode == RenderSettings::FogMode::Exponential ? 2
                                                                   : 3;
    }

    // Makes the variant current, with this camera's uniforms on its first use in it.
    void UseMesh(RenderSystem& render, const GlMeshPrograms::Variant& variant) {
        GlProgram& program = meshPrograms_.Get(variant);
        if (&program == mesh_) return;
        mesh_ = &program;
        mesh_->Use();
        if (std::find(prepared_.begin(), prepared_.end(), mesh_) != prepared_.end()) return;
        prepared_.push_back(mesh_);
        SetSceneUniforms(render);
    }

    void SetSceneUniforms(RenderSystem& render) {
        const RenderSettings& s = render.settings();
        mesh_->Set("uViewProj", scene_.viewProj);
        mesh_->Set("uCameraPosition", scene_.eye);
        mesh_->Set("uAmbientSky", Vector3(s.ambientSkyColor));
        mesh_->Set("uAmbientEquator", Vector3(s.ambientEquatorColor));
        mesh_->Set("uAmbientGround", Vector3(s.ambientGroundColor));
        if (const Light* sun = scene_.sun) {
            mesh_->Set("uLightDirection", math::SafeNormalize(sun->transform().forward()));
            mesh_->Set("uLightColor", Vector3(sun->color) * sun->intensity);
            mesh_->Set("uShadowStrength", std::clamp(sun->shadowStrength, 0.0f, 1.0f));
        } else {
            mesh_->Set("uLightDirection", Vector3(0.0f, -1.0f, 0.0f));
            mesh_->Set("uLightColor", Vector3(0.0f));
            mesh_->Set("uShadowStrength", 0.0f);
        }
        mesh_->Set("uLightViewProj", scene_.lightViewProj);
        mesh_->Set("uShadowTexel", shadowTexel_);
        mesh_->Set("uShadowDistance", scene_.shadowDistance);
        mesh_->Set("uShadowMap", kShadowUnit);
        mesh_->Set("uTexture", 0);
        mesh_->Set("uFogColor", Vector3(s.fogColor));
        const float fogSpan = std::max(s.fogEndDistance - s.fogStartDistance, 1e-4f);
        mesh_->Set("uFogParams", fog_ == 1
                                     ? Vector3(s.fogEndDistance / fogSpan, 1.0f / fogSpan, 0.0f)
                                     : Vector3(0.0f, 0.0f, s.fogDensity));
    }

    static bool TwoSided(const DrawItem& item) {
        return item.castShadows == MeshRenderer::ShadowCasting::TwoSided;
    }

    // The world is left-handed: outward faces wind clockwise on screen, and
    // a mirroring scale turns them round.
    static bool Mirrored(const DrawItem& item) {
        return glm::determinant(glm::mat3(item.model)) < 0;
    }

    GlMeshPrograms::Variant VariantOf(const DrawItem& item) const {
        // Wholly past the shadow distance the shadow fades to nothing: its
        // variant would only sample a map that changes no pixel.
        const bool shadowed = scene_.shadowMode > 0 && item.receiveShadows && !item.unlit &&
                              item.distance - item.radius < scene_.shadowDistance;
        // On flat faces the light at the corners is the light per pixel, at
        // far less cost to a software rasteriser; but a back face shown turns
        // its normal round per pixel, so one drawn from both sides keeps it.
        const bool vertexLit = vertexLit_ || (item.mesh->flat && !TwoSided(item));
        return {vertexLit, shadowed ? scene_.shadowMode : 0, fog_};
    }

    // Colour, texture and winding, as the item has them.
    void SetSurface(RenderSystem& render, const DrawItem& item) {
        mesh_->Set("uColor", item.color);
        mesh_->Set("uUnlit", item.unlit ? 1 : 0);
        glBindTexture(GL_TEXTURE_2D, resources_.Get(*item.texture, render.quality()));
        glFrontFace(Mirrored(item) ? GL_CCW : GL_CW);
    }

    void DrawMesh(RenderSystem& render, const DrawItem& item) {
        const GlMeshPrograms::Variant variant = VariantOf(item);
        UseMesh(render, variant);
        render.stats().vertexLitMeshes += variant.vertexLit ? 1 : 0;
        mesh_->Set("uModel", item.model);
        mesh_->Set("uNormalMatrix", glm::transpose(glm::inverse(glm::mat3(item.model))));
        mesh_->Set("uTiling", item.tiling);
        SetSurface(render, item);
        const bool twoSided = TwoSided(item);
        if (twoSided) glDisable(GL_CULL_FACE);
        glBindVertexArray(item.mesh->vao);
        DrawSeenCells(render, *item.mesh, item.model);
        if (twoSided) glEnable(GL_CULL_FACE);
        ++(item.batched ? render.stats().batchPartsDrawn : render.stats().renderersDrawn);
    }

    void DrawOpaqueItem(RenderSystem& render, const DrawItem& item) {
        if (item.group < 0)
            DrawMesh(render, item);
        else if (item.leads)
            DrawPieces(render, pieces_.groups()[static_cast<std::size_t>(item.group)]);
    }

    // The opaque pieces of skinned meshes that draw alike, gathered to be
    // drawn in one call where the nearest of them is; the order of the
    // pieces in it is theirs among the opaque draws.
    void GatherPieces(RenderSystem& render) {
        pieces_.Clear();
        for (std::size_t i = 0; i < opaque_.size(); ++i) {
            const DrawItem& item = opaque_[i];
            if (!item.piece || !item.data || item.mesh->cells.size() > 1) continue;
            GlMeshPrograms::Variant variant = VariantOf(item);
            variant.skinned = true;
            if (!meshPrograms_.Links(variant)) continue;
            const SkinGroups::Key key{resources_.Get(*item.texture, render.quality()),
                                      item.color,
                                      GlMeshPrograms::Index(variant),
                                      Mirrored(item),
                                      TwoSided(item),
                                      item.unlit};
            pieces_.Add(static_cast<int>(i), key, *item.data, item.model);
        }
        pieces_.Finish(scene_.eye);
        const std::vector<SkinGroups::Group>& groups = pieces_.groups();
        for (std::size_t g = 0; g < groups.size(); ++g) {
            for (const int member : groups[g].members)
                opaque_[static_cast<std::size_t>(member)].group = static_cast<int>(g);
            opaque_[static_cast<std::size_t>(groups[g].members.front())].leads = true;
        }
        if (groups.empty()) return;
        glBindVertexArray(piecesVao_);
        glBindBuffer(GL_ARRAY_BUFFER, piecesVbo_);
        glBufferData(
            GL_ARRAY_BUFFER,
            static_cast<GLsizeiptr>(pieces_.vertices().size() * sizeof(SkinGroups::Vertex)),
            pieces_.vertices().data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(pieces_.indices().size() * sizeof(std::uint32_t)),
                     pieces_.indices().data(), GL_STREAM_DRAW);
    }

    void DrawPieces(RenderSystem& render, const SkinGroups::Group& group) {
        const DrawItem& lead = opaque_[static_cast<std::size_t>(group.members.front())];
        GlMeshPrograms::Variant variant = VariantOf(lead);
        variant.skinned = true;
        UseMesh(render, variant);
        const std::size_t n = group.members.size();
        for (std::size_t slot = 0; slot < n; ++slot) {
            const Matrix4& model = opaque_[static_cast<std::size_t>(group.members[slot])].model;
            paletteModels_[slot] = model;
            paletteNormals_[slot] = glm::transpose(glm::inverse(glm::mat3(model)));
            paletteTilings_[slot] = opaque_[static_cast<std::size_t>(group.members[slot])].tiling;
        }
        const int count = static_cast<int>(n);
        mesh_->Set("uModels", paletteModels_.data(), count);
        mesh_->Set("uNormalMatrices", paletteNormals_.data(), count);
        mesh_->Set("uTilings", paletteTilings_.data(), count);
        SetSurface(render, lead);
        const bool twoSided = TwoSided(lead);
        if (twoSided) glDisable(GL_CULL_FACE);
        glBindVertexArray(piecesVao_);
        if (group.indexCount > 0) {  // none: every piece faces away
            glDrawElements(GL_TRIANGLES, group.indexCount, GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(sizeof(std::uint32_t) * group.firstIndex));
            ++render.stats().drawCalls;
            render.stats().triangles += group.indexCount / 3;
        }
        if (twoSided) glEnable(GL_CULL_FACE);
        render.stats().renderersDrawn += count;
        render.stats().vertexLitMeshes += variant.vertexLit ? count : 0;
    }

    // The cells of the mesh the camera's view reaches, each run of
    // neighbours in the index buffer in one call.
    void DrawSeenCells(RenderSystem& render, const GlResources::Mesh& mesh, const Matrix4& model) {
        auto draw = [&](int first, int count) {
            if (count == 0) return;
            glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(sizeof(std::uint32_t) * first));
            ++render.stats().drawCalls;
            render.stats().triangles += count / 3;
        };
        if (mesh.cells.size() <= 1) {
            draw(0, mesh.indexCount);
            return;
        }
        const float scale = MaxScale(model);
        int first = 0, count = 0, gap = 0;  // gap: unseen indices since the run's end
        for (const MeshCells::Cell& cell : mesh.cells) {
            if (!Visible(view_, Vector3(model * Vector4(cell.centre, 1.0f)), cell.radius * scale)) {
                gap += cell.count;
                continue;
            }
            if (count > 0 && gap <= kCellGapIndices) {
                count += gap;
            } else {
                draw(first, count);
                first = cell.first;
                count = 0;
            }
            count += cell.count;
            gap = 0;
        }
        draw(first, count);
    }

    void DrawEffects(RenderSystem& render, const Camera& camera, const Matrix4& viewProj) {
        World& world = camera.world();
        const Vector3 eye = camera.transform().position();
        const Vector3 camRight = camera.transform().right();
        const Vector3 camUp = camera.transform().up();
        const bool facePosition = render.quality().billboardsFaceCameraPosition;

        struct Batch {
            std::shared_ptr<const Texture> texture;
            BlendMode blend;
            bool round;
            float distance;
            std::size_t first, count;
        };
        std::vector<Batch> batches;
        sprites_.clear();
        auto quad = [&](const Vector3& centre, const Vector3& right, const Vector3& up,
                        const Vector4& color) {
            const SpriteVertex a{centre - right - up, {0, 0}, color},
                b{centre + right - up, {1, 0}, color};
            const SpriteVertex c{centre + right + up, {1, 1}, color},
                d{centre - right + up, {0, 1}, color};
            sprites_.insert(sprites_.end(), {a, b, c, a, c, d});
        };

        for (const ParticleSystem* ps : render.particleSystems()) {
            if (ps->particles().empty() || !(camera.cullingMask & (1u << ps->gameObject().layer())))
                continue;
            const std::size_t first = sprites_.size();
            const bool local = ps->simulationSpace == ParticleSystem::Space::Local;
            const Matrix4& m = ps->transform().localToWorldMatrix();
            for (const ParticleSystem::Particle& p : ps->particles()) {
                const Vector3 pos = local ? Vector3(m * Vector4(p.position, 1.0f)) : p.position;
                const float t = std::min(1.0f, p.age / p.lifetime);
                const float half = 0.5f * p.size * (1.0f + (ps->endSizeScale - 1.0f) * t);
                Vector3 right = camRight, up = camUp;
                if (facePosition) {
                    const Vector3 toEye = math::SafeNormalize(eye - pos);
                    right = math::SafeNormalize(glm::cross(camUp, toEye));
                    up = glm::cross(toEye, right);
                }
                quad(pos, right * half, up * half, p.color);
            }
            batches.push_back({ps->texture, ps->blend, !ps->texture,
                               glm::distance(ps->transform().position(), eye), first,
                               sprites_.size() - first});
        }
        for (const TrailRenderer* tr : render.trailRenderers()) {
            if (!(camera.cullingMask & (1u << tr->gameObject().layer()))) continue;
            std::vector<TrailRenderer::Point> points = tr->points();
            if (tr->emitting)
                points.push_back({tr->transform().position(), 0});  // the head rides on the object
            if (points.size() < 2) continue;
            const std::size_t first = sprites_.size();
            const float n = static_cast<float>(points.size() - 1);
            auto edge = [&](std::size_t i, Vector3& left, Vector3& rightOut, Vector4& color) {
                const float t = 1.0f - static_cast<float>(i) / n;  // 0 at the head, 1 at the tail
                const std::size_t j = i + 1 < points.size() ? i + 1 : i;
                const std::size_t k = i > 0 ? i - 1 : i;
                const Vector3 along = math::SafeNormalize(points[j].position - points[k].position);
                const Vector3 side =
                    math::SafeNormalize(glm::cross(along, eye - points[i].position)) *
                    (0.5f * tr->WidthAt(t));
                left = points[i].position - side;
                rightOut = points[i].position + side;
                color = tr->ColorAt(t);
            };
            for (std::size_t i = 0; i + 1 < points.size(); ++i) {
                Vector3 l0, r0, l1, r1;
                Vector4 c0, c1;
                edge(i, l0, r0, c0);
                edge(i + 1, l1, r1, c1);
                const float v0 = static_cast<float>(i) / n, v1 = static_cast<float>(i + 1) / n;
                const SpriteVertex a{l0, {0, v0}, c0}, b{r0, {1, v0}, c0}, c{r1, {1, v1}, c1},
                    d{l1, {0, v1}, c1};
                sprites_.insert(sprites_.end(), {a, b, c, a, c, d});
            }
            batches.push_back({tr->texture, tr->blend, false,
                               glm::distance(tr->transform().position(), eye), first,
                               sprites_.size() - first});
        }
        if (UiSystem* ui = world.GetSystem<UiSystem>(); ui && !render.textMeshes().empty()) {
            auto font = ui->LoadFont(world.resources(), "Display");
            if (!font) font = ui->LoadFont(world.resources(), "");
            if (font) {
                const float lineEm =
                    (font->ascent() - font->descent() + font->lineGap()) / Font::kBakedEm;
                for (const TextMesh* t : render.textMeshes()) {
                    if (t->text.empty() || !(camera.cullingMask & (1u << t->gameObject().layer())))
                        continue;
                    text::Style style;
                    style.fontSize = t->characterSize / std::max(lineEm, 0.01f);
                    style.color = t->color;
                    style.richText = false;
                    style.wrap = false;
                    const text::Layout layout = text::Arrange(*font, t->text, style, Vector4(0.0f));
                    const Vector3 at = t->transform().position();
                    const std::size_t first = sprites_.size();
                    // A dark copy a little behind and below, then the glyphs.
                    const Vector3 toEye = math::SafeNormalize(eye - at);
                    const float edge = t->characterSize * 0.06f;
                    for (const bool shadow : {true, false}) {
                        const Vector3 centre =
                            shadow ? at + (camRight - camUp) * edge - toEye * edge : at;
                        for (const text::Quad& q : layout.quads) {
                            const Vector4 c =
                                shadow ? Vector4(0.05f, 0.06f, 0.1f, q.color.a) : q.color;
                            auto v = [&](float x, float y, float u, float w) {
                                return SpriteVertex{centre + camRight * x + camUp * y, {u, w}, c};
                            };
                            const SpriteVertex a = v(q.min.x, q.min.y, q.uvMin.x, q.uvMin.y),
                                               b = v(q.max.x, q.min.y, q.uvMax.x, q.uvMin.y),
                                               c2 = v(q.max.x, q.max.y, q.uvMax.x, q.uvMax.y),
                                               d = v(q.min.x, q.max.y, q.uvMin.x, q.uvMax.y);
                            sprites_.insert(sprites_.end(), {a, b, c2, a, c2, d});
                        }
                    }
                    if (sprites_.size() > first)
                        batches.push_back({font->atlas(), BlendMode::Alpha, false,
                                           glm::distance(at, eye), first, sprites_.size() - first});
                }
            }
        }
        if (sprites_.empty()) return;

        std::stable_sort(batches.begin(), batches.end(),
                         [](const Batch& a, const Batch& b) { return a.distance > b.distance; });
        sprite_.Use();
        sprite_.Set("uViewProj", viewProj);
        sprite_.Set("uTexture", 0);
        glBindVertexArray(spriteVao_);
        glBindBuffer(GL_ARRAY_BUFFER, spriteVbo_);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(sprites_.size() * sizeof(SpriteVertex)),
                     sprites_.data(), GL_STREAM_DRAW);
        glEnable(GL_BLEND);
        glDepthMask(GL_FALSE);
        glEnable(GL_DEPTH_TEST);
        for (const Batch& b : batches) {
            glBlendFunc(GL_SRC_ALPHA,
                        b.blend == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
            sprite_.Set("uRound", b.round ? 1 : 0);
            glBindTexture(GL_TEXTURE_2D, resources_.Get(b.texture, render.quality()));
            glDrawArrays(GL_TRIANGLES, static_cast<GLint>(b.first), static_cast<GLsizei>(b.count));
            ++render.stats().drawCalls;
        }
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }

    // `skip`: the leading vertices the scene's last pass has mixed in already.
    void DrawUi(RenderSystem& render, const UiDrawList& list, int skip) {
        if (static_cast<int>(list.vertices.size()) <= skip) return;
        const Vector2 screen(static_cast<float>(width_), static_cast<float>(height_));
        uiPlain_.Use();
        uiPlain_.Set("uScreen", screen);
        uiOutline_.Use();
        uiOutline_.Set("uScreen", screen);
        uiOutline_.Set("uTexture", 0);
        uiField_.Use();
        uiField_.Set("uScreen", screen);
        uiField_.Set("uTexture", 0);
        ui_.Use();
        ui_.Set("uScreen", screen);
        ui_.Set("uTexture", 0);
        const GlProgram* inUse = &ui_;
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glBindVertexArray(uiVao_);
        glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(list.vertices.size() * sizeof(UiDrawList::Vertex)),
                     list.vertices.data(), GL_STREAM_DRAW);
        for (UiDrawList::Batch b : list.batches) {
            if (b.first < skip) {
                b.count = std::max(0, b.first + b.count - skip);
                b.first = skip;
            }
            if (b.count == 0) continue;
            if (b.clipped) {
                glEnable(GL_SCISSOR_TEST);
                glScissor(static_cast<GLint>(std::floor(b.clip.x)),
                          static_cast<GLint>(std::floor(b.clip.y)),
                          static_cast<GLsizei>(std::ceil(b.clip.z)),
                          static_cast<GLsizei>(std::ceil(b.clip.w)));
            } else {
                glDisable(GL_SCISSOR_TEST);
            }
            // Plain colour reads no texture: a software rasteriser samples
            // even a white texel at full cost, and panels are most of the UI.
            const bool outline = b.outline != Vector2(0.0f);
            GlProgram& program = !b.texture ? uiPlain_
                                 : b.field  ? uiField_
                                 : outline  ? uiOutline_
                                            : ui_;
            if (&program != inUse) {
                program.Use();
                inUse = &program;
            }
            if (outline) program.Set("uOutline", b.outline);
            if (!b.texture) {
                DrawPlainRuns(render, list, b);
                continue;
            }
            glBindTexture(GL_TEXTURE_2D, resources_.Get(b.texture, render.quality()));
            glDrawArrays(GL_TRIANGLES, b.first, b.count);
            ++render.stats().drawCalls;
        }
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_BLEND);
    }

    // A plain batch in runs, in the order drawn: its opaque triangles with
    // blending off, which a software rasteriser fills without reading the
    // pixels beneath (and where one covers a whole tile, drops what it had
    // queued under it). The picture is the same: blending an opaque colour
    // gives that colour.
    void DrawPlainRuns(RenderSystem& render, const UiDrawList& list, const UiDrawList::Batch& b) {
        auto opaque = [&](int first) {
            return list.vertices[static_cast<std::size_t>(first)].color.a >= 1.0f &&
                   list.vertices[static_cast<std::size_t>(first) + 1].color.a >= 1.0f &&
                   list.vertices[static_cast<std::size_t>(first) + 2].color.a >= 1.0f;
        };
        const int end = b.first + b.count;
        for (int first = b.first; first + 2 < end;) {
            const bool runOpaque = opaque(first);
            int last = first + 3;
            while (last + 2 < end && opaque(last) == runOpaque)
                last += 3;
            if (runOpaque)
                glDisable(GL_BLEND);
            else
                glEnable(GL_BLEND);
            glDrawArrays(GL_TRIANGLES, first, last - first);
            ++render.stats().drawCalls;
            first = last;
        }
        glEnable(GL_BLEND);
    }

    GlResources resources_;
    GlMeshPrograms meshPrograms_;
    GlProgram depth_, sky_, skyBox_, skyBoxTinted_, skyBlend_, sprite_, ui_, uiPlain_, uiOutline_,
        uiField_, uiCover_;
    // The camera being drawn, as the mesh programs need it.
    struct SceneLight {
        const Light* sun = nullptr;
        Matrix4 viewProj{1.0f};
        Vector3 eye{0.0f};
        int shadowMode = 0;
        Matrix4 lightViewProj{1.0f};
        float shadowDistance = 0.0f;
    } scene_;
    bool vertexLit_ = false;            // the quality's pixelLightCount at 0
    int fog_ = 0;                       // the fog's variant
    GlProgram* mesh_ = nullptr;         // the mesh variant in use; null: none yet
    std::vector<GlProgram*> prepared_;  // variants given this camera's uniforms
    unsigned emptyVao_ = 0;
    unsigned skyCubeVao_ = 0, skyCubeVbo_ = 0;
    unsigned skySampler_ = 0;  // the box sky's on a software rasteriser: one level, linear
    unsigned spriteVao_ = 0, spriteVbo_ = 0;
    unsigned uiVao_ = 0, uiVbo_ = 0;
    unsigned coverVao_ = 0, coverVbo_ = 0;
    unsigned piecesVao_ = 0, piecesVbo_ = 0, piecesIbo_ = 0;
    SkinGroups pieces_;  // this camera's gatherings of skin pieces
    std::array<Matrix4, GlMeshPrograms::kPalette> paletteModels_{};
    std::array<glm::mat3, GlMeshPrograms::kPalette> paletteNormals_{};
    std::array<Vector2, GlMeshPrograms::kPalette> paletteTilings_{};
    GlShadowMap shadowMap_;
    std::vector<GlShadowMap::Caster> shadowCasters_;
    float shadowTexel_ = 1.0f / 1024.0f;
    GlSceneTarget sceneTarget_;
    GlKeptScenery keptScenery_;
    bool hadView_ = false;  // the last camera drew into the scene target, keeping what it could
    Matrix4 lastViewProj_{1.0f};
    Vector3 lastEye_{0.0f}, lastForward_{0.0f};
    unsigned sceneFbo_ = 0;  // what the cameras draw into this frame; 0: the window
    Vector4 skyTint_{0.0f};  // a backdrop the sky mixes in: rgb, and how much of it covers
    const Material* skyToDraw_ = nullptr;  // the camera's sky, until it is drawn or copied
    UiCover sceneCover_;                   // opaque UI in what the cameras draw into
    std::vector<UiDrawList::Vertex> coverVertices_;
    std::vector<Vector2> stretchPieces_;  // kept to reuse its storage
    Vector2 sceneScale_{1.0f};            // its size as a share of the window's
    std::vector<SpriteVertex> sprites_;
    std::vector<DrawItem> opaque_, blended_, casters_;  // kept to reuse their storage
    Frustum view_{};                                    // the camera being drawn's
    UiBatchGrouping uiGrouping_;
    UiDrawList uiGrouped_;  // this frame's UI in fewer batches
    int width_ = 0, height_ = 0;
    long long frames_ = 0;
};

}  // namespace

std::unique_ptr<RenderBackend> CreateGlRenderer() {
    auto renderer = std::make_unique<GlRenderer>();
    if (!renderer->ok()) return nullptr;
    return renderer;
}

}  // namespace engine
