// The UI's batches regrouped: a batch joins an earlier one of the same
// texture, clip and outline only past batches it does not overlap, so every
// pixel is drawn over in the order it was.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/UiBatchGrouping.h"

namespace {

using engine::UiDrawList;
using engine::Vector2;
using engine::Vector4;

struct Item {
    int texture;   // 0: plain colour
    int clip;      // 0: none
    Vector4 rect;  // x, y, width, height
};

UiDrawList ListOf(const std::vector<Item>& items) {
    static const std::shared_ptr<const engine::Texture> textures[] = {
        nullptr, std::make_shared<engine::Texture>("panels", ""),
        std::make_shared<engine::Texture>("glyphs", "")};
    UiDrawList list;
    for (std::size_t n = 0; n < items.size(); ++n) {
        const Item& it = items[n];
        const Vector4 clip = it.clip == 1 ? Vector4(0, 0, 50, 50) : Vector4(50, 0, 50, 50);
        list.Use(textures[it.texture], it.clip != 0, clip);
        const Vector4 c(static_cast<float>(n), 0, 0, 1);  // which item a vertex came from
        const Vector2 lo(it.rect.x, it.rect.y), hi = lo + Vector2(it.rect.z, it.rect.w);
        list.Quad({lo, {}, c}, {{hi.x, lo.y}, {}, c}, {hi, {}, c}, {{lo.x, hi.y}, {}, c});
    }
    return list;
}

// Each output batch's items, in the order its vertices come.
std::vector<std::vector<int>> Groups(const UiDrawList& out) {
    std::vector<std::vector<int>> groups;
    for (const UiDrawList::Batch& b : out.batches) {
        std::vector<int>& g = groups.emplace_back();
        for (int i = b.first; i < b.first + b.count; i += 6)
            g.push_back(static_cast<int>(out.vertices[static_cast<std::size_t>(i)].color.r));
    }
    return groups;
}

TEST(UiBatchGrouping, ABatchJoinsItsLikeOnlyPastWhatItDoesNotOverlap) {
    const Vector4 left(0, 0, 20, 10), right(60, 0, 20, 10), over(10, 5, 20, 10);
    const struct {
        std::string what;
        std::vector<Item> items;
        std::vector<std::vector<int>> groups;
    } cases[] = {
        {"two buttons side by side: panels, then glyphs",
         {{1, 0, left}, {2, 0, left}, {1, 0, right}, {2, 0, right}},
         {{0, 2}, {1, 3}}},
        {"a panel over a glyph keeps its place",
         {{1, 0, left}, {2, 0, over}, {1, 0, over}},
         {{0}, {1}, {2}}},
        {"stops at the first overlap even with a like one before it",
         {{1, 0, left}, {0, 0, right}, {2, 0, over}, {0, 0, over}},
         {{0}, {1}, {2}, {3}}},
        {"joins past what it misses, not past what it meets",
         {{0, 0, left}, {1, 0, right}, {0, 0, right}},
         {{0}, {1}, {2}}},
        {"another clip is another batch; the same clip joins",
         {{1, 1, left}, {2, 0, right}, {1, 2, right}, {1, 1, left}},
         {{0, 3}, {1}, {2}}},
        {"touching within a pixel counts as overlapping",
         {{1, 0, left}, {2, 0, Vector4(20.5f, 0, 20, 10)}, {1, 0, Vector4(40.8f, 0, 5, 5)}},
         {{0}, {1}, {2}}},
    };
    engine::UiBatchGrouping grouping;
    UiDrawList out;
    for (const auto& c : cases) {
        const UiDrawList list = ListOf(c.items);
        grouping.Regroup(list, out);
        EXPECT_EQ(Groups(out), c.groups) << c.what;
        EXPECT_EQ(out.vertices.size(), list.vertices.size()) << c.what;
    }
}

}  // namespace
