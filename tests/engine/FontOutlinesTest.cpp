#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "engine/BuildPaths.h"
#include "engine/ui/Font.h"
#include "engine/ui/OutlineField.h"

namespace {

std::string DefaultFont() {
    return engine::build::FontDir() + "/DejaVuSans.ttf";
}

// A font's field fills only when asked for: on a thread of its own while the
// font is drawn without it, or at once for a caller that waits; either way
// the same field, whose glyph rectangles were laid out as the font loaded.
TEST(FontOutlines, FillOffTheirThreadAsTheyWouldWaitedFor) {
    const auto background = engine::Font::Load(DefaultFont());
    const auto waited = engine::Font::Load(DefaultFont());
    ASSERT_TRUE(background && waited);
    EXPECT_EQ(background->outlines(), nullptr) << "filled at load";
    background->RequestOutlines();
    const auto field = waited->RequestOutlines(true);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(waited->outlines(), field);

    std::shared_ptr<const engine::Texture> later;
    for (int i = 0; i < 6000 && !(later = background->outlines()); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_NE(later, nullptr) << "never filled";
    EXPECT_TRUE(later->pixels() == field->pixels()) << "one thread's fill differs from four's";

    // The middle of the I's stem lies inside its contour in the field.
    const engine::Font::Glyph& g = waited->Find(U'I');
    const engine::Vector2 c = (g.fieldMin + g.fieldMax) * 0.5f;
    const int x = static_cast<int>(c.x * field->width());
    const int y = static_cast<int>((1.0f - c.y) * field->height());
    EXPECT_LT(engine::OutlineField::Distance(
                  field->pixels()[static_cast<std::size_t>(y) * field->width() + x]),
              -2.0f);
}

// Dropping a font while its field fills stops the fill and waits for its
// thread: nothing is left reading the atlas it frees.
TEST(FontOutlines, AFontDroppedWhileItsFieldFillsGoesCleanly) {
    for (int i = 0; i < 3; ++i) {
        auto font = engine::Font::Load(DefaultFont());
        ASSERT_NE(font, nullptr);
        font->RequestOutlines();
        font.reset();
    }
}

}  // namespace
