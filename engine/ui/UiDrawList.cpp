/*
 * Collects triangles into batches: Use sets the state, and the triangles that follow extend the
 * last batch.
 */
#include "engine/ui/UiDrawList.h"

namespace engine {

void UiDrawList::Use(const std::shared_ptr<const Texture>& texture, bool clipped,
                     const Vector4& clip, const Vector2& outline, bool field) {
    Batch b;
    b.texture = texture;
    b.clipped = clipped;
    b.clip = clip;
    b.outline = outline;
    b.field = field;
    if (!batches.empty()) {
        const Batch& last = batches.back();
        if (last.DrawsLike(b)) return;
        // An empty batch would be a draw of nothing, so a state replaced before any triangle is
        // dropped.
        if (last.count == 0) batches.pop_back();
    }
    b.first = static_cast<int>(vertices.size());
    batches.push_back(std::move(b));
}

void UiDrawList::Triangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    // Without an earlier Use, triangles are drawn untextured and unclipped.
    if (batches.empty()) Use(nullptr, false, Vector4(0.0f));
    vertices.insert(vertices.end(), {a, b, c});
    batches.back().count += 3;
}

void UiDrawList::Quad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    // Both halves share the a-c diagonal and keep the corners' winding.
    Triangle(a, b, c);
    Triangle(a, c, d);
}

}  // namespace engine
