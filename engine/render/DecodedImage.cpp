/*
 * Builds immutable images from a file or from rows made in code, both ending in the private
 * constructor, which adds the smaller levels. Both paths store the bottom row first, and both
 * return nullptr for input they cannot use.
 */
#include "engine/render/DecodedImage.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include <stb/stb_image.h>

#include "engine/Log.h"

namespace engine {

DecodedImage::DecodedImage(int width, int height, int channels, std::vector<std::uint8_t> pixels)
    : width_(width), height_(height), channels_(channels), pixels_(std::move(pixels)) {
    // Reads the member, since the parameter was emptied by the move above.
    levels_ = MipChain::Below(pixels_.data(), width_, height_, channels_);
}

std::shared_ptr<const DecodedImage> DecodedImage::FromFile(const std::string& file) {
    // Per thread, so decodes on other threads (and other readers of PNGs) keep their order.
    stbi_set_flip_vertically_on_load_thread(1);
    int width = 0, height = 0, n = 0;
    // The final 4 makes stb convert to RGBA whatever the file holds; `n` receives the file's own
    // channel count.
    stbi_uc* decoded = stbi_load(file.c_str(), &width, &height, &n, 4);
    if (!decoded || width <= 0 || height <= 0) {
        Log::Errorf("# # # BAD TEXTURE: {}: {} !!!", file,
                    decoded ? "no pixels" : stbi_failure_reason());
        if (decoded) stbi_image_free(decoded);
        return nullptr;
    }
    // The size is computed as size_t so that large images do not overflow int. The copy lets stb's
    // buffer be freed at once.
    std::vector<std::uint8_t> pixels(decoded,
                                     decoded + static_cast<std::size_t>(width) * height * 4);
    stbi_image_free(decoded);
    return std::shared_ptr<const DecodedImage>(
        new DecodedImage(width, height, 4, std::move(pixels)));
}

std::shared_ptr<const DecodedImage> DecodedImage::FromRows(int width, int height, int channels,
                                                           const std::vector<std::uint8_t>& rows) {
    // Any count other than 1 is treated as 4, and the size check below then uses that. A 3x2 image
    // with 4 channels has rows of 12 bytes and needs 24; extra bytes are ignored.
    channels = channels == 1 ? 1 : 4;
    const std::size_t row = static_cast<std::size_t>(std::max(width, 0)) * channels;
    if (width <= 0 || height <= 0 || rows.size() < row * static_cast<std::size_t>(height))
        return nullptr;
    std::vector<std::uint8_t> flipped(row * static_cast<std::size_t>(height));
    // Row 0, the top, lands last: in a 3x2 RGBA image it goes to byte 12 and row 1 to byte 0.
    for (int y = 0; y < height; ++y)
        std::copy_n(rows.data() + row * y, row, flipped.data() + row * (height - 1 - y));
    return std::shared_ptr<const DecodedImage>(
        new DecodedImage(width, height, channels, std::move(flipped)));
}

}  // namespace engine
