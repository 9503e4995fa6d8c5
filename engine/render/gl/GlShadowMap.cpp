#include "engine/render/gl/GlShadowMap.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/render/gl/ByteHash.h"
#include "engine/render/gl/GlProgram.h"

namespace engine {

namespace {

// A caster's mesh and place: the same key two frames running means it stood still.
std::size_t KeyOf(const GlShadowMap::Caster& c) {
    return ByteHash().Add(c.vao).Add(c.indexCount).Add(c.model).value();
}

}  // namespace

GlShadowMap::~GlShadowMap() {
    Free();
}

void GlShadowMap::Free() {
    for (Target* t : {&kept_, &frame_}) {
        if (t->framebuffer) glDeleteFramebuffers(1, &t->framebuffer);
        if (t->texture) glDeleteTextures(1, &t->texture);
        *t = {};
    }
    size_ = texels_ = 0;
    keptValid_ = false;
}

bool GlShadowMap::Make(Target& t, int size) {
    glGenTextures(1, &t.texture);
    glBindTexture(GL_TEXTURE_2D, t.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &t.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, t.texture, 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return complete;
}

bool GlShadowMap::Ensure(int size) {
    if (size == size_ || size == failedSize_) return size_ > 0;
    Free();
    // As many texels over the view's sphere as the size asks for, within
    // what the driver and the memory allow; else the size itself, coarser.
    int most = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &most);
    const int wanted = static_cast<int>(std::lround(static_cast<float>(size) * tuning_.margin));
    const int texels = std::max(size, std::min({wanted, most, tuning_.mostTexels}));
    for (const int side : {texels, size}) {
        if (Make(kept_, side) && Make(frame_, side)) {
            size_ = size;
            texels_ = side;
            return true;
        }
        Free();
    }
    Log::Errorf("Shadows are off: a {0} x {0} shadow map framebuffer is incomplete", size);
    failedSize_ = size;
    return false;
}

bool GlShadowMap::Reanchor(const Vector3& centre, float radius, const Vector3& sunDirection) const {
    if (!keptValid_) return true;
    if (glm::dot(sunDirection, sunDirection_) < 0.99999f) return true;
    // The view's sphere out of the kept one, or much smaller than it (a
    // narrower view): a new fit, for texels as fine as the margin allows.
    if (glm::distance(centre, anchor_) + radius > anchorRadius_) return true;
    return radius * tuning_.margin < 0.5f * anchorRadius_;
}

void GlShadowMap::Anchor(const Vector3& centre, float radius, const Vector3& sunDirection) {
    const float r = std::ceil(radius * tuning_.margin);
    const Vector3 up = std::abs(sunDirection.y) > 0.99f ? math::kForward : math::kUp;
    Matrix4 lightView = glm::lookAt(centre - sunDirection * (r + tuning_.casterReach), centre, up);
    // Whole texels, so that a new fit leaves the edges where they were.
    const float texel = 2.0f * r / static_cast<float>(texels_);
    const Vector4 origin = lightView * Vector4(centre, 1.0f);
    const Vector2 snapped = glm::floor(Vector2(origin) / texel) * texel;
    lightView = glm::translate(Matrix4(1.0f), Vector3(snapped - Vector2(origin), 0.0f)) * lightView;
    lightViewProj_ = glm::ortho(-r, r, -r, r, 0.0f, 2.0f * r + tuning_.casterReach) * lightView;
    anchor_ = centre;
    anchorRadius_ = r;
    sunDirection_ = sunDirection;
}

void GlShadowMap::DrawCasters(const std::vector<const Caster*>& casters, GlProgram& depth,
                              RenderSystem::Stats& stats) const {
    for (const Caster* c : casters) {
        depth.Set("uModel", c->model);
        glBindVertexArray(c->vao);
        glDrawElements(GL_TRIANGLES, c->indexCount, GL_UNSIGNED_INT, nullptr);
        ++stats.drawCalls;
        stats.triangles += c->indexCount / 3;
    }
}

const Matrix4& GlShadowMap::Fit(const Vector3& centre, float radius, const Vector3& sunDirection) {
    if (Reanchor(centre, radius, sunDirection)) {
        Anchor(centre, radius, sunDirection);
        keptValid_ = false;
    }
    return lightViewProj_;
}

void GlShadowMap::Draw(const std::vector<Caster>& casters, GlProgram& depth,
                       RenderSystem::Stats& stats) {
    // Still: where it has stood for a while (an animated caster may hold a
    // pose for a frame or two). The kept map holds what stands still; a
    // change there draws it again.
    still_.clear();
    moving_.clear();
    thisFrame_.clear();
    std::size_t signature = 0;
    for (const Caster& c : casters) {
        const std::size_t key = KeyOf(c);
        const auto last = lastFrame_.find(key);
        const int frames = last == lastFrame_.end() ? 1 : std::min(last->second + 1, kStillFrames);
        thisFrame_.emplace(key, frames);
        if (frames >= kStillFrames) {
            still_.push_back(&c);
            signature += key * 0x9E3779B97F4A7C15ull + 1;  // the same whatever the order
        } else {
            moving_.push_back(&c);
        }
    }
    std::swap(lastFrame_, thisFrame_);
    const bool redraw = !keptValid_ || signature != keptSignature_;

    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, texels_, texels_);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.0f);
    glDisable(GL_CULL_FACE);  // thin props and open shapes cast from both sides
    depth.Use();
    depth.Set("uLightViewProj", lightViewProj_);
    if (redraw) {
        glBindFramebuffer(GL_FRAMEBUFFER, kept_.framebuffer);
        glClear(GL_DEPTH_BUFFER_BIT);
        DrawCasters(still_, depth, stats);
        keptValid_ = true;
        keptSignature_ = signature;
        stats.stillShadowsRedrawn = true;
    }
    if (redraw || frameHoldsMoving_ || !moving_.empty()) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, kept_.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frame_.framebuffer);
        glBlitFramebuffer(0, 0, texels_, texels_, 0, 0, texels_, texels_, GL_DEPTH_BUFFER_BIT,
                          GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, frame_.framebuffer);
        DrawCasters(moving_, depth, stats);
        stats.movingShadowCasters += static_cast<int>(moving_.size());
        frameHoldsMoving_ = !moving_.empty();
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

}  // namespace engine
