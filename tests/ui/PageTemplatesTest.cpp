/*
 * Instantiates page templates in a GameWorld that is not booted and judges them by the engine's
 * log and by the objects that come out. Two tests go through the game's own templates, one for log
 * lines while loading and one for images without a proper sprite; the third uses small templates
 * written in the test to show that bad bindings are reported. Binding messages appear during
 * Instantiate, so a LogCapture has to exist before that call.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/BuildPaths.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "support/GameWorld.h"
#include "ui/CMenuFooter.h"
#include "ui/CMenuHeader.h"

namespace {

using zandrel::testing::GameWorld;

// Every page template of the game, loaded and bound as the menus load it:
// a part a page needs that its template leaves unbound is an error here.
TEST(PageTemplates, EveryPageLoadsWithEveryPartItNeedsBound) {
    GameWorld g;
    const std::filesystem::path folder = engine::build::AssetsDir() + "/Prefabs/Menus";
    int pages = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".tpl") continue;
        const std::string path = "Prefabs/Menus/" + entry.path().stem().string();
        // A fresh capture for each page ties its lines to that page's path; any line at all counts
        // as a failure.
        engine::LogCapture log;
        engine::SceneObject* page = g->resources().Instantiate(path);
        EXPECT_NE(page, nullptr) << path;
        for (const std::string& line : log.Lines())
            ADD_FAILURE() << path << ": " << line;
        ++pages;
    }
    // A floor on the count, so that an empty or wrong folder cannot pass with nothing loaded.
    EXPECT_GE(pages, 18);
}

// An image that stands for a thing (a coin, a crate, a button) shows its
// sprite from the UI atlas; a plain colour is only a fill, a bar or a
// backdrop, and the template says which.
TEST(PageTemplates, EveryImageIsASpriteOrAMarkedFillBarOrBackdrop) {
    GameWorld g;
    engine::UiSystem& ui = *g->GetSystem<engine::UiSystem>();
    const engine::SpriteAtlas* atlas = ui.Atlas(g->resources(), 1.0f);
    ASSERT_NE(atlas, nullptr) << "the build's UI atlas";
    std::vector<std::string> plain, missing;
    std::vector<std::string> paths = g->resources().ListTemplates("Prefabs/Menus");
    // This template lies outside the menus folder, so the listing above does not bring it in.
    paths.push_back("Prefabs/Crates/CrateReward");
    for (const std::string& path : paths) {
        engine::SceneObject* page = g->resources().Instantiate(path);
        ASSERT_NE(page, nullptr) << path;
        for (const engine::UiImage* image : page->GetComponentsInChildren<engine::UiImage>(true)) {
            std::string where = image->gameObject().name();
            // Climbs from the image up to and including the page's root, putting each name in
            // front, which gives a path such as Page/Panel/Icon for the failure text.
            for (const engine::SceneObject* o = image->gameObject().parent();
                 o && o != page->parent(); o = o->parent())
                where = o->name() + "/" + where;
            const std::string_view name = engine::SpriteAtlas::NameOf(image->sprite);
            // An empty sprite is accepted if the image is marked with a kind of plain fill. A
            // sprite for which NameOf gives no name is not looked up in the atlas.
            if (image->sprite.empty() && image->plain == engine::UiImage::Plain::None)
                plain.push_back(path + ": " + where);
            else if (!name.empty() && !atlas->Find(name))
                missing.push_back(path + ": " + where + " " + image->sprite);
        }
        // Each page is removed before the next is made, so they do not pile up in the one world.
        g->Destroy(*page);
    }
    for (const std::string& p : plain)
        ADD_FAILURE() << "a plain image that is no fill, bar or backdrop: " << p;
    for (const std::string& m : missing)
        ADD_FAILURE() << "a sprite the atlas lacks: " << m;
}

// The object Ok has no components. A field that needs a component on it therefore stays empty and
// is logged, while the page itself is still created.
TEST(PageTemplates, APartLeftUnboundOrBoundToTheWrongObjectIsLoud) {
    GameWorld g;
    const char* text =
        "object Footer\n"
        "  component CMenuFooter okButton=@Ok okButtonOkText=@Ok okButtonGoText=@Ok\n"
        "    upsellPanel=@Ok\n"
        "    upsellRespinCost=@Ok\n"
        "  object Ok\n";
    auto footer = engine::Template::Parse(text, "Footer.tpl", g->resources().registry());
    ASSERT_NE(footer, nullptr);
    {
        // The block ends this capture before the one for the header template starts, so the two
        // cases do not share lines.
        engine::LogCapture log;
        engine::SceneObject* object = g->resources().Instantiate(*footer);
        ASSERT_NE(object, nullptr);
        EXPECT_TRUE(log.Contains("CMenuFooter.upsellRespinCost: '@Ok' lacks the part"));
        EXPECT_FALSE(object->GetComponent<zandrel::CMenuFooter>()->upsellRespinCost);
    }
    // The component stands on the second line of this text, which is where the 2 in the expected
    // "Header.tpl:2" comes from.
    const char* unbound = "object Header\n  component CMenuHeader\n";
    auto header = engine::Template::Parse(unbound, "Header.tpl", g->resources().registry());
    ASSERT_NE(header, nullptr);
    engine::LogCapture log;
    ASSERT_NE(g->resources().Instantiate(*header), nullptr)
        << "the page is made, without its parts";
    EXPECT_TRUE(log.Contains("Header.tpl:2: CMenuHeader.txtMenuTitle: required, not bound"));
}

}  // namespace
