// The colour profiles read from their template: the game's own at start-up,
// and a hand-built one with every part the reader must pass over.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/CGame.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "screens/CMenuColorProfiles.h"
#include "support/GameWorld.h"
#include "support/TestWorld.h"

namespace {

using zandrel::testing::GameWorld;

// Checks the colour table from both ends: the booted game must have filled it from its own
// template before the wardrobe starts, and a small hand-made tree shows which parts the reader
// takes or skips. In both, the reader walks profiles, then swatch groups, then swatches, takes the
// names from text labels and stores each colour under lower-cased names. When it is done it
// switches its template off. The second half needs no booted game, only a world to build objects
// in.
TEST(ColorProfiles, TheStartUpStepFillsTheTableBeforeTheWardrobeAndHidesTheTemplate) {
    GameWorld g;
    ASSERT_TRUE(g.Boot());
    const auto& profiles = g.game().ColorProfiles;
    for (const char* name : {"cas", "skin", "hair", "cloth", "board", "metal", "wheels"})
        EXPECT_EQ(profiles.count(name), 1u) << name;
    ASSERT_EQ(profiles.at("cloth").count("red"), 1u) << "names are lower-cased";
    // Every tint the wardrobe document names.
    for (const char* color : {"white", "black", "grey", "red", "orange", "yellow", "green", "teal",
                              "blue", "navy", "purple", "pink", "brown", "tan"})
        EXPECT_EQ(profiles.at("cas").count(color), 1u) << color;
    // The x component is the red channel.
    EXPECT_GT(profiles.at("cloth").at("red").x, 0.8f);
    const auto calls = g.trace().calls();
    const auto at = [&](const std::string& c) { return std::find(calls.begin(), calls.end(), c); };
    EXPECT_LT(at("CMenuColorProfiles::Initialize(7)"), at("CCasManager::Initialize"));
    auto* page = g->Find("ColorProfiles");
    ASSERT_NE(page, nullptr);
    // The search has to include inactive objects, as the reader has switched its own object off by
    // now.
    EXPECT_FALSE(
        page->GetComponentInChildren<zandrel::CMenuColorProfiles>(true)->gameObject().activeSelf());
}

// Helpers for building a template by hand, one object under another, in the shape the reader
// expects.
class HandBuilt : public ::testing::Test {
protected:
    engine::SceneObject& Add(const std::string& name, engine::SceneObject& parent) {
        return w->CreateObject(name, &parent.transform());
    }
    // Names live in a child object's text, not in the object's own name; leaving this child out is
    // how a test makes an unnamed part.
    engine::SceneObject& Label(const std::string& text, engine::SceneObject& parent) {
        engine::SceneObject& o = Add("Label", parent);
        o.AddComponent<engine::UiText>().SetText(text);
        return o;
    }
    // A complete swatch: the image with the colour sits on the object itself and its label is a
    // child below.
    engine::SceneObject& Swatch(const std::string& name, engine::Vector4 color,
                                engine::SceneObject& group) {
        engine::SceneObject& o = Add(name, group);
        o.AddComponent<engine::UiImage>().color = color;
        Label(name, o);
        return o;
    }

    zandrel::testing::TestWorld w;
};

TEST_F(HandBuilt, PartsWithoutTheirLabelsArePassedOverAndRepeatsAreMerged) {
    engine::SceneObject& root = w->CreateObject("Template");
    auto& reader = root.AddComponent<zandrel::CMenuColorProfiles>();
    engine::SceneObject& profiles = Add("Profiles", root);
    // The reader starts from this transform, so it must be set before Initialize.
    reader.Profiles = &profiles.transform();
    // A profile whose name comes second: the child before it is skipped.
    engine::SceneObject& street = Add("Street", profiles);
    Add("Picture", street).AddComponent<engine::UiImage>();
    Label("Street", street);
    engine::SceneObject& group = Add("Group", street);
    Swatch("Red", {1.0f, 0.0f, 0.0f, 1.0f}, group);
    // Two incomplete swatches: this one has no image and no label, the next has an image without a
    // label. Neither may add a colour.
    Add("NotAnImage", group);
    Add("Unnamed", group).AddComponent<engine::UiImage>();
    // The same profile again: merged, its repeated colour keeps the first.
    engine::SceneObject& again = Add("StreetAgain", profiles);
    Label("STREET", again);
    engine::SceneObject& group2 = Add("Group", again);
    // Differs from the first Red only in case and colour. Both become red, so the earlier value
    // (1, 0, 0, 1) has to survive.
    Swatch("red", {0.0f, 1.0f, 0.0f, 1.0f}, group2);
    Swatch("Blue", {0.0f, 0.0f, 1.0f, 1.0f}, group2);
    // A name and no swatch group: nothing.
    Label("Empty", Add("Empty", profiles));

    // An unbooted game is enough here, since the test looks only at its colour table.
    zandrel::CGame game;
    reader.Initialize(game);
    // Three profile objects leave one entry: the two streets merge and the one without swatches
    // adds none. Its colours are red from the first and blue from the second.
    ASSERT_EQ(game.ColorProfiles.size(), 1u);
    const auto& colors = game.ColorProfiles.at("street");
    EXPECT_EQ(colors.size(), 2u);
    EXPECT_EQ(colors.at("red"), engine::Vector4(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(colors.at("blue"), engine::Vector4(0.0f, 0.0f, 1.0f, 1.0f));
    EXPECT_FALSE(root.activeSelf());
}

}  // namespace
