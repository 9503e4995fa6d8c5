#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// An image to draw with: a file (PNG, JPEG, TGA, BMP) decoded by the
// renderer when first drawn, or pixels made in code (the font atlas).
// Headless runs never decode anything.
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

    Wrap wrap = Wrap::Repeat;

private:
    std::string name_;
    std::string file_;
    int width_ = 0;
    int height_ = 0;
    int channels_ = 4;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace engine
