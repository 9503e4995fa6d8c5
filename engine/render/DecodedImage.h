#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/MipChain.h"

namespace engine {

// An image as the renderer uploads it: RGBA or coverage bytes with the bottom
// row first (GL's order) and its smaller levels. Made on any thread, so a
// file can decode while the game does other work.
class DecodedImage {
public:
    // A file's pixels (PNG, JPEG, TGA, BMP) as RGBA; nullptr, logged, for one
    // that will not decode.
    static std::shared_ptr<const DecodedImage> FromFile(const std::string& file);
    // Pixels made in code, rows from the top; `channels` 1 (coverage) or 4.
    static std::shared_ptr<const DecodedImage> FromRows(int width, int height, int channels,
                                                        const std::vector<std::uint8_t>& rows);

    int width() const { return width_; }
    int height() const { return height_; }
    int channels() const { return channels_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    const std::vector<MipChain::Level>& levels() const { return levels_; }

private:
    DecodedImage(int width, int height, int channels, std::vector<std::uint8_t> pixels);

    int width_ = 0, height_ = 0, channels_ = 4;
    std::vector<std::uint8_t> pixels_;
    std::vector<MipChain::Level> levels_;
};

}  // namespace engine
