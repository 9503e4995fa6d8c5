// The UI canvas headless: layout through a scaler, hit testing, buttons and
// toggles driven by touches, clipped scroll areas, rich text and drawing.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/EngineComponents.h"
#include "engine/Files.h"
#include "engine/Input.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/render/DecodedImage.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/UiBackdrop.h"
#include "engine/render/gl/UiCover.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvasScaler.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiScrollRect.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiToggle.h"
#include "engine/ui/UiToggleGroup.h"
#include "support/TestWorld.h"

namespace {

using engine::Vector2;
using engine::Vector4;
using zandrel::testing::TempDir;
using zandrel::testing::TestWorld;

// A 640 x 360 screen with a canvas laid out for 1280 x 720: half a pixel per unit.
struct Ui {
    TestWorld w;
    engine::SceneObject* canvas = nullptr;

    // Both ratios are one half, 640 / 1280 and 360 / 720, so the scale is 0.5 whatever the match
    // weight. The pixel positions in the tests below rest on that.
    Ui() {
        w->device().SetScreenSize(640, 360);
        canvas = &w->CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        auto& scaler = canvas->AddComponent<engine::UiCanvasScaler>();
        scaler.referenceResolution = {1280, 720};
        scaler.matchWidthOrHeight = 0.5f;
    }
    engine::UiSystem& ui() { return *w->GetSystem<engine::UiSystem>(); }
    engine::Input& input() { return *w->GetSystem<engine::Input>(); }

    // An image at `pos` (canvas units from the canvas centre) of `size`.
    engine::SceneObject& Image(const std::string& name, Vector2 pos, Vector2 size,
                               engine::SceneObject* parent = nullptr) {
        // Without a parent the object goes under the canvas. Later siblings are drawn over earlier
        // ones, so the order of calls decides which image is on top.
        engine::SceneObject& o = w->CreateObject(name, &(parent ? parent : canvas)->transform());
        auto& r = o.AddComponent<engine::RectTransform>();
        // With the rectangle's other settings left alone, this is the offset between the parent's
        // centre and this one's, y pointing up. For a child of the canvas, (200, 100) lands at
        // pixel (420, 230).
        r.anchoredPosition = pos;
        r.sizeDelta = size;
        o.AddComponent<engine::UiImage>();
        return o;
    }
    // Positions are in screen pixels, not canvas units. The frame run after feeding lets the UI
    // handle this phase before the next one arrives, so a caller can check the outcome straight
    // away.
    void Touch(int finger, Vector2 p, engine::TouchPhase phase) {
        input().FeedTouch(finger, p, phase);
        w.Frames(1);
    }
};

TEST(UiHitTest, ControlsAreFoundThroughTheScalerAndTheTopmostWins) {
    Ui u;
    engine::SceneObject& back =
        u.Image("Back", {0, 0}, {1280, 720});  // a full-screen panel, no control
    // In pixels it is 100 by 50 around (420, 230): x from 370 to 470 and y from 205 to 255.
    engine::SceneObject& button = u.Image("Button", {200, 100}, {200, 100});
    button.AddComponent<engine::UiButton>();
    (void)back;
    // The button's centre: the screen centre (320, 180) plus (200, 100) units at half a pixel each.
    EXPECT_TRUE(u.ui().IsPointerOverControl({420, 230}));
    EXPECT_TRUE(u.ui().IsPointerOverControl({370, 206}));   // inside its lower-left corner
    EXPECT_FALSE(u.ui().IsPointerOverControl({368, 230}));  // just left of it
    EXPECT_FALSE(
        u.ui().IsPointerOverControl({100, 100}));  // the panel takes touches but is no control
    EXPECT_TRUE(u.ui().IsPointerOverUi({100, 100}));

    // A button that is not interactable stops being a control but still takes the touch, so the
    // pointer counts as over the UI.
    button.GetComponent<engine::UiButton>()->interactable = false;
    EXPECT_FALSE(u.ui().IsPointerOverControl({420, 230}));
    EXPECT_TRUE(u.ui().IsPointerOverUi({420, 230}));

    // Something drawn over the button hides it from touches.
    button.GetComponent<engine::UiButton>()->interactable = true;
    // Made last, so it is drawn over the button. It is 200 by 100 pixels around the same centre
    // and hides the button completely.
    u.Image("Cover", {200, 100}, {400, 200});
    EXPECT_FALSE(u.ui().IsPointerOverControl({420, 230}));
    std::vector<engine::UiRaycastHit> hits;
    u.ui().Raycast({420, 230}, hits);
    // Hits come front to back, Cover, Button, Back, so the first one is what a touch lands on. The
    // raycast lists what lies underneath as well.
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].object->name(), "Cover");
    EXPECT_EQ(hits[2].object->name(), "Back");
}

TEST(UiHitTest, RotatedAndScaledElementsAreHitWhereTheyAreDrawn) {
    Ui u;
    engine::SceneObject& bar = u.Image("Bar", {0, 0}, {400, 40});
    bar.AddComponent<engine::UiButton>();
    // Lying flat the bar covers x 220 to 420 and y 170 to 190. Upright it covers x 310 to 330 and
    // y 80 to 280, so the first point below is hit only after the turn and the second only before
    // it.
    bar.transform().SetLocalEulerAngles({0, 0, 90});  // now standing upright
    EXPECT_TRUE(u.ui().IsPointerOverControl({320, 260}));
    EXPECT_FALSE(u.ui().IsPointerOverControl({400, 180}));
    // A zero scale has no inverse to bring the touch back into the bar's own space. The bar's
    // exact centre is tried, and it must be a miss.
    bar.transform().SetLocalScale({0, 1, 1});  // scaled to nothing
    EXPECT_FALSE(u.ui().IsPointerOverControl({320, 180}));

    Vector4 rect;
    // The scale goes back to one first, since a bar of no width would leave no rectangle to
    // measure.
    bar.transform().SetLocalScale({1, 1, 1});
    // The result is the upright box around the turned bar as x, y, width and height. Its left edge
    // is 320 - 10 = 310, and its height, in w, is the bar's 400 units at half a pixel each.
    ASSERT_TRUE(u.ui().ScreenRect(*bar.GetComponent<engine::RectTransform>(), rect));
    EXPECT_NEAR(rect.x, 310, 0.01);
    EXPECT_NEAR(rect.w, 200, 0.01);
}

TEST(UiHitTest, ScrollAreasClipTheirContentForTouches) {
    Ui u;
    engine::SceneObject& view = u.Image("View", {0, 0}, {400, 200});  // 130..230 pixels high
    // The content's centre is 100 pixels below the view's, at y 80, and it is 300 pixels high. Its
    // top edge therefore meets the view's top at 230, and most of it hangs below the view.
    engine::SceneObject& content = u.Image("Content", {0, -200}, {400, 600}, &view);
    engine::SceneObject& hidden =
        u.Image("Hidden", {0, -100}, {400, 80}, &content);  // drawn at 10..50
    engine::SceneObject& shown =
        u.Image("Shown", {0, 150}, {400, 80}, &content);  // drawn at 135..175
    hidden.AddComponent<engine::UiButton>();
    shown.AddComponent<engine::UiButton>();
    // The rectangle of the object holding the scroll area is the clip, and the content is what
    // moves inside it.
    auto& scroll = view.AddComponent<engine::UiScrollRect>();
    scroll.content = content.GetComponent<engine::RectTransform>();

    std::vector<engine::UiRaycastHit> hits;
    // This point is inside both Hidden and Content but below the view's lower edge at 130, so the
    // clip has to remove them both.
    u.ui().Raycast({320, 30}, hits);
    EXPECT_TRUE(hits.empty());
    u.ui().Raycast({320, 155}, hits);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits[0].object->name(), "Shown");

    // Dragging over the area scrolls it instead of clicking the row.
    int clicks = 0;
    shown.GetComponent<engine::UiButton>()->AddListener([&] { ++clicks; });
    // Taken before the drag so that the check is on the distance moved, whatever position the
    // content started from.
    const float before = content.GetComponent<engine::RectTransform>()->anchoredPosition.y;
    u.Touch(0, {320, 155}, engine::TouchPhase::Began);
    // 30 pixels up is 60 canvas units at half a pixel per unit, the distance expected below. The
    // finger then lifts where it is and adds nothing.
    u.Touch(0, {320, 185}, engine::TouchPhase::Moved);
    u.Touch(0, {320, 185}, engine::TouchPhase::Ended);
    // After the scroll Shown covers y 165 to 205, so the finger comes up still on it. The click is
    // held back because the touch became a drag, not because it left the button.
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(content.GetComponent<engine::RectTransform>()->anchoredPosition.y - before, 60.0f,
                0.01);
}

TEST(UiPointer, AButtonClicksWhenTheFingerComesUpOnIt) {
    Ui u;
    engine::SceneObject& o = u.Image("Button", {0, 0}, {200, 100});
    auto& button = o.AddComponent<engine::UiButton>();
    int clicks = 0;
    // The count runs on through the whole test: it reaches 1 with the first touch and must stay
    // there in the later parts.
    button.AddListener([&] { ++clicks; });

    u.Touch(0, {320, 180}, engine::TouchPhase::Began);
    EXPECT_EQ(button.state(), engine::UiButton::State::Pressed);
    // Two pixels across and one up keep the finger on the button, which covers x 270 to 370 and y
    // 155 to 205, so a slight slip still clicks.
    u.Touch(0, {322, 181}, engine::TouchPhase::Ended);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.state(), engine::UiButton::State::Normal);

    // Slid off before coming up: no click, and the pressed look goes as it leaves.
    u.Touch(3, {320, 180}, engine::TouchPhase::Began);
    u.Touch(3, {100, 40}, engine::TouchPhase::Moved);
    EXPECT_EQ(button.state(), engine::UiButton::State::Normal);
    u.Touch(3, {100, 40}, engine::TouchPhase::Ended);
    EXPECT_EQ(clicks, 1);

    // Cancelled (the window lost focus): no click.
    u.Touch(0, {320, 180}, engine::TouchPhase::Began);
    u.Touch(0, {320, 180}, engine::TouchPhase::Canceled);
    EXPECT_EQ(clicks, 1);

    // The state is read without running a frame, so it must follow the flag at once.
    button.interactable = false;
    EXPECT_EQ(button.state(), engine::UiButton::State::Disabled);
    u.Touch(0, {320, 180}, engine::TouchPhase::Began);
    u.Touch(0, {320, 180}, engine::TouchPhase::Ended);
    EXPECT_EQ(clicks, 1);
}

TEST(UiPointer, TogglesOfAGroupKeepOneOn) {
    Ui u;
    auto& group = u.canvas->AddComponent<engine::UiToggleGroup>();
    std::vector<engine::UiToggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        // The toggles sit at -300, 0 and 300 units, which is x 170, 320 and 470 on the screen.
        // Each is 100 pixels wide, so a tap reaches one of them.
        engine::SceneObject& o =
            u.Image("Toggle" + std::to_string(i), {-300.0f + 300.0f * i, 0}, {200, 100});
        auto& t = o.AddComponent<engine::UiToggle>();
        // The group is on the canvas, and each toggle is joined to it by this call.
        t.SetGroup(&group);
        toggles.push_back(&t);
    }
    auto tap = [&](float x) {
        u.Touch(0, {x, 180}, engine::TouchPhase::Began);
        u.Touch(0, {x, 180}, engine::TouchPhase::Ended);
    };
    tap(170);  // the first, at 320 - 150
    EXPECT_TRUE(toggles[0]->isOn());
    // Turning the third on turns the first off through the group, though the first was not
    // touched.
    tap(470);
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[2]->isOn());
    tap(470);  // the one that is on stays on
    EXPECT_TRUE(toggles[2]->isOn());
    // The same tap that did nothing before now turns the last one off and leaves the group with
    // none on.
    group.allowSwitchOff = true;
    tap(470);
    EXPECT_FALSE(group.AnyTogglesOn());
}

TEST(UiText, ColourTagsColourTheirGlyphs) {
    const Vector4 white{1.0f};
    struct Case {
        const char* text;
        std::vector<Vector4> colours;
    };
    // Closing a tag goes back to the colour around it, not to the base colour: in the second case
    // c is half-transparent green again after the blue b, and only d is white.
    const Case cases[] = {
        {"a<#FF0000>b</color>c", {white, {1, 0, 0, 1}, white}},
        {"<#00FF0080>a<#0000FF>b</color>c</color>d",
         {{0, 1, 0, 128 / 255.0f}, {0, 0, 1, 1}, {0, 1, 0, 128 / 255.0f}, white}},
        {"<#GG0000>a", {}},  // not a colour: drawn as written
    };
    for (const Case& c : cases) {
        const auto chars = engine::text::Parse(c.text, white, true);
        // No colours listed means the text is not a tag and stays whole, so the length is
        // compared: "<#GG0000>a" gives 10 characters, the brackets included.
        if (c.colours.empty()) {
            EXPECT_EQ(chars.size(), std::string(c.text).size()) << c.text;
            continue;
        }
        // The sizes must agree before the loop below indexes both lists.
        ASSERT_EQ(chars.size(), c.colours.size()) << c.text;
        for (std::size_t i = 0; i < chars.size(); ++i) {
            for (int k = 0; k < 4; ++k)
                EXPECT_NEAR(chars[i].color[k], c.colours[i][k], 1e-3) << c.text << " " << i;
        }
    }
    EXPECT_EQ(engine::text::Strip("ZANDREL 2  <#FFD040>TEST PARK</color>"), "ZANDREL 2  TEST PARK");
    // With rich text off even a valid tag is drawn as written: nine characters for the tag and one
    // for the letter.
    EXPECT_EQ(engine::text::Parse("<#FF0000>a", white, false).size(), 10u);  // rich text off
}

TEST(UiDraw, LabelsAndImagesMakeQuadsInOrderWithTheirLooks) {
    Ui u;
    engine::SceneObject& o = u.Image("Button", {0, 0}, {200, 100});
    o.GetComponent<engine::UiImage>()->color = {0.2f, 0.4f, 0.8f, 1.0f};
    auto& button = o.AddComponent<engine::UiButton>();
    engine::SceneObject& label = u.w->CreateObject("Label", &o.transform());
    label.AddComponent<engine::RectTransform>().Stretch();
    label.AddComponent<engine::UiText>().SetText("PLAY");

    const engine::UiDrawList& list = u.ui().BuildDrawList(u.w.world());
    // A quad is two triangles, six vertices, and there is one quad for the image and one for each
    // letter of PLAY.
    ASSERT_EQ(list.vertices.size(), 6u * 5u);  // the image, then four glyphs over it
    EXPECT_NEAR(list.vertices[0].color.b, 0.8f, 1e-4);
    // The button is 200 units wide, so it runs from 270 to 370 on the screen, and no glyph of the
    // stretched label may stick out of it.
    for (const auto& v : list.vertices) {
        EXPECT_GE(v.position.x, 270.0f);
        EXPECT_LE(v.position.x, 370.0f);
    }
    // Copied out before the next build, so the comparison does not depend on what that build does
    // to the list.
    const float normal = list.vertices[0].color.r;
    button.SetPressed(true);
    const float pressed = u.ui().BuildDrawList(u.w.world()).vertices[0].color.r;
    EXPECT_LT(pressed, normal);  // the pressed tint darkens it

    // An outline: each glyph once more in its colour, grown, under the glyph.
    auto& text = *label.GetComponent<engine::UiText>();
    text.outlineWidth = 2.0f;
    text.outlineColor = {0.0f, 0.0f, 0.0f, 0.5f};
    const engine::UiDrawList& outlined = u.ui().BuildDrawList(u.w.world());
    // The image plus two quads for each of the four glyphs: 6 * 9 = 54 vertices.
    ASSERT_EQ(outlined.vertices.size(), 6u * (1u + 2u * 4u));
    // Vertices 0 to 5 are the image, so 6 is the first outline vertex. The very last vertex
    // belongs to a glyph proper, which shows that the outline lies underneath.
    EXPECT_FLOAT_EQ(outlined.vertices[6].color.a, 0.5f);
    EXPECT_EQ(outlined.vertices.back().color, text.color);

    // Switching the button off takes its label along, since the label is its child.
    o.SetActive(false);
    EXPECT_TRUE(u.ui().BuildDrawList(u.w.world()).vertices.empty());
}

// The build's atlas: an icon keeps its square, a panel keeps its corners,
// a pressed button sinks with its label, a disabled one greys.
TEST(UiDraw, AtlasSpritesKeepTheirShapeAndPanelsTheirEdges) {
    Ui u;
    engine::SceneObject& icon = u.Image("Icon", {0, 0}, {200, 100});
    // The box is 100 by 50 pixels but the coin is square, so it is fitted to the smaller side and
    // drawn 50 by 50 around x 320.
    icon.GetComponent<engine::UiImage>()->sprite = "UI/coin";
    const engine::UiDrawList& list = u.ui().BuildDrawList(u.w.world());
    ASSERT_EQ(list.vertices.size(), 6u);
    ASSERT_EQ(list.batches.size(), 1u);
    ASSERT_TRUE(list.batches[0].texture);
    EXPECT_EQ(list.batches[0].texture->name(), "UI/Atlas@1x") << "half a pixel a unit";
    float lo = 1e9f, hi = -1e9f;
    for (const auto& v : list.vertices) {
        lo = std::min(lo, v.position.x);
        hi = std::max(hi, v.position.x);
    }
    EXPECT_NEAR(hi - lo, 50.0f, 1e-3) << "square: as wide as the box is high";
    EXPECT_NEAR((hi + lo) * 0.5f, 320.0f, 1e-3) << "centred";

    icon.GetComponent<engine::UiImage>()->sprite = "UI/panel";
    // Asked for at the canvas's own scale, so the borders and texture positions compared below
    // come from the sheet the canvas draws with.
    const engine::SpriteAtlas* atlas = u.ui().Atlas(u.w->resources(), 0.5f);
    ASSERT_NE(atlas, nullptr);
    const engine::SpriteAtlas::Sprite* panel = atlas->Find("panel");
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->sliced());
    const engine::UiDrawList& sliced = u.ui().BuildDrawList(u.w.world());
    // Three rows of three pieces: the corners keep their size while the edges and the centre
    // stretch to fill the box.
    ASSERT_EQ(sliced.vertices.size(), 6u * 9u);
    // The lower left corner is the sprite's left edge wide, at half a pixel a unit.
    EXPECT_NEAR(sliced.vertices[1].position.x - sliced.vertices[0].position.x,
                panel->border.w * 0.5f, 1e-3);
    EXPECT_NEAR(sliced.vertices[0].uv.x, panel->uv.x, 1e-6);
    // Its flat centre comes last in plain colour, over the same rectangle.
    ASSERT_TRUE(panel->flatCentre);
    // The eight textured pieces make the first batch, vertices 0 to 47. The centre needs no
    // texture and starts the second batch at vertex 48.
    ASSERT_EQ(sliced.batches.size(), 2u);
    EXPECT_FALSE(sliced.batches[1].texture);
    ASSERT_EQ(sliced.batches[1].count, 6);
    EXPECT_EQ(sliced.vertices.back().color, panel->centre);
    EXPECT_NEAR(sliced.vertices[48].position.x - sliced.vertices[0].position.x,
                panel->border.w * 0.5f, 1e-3);

    engine::SceneObject& label = u.w->CreateObject("Label", &icon.transform());
    label.AddComponent<engine::RectTransform>().Stretch();
    label.AddComponent<engine::UiText>().SetText("GO");
    auto& button = icon.AddComponent<engine::UiButton>();
    // The last vertex belongs to the label, which is drawn after its button, so it shows whether
    // the label moves along.
    const float up = u.ui().BuildDrawList(u.w.world()).vertices.back().position.y;
    button.SetPressed(true);
    const engine::UiDrawList& pressed = u.ui().BuildDrawList(u.w.world());
    // The drop is given in canvas units, so it is halved for pixels, and it is subtracted because
    // y points up.
    EXPECT_NEAR(pressed.vertices.back().position.y, up - engine::UiSystem::kPressedDrop * 0.5f,
                1e-3)
        << "the label sinks with its button";
    // Released first, so that the pressed tint plays no part in the disabled colour.
    button.SetPressed(false);
    // Red leads green by 0.8 here, so a gap below 0.2 shows that disabling pulled the channels
    // together, not merely darkened them.
    icon.GetComponent<engine::UiImage>()->color = {1.0f, 0.2f, 0.2f, 1.0f};
    button.interactable = false;
    const Vector4 grey = u.ui().BuildDrawList(u.w.world()).vertices[0].color;
    EXPECT_LT(grey.r - grey.g, 0.2f) << "disabled: desaturated";

    icon.GetComponent<engine::UiImage>()->sprite = "UI/no-such-sprite";
    // The capture starts before the first build with the missing sprite. Two builds must give one
    // line, or a canvas drawn every frame would fill the log.
    engine::LogCapture log;
    u.ui().BuildDrawList(u.w.world());
    const engine::UiDrawList& missing = u.ui().BuildDrawList(u.w.world());
    // A sprite that is not found draws nothing in its place, so the two glyphs of GO are all that
    // remains.
    EXPECT_EQ(missing.vertices.size(), 6u * 2u) << "the label only";
    EXPECT_EQ(log.Lines().size(), 1u) << "logged once";
}

// Only leading plain quads over the whole window count as a backdrop, in
// one colour that blends as they would one after another.
TEST(UiBackdrop, LeadingPlainQuadsOverTheWholeWindowMakeOneTint) {
    // The rectangle is given by its corners here, left, bottom, right and top, not as a position
    // and a size.
    auto quad = [](engine::UiDrawList& l, Vector4 rect, Vector4 color) {
        auto v = [&](float x, float y) {
            return engine::UiDrawList::Vertex{{x, y}, {0, 0}, color};
        };
        l.Quad(v(rect.x, rect.y), v(rect.z, rect.y), v(rect.z, rect.w), v(rect.x, rect.w));
    };
    const Vector4 window{-1, 0, 100, 60}, red{1, 0, 0, 0.5f}, blue{0, 0, 1, 0.5f};
    engine::UiDrawList l;
    quad(l, window, red);
    quad(l, window, blue);
    // A quad that does not fill the window ends the search, so the full one after it is not
    // counted: two quads, 12 vertices.
    quad(l, {0, 0, 10, 10}, red);
    quad(l, window, red);  // not leading any more
    engine::UiBackdrop b = engine::UiBackdrop::Find(l, 100, 60);
    EXPECT_EQ(b.vertices, 12);
    // Two half-transparent layers let 0.5 * 0.5 = 0.25 through, which leaves an alpha of 0.75. The
    // tint is not multiplied by its alpha, so the checks below do that: red keeps 0.25 and blue
    // 0.5.
    EXPECT_NEAR(b.tint.a, 0.75f, 1e-6);
    EXPECT_NEAR(b.tint.r * b.tint.a, 0.25f, 1e-6) << "red half seen through the blue";
    EXPECT_NEAR(b.tint.b * b.tint.a, 0.5f, 1e-6);

    const std::shared_ptr<const engine::Texture> texture =
        std::make_shared<engine::Texture>("t", 1, 1, 4, std::vector<std::uint8_t>(4, 255));
    // Each case breaks one condition: a texture, a clip, or a quad one pixel short of the window's
    // height of 60.
    const struct {
        bool textured, clipped;
        Vector4 rect;
    } none[] = {{true, false, window}, {false, true, window}, {false, false, {0, 0, 100, 59}}};
    for (const auto& c : none) {
        l.Clear();
        // Sets the state for the quads that follow, so it has to come before the quad and again
        // after each Clear.
        l.Use(c.textured ? texture : nullptr, c.clipped, {0, 0, 50, 60});
        quad(l, c.rect, red);
        b = engine::UiBackdrop::Find(l, 100, 60);
        EXPECT_EQ(b.vertices, 0) << c.textured << c.clipped;
        EXPECT_EQ(b.tint.a, 0.0f);
    }
}

// Opaque plain upright quads count as cover, as whole pixels inside them and
// their clip; translucent, textured, small or too few count for nothing.
TEST(UiCover, OpaquePlainQuadsCoverTheirWholePixels) {
    auto quad = [](engine::UiDrawList& l, Vector4 rect, float alpha) {
        auto v = [&](float x, float y) {
            return engine::UiDrawList::Vertex{{x, y}, {0, 0}, {1, 1, 1, alpha}};
        };
        l.Quad(v(rect.x, rect.y), v(rect.z, rect.y), v(rect.z, rect.w), v(rect.x, rect.w));
    };
    engine::UiDrawList l;
    // The low edges round up and the high edges round down, which leaves the pixels lying wholly
    // inside: x 11 to 60 and y 21 to 50.
    quad(l, {10.5f, 20.2f, 60.7f, 50}, 1.0f);
    quad(l, {0, 0, 100, 100}, 0.9f);
    quad(l, {0, 0, 10, 100}, 1.0f);  // too thin
    l.Use(nullptr, true, {0, 0, 30, 100});
    quad(l, {0, 60, 100, 100}, 1.0f);  // clipped to 30 wide
    l.Use(std::make_shared<engine::Texture>("t", 1, 1, 4, std::vector<std::uint8_t>(4, 255)), false,
          {});
    quad(l, {0, 0, 100, 100}, 1.0f);
    // From vertex 0 in a window of 100 by 100, with 16 pixels as the least side and a tenth of the
    // window as the least cover. The two rectangles kept are 49 * 29 = 1421 and 30 * 40 = 1200
    // pixels, about 0.26 of the window.
    const engine::UiCover c = engine::UiCover::Find(l, 0, 100, 100, 16, 0.1f);
    ASSERT_EQ(c.rects.size(), 2u);
    EXPECT_EQ(c.rects[0].x0, 11);
    EXPECT_EQ(c.rects[0].y0, 21);
    EXPECT_EQ(c.rects[0].x1, 60);
    EXPECT_EQ(c.rects[0].y1, 50);
    EXPECT_EQ(c.rects[1].x1, 30);
    // Starting at vertex 6 skips the first quad. The clipped one remains, and its 0.12 of the
    // window is still enough.
    EXPECT_TRUE(engine::UiCover::Find(l, 6, 100, 100, 16, 0.1f).rects.size() == 1u)
        << "from the vertex asked";
    // The same 0.26 falls short of one half, and then no rectangle at all is returned.
    EXPECT_TRUE(engine::UiCover::Find(l, 0, 100, 100, 16, 0.5f).empty()) << "too little";
    // Scaled first, rounded inwards, then drawn in by 2 on each side: 11 becomes 5.5, then 6, then
    // 8, and 60 becomes 30, then 28.
    const engine::UiCover half = c.Scaled({0.5f, 0.5f}, 2);
    ASSERT_EQ(half.rects.size(), 2u);
    EXPECT_EQ(half.rects[0].x0, 6 + 2);
    EXPECT_EQ(half.rects[0].x1, 30 - 2);

    // The rest of the window: every pixel once, outside every rectangle.
    engine::UiCover overlapping;
    // Two of these overlap and the third reaches past the window on three sides, so the rest must
    // be cut to the window and must not count an overlap twice.
    overlapping.rects = {{10, 10, 50, 40}, {30, 20, 80, 90}, {-5, 95, 120, 130}};
    std::vector<int> hits(100 * 100, 0);
    // The high edges are exclusive. Rectangles reaching outside the window would put the index
    // outside hits or on another row.
    for (const engine::UiCover::Rect& r : overlapping.Uncovered(100, 100))
        for (int y = r.y0; y < r.y1; ++y)
            for (int x = r.x0; x < r.x1; ++x)
                ++hits[static_cast<std::size_t>(y * 100 + x)];
    // Compared pixel by pixel with a plain test against each rectangle: a 2 would mean that two
    // pieces overlap, and a 0 outside the cover would be a gap.
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            bool inside = false;
            for (const engine::UiCover::Rect& r : overlapping.rects)
                inside = inside || (x >= r.x0 && x < r.x1 && y >= r.y0 && y < r.y1);
            ASSERT_EQ(hits[static_cast<std::size_t>(y * 100 + x)], inside ? 0 : 1)
                << x << ", " << y;
        }
    }
}

TEST(SpriteAtlas, BadLinesAreLoggedAndTheRestKept) {
    // The header gives the sheet's width, height and pixels per unit. A sprite line gives a name,
    // x, y, width, height, four edges and, if wanted, a centre colour with alpha.
    const char* text =
        "# comment\n"
        "atlas 256 128 2\n"
        "coin 0 0 64 64 0 0 0 0\n"
        "panel 64 0 64 64 20 20 24 20\n"
        "flat 128 0 64 64 20 20 20 20 #EDEDED80\n"
        "hex 128 64 64 64 20 20 20 20 #EDEDED\n"  // a colour without its alpha
        "wide 200 0 64 64 0 0 0 0\n"              // past the sheet's right edge
        "thin 0 64 8 8 6 0 6 0\n"                 // edges over the whole height
        "nan 0 64 nan 8 0 0 0 0\n"
        "short 0 64 8\n";
    engine::LogCapture log;
    const auto atlas = engine::SpriteAtlas::Parse(text, "test.txt", nullptr);
    ASSERT_NE(atlas, nullptr);
    // Coin, panel and flat are kept, and the other five sprite lines give one message each. For
    // instance, wide ends at 200 + 64 = 264 on a sheet 256 wide, and the edges of thin add up to
    // 12 on a height of 8.
    EXPECT_EQ(atlas->size(), 3u);
    EXPECT_EQ(log.Lines().size(), 5u);
    const engine::SpriteAtlas::Sprite* panel = atlas->Find("panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->size, Vector2(32.0f, 32.0f)) << "density 2: half a unit a pixel";
    EXPECT_EQ(panel->border, Vector4(10.0f, 10.0f, 12.0f, 10.0f));
    // Left is 64 / 256 = 0.25. The file counts y downwards and v runs upwards, so y 0 to 64 of 128
    // becomes v 1 down to 0.5.
    EXPECT_NEAR(panel->uv.x, 0.25f, 1e-6);
    EXPECT_NEAR(panel->uv.w, 1.0f, 1e-6) << "the top row is v 1";
    EXPECT_NEAR(panel->uv.y, 0.5f, 1e-6);
    EXPECT_FALSE(panel->flatCentre);
    const engine::SpriteAtlas::Sprite* flat = atlas->Find("flat");
    ASSERT_NE(flat, nullptr);
    EXPECT_TRUE(flat->flatCentre);
    EXPECT_NEAR(flat->centre.r, 237.0f / 255.0f, 1e-6);
    EXPECT_NEAR(flat->centre.a, 128.0f / 255.0f, 1e-6);
    // A sprite line without the atlas header before it has no sheet size to be measured against,
    // and the whole parse gives null.
    EXPECT_EQ(engine::SpriteAtlas::Parse("coin 0 0 1 1 0 0 0 0\n", "x", nullptr), nullptr);
    EXPECT_EQ(engine::SpriteAtlas::NameOf("UI/coin"), "coin");
    EXPECT_EQ(engine::SpriteAtlas::NameOf("Textures/coin"), "");
}

TEST(UiText, ALabelTooLongForItsBoxShrinksDownToItsFloor) {
    TestWorld w;
    engine::UiSystem& ui = *w->GetSystem<engine::UiSystem>();
    const auto font = ui.LoadFont(w->resources(), "Display");
    ASSERT_NE(font, nullptr);
    engine::text::Style style;
    style.fontSize = 40.0f;
    style.wrap = false;
    style.fitFloor = 0.6f;
    // The escapes are the UTF-8 bytes of two umlauts. A hex escape runs on as long as hex digits
    // follow, which works here because the next letters are s and n.
    const char* word = "Ausr\xC3\xBCstungsgegenst\xC3\xA4nde";
    // An empty box must set no limit and cause no shrinking. Were this measured at the floor size,
    // the first case below, ten wider, would have to shrink too.
    const float natural = engine::text::Arrange(*font, word, style, {0, 0, 0, 0}).size.x;
    struct Case {
        float width;
        bool fits;
        bool shrunk;
    };
    // At 0.8 of the width the size drops to about 32, above the floor of 40 * 0.6 = 24, and fits.
    // At 0.4 it would need about 16, so it stops at 24 and still runs over.
    for (const Case c : {Case{natural + 10, true, false}, Case{natural * 0.8f, true, true},
                         Case{natural * 0.4f, false, true}}) {
        const auto layout = engine::text::Arrange(*font, word, style, {0, 0, c.width, 60});
        EXPECT_EQ(layout.FitsIn({c.width, 60}), c.fits) << c.width;
        EXPECT_EQ(layout.fontSize < 40.0f, c.shrunk) << c.width;
        EXPECT_GE(layout.fontSize, 24.0f - 1e-3f);
    }
    // A floor of 1 is the full size, so the text keeps 40 even in half the width it needs.
    style.fitFloor = 1.0f;
    EXPECT_EQ(engine::text::Arrange(*font, word, style, {0, 0, natural * 0.5f, 60}).fontSize,
              40.0f);
    // Wrapped text that must break a word inside does not fit either.
    style.wrap = true;
    // The word has no space to break at. The box is high enough for several lines, so it is the
    // break inside the word that counts as not fitting.
    EXPECT_FALSE(engine::text::Arrange(*font, word, style, {0, 0, natural * 0.3f, 400})
                     .FitsIn({natural * 0.3f, 400}));
}

TEST(UiText, TheDisplayFaceSetsItsFiguresToOneWidth) {
    TestWorld w;
    engine::UiSystem& ui = *w->GetSystem<engine::UiSystem>();
    const auto display = ui.LoadFont(w->resources(), "Display");
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->name(), "Dosis-ExtraBold");
    // With equal advances a number that changes keeps its width, so a running count does not
    // jitter.
    for (char32_t c = U'0'; c <= U'9'; ++c)
        EXPECT_FLOAT_EQ(display->Find(c).advance, display->Find(U'0').advance) << char(c);
    EXPECT_EQ(ui.LoadFont(w->resources(), "Body")->name(), "DejaVuSans");
}

// Faces baked ahead on their threads are the faces a first request bakes: the
// same figures, glyphs and atlas, one bake for the faces that share a file.
TEST(UiText, PreloadedFacesAreWhatALoadMakesAndFacesOfOneFileShareOneBake) {
    // Two separate worlds, so a face asked for in one cannot come from what the other baked ahead.
    TestWorld fresh, preloaded;
    engine::UiSystem& loads = *fresh->GetSystem<engine::UiSystem>();
    engine::UiSystem& bakes = *preloaded->GetSystem<engine::UiSystem>();
    bakes.PreloadFonts(preloaded->resources());
    for (const char* face : {"Display", "DejaVuSans-Bold", "Body", "BodyBold", ""}) {
        const auto ahead = bakes.LoadFont(preloaded->resources(), face);
        const auto asked = loads.LoadFont(fresh->resources(), face);
        ASSERT_NE(ahead, nullptr) << face;
        ASSERT_NE(asked, nullptr) << face;
        EXPECT_EQ(ahead->name(), asked->name()) << face;
        EXPECT_EQ(ahead->ascent(), asked->ascent()) << face;
        // Digits, a Latin capital, an umlaut and a Cyrillic letter, so the comparison goes beyond
        // plain ASCII.
        for (const char32_t c : {U'0', U'7', U'W', U'\u00E4', U'\u0416'}) {
            EXPECT_EQ(ahead->Find(c).advance, asked->Find(c).advance) << face;
            EXPECT_EQ(ahead->Find(c).uvMin, asked->Find(c).uvMin) << face;
        }
        // Equal metrics could still hide different glyph pictures, so the whole atlas is compared
        // as well.
        EXPECT_EQ(ahead->atlas()->pixels(), asked->atlas()->pixels()) << face;
    }
    // This compares the pointers, not the contents: two names for one file must give the very same
    // font object.
    EXPECT_EQ(bakes.LoadFont(preloaded->resources(), "Display"),
              bakes.LoadFont(preloaded->resources(), "DejaVuSans-Bold"))
        << "both faces are Dosis-ExtraBold with tabular figures";
}

// The atlas decoded ahead is the one a canvas laid out for 1280 x 720 draws
// with on that screen: the sharper sheet on a screen twice as big.
TEST(UiDraw, APreloadedAtlasIsTheOneTheScreensCanvasDrawsWith) {
    struct Case {
        engine::Vector2 screen;
        float scale;
        const char* name;
        int width;
    };
    for (const Case& c : {Case{{1280, 720}, 1.0f, "UI/Atlas@1x", 1024},
                          Case{{2560, 1440}, 2.0f, "UI/Atlas@2x", 2048}}) {
        SCOPED_TRACE(c.name);
        // A new world per case, so the sheet loaded for one screen is not at hand for the next.
        TestWorld w;
        engine::UiSystem& ui = *w->GetSystem<engine::UiSystem>();
        ui.PreloadAtlas(w->resources(), c.screen);
        // The scale is the screen's size over 1280 x 720, so 2560 x 1440 asks for 2 and must get
        // the sheet preloaded for that screen.
        const engine::SpriteAtlas* atlas = ui.Atlas(w->resources(), c.scale);
        ASSERT_TRUE(atlas && atlas->texture());
        EXPECT_EQ(atlas->texture()->name(), c.name);
        const auto decoded = atlas->texture()->Decode();
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->width(), c.width);
        EXPECT_EQ(decoded->width(), decoded->height() * 2);
    }
}

TEST(UiText, ALabelNamingATermReadsItInTheCurrentLanguageUntilItIsGivenATextOfItsOwn) {
    TempDir assets;
    engine::files::CreateDirectories(assets.File("Localization"));
    engine::files::CreateDirectories(assets.File("Prefabs"));
    // Written before the world is made, so the table and the template are there whenever the world
    // first looks. The doubled backslash puts a backslash and an n in the file, not a line break.
    engine::files::WriteAll(assets.File("Localization/Terms.tsv"),
                            "Key\tEnglish\tGerman\n"
                            "Menus/Play\tPlay\tSpielen\n"
                            "Menus/Credits\tMade by\\nus\tVon\\nuns\n");
    engine::files::WriteAll(assets.File("Prefabs/Label.tpl"),
                            "object Label\n"
                            "  component UiText text=\"@Menus/Play\" minFontSize=20\n");
    TestWorld::Setup setup;
    setup.assetsDir = assets.path();
    TestWorld w(setup);
    // Makes the UiText name in the template known to the registry that components are made from.
    engine::RegisterEngineComponents(w->resources().registry());
    engine::SceneObject* made = w->resources().Instantiate("Prefabs/Label");
    ASSERT_NE(made, nullptr);
    engine::UiText& label = *made->GetComponent<engine::UiText>();
    // The leading @ marks the text as a term and is not part of its key.
    EXPECT_EQ(label.term(), "Menus/Play");
    EXPECT_EQ(label.text(), "Play");
    EXPECT_EQ(label.minFontSize, 20.0f);
    w->localization().SetCurrentLanguage("German");
    EXPECT_EQ(label.text(), "Spielen") << "a language change needs no rewrite";
    label.SetTerm("Menus/Credits");
    EXPECT_EQ(label.text(), "Von\nuns") << "a backslash and n in the table break the line";
    // A text of its own drops the term, so the language change that follows has nothing left to
    // look up.
    label.SetText("12,000");
    EXPECT_TRUE(label.term().empty());
    w->localization().SetCurrentLanguage("English");
    EXPECT_EQ(label.text(), "12,000") << "a text of the label's own stays";
}

TEST(UiText, ATooLongTextShrinksToItsBoxDownToItsFloorAndWhatStillRunsOverIsSeen) {
    Ui u;
    engine::SceneObject& box = u.Image("Box", {0, 0}, {200, 60});
    engine::SceneObject& o = u.w->CreateObject("Label", &box.transform());
    o.AddComponent<engine::RectTransform>().Stretch();
    auto& label = o.AddComponent<engine::UiText>();
    label.fontSize = 32.0f;
    label.wrap = false;
    label.SetText("Einstellungen und Steuerung");
    // With this share at 1 and no minimum size set, the label may not shrink at all, so the first
    // checks see it run over at 32.
    label.fitFloor = 1.0f;
    const Vector2 boxSize{200, 60};
    EXPECT_TRUE(u.ui().Overflows(label, boxSize))
        << "no floor below its size: the size stays and the text runs over";
    EXPECT_EQ(u.ui().FitFontSize(label, boxSize), 32.0f);

    label.minFontSize = 8.0f;  // a label's own floor goes before the share
    const float fitted = u.ui().FitFontSize(label, boxSize);
    EXPECT_LT(fitted, 32.0f);
    EXPECT_GT(fitted, 8.0f);
    // Measured again at the fitted size, with half a unit allowed for rounding.
    EXPECT_LE(u.ui().MeasureText(label, 0.0f, fitted).x, 200.5f);
    EXPECT_FALSE(u.ui().Overflows(label, boxSize));
    // The box is 100 pixels wide around x 320, so nothing drawn may lie more than 50 from there,
    // give or take half a pixel.
    for (const auto& v : u.ui().BuildDrawList(u.w.world()).vertices)  // drawn inside the box
        EXPECT_LE(std::abs(v.position.x - 320.0f), 50.5f);

    // The text needs a smaller size than this, so it stops at 30 and the overflow is reported
    // instead of hidden.
    label.minFontSize = 30.0f;
    EXPECT_EQ(u.ui().FitFontSize(label, boxSize), 30.0f) << "never below the floor";
    EXPECT_TRUE(u.ui().Overflows(label, boxSize));

    label.SetText("Play");
    EXPECT_EQ(u.ui().FitFontSize(label, boxSize), 32.0f) << "a text that fits keeps its size";

    // Wrapped: a block taller than the box, or one word wider than a line, runs over.
    label.wrap = true;
    // Without a minimum size of its own the label falls back on the share, still 1, so it cannot
    // shrink in the next two checks.
    label.minFontSize = 0.0f;
    label.SetText("Nutzungsbedingungen");
    // The height of 200 leaves plenty of room, so it is the single word, wider than 120, that runs
    // over.
    EXPECT_TRUE(u.ui().Overflows(label, {120, 200}));
    label.SetText("Terms of service and privacy policy of the game");
    EXPECT_TRUE(u.ui().Overflows(label, {200, 40}));
    // The same text and box as just before; the lower floor alone makes the difference, as smaller
    // type needs fewer and lower lines.
    label.minFontSize = 10.0f;
    EXPECT_FALSE(u.ui().Overflows(label, {200, 40})) << "it shrinks until the lines fit";
}

}  // namespace
