/*
 * Folds the untextured, one-colour quads that open a draw list and fill the window into a single
 * tint. Quads are taken in draw order, and the first that does not qualify ends the walk, since
 * later ones must stay above it. The vertex count marks how far the folding got.
 */
#include "engine/render/gl/UiBackdrop.h"

#include <algorithm>

namespace engine {

namespace {

bool Covers(const UiDrawList::Batch& b, int width, int height) {
    return !b.clipped || (b.clip.x <= 0.0f && b.clip.y <= 0.0f &&
                          b.clip.x + b.clip.z >= static_cast<float>(width) &&
                          b.clip.y + b.clip.w >= static_cast<float>(height));
}

// A quad as UiDrawList::Quad lays it down (a b c, a c d from the lower left),
// upright, of one colour, over the whole window.
bool FillsTheWindow(const UiDrawList::Vertex* v, int width, int height) {
    const Vector2 a = v[0].position, b = v[1].position, c = v[2].position, d = v[5].position;
    // Exact comparisons: a quad turned even slightly is refused.
    if (v[3].position != a || v[4].position != c) return false;
    if (a.x != d.x || b.x != c.x || a.y != b.y || c.y != d.y) return false;
    for (int i = 1; i < 6; ++i)
        if (v[i].color != v[0].color) return false;
    return std::min(a.x, b.x) <= 0.0f && std::min(a.y, c.y) <= 0.0f &&
           std::max(a.x, b.x) >= static_cast<float>(width) &&
           std::max(a.y, c.y) >= static_cast<float>(height);
}

}  // namespace

UiBackdrop UiBackdrop::Find(const UiDrawList& list, int width, int height) {
    UiBackdrop out;
    Vector3 premultiplied(0.0f);
    float through = 1.0f;  // how much of what is beneath still shows
    for (const UiDrawList::Batch& b : list.batches) {
        // A batch must start where the folded vertices end, so none is skipped.
        if (b.texture || b.first != out.vertices || !Covers(b, width, height)) break;
        int at = b.first;
        for (; at + 6 <= b.first + b.count; at += 6) {
            const UiDrawList::Vertex* v = &list.vertices[static_cast<std::size_t>(at)];
            if (!FillsTheWindow(v, width, height)) break;
            const float a = std::clamp(v[0].color.a, 0.0f, 1.0f);
            // Half-covering red, then half-covering blue: premultiplied (0.25, 0, 0.5), through
            // 0.25, so the tint is (1/3, 0, 2/3) covering 0.75.
            premultiplied =
                premultiplied * (1.0f - a) + glm::clamp(Vector3(v[0].color), 0.0f, 1.0f) * a;
            through *= 1.0f - a;
            out.vertices = at + 6;
        }
        if (at != b.first + b.count) break;
    }
    const float cover = 1.0f - through;
    // Wholly transparent quads still count in vertices but leave the tint at zero, avoiding a
    // division by zero.
    if (cover > 0.0f) out.tint = Vector4(premultiplied / cover, cover);
    return out;
}

}  // namespace engine
