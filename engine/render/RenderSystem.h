#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/WorldSystem.h"
#include "engine/mesh/MeshData.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"

namespace engine {

class Camera;
class Light;
class MeshRenderer;
class ParticleSystem;
class Resources;
class StaticBatch;
class TextMesh;
class TrailRenderer;

// What the scene shows: the renderers, cameras and lights that are active
// and enabled, the scene's render and quality settings, the mesh and texture
// caches, and the particle and trail simulation. Headless it has no backend
// and draws nothing; everything else works the same.
class RenderSystem : public WorldSystem {
public:
    struct Stats {
        int drawCalls = 0;
        std::int64_t triangles = 0;
        int renderersDrawn = 0;
        int batchPartsDrawn = 0;  // merged meshes of static batches
        int shadowMapSize = 0;    // texels a side of the sun's last shadow map; 0 without shadows
        bool stillShadowsRedrawn = false;     // the still casters' kept shadow map was drawn again
        int movingShadowCasters = 0;          // casters drawn over the kept shadow map's copy
        int sceneWidth = 0, sceneHeight = 0;  // pixels the 3D scene was last drawn at
        bool keptSceneryCopied = false;       // still merged scenery copied, not drawn
        bool skyDrawn = false;                // a camera's sky drawn, not copied with the scenery
        int vertexLitMeshes = 0;              // meshes drawn with the light at their vertices
    };

    RenderSystem();
    ~RenderSystem() override;

    RenderSettings& settings() { return settings_; }
    QualitySettings& quality() { return quality_; }
    const QualitySettings& quality() const { return quality_; }

    // The camera tagged "MainCamera", else the first enabled one; none without cameras.
    Camera* mainCamera() const;
    // The brightest enabled directional light; none without one.
    Light* sun() const;
    const std::vector<MeshRenderer*>& meshRenderers() const { return meshRenderers_; }
    const std::vector<Camera*>& cameras() const { return cameras_; }
    const std::vector<Light*>& lights() const { return lights_; }
    const std::vector<ParticleSystem*>& particleSystems() const { return particleSystems_; }
    const std::vector<TrailRenderer*>& trailRenderers() const { return trailRenderers_; }
    const std::vector<TextMesh*>& textMeshes() const { return textMeshes_; }
    const std::vector<StaticBatch*>& staticBatches() const { return staticBatches_; }

    // A primitive by name, or a mesh file by resource path; cached. Logs
    // "# # # CAN'T FIND: <path> !!!" and returns none when there is neither.
    std::shared_ptr<const MeshData> LoadMesh(const Resources& resources,
                                             std::string_view nameOrPath);
    // A texture by resource path (".png", ".jpg", ".tga" implied); cached.
    std::shared_ptr<const Texture> LoadTexture(const Resources& resources, std::string_view path);
    // The same without a render system (tests that build objects by hand).
    static std::shared_ptr<const MeshData> ReadMesh(const Resources& resources,
                                                    std::string_view nameOrPath);
    static std::shared_ptr<const Texture> FindTexture(const Resources& resources,
                                                      std::string_view path);
    // Through the world's render system, cached, when it has one; read anew otherwise.
    static std::shared_ptr<const MeshData> MeshFor(World& world, std::string_view nameOrPath);
    static std::shared_ptr<const Texture> TextureFor(World& world, std::string_view path);

    // The drawing backend (the window's OpenGL); none draws nothing.
    void SetBackend(std::unique_ptr<RenderBackend> backend) { backend_ = std::move(backend); }
    bool hasBackend() const { return backend_ != nullptr; }
    bool softwareRenderer() const { return backend_ && backend_->software(); }
    // The next `frames` frames draw the UI alone, over the clear: a window's
    // first frame then compiles the UI's shaders and the next the 3D scene's,
    // which a software renderer takes tens of milliseconds over, not one both.
    void HoldScene(int frames) { heldFrames_ = frames; }
    bool sceneHeld() const { return heldFrames_ > 0; }
    // Writes the last frame drawn as a PNG; false (logged) without a backend.
    bool SaveScreenshot(const std::string& path);
    // The last frame drawn as RGBA rows from the top; false without a backend.
    bool ReadPixels(int& width, int& height, std::vector<std::uint8_t>& rgba);
    Stats& stats() { return stats_; }
    const Stats& stats() const { return stats_; }

    // Registration, called by the components as they are enabled and disabled.
    void Add(MeshRenderer& r) { meshRenderers_.push_back(&r); }
    void Remove(MeshRenderer& r);
    void Add(Camera& c) { cameras_.push_back(&c); }
    void Remove(Camera& c);
    void Add(Light& l) { lights_.push_back(&l); }
    void Remove(Light& l);
    void Add(ParticleSystem& p) { particleSystems_.push_back(&p); }
    void Remove(ParticleSystem& p);
    void Add(TrailRenderer& t) { trailRenderers_.push_back(&t); }
    void Remove(TrailRenderer& t);
    void Add(TextMesh& t) { textMeshes_.push_back(&t); }
    void Remove(TextMesh& t);
    void Add(StaticBatch& b) { staticBatches_.push_back(&b); }
    void Remove(StaticBatch& b);
    // A seed for each new particle system, so runs repeat without touching the game's random
    // numbers.
    std::uint32_t NextParticleSeed() { return ++particleSeed_; }

    void AfterUpdate(World& world) override;
    void Render(World& world) override;
    void OnComponentDestroyed(Component& component) override;

private:
    RenderSettings settings_;
    QualitySettings quality_;
    std::vector<MeshRenderer*> meshRenderers_;
    std::vector<Camera*> cameras_;
    std::vector<Light*> lights_;
    std::vector<ParticleSystem*> particleSystems_;
    std::vector<TrailRenderer*> trailRenderers_;
    std::vector<TextMesh*> textMeshes_;
    std::vector<StaticBatch*> staticBatches_;
    std::map<std::string, std::shared_ptr<const MeshData>, std::less<>> meshes_;
    std::map<std::string, std::shared_ptr<const Texture>, std::less<>> textures_;
    std::unique_ptr<RenderBackend> backend_;
    Stats stats_;
    std::uint32_t particleSeed_ = 0x5eed;
    int heldFrames_ = 0;  // frames still drawn without the cameras
};

}  // namespace engine
