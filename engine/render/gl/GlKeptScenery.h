#pragma once

#include <cstddef>

namespace engine {

// The static scenery of a view that holds still, kept between frames: the
// scene's colour and depth once the merged scenery is drawn, copied back on
// the frames that follow in place of drawing it again. What moves is drawn
// over the copy. A software rasteriser's menu pages stand on a still view of
// scenery that fills the picture, and copying it is far cheaper than
// shading it.
class GlKeptScenery {
public:
    GlKeptScenery() = default;
    ~GlKeptScenery();
    GlKeptScenery(const GlKeptScenery&) = delete;
    GlKeptScenery& operator=(const GlKeptScenery&) = delete;

    // Whether the kept picture is the one `signature` names, at this size.
    bool Holds(std::size_t signature, int width, int height) const;
    // Keeps the rectangle of `framebuffer` as `signature`'s picture; false
    // (logged once a size) when the driver cannot make the buffer.
    // `framebuffer` is bound after.
    bool Keep(unsigned framebuffer, int x, int y, int width, int height, std::size_t signature);
    // Copies the kept picture into `framebuffer` at (x, y), bound after.
    void CopyInto(unsigned framebuffer, int x, int y) const;
    void Forget() { signature_ = 0; }

private:
    bool Make(int width, int height);
    void Free();

    unsigned fbo_ = 0, color_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
    int failedWidth_ = 0, failedHeight_ = 0;  // not tried again at the same size
    std::size_t signature_ = 0;               // 0: nothing kept
};

}  // namespace engine
