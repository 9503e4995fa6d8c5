#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <vector>

#include <stb/stb_image_write.h>

#include "engine/Log.h"
#include "engine/render/DecodedImage.h"
#include "engine/render/Texture.h"
#include "support/TestWorld.h"

namespace {

using engine::DecodedImage;
using Pixels = std::vector<std::uint8_t>;

// A 2 x 2 picture, rows from the top: red, green over blue, white.
const Pixels kTopFirst = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
const Pixels kBottomFirst = {0, 0, 255, 255, 255, 255, 255, 255, 255, 0, 0, 255, 0, 255, 0, 255};

void ExpectUploadForm(const DecodedImage& image) {
    EXPECT_EQ(image.width(), 2);
    EXPECT_EQ(image.height(), 2);
    EXPECT_EQ(image.channels(), 4);
    EXPECT_EQ(image.pixels(), kBottomFirst) << "GL's order: the bottom row first";
    ASSERT_EQ(image.levels().size(), 1u);
    EXPECT_EQ(image.levels()[0].pixels, (Pixels{128, 128, 128, 255}));
}

// A file decoded now, one decoded ahead on its thread, and pixels made in
// code all come out in the same form; the decode made ahead is handed over
// once, and a later ask decodes the file again.
TEST(DecodedImage, FilesAndPixelsComeOutInTheUploadFormNowOrAhead) {
    zandrel::testing::TempDir dir;
    const std::string png = dir.File("four.png");
    ASSERT_TRUE(stbi_write_png(png.c_str(), 2, 2, 4, kTopFirst.data(), 8));

    const auto now = DecodedImage::FromFile(png);
    ASSERT_TRUE(now);
    ExpectUploadForm(*now);

    const engine::Texture file("four", png);
    file.DecodeAhead();
    const auto ahead = file.Decode();
    ASSERT_TRUE(ahead);
    ExpectUploadForm(*ahead);
    const auto later = file.Decode();
    ASSERT_TRUE(later);
    EXPECT_NE(later, ahead) << "decoded again, not kept";
    ExpectUploadForm(*later);

    const engine::Texture made("four", 2, 2, 4, kTopFirst);
    made.DecodeAhead();
    const auto readied = made.Decode();
    ASSERT_TRUE(readied);
    ExpectUploadForm(*readied);
}

TEST(DecodedImage, WhatWillNotDecodeIsRefusedAndLoggedOnce) {
    zandrel::testing::TempDir dir;
    const std::string junk = dir.File("junk.png");
    std::ofstream(junk) << "not a picture";
    engine::LogCapture logs;
    const engine::Texture texture("junk", junk);
    texture.DecodeAhead();
    EXPECT_FALSE(texture.Decode());
    EXPECT_FALSE(DecodedImage::FromFile(dir.File("missing.png")));
    EXPECT_EQ(logs.Count("# # # BAD TEXTURE: " + junk), 1);
    EXPECT_TRUE(logs.Contains("# # # BAD TEXTURE: " + dir.File("missing.png")));
    EXPECT_FALSE(DecodedImage::FromRows(2, 2, 4, Pixels(15))) << "fewer pixels than the size";
    EXPECT_FALSE(DecodedImage::FromRows(0, 2, 1, Pixels{}));
}

}  // namespace
