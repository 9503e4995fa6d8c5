/*
 * Turns a file or pixels in memory into a decoded image, at once or ahead of time. Either way of
 * decoding ahead ends in the same future, so Decode treats both alike.
 */
#include "engine/render/Texture.h"

#include "engine/render/DecodedImage.h"

namespace engine {

void Texture::DecodeAhead() const {
    if (ahead_.valid()) return;
    if (!file_.empty()) {
        // The thread has its own copy of the path and never touches this texture.
        ahead_ = std::async(std::launch::async, [file = file_] {
                     return DecodedImage::FromFile(file);
                 }).share();
        return;
    }
    std::promise<std::shared_ptr<const DecodedImage>> made;
    made.set_value(DecodeNow());
    ahead_ = made.get_future().share();
}

std::shared_ptr<const DecodedImage> Texture::DecodeNow() const {
    if (!file_.empty()) return DecodedImage::FromFile(file_);
    return DecodedImage::FromRows(width_, height_, channels_, pixels_);
}

std::shared_ptr<const DecodedImage> Texture::Decode() const {
    if (ahead_.valid()) {
        auto decoded = ahead_.get();
        ahead_ = {};
        return decoded;
    }
    return DecodeNow();
}

}  // namespace engine
