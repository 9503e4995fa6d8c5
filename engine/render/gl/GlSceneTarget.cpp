#include "engine/render/gl/GlSceneTarget.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/Log.h"
#include "engine/render/gl/GlShaders.h"

namespace engine {

GlSceneTarget::GlSceneTarget()
    : stretch_("stretch", glsl::kStretchVertex, glsl::kStretchFragment),
      tint_("stretch tint", glsl::kStretchVertex, glsl::kStretchTintFragment) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(sizeof(Vector2)), nullptr);
    glBindVertexArray(0);
}

GlSceneTarget::~GlSceneTarget() {
    Free();
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vbo_);
}

void GlSceneTarget::Free() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (color_) glDeleteTextures(1, &color_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    fbo_ = color_ = depth_ = 0;
    width_ = height_ = 0;
}

bool GlSceneTarget::MakeFramebuffer(unsigned colorKind, unsigned color, int width, int height,
                                    unsigned& fbo, unsigned& depth) {
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    if (colorKind == GL_TEXTURE_2D)
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    else
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

unsigned GlSceneTarget::MakeColorTexture(int width, int height) {
    unsigned color = 0;
    glGenTextures(1, &color);
    glBindTexture(GL_TEXTURE_2D, color);
    // Unsized, and named as BGRA bytes: Mesa then lays it out as B8G8R8A8, the
    // one layout llvmpipe's linear rasteriser samples. A GPU picks its own.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    // Linear: nearest is faster still but steps every edge visibly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    return color;
}

bool GlSceneTarget::Bind(int width, int height) {
    if (width <= 0 || height <= 0) return false;
    if (width == failedWidth_ && height == failedHeight_) return false;
    if (fbo_ && width == width_ && height == height_) {
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        return true;
    }
    Free();
    // A texture, so the stretch reads it as one: a blit costs more.
    color_ = MakeColorTexture(width, height);
    if (!MakeFramebuffer(GL_TEXTURE_2D, color_, width, height, fbo_, depth_)) {
        Log::Errorf("No scene target: a {} x {} framebuffer is incomplete", width, height);
        Free();
        failedWidth_ = width;
        failedHeight_ = height;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return false;
    }
    width_ = width;
    height_ = height;
    return true;
}

void GlSceneTarget::Present(int windowWidth, int windowHeight, const Vector4& tint,
                            const std::vector<Vector2>* pieces) {
    if (!fbo_) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowWidth, windowHeight);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    const Vector2 screen(static_cast<float>(windowWidth), static_cast<float>(windowHeight));
    stretch_.Use();
    stretch_.Set("uScreen", screen);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, color_);
    // Two triangles llvmpipe sees as one rectangle: with a window without a
    // depth buffer and a texel straight out, its linear rasteriser stretches
    // it at a fraction of the cost of the same pixels as one big triangle.
    if (!pieces) {
        const float w = screen.x, h = screen.y;
        whole_ = {{0.0f, 0.0f}, {w, 0.0f}, {w, h}, {0.0f, 0.0f}, {w, h}, {0.0f, h}};
        pieces = &whole_;
    }
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(pieces->size() * sizeof(Vector2)),
                 pieces->data(), GL_STREAM_DRAW);
    const GLsizei count = static_cast<GLsizei>(pieces->size());
    glDrawArrays(GL_TRIANGLES, 0, count);
    glBindTexture(GL_TEXTURE_2D, 0);  // never sampled while the scene draws into it
    if (tint.a <= 0.0f) return;
    // Laid over the same rectangles, blended as premultiplied: both passes stay
    // on the linear rasteriser, where one pass mixing the tint in does not.
    const float a = std::min(tint.a, 1.0f);
    tint_.Use();
    tint_.Set("uScreen", screen);
    tint_.Set("uTint", Vector4(Vector3(tint) * a, a));
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDrawArrays(GL_TRIANGLES, 0, count);
    glDisable(GL_BLEND);
}

}  // namespace engine
