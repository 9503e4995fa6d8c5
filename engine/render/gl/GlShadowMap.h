#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"
#include "engine/render/RenderSystem.h"

namespace engine {

class GlProgram;

// The sun's shadow map, in two layers: the casters that have stood still
// for half a second are drawn into a map of their own and kept, over a
// sphere somewhat larger than the view needs; each frame that map is copied and the
// moving casters are drawn over the copy. The kept map is drawn again when
// the view's sphere leaves it, the sun turns, or what stands still changes.
class GlShadowMap {
public:
    struct Caster {
        unsigned vao = 0;
        int indexCount = 0;
        Matrix4 model{1.0f};
    };
    struct Tuning {
        float margin = 1.5f;        // the kept map's sphere over the view's, in radii
        float casterReach = 60.0f;  // how far behind the view a caster may stand
        int mostTexels = 4096;      // a side of the maps at most (two of them: 128 MB)
    };

    GlShadowMap() = default;
    ~GlShadowMap();
    GlShadowMap(const GlShadowMap&) = delete;
    GlShadowMap& operator=(const GlShadowMap&) = delete;

    // Maps with `size` texels a side over the view's sphere (so larger by
    // the margin); false when the driver cannot make them (logged, not tried
    // again until another size is asked for).
    bool Ensure(int size);
    int size() const { return size_; }
    int texels() const { return texels_; }  // a side of the maps as made
    unsigned texture() const { return frame_.texture; }
    // The light's view-projection for a view whose shadowed part lies within
    // `radius` of `centre`: the kept one while the view stays inside it.
    const Matrix4& Fit(const Vector3& centre, float radius, const Vector3& sunDirection);
    // Draws the frame's map of the casters (those inside Fit's view) with
    // `depth`, a program taking uModel and uLightViewProj.
    void Draw(const std::vector<Caster>& casters, GlProgram& depth, RenderSystem::Stats& stats);

private:
    struct Target {
        unsigned framebuffer = 0, texture = 0;
    };
    bool Make(Target& t, int size);
    void Free();
    bool Reanchor(const Vector3& centre, float radius, const Vector3& sunDirection) const;
    void Anchor(const Vector3& centre, float radius, const Vector3& sunDirection);
    void DrawCasters(const std::vector<const Caster*>& casters, GlProgram& depth,
                     RenderSystem::Stats& stats) const;

    Tuning tuning_;
    Target kept_, frame_;
    int size_ = 0;
    int texels_ = 0;
    int failedSize_ = 0;
    bool keptValid_ = false;
    bool frameHoldsMoving_ = false;  // the frame's map differs from the kept one
    Vector3 anchor_{0.0f};
    float anchorRadius_ = 0.0f;
    Vector3 sunDirection_{0.0f};
    Matrix4 lightViewProj_{1.0f};
    std::size_t keptSignature_ = 0;
    static constexpr int kStillFrames = 30;  // frames in one place before a caster counts as still
    // Each caster's key last frame, with the frames it has stood there.
    std::unordered_map<std::size_t, int> lastFrame_;
    std::unordered_map<std::size_t, int> thisFrame_;  // kept to reuse its storage
    std::vector<const Caster*> still_, moving_;
};

}  // namespace engine
