/*
 * Copies a rectangle of a framebuffer, colour and depth, into a framebuffer of its own and blits
 * it back on later frames. Keep gets the buffer through Make and records the signature; callers
 * ask Holds before CopyInto, which checks nothing itself.
 */
#include "engine/render/gl/GlKeptScenery.h"

#include <epoxy/gl.h>

#include "engine/Log.h"
#include "engine/render/gl/GlSceneTarget.h"

namespace engine {

GlKeptScenery::~GlKeptScenery() {
    Free();
}

void GlKeptScenery::Free() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (color_) glDeleteTextures(1, &color_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    fbo_ = color_ = depth_ = 0;
    width_ = height_ = 0;
    signature_ = 0;
}

bool GlKeptScenery::Holds(std::size_t signature, int width, int height) const {
    // 0 stands for empty, so a picture kept under signature 0 is never found again.
    return signature_ != 0 && signature == signature_ && width == width_ && height == height_;
}

bool GlKeptScenery::Make(int width, int height) {
    if (fbo_ && width == width_ && height == height_) return true;
    // Free leaves the failed size in place, so asking for it again neither allocates nor logs; a
    // different size is still tried.
    if (width == failedWidth_ && height == failedHeight_) return false;
    Free();
    // In the scene's own layout: a blit between two alike is a copy of rows.
    color_ = GlSceneTarget::MakeColorTexture(width, height);
    if (!GlSceneTarget::MakeFramebuffer(GL_TEXTURE_2D, color_, width, height, fbo_, depth_)) {
        Log::Errorf("Still scenery is drawn every frame: a {} x {} framebuffer is incomplete",
                    width, height);
        Free();
        failedWidth_ = width;
        failedHeight_ = height;
        return false;
    }
    width_ = width;
    height_ = height;
    return true;
}

bool GlKeptScenery::Keep(unsigned framebuffer, int x, int y, int width, int height,
                         std::size_t signature) {
    const bool made = Make(width, height);
    if (made) {
        const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
        // The scissor test clips blits too, so it is off for the copy and then put back as it was.
        glDisable(GL_SCISSOR_TEST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo_);
        // OpenGL blits depth only with GL_NEAREST; both rectangles have one size, so nothing is
        // scaled.
        glBlitFramebuffer(x, y, x + width, y + height, 0, 0, width, height,
                          GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_NEAREST);
        if (scissor) glEnable(GL_SCISSOR_TEST);
        signature_ = signature;
    }
    // Done on failure too, so the caller can go on drawing into `framebuffer` either way.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    return made;
}

void GlKeptScenery::CopyInto(unsigned framebuffer, int x, int y) const {
    const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, width_, height_, x, y, x + width_, y + height_,
                      GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    if (scissor) glEnable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

}  // namespace engine
