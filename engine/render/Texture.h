#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class DecodedImage;

// An image to draw with: a file (PNG, JPEG, TGA, BMP) decoded by the
// renderer when first drawn, or pixels made in code (the font atlas).
// Headless runs never decode anything, unless asked to decode ahead.
class Texture {
public:
    enum class Wrap { Repeat, Clamp };

    Texture(std::string name, std::string file) : name_(std::move(name)), file_(std::move(file)) {}
    // `channels` 1 (coverage, drawn as alpha) or 4 (RGBA), rows from the top.
    Texture(std::string name, int width, int height, int channels, std::vector<std::uint8_t> pixels)
        : name_(std::move(name)),
          width_(width),
          height_(height),
          channels_(channels),
          pixels_(std::move(pixels)) {}

    // The file's name without folder or extension.
    const std::string& name() const { return name_; }
    // Empty for pixels made in code.
    const std::string& file() const { return file_; }
    int width() const { return width_; }
    int height() const { return height_; }
    int channels() const { return channels_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }

    // Readies what the first draw uploads, so that draw only uploads: a file
    // decodes on a thread of its own; pixels made in code are readied here,
    // on the calling thread (a font's baking thread).
    void DecodeAhead() const;
    // The pixels to upload: what DecodeAhead made (waited for, and handed
    // over once, so they are not kept beside the GPU's copy), else decoded
    // now. Null, logged, for a file that will not decode; null for no pixels.
    std::shared_ptr<const DecodedImage> Decode() const;

    Wrap wrap = Wrap::Repeat;

private:
    std::string name_;
    std::string file_;
    int width_ = 0;
    int height_ = 0;
    int channels_ = 4;
    std::vector<std::uint8_t> pixels_;
    std::shared_ptr<const DecodedImage> DecodeNow() const;

    mutable std::shared_future<std::shared_ptr<const DecodedImage>> ahead_;
};

}  // namespace engine
