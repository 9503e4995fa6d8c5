#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/render/gl/GlProgram.h"

namespace engine {

// An offscreen colour and depth buffer the 3D scene is drawn into, then
// stretched (or, at full size, copied) over the window before the UI is
// drawn at full size. A software rasteriser's cost follows the pixels it
// shades, and the scene's are the dear ones. The window itself has no depth
// buffer, so every scene with meshes is drawn here.
class GlSceneTarget {
public:
    // A framebuffer of `color` (a GL_TEXTURE_2D or a GL_RENDERBUFFER) and a
    // new depth renderbuffer in the scene's format, left bound: a depth blit
    // between two such asks for the same format on both sides. False when the
    // driver calls it incomplete; the caller frees what was made.
    static bool MakeFramebuffer(unsigned colorKind, unsigned color, int width, int height,
                                unsigned& fbo, unsigned& depth);
    // A colour texture in the scene's format, filtered and clamped, unbound.
    static unsigned MakeColorTexture(int width, int height);

    GlSceneTarget();
    ~GlSceneTarget();
    GlSceneTarget(const GlSceneTarget&) = delete;
    GlSceneTarget& operator=(const GlSceneTarget&) = delete;

    bool ok() const { return stretch_.ok() && tint_.ok(); }
    // Binds a buffer of this size, made or remade as needed; false (logged
    // once a size) when the driver cannot make it.
    bool Bind(int width, int height);
    // Stretches what was drawn over the window's back buffer, filtered, with
    // `tint` (rgb, and how much of it covers) blended over it; over `pieces`
    // only (triangles in window pixels) when there are any, else all of it.
    void Present(int windowWidth, int windowHeight, const Vector4& tint,
                 const std::vector<Vector2>* pieces);
    unsigned framebuffer() const { return fbo_; }

private:
    void Free();

    GlProgram stretch_;
    GlProgram tint_;  // a backdrop's colour over the stretch
    unsigned vao_ = 0, vbo_ = 0;
    std::vector<Vector2> whole_;  // the window as one rectangle
    unsigned fbo_ = 0, color_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
    int failedWidth_ = 0, failedHeight_ = 0;  // not tried again at the same size
};

}  // namespace engine
