#pragma once

#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/render/Texture.h"

namespace engine {

// The UI of one frame as triangles in screen pixels (y up), bottom layer
// first, in batches that share a texture and a clip rectangle.
struct UiDrawList {
    struct Vertex {
        Vector2 position;
        Vector2 uv;  // v up
        Vector4 color;
        Vector4 cell{0.0f};  // an outline's glyph in the atlas: u, v lower left, u, v upper right
    };
    struct Batch {
        std::shared_ptr<const Texture> texture;  // none: plain colour
        bool clipped = false;
        Vector4 clip{0.0f};     // x, y, width, height in pixels
        Vector2 outline{0.0f};  // an outline's width in texture coordinates; 0: none
        bool field = false;     // the texture holds a font's outlines (OutlineField)
        int first = 0;          // vertex index; three per triangle
        int count = 0;

        // Texture, clip and outline alike: one draw can take both.
        bool DrawsLike(const Batch& other) const {
            return texture == other.texture && clipped == other.clipped &&
                   (!clipped || clip == other.clip) && outline == other.outline &&
                   field == other.field;
        }
    };

    std::vector<Vertex> vertices;
    std::vector<Batch> batches;

    void Clear() {
        vertices.clear();
        batches.clear();
    }
    // Starts a new batch unless the last one draws like it.
    void Use(const std::shared_ptr<const Texture>& texture, bool clipped, const Vector4& clip,
             const Vector2& outline = Vector2(0.0f), bool field = false);
    void Triangle(const Vertex& a, const Vertex& b, const Vertex& c);
    // a, b, c, d counter-clockwise from the lower left.
    void Quad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
};

}  // namespace engine
