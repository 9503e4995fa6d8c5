#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/render/Texture.h"

namespace engine {

// One sheet of the UI's sprites at one density, read from its index
// ("UI/Atlas@2x.txt", written by the build beside "UI/Atlas@2x.png"). A
// page names a sprite of the sheet as "UI/<name>"; every image of the UI
// then draws from this one texture.
class SpriteAtlas {
public:
    struct Sprite {
        Vector4 uv{0.0f};         // u0, v0, u1, v1: lower left to upper right, v up
        Vector2 size{0.0f};       // canvas units at the density the sheet was drawn for
        Vector4 border{0.0f};     // nine-slice edges in canvas units: top, right, bottom, left
        bool flatCentre = false;  // a sliced sprite's centre is `centre` throughout
        Vector4 centre{0.0f};     // rgba, 0 to 1
        bool sliced() const { return border != Vector4(0.0f); }
    };

    // Logs each bad line by `source` and line number, keeping the good ones;
    // none when the header is missing or bad. `texture` may be none (headless).
    static std::unique_ptr<SpriteAtlas> Parse(std::string_view text, std::string_view source,
                                              std::shared_ptr<const Texture> texture);

    // The name is the sprite's own ("coin"), without the "UI/" of a page's path.
    const Sprite* Find(std::string_view name) const;
    const std::shared_ptr<const Texture>& texture() const { return texture_; }
    int density() const { return density_; }
    std::size_t size() const { return sprites_.size(); }

    // "UI/coin" -> "coin"; empty for a path outside the atlas.
    static std::string_view NameOf(std::string_view spritePath);

private:
    std::map<std::string, Sprite, std::less<>> sprites_;
    std::shared_ptr<const Texture> texture_;
    int density_ = 1;
};

}  // namespace engine
