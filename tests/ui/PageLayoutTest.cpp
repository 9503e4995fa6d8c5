// The layout check over every page: the page tour at 1280 x 720, at 4:3
// (1024 x 768) and on a tall phone with a notch and a home bar (2340 x 1080),
// in English and in the language whose terms run longest. Each problem is a
// line naming the page, the size, the element and what is wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/CSave.h"
#include "core/CSaveManager.h"
#include "engine/Localization.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "support/GameWorld.h"
#include "support/PageLayoutCheck.h"
#include "support/PageTour.h"
#include "ui/CMenuHeader.h"
#include "ui/CMenuManager.h"

namespace {

using zandrel::testing::GameWorld;
using zandrel::testing::PageLayoutCheck;
using zandrel::testing::PageTour;

// The safe area is x, y, width and height in pixels, with y counted up from the bottom. On
// 2340x1080, 132 + 2076 = 2208 leaves 132 px at the right as at the left, and 63 + 1017 = 1080
// reaches the top edge, so the cut-off strip is at the bottom.
struct Screen {
    int width, height;
    engine::SafeArea safe;
    const char* name;
};
// The suite's first parameter indexes this array, so a new entry also needs its index in the
// Values list at the end of the file.
constexpr Screen kScreens[] = {
    {1280, 720, {0.0f, 0.0f, 1280.0f, 720.0f}, "1280x720"},
    {1024, 768, {0.0f, 0.0f, 1024.0f, 768.0f}, "1024x768"},
    {2340, 1080, {132.0f, 63.0f, 2076.0f, 1017.0f}, "2340x1080"},
};

// The language whose terms add up longest, English aside.
std::string LongestLanguage(engine::Localization& terms) {
    std::string longest;
    std::size_t most = 0;
    for (const std::string& language : engine::Localization::Languages()) {
        if (language == engine::Localization::kDefaultLanguage) continue;
        std::size_t total = 0;
        for (const std::string& key : terms.Keys())
            total += terms.Find(key, language).size();
        // A strict comparison keeps the first language on a tie, in the order Languages() gives
        // them. If no other language has any text, the result stays empty.
        if (total > most) {
            most = total;
            longest = language;
        }
    }
    return longest;
}

// The tuple holds an index into kScreens and a flag: false runs in the default language, true in
// the one LongestLanguage picks.
class PageLayout : public ::testing::TestWithParam<std::tuple<int, bool>> {};

TEST_P(PageLayout, EveryPageFitsItsScreen) {
    const Screen& s = kScreens[std::get<0>(GetParam())];
    GameWorld::Setup setup;
    setup.screenWidth = s.width;
    setup.screenHeight = s.height;
    GameWorld g(setup);
    // The safe area and the language are both set before Boot, so the game comes up with them and
    // the tour does not start on pages made for other settings.
    g->device().SetSafeArea(s.safe);
    std::string language = engine::Localization::kDefaultLanguage;
    if (std::get<1>(GetParam())) {
        language = LongestLanguage(g->localization());
        // A refused language ends the test here; going on would check some other language and
        // report it under this one's name.
        ASSERT_TRUE(g->localization().SetCurrentLanguage(language));
    }
    ASSERT_TRUE(g.Boot());
    // Goes into each problem line, for example "1024x768 " followed by the language, so failures
    // of the six runs can be told apart.
    const std::string size = std::string(s.name) + " " + language;
    std::vector<std::string> problems, visited;
    // The callback collects what the check finds on each page, and the tour is handed the same
    // list, so anything it adds itself is reported along with the layout problems.
    PageTour(g).Visit(
        [&](const std::string& page) {
            visited.push_back(page);
            for (std::string& p : PageLayoutCheck::Check(g, page, size))
                problems.push_back(std::move(p));
        },
        problems);
    // Each problem becomes its own non-fatal failure, so one run lists them together instead of
    // stopping at the first.
    for (const std::string& p : problems)
        ADD_FAILURE() << p;
    // Guards against a pass for want of checking: a page the tour skipped, repeated or took out of
    // order would otherwise leave no problem line behind.
    EXPECT_EQ(visited, PageTour::Pages());
}

// A page made of faults, over the main menu: the check names each, once.
TEST(PageLayoutCheck, EachFaultIsNamedWithItsPageSizeAndElement) {
    GameWorld g;
    ASSERT_TRUE(g.Boot());
    g.game().SaveManager->Save->FirstBasic = false;
    g.game().MenuManager->SetState(zandrel::CMenuManager::MENU_FRONTEND);
    // Children are anchored and pivoted at the lower left, so anchoredPosition is their lower left
    // corner. Outside spans y -60 to 40 and hangs 60 below the area. Long sets an unwrapped word
    // in a box 60 wide. First covers 600-800 by 500-540 and Second 610-810 by 510-550, so they
    // share 190 x 30. Badge crosses both but carries UiOverlay.
    const char* text =
        "object Faults\n"
        "  component RectTransform anchorMin=0,0 anchorMax=1,1\n"
        "  object Small\n"
        "    component RectTransform anchorMin=0,0 anchorMax=0,0 pivot=0,0 "
        "anchoredPosition=420,540 "
        "sizeDelta=60,60\n"
        "    component UiImage sprite=UI/button\n"
        "    component UiButton\n"
        "  object Outside\n"
        "    component RectTransform anchorMin=0,0 anchorMax=0,0 pivot=0,0 "
        "anchoredPosition=1060,-60 "
        "sizeDelta=100,100\n"
        "    component UiImage sprite=UI/button\n"
        "    component UiButton\n"
        "  object Long\n"
        "    component RectTransform anchorMin=0,0 anchorMax=0,0 pivot=0,0 "
        "anchoredPosition=520,440 "
        "sizeDelta=60,40\n"
        "    component UiText text=\"Ausr\xC3\xBCstungsgegenst\xC3\xA4nde\" fontSize=30 "
        "wrap=false\n"
        "  object First\n"
        "    component RectTransform anchorMin=0,0 anchorMax=0,0 pivot=0,0 "
        "anchoredPosition=600,500 "
        "sizeDelta=200,40\n"
        "    component UiText text=\"Doubled!\" fontSize=30\n"
        "  object Second\n"
        "    component RectTransform anchorMin=0,0 anchorMax=0,0 pivot=0,0 "
        "anchoredPosition=610,510 "
        "sizeDelta=200,40\n"
        "    component UiText text=\"+32 X2!\" fontSize=30\n"
        "  object Badge\n"
        "    component RectTransform anchorMin=0,0 anchorMax=0,0 pivot=0,0 "
        "anchoredPosition=620,505 "
        "sizeDelta=40,40\n"
        "    component UiOverlay\n"
        "    component UiImage sprite=UI/new\n";
    auto page = engine::Template::Parse(text, "Faults.tpl", g->resources().registry());
    ASSERT_NE(page, nullptr);
    // Under SafeArea the stretched Faults root fills the safe area, and the paths in the expected
    // messages begin at this object.
    engine::SceneObject* safe = g->Find("CanvasObject/SafeArea");
    ASSERT_NE(safe, nullptr);
    ASSERT_NE(g->resources().Instantiate(*page, &safe->transform()), nullptr);
    g.test().Frames(2);
    const std::vector<std::string> problems = PageLayoutCheck::Check(g, "test", "1280x720");
    // Counts the problem lines that contain the given text, so an expectation can name just the
    // part of a line that matters.
    auto count = [&](const std::string& part) {
        return std::count_if(problems.begin(), problems.end(), [&](const std::string& p) {
            return p.find(part) != std::string::npos;
        });
    };
    EXPECT_EQ(count("test 1280x720: SafeArea/Faults/Small: a touch target 60 x 60"), 1);
    EXPECT_EQ(count("Faults/Outside: a control outside the safe area"), 1);
    EXPECT_EQ(count("Faults/Long: \"Ausr"), 1);
    // The overlapping pair is reported once, from First's side; a second line from Second's side
    // would break the total of four below.
    EXPECT_EQ(count("Faults/First: overlaps SafeArea/Faults/Second"), 1);
    EXPECT_EQ(count("Badge"), 0) << "an overlay lies over what it likes";
    for (const std::string& p : problems)
        EXPECT_NE(p.find("Faults"), std::string::npos) << "the main menu itself is clean: " << p;
    // Small, Outside, Long and the First/Second pair make four; the total catches an extra line
    // that the separate counts would miss.
    EXPECT_EQ(problems.size(), 4u) << ::testing::PrintToString(problems);

    // The run's score panel is the run's: in the front end it is a fault.
    g.game().MenuManager->menuHeader->panelScore->SetActive(true);
    // The Faults page is still in place, so this list repeats its problems; the count therefore
    // looks for the score panel's path alone.
    const std::vector<std::string> again = PageLayoutCheck::Check(g, "test", "1280x720");
    EXPECT_EQ(std::count_if(again.begin(), again.end(),
                            [](const std::string& p) {
                                return p.find("Header/ScorePanel") != std::string::npos;
                            }),
              1);
}

// Three screens times two language choices give six runs.
INSTANTIATE_TEST_SUITE_P(Screens, PageLayout,
                         ::testing::Combine(::testing::Values(0, 1, 2), ::testing::Bool()));

}  // namespace
