/*
 * Follows the loading chain from the first splash text to the front end and checks its order, its
 * pacing and what it leaves in the save, the quality switches, the crate displays and the pickup
 * slots. The evidence comes from the splash text sampled while frames run, the "loading" list of
 * the launch report and the trace of manager calls. Tests that need a prepared save record stop
 * with RunUntil at menuPostInitialized, change the record and then let Boot finish, because the
 * SKATESHOP step that follows works on it. The collection tests set the heap figures and the last
 * collection time by hand to reach exact limits.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "core/CSaveManager.h"
#include "core/CXmlManager.h"
#include "economy/CCasManager.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiToggle.h"
#include "presentation/audio/CSoundManager.h"
#include "presentation/camera/CCameraManager.h"
#include "presentation/effects/CAmbienceManager.h"
#include "screens/CMenuCrateObject.h"
#include "screens/CMenuSettings.h"
#include "skater/CSkater.h"
#include "support/GameWorld.h"
#include "support/TestWorld.h"
#include "ui/CMenuManager.h"
#include "ui/CMenuSplash.h"
#include "world/level/CContainer.h"
#include "world/level/CSpecialPickup.h"

namespace {

using zandrel::CGame;
using zandrel::CSave;
using zandrel::CTriggerPickup;
using zandrel::testing::GameWorld;

// One text per loading step, in running order: 23 that initialize, 12 that post-initialize and 2
// that load, 37 in all. The test below compares them with the report by index, so a step that is
// added or moved must be added or moved at the same place here.
const std::vector<std::string> kSplashTexts = {
    "Initializing:\n\tSAVE",
    "Initializing:\n\tCOLOR PROFILES",
    "Initializing:\n\tENDLESS",
    "Initializing:\n\tINVENTORY",
    "Initializing:\n\tTOUCH",
    "Initializing:\n\tNEWS",
    "Initializing:\n\tGOALS",
    "Initializing:\n\tCAREER",
    "Initializing:\n\tDAILY CHALLENGE",
    "Initializing:\n\tPERKS",
    "Initializing:\n\tCREATE A SKATER",
    "Initializing:\n\tSHOP",
    "Initializing:\n\tMENUS",
    "Initializing:\n\tSCORE",
    "Initializing:\n\tTRICKS",
    "Initializing:\n\tMUSIC",
    "Initializing:\n\tSOUND",
    "Initializing:\n\tEFFECTS",
    "Initializing:\n\tSKATER",
    "Initializing:\n\tCAMERA",
    "Initializing:\n\tSKYBOX",
    "Initializing:\n\tAMBIENCE",
    "Initializing:\n\tPROGRESSION",
    "Post Initializing:\n\tTRICKS",
    "Post Initializing:\n\tSKATER",
    "Post Initializing:\n\tCREATE A SKATER",
    "Post Initializing:\n\tSCORE",
    "Post Initializing:\n\tSKYBOX",
    "Post Initializing:\n\tSOUND",
    "Post Initializing:\n\tSHOP",
    "Post Initializing:\n\tMUSIC",
    "Post Initializing:\n\tINVENTORY",
    "Post Initializing:\n\tCAREER",
    "Post Initializing:\n\tENDLESS",
    "Post Initializing:\n\tMENUS",
    "Loading:\n\tSKATESHOP",
    "Loading:\n\tFINISHED",
};

TEST(LoadingChain, RunsThirtySevenPacedStepsToTheFrontEnd) {
    GameWorld g;
    std::vector<std::string> shown;
    // No frame has this number, so the first text counts as having a frame of its own.
    std::int64_t lastFrame = -1;
    bool oneStepPerFrame = true;
    // The condition doubles as a sampler: each time RunUntil asks whether to stop, it also notes a
    // changed splash text. The pointer checks are needed because the splash menu is gone once the
    // front end has started.
    ASSERT_TRUE(g.RunUntil([&] {
        if (g.game().splashScene.menuSplash && g.game().splashScene.menuSplash->SplashText) {
            const std::string& text = g.game().splashScene.menuSplash->SplashText->text();
            // A text stays up for many frames, so it is noted when it differs from the last one;
            // blank texts are passed over.
            if (!text.empty() && (shown.empty() || shown.back() != text)) {
                // Once false, the flag stays false, so a single frame that brought two texts is
                // not forgotten.
                oneStepPerFrame = oneStepPerFrame && g->clock().frameCount() != lastFrame;
                lastFrame = g->clock().frameCount();
                shown.push_back(text);
            }
        }
        return g.game().GameState() == CGame::GAME_MENU;
    }));
    EXPECT_TRUE(oneStepPerFrame);
    // The front end ends the splash in the frame of FINISHED; the report has that one.
    // The career's step shows its progression update in place of its own name.
    std::vector<std::string> expected(kSplashTexts.begin(), kSplashTexts.end() - 1);
    const auto career = std::find(expected.begin(), expected.end(), "Post Initializing:\n\tCAREER");
    // A renamed entry would leave the iterator at end(), which the assignment below must not write
    // through.
    ASSERT_NE(career, expected.end());
    *career = "Post Initializing:\n\tCAREER PROG UPDATE";
    EXPECT_EQ(shown, expected);

    const auto& steps = g->report()["loading"];
    // Stops here on a different length, since the loop uses one index for both lists.
    ASSERT_EQ(steps.size(), kSplashTexts.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i]["text"], kSplashTexts[i]);
        // The first step has no earlier time to measure a gap from.
        if (i == 0) continue;
        const double gap = steps[i]["time"].get<double>() - steps[i - 1]["time"].get<double>();
        // Steps lie at least 0.1 s apart, but the last one, index 36, comes a full second or more
        // after SKATESHOP.
        EXPECT_GE(gap, i == steps.size() - 1 ? 1.0 : 0.1) << kSplashTexts[i];
    }
    EXPECT_EQ(g->report()["gameState"], "GAME_MENU");
    EXPECT_EQ(g->report()["DataState"], "NEW_SAVEFILE");
    // A brand-new save goes on from the first front end to the first training spot.
    EXPECT_EQ(g.game().MenuManager->MenuState(), zandrel::CMenuManager::MENU_ENTRY);
    EXPECT_EQ(g.game().MenuManager->MenuStatePrevious(), zandrel::CMenuManager::MENU_FRONTEND);
    EXPECT_EQ(g.game().skater->SkaterState, zandrel::CSkater::SKATER_MENU);
    EXPECT_FALSE(g.game().splashScene.menuSplash) << "the first front end ends the splash";
}

TEST(LoadingChain, CallsTheManagersInStepOrder) {
    GameWorld g;
    ASSERT_TRUE(g.Boot());
    std::vector<std::string> calls;
    for (const std::string& c : g.trace().calls()) {
        // Keeps the initialization calls and the few related ones that have other names. The trace
        // writes arguments in brackets after the name, so a call traced with arguments does not
        // end in these suffixes and drops out.
        if (c.ends_with("::Initialize") || c.ends_with("::PostInitialize") ||
            c.ends_with("::InitColorProfiles") || c == "CFxManager::loadEffects" ||
            c == "CGoalManager::SetEndlessGoals" || c == "CEndlessPiece::Initialize") {
            calls.push_back(c);
        }
    }
    // Close to the splash list but not the same. NEWS and both SCORE steps have no call here,
    // CFxManager::PostInitialize comes between SKYBOX and SOUND without a text of its own, and the
    // last two calls follow after every PostInitialize.
    const std::vector<std::string> expected = {
        "CSaveManager::Initialize",
        "CMenuManager::InitColorProfiles",
        "CEndlessManager::Initialize",
        "CInventoryManager::Initialize",
        "CTouchController::Initialize",
        "CGoalManager::Initialize",
        "CCareerManager::Initialize",
        "CRewardManager::Initialize",
        "CPerksManager::Initialize",
        "CCasManager::Initialize",
        "CShopManager::Initialize",
        "CMenuManager::Initialize",
        "CSkaterActionManager::Initialize",
        "CMusicManager::Initialize",
        "CSoundManager::Initialize",
        "CFxManager::loadEffects",
        "CSkater::Initialize",
        "CCameraManager::Initialize",
        "CSkyboxManager::Initialize",
        "CAmbienceManager::Initialize",
        "CProgressionManager::Initialize",
        "CSkaterActionManager::PostInitialize",
        "CSkater::PostInitialize",
        "CCasManager::PostInitialize",
        "CSkyboxManager::PostInitialize",
        "CFxManager::PostInitialize",
        "CSoundManager::PostInitialize",
        "CShopManager::PostInitialize",
        "CMusicManager::PostInitialize",
        "CInventoryManager::PostInitialize",
        "CCareerManager::PostInitialize",
        "CEndlessManager::PostInitialize",
        "CMenuManager::PostInitialize",
        "CGoalManager::SetEndlessGoals",
        "CEndlessPiece::Initialize",
    };
    EXPECT_EQ(calls, expected);
    // The shop's container and the ones its scenery nests, each filled once.
    const auto containers =
        g.game().skateshop.SkateshopObject->GetComponentsInChildren<zandrel::CContainer>(true);
    EXPECT_GE(containers.size(), 1u);
    // The crate displays load their lids, doors and bodies once as well.
    std::size_t crateParts = 0;
    // Sums the containers below all crate displays. An empty slot is passed over here; that all
    // six exist is checked in a test of its own.
    for (const auto& crate : g.game().crates.CrateMenuObjects)
        if (crate)
            crateParts +=
                crate->gameObject().GetComponentsInChildren<zandrel::CContainer>(true).size();
    EXPECT_EQ(crateParts, 15u);
    // The shop page fills its three trick-preview props once too.
    const auto props =
        g.game().skateshop.TricksPropsParent->GetComponentsInChildren<zandrel::CContainer>(true);
    // The total has to fit exactly. With 15 crate parts and three props, the trace must hold 18
    // loads more than the shop has containers: a container filled twice makes it larger, one left
    // out makes it smaller.
    EXPECT_EQ(g.trace().Matching("CContainer::Load").size(),
              containers.size() + crateParts + props.size())
        << "the shop scenery, the crate displays and the trick props are filled once";
}

TEST(LoadingChain, AMissingHolderOrComponentIsLoggedAndSkipped) {
    engine::LogCapture logs;
    GameWorld g;
    // Three different gaps, all made before loading runs: a holder that is null, a holder without
    // its component, and a root without one of its managers.
    g.game().sceneRoots.SkaterObject = nullptr;
    g->Destroy(*g.game().sceneRoots.CameraObject->GetComponent<zandrel::CCameraManager>());
    g->Destroy(*g.game().gameObject().GetComponent<zandrel::CSaveManager>());
    ASSERT_TRUE(g.Boot());
    EXPECT_TRUE(logs.Contains("# # # CAN'T FIND: CSaveManager on root !!!"));
    EXPECT_TRUE(logs.Contains("# # # CAN'T FIND: SkaterObject !!!"));
    EXPECT_TRUE(logs.Contains("# # # CAN'T FIND: CCameraManager on CameraObject !!!"));
    // The missing skater is reported twice, first for its holder and then when the later step
    // finds no skater to post-initialize.
    EXPECT_TRUE(logs.Contains("# # # CAN'T FIND: CSkater !!! (Post Initializing: SKATER skipped)"));
    EXPECT_FALSE(g.game().skater);
    EXPECT_FALSE(g.game().CameraManager);
    // A skipped step still counts as a step, so the report has its full length.
    EXPECT_EQ(g->report()["loading"].size(), 37u);
    // Without a save the rest of the game still runs its frames.
    g.test().RunFor(2.0);
    // In a complete game both of these events save. Here there is no save manager to do it, and
    // they have to get by without one.
    g->SendApplicationPause(true);
    g->SendApplicationQuit();
}

TEST(LoadingChain, TheRootAddsTheManagersItsHoldersDoNotCarry) {
    GameWorld g;
    const engine::SceneObject& root = g.game().gameObject();
    EXPECT_EQ(root.GetComponents<zandrel::CSaveManager>().size(), 1u);
    EXPECT_EQ(root.GetComponents<zandrel::CXmlManager>().size(), 1u);
    EXPECT_EQ(root.GetComponents<zandrel::CCasManager>().size(), 1u) << "the scene's, not a second";
    EXPECT_EQ(g.game().sceneRoots.AmbienceObject->GetComponents<zandrel::CAmbienceManager>().size(),
              1u);

    // A bare root gets the managers that need nothing from the scene, and only those.
    zandrel::testing::TestWorld w;
    // No frame is run on this root, so the managers checked below must have been added as part of
    // adding CGame.
    engine::SceneObject& bare = w->CreateObject("Root");
    bare.AddComponent<CGame>();
    EXPECT_TRUE(bare.GetComponent<zandrel::CSaveManager>());
    EXPECT_TRUE(bare.GetComponent<zandrel::CXmlManager>());
    EXPECT_FALSE(bare.GetComponent<zandrel::CCasManager>()) << "its shop model is the scene's";
    EXPECT_FALSE(bare.GetComponent<zandrel::CMenuManager>());
}

TEST(LoadingChain, TheSkateshopStepCountsTheBootAndSaves) {
    GameWorld g;
    // Stops just after the menus' post step and before SKATESHOP, the step that takes over and
    // raises the counters set below.
    ASSERT_TRUE(g.RunUntil([&] { return g.game().LoadingStepDone("menuPostInitialized"); }));
    CSave& save = *g.game().SaveManager->Save;
    save.OpenTime = 125;
    save.BootTimes = 4;
    save.MoreGamesTimesOpened = 2;
    // Drops the saves made earlier in loading, so the count of three covers what happens from here
    // on.
    g.trace().Clear();
    ASSERT_TRUE(g.Boot(30.0, true));
    EXPECT_EQ(save.BootTimes, 5);
    EXPECT_EQ(save.MoreGamesTimesOpened, 3);
    // The running minute counter starts from the stored 125, not from zero.
    EXPECT_EQ(g.game().openMinutes.openTime, 125);
    EXPECT_EQ(g.trace().Matching("CSaveManager::SaveGame").size(), 3u)
        << "the quality setting, the step itself and the front end's return rewards";

    GameWorld clicked;
    ASSERT_TRUE(
        clicked.RunUntil([&] { return clicked.game().LoadingStepDone("menuPostInitialized"); }));
    // After a click the openings are no longer counted: the step that raised the number from 2 to
    // 3 in the first world leaves it at 0 here.
    clicked.game().SaveManager->Save->MoreGamesClicked = true;
    ASSERT_TRUE(clicked.Boot());
    EXPECT_EQ(clicked.game().SaveManager->Save->MoreGamesTimesOpened, 0);
}

TEST(Quality, ANewRecordGetsItsQualityFromTheDeviceMemory) {
    // Each limit belongs to the lower level: 2400 MB gives 0 and 2401 gives 1, and the same holds
    // at 3400 and 4400.
    const std::pair<int, int> table[] = {{1000, 0}, {2400, 0}, {2401, 1}, {3400, 1},
                                         {3401, 2}, {4400, 2}, {4401, 3}, {16000, 3}};
    for (const auto& [memory, quality] : table)
        EXPECT_EQ(CGame::QualityForMemory(memory), quality) << memory;

    struct Case {
        int memory;
        int quality;
        // world covers pedestrians, props and vehicles, which switch together. Shadows come one
        // level later, so quality 1 has the first without the second.
        bool world, shadows;
    };
    for (const Case c : {Case{2400, 0, false, false}, Case{3000, 1, true, false},
                         Case{4400, 2, true, true}, Case{8000, 3, true, true}}) {
        SCOPED_TRACE(c.memory);
        GameWorld::Setup setup;
        setup.memoryMB = c.memory;
        GameWorld g(setup);
        ASSERT_TRUE(g.Boot());
        const CSave& save = *g.game().SaveManager->Save;
        // The same choice is checked in the save record, in the managers that act on it and in the
        // settings toggles; these would drift apart if one of them were set on its own.
        EXPECT_EQ(save.Quality, c.quality);
        EXPECT_EQ(save.PedsOn, c.world);
        EXPECT_EQ(save.PropsOn, c.world);
        EXPECT_EQ(save.VehiclesOn, c.world);
        EXPECT_EQ(save.ShadowsOn, c.shadows);
        EXPECT_EQ(g.game().CreateProps, c.world);
        EXPECT_EQ(g.game().CreateVehicles, c.world);
        EXPECT_EQ(g.game().CasManager->SpawnPedestrians, c.world);
        EXPECT_EQ(g.game().CameraManager->ShadowsOn(), c.shadows);
        const auto& settings = *g.game().MenuManager->menuSettings;
        EXPECT_EQ(settings.pedsToggle->isOn(), c.world);
        EXPECT_EQ(settings.shadowsToggle->isOn(), c.shadows);
        // Looks at the last traced call, since an earlier one may have had another value: the
        // final setting has to be the one chosen from the memory.
        EXPECT_EQ(g.trace().Matching("CMenuSettings::btnSetQuality").back(),
                  "CMenuSettings::btnSetQuality(" + std::to_string(c.quality) + ")");
    }
}

// Mesa's software renderer shades on the CPU: however much memory, a new
// record starts at the preset it can draw.
TEST(Quality, ASoftwareRendererCapsANewRecordsQuality) {
    const char* display = std::getenv("DISPLAY");
    // Picks the offscreen driver just when there is no display, and the 0 keeps a driver that the
    // environment has already chosen.
    if (!display || !*display) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    GameWorld::Setup setup;
    setup.memoryMB = 8000;
    setup.world.window = true;
    GameWorld g(setup);
    // The renderer is known only with a window, so without one there is nothing to test.
    if (!g.test().window()) GTEST_SKIP() << "no OpenGL 3.3 window";
    ASSERT_TRUE(g.Boot());
    const CSave& save = *g.game().SaveManager->Save;
    // By the memory table 8000 MB would give 3. The cap brings it down to 1, with the switches
    // that belong to that preset: pedestrians on, shadows off.
    EXPECT_EQ(save.Quality, 1);
    EXPECT_TRUE(save.PedsOn);
    EXPECT_FALSE(save.ShadowsOn);
    EXPECT_FALSE(g.game().CameraManager->ShadowsOn());
}

TEST(Quality, AStoredQualityIsKeptWithItsSwitches) {
    GameWorld::Setup setup;
    setup.memoryMB = 8000;
    GameWorld g(setup);
    ASSERT_TRUE(g.RunUntil([&] { return g.game().LoadingStepDone("menuPostInitialized"); }));
    CSave& save = *g.game().SaveManager->Save;
    // A new record on this device would get 3, and preset 1 by itself has pedestrians on and
    // shadows off. The stored switches are the reverse of that, so applying the preset again would
    // show in either of them.
    save.Quality = 1;
    save.ShadowsOn = true;
    save.PedsOn = false;
    ASSERT_TRUE(g.Boot());
    EXPECT_EQ(save.Quality, 1);
    EXPECT_TRUE(save.ShadowsOn);
    EXPECT_FALSE(save.PedsOn);
    EXPECT_FALSE(g.game().CasManager->SpawnPedestrians);
    EXPECT_TRUE(g.game().CameraManager->ShadowsOn());
}

TEST(Collection, FollowsThePolicy) {
    GameWorld g;
    // The condition also checks the time before it: a negative collectTime means that nothing has
    // been collected yet.
    ASSERT_TRUE(g.RunUntil([&] {
        if (!g.game().LoadingStepDone("ambienceInitialized")) {
            EXPECT_LT(g.game().memoryCollection.collectTime, 0.0) << "nothing before AMBIENCE";
        }
        return g.game().LoadingStepDone("ambienceInitialized");
    }));
    const auto& steps = g->report()["loading"];
    EXPECT_EQ(steps.back()["text"], "Initializing:\n\tAMBIENCE");
    // Equal to the last digit, because the request is made at the very time the report notes for
    // the step.
    EXPECT_EQ(g.game().memoryCollection.collectTime, steps.back()["time"].get<double>())
        << "its unforced request is the first";

    ASSERT_TRUE(g.Boot());
    CGame& game = g.game();
    auto& device = g->device();
    const double last = game.memoryCollection.collectTime;
    // Sets 90 of 100 in use, above the 75 % limit, so that at first the waiting time alone
    // decides.
    device.SetHeapOverride(90, 100);
    g.test().RunFor(12.0, 0.25);
    // Ensures that the time set below, ten seconds back from now, is not earlier than the last
    // real collection.
    ASSERT_GE(g->clock().preciseTime(), last + 10.0);
    game.memoryCollection.collectTime = g->clock().preciseTime() - 10.0;
    const double tenAgo = game.memoryCollection.collectTime;
    game.DoGarbageCollect(false);
    EXPECT_EQ(game.memoryCollection.collectTime, tenAgo) << "exactly 10 s is not more than 10 s";
    // One more step makes the gap 10.25 s. The time condition now holds, and the heap share is
    // what decides.
    g.test().Frames(1, 0.25);
    device.SetHeapOverride(75, 100);
    game.DoGarbageCollect(false);
    EXPECT_EQ(game.memoryCollection.collectTime, tenAgo) << "exactly 75 % is not more than 75 %";
    device.SetHeapOverride(76, 100);
    // Both conditions hold, 76 % and 10.25 s, so this unforced request collects and moves the time
    // to now.
    game.DoGarbageCollect(false);
    EXPECT_EQ(game.memoryCollection.collectTime, g->clock().preciseTime());
    const double now = game.memoryCollection.collectTime;
    g.test().Frames(1, 0.25);
    game.DoGarbageCollect(false);
    EXPECT_EQ(game.memoryCollection.collectTime, now) << "too soon after the last one";
    // Just 0.25 s have passed since the last collection, so a forced request does not wait for the
    // ten seconds.
    game.DoGarbageCollect(true);
    EXPECT_EQ(game.memoryCollection.collectTime, g->clock().preciseTime()) << "forced";
}

TEST(Collection, ReleasesCachedTemplatesNothingUses) {
    GameWorld g;
    ASSERT_TRUE(g.Boot());
    ASSERT_TRUE(g->resources().LoadTemplate("Prefabs/Items/DrinkPickup"));
    // Counted after the load, so the template that only the cache holds is part of the number.
    const std::size_t before = g->resources().cachedTemplateCount();
    // Only the cache holds the first; the special-pickup slot's live object no longer needs it.
    g.game().DoGarbageCollect(true);
    // Asks for fewer, not for exactly one less, as other unused templates may go in the same
    // collection.
    EXPECT_LT(g->resources().cachedTemplateCount(), before);
    EXPECT_TRUE(g->resources().LoadTemplate("Prefabs/Items/DrinkPickup"))
        << "and loads again on demand";
}

TEST(LoadingChain, MakesTheCrateDisplaysUnderTheirParents) {
    GameWorld g;
    ASSERT_TRUE(g.Boot());
    CGame& game = g.game();
    ASSERT_EQ(game.crates.CrateMenuObjects.size(), 6u);
    for (int type = 0; type < 6; ++type) {
        ASSERT_TRUE(game.crates.CrateMenuObjects[type]) << type;
        const auto& crate = *game.crates.CrateMenuObjects[type];
        EXPECT_EQ(crate.crateType, type);
        EXPECT_EQ(crate.fxEntering, game.crates.CrateEntering[type]);
        EXPECT_EQ(crate.fxTake, game.crates.CrateTake[type]);
        // Types 0 to 2 hang below ContainerNode and 3 to 5 below CrateNode.
        EXPECT_EQ(crate.transform().parent(),
                  type < 3 ? game.crates.ContainerNode.get() : game.crates.CrateNode.get())
            << type;
    }
    // CratesParent is the object of CrateNode itself, not a level above it, and it is switched off
    // once loading is done.
    EXPECT_EQ(game.crates.CratesParent.get(), &game.crates.CrateNode->gameObject());
    EXPECT_FALSE(game.crates.CratesParent->activeSelf());
}

TEST(SpecialPickups, TwelveSlotsWithCoinsInSlotsOneAndTen) {
    GameWorld g;
    ASSERT_TRUE(g.Boot());
    CGame& game = g.game();
    ASSERT_EQ(game.EndlessSpecialPickups.size(), 12u);
    for (int slot = 0; slot < 12; ++slot) {
        const auto& pickup = game.EndlessSpecialPickups[slot]->spawnedPickup;
        ASSERT_TRUE(pickup) << slot;
        // A slot's number is also the type it holds, which is what lets a type be used as an index
        // further down. The exceptions are 1 and 10, which hold coins.
        const int expected = slot == 1 || slot == 10 ? CTriggerPickup::COIN : slot;
        EXPECT_EQ(pickup->Type, expected) << slot;
        // The pickups are made during loading and stay hidden until one is activated.
        EXPECT_FALSE(pickup->gameObject().activeSelf()) << slot;
        EXPECT_TRUE(pickup->initialized);
    }

    engine::SceneObject& spot = g->CreateObject("Spot");
    spot.transform().SetPosition({4.0f, 1.0f, -2.0f});
    // Turned, so that a rotation taken over from the spot would be caught by the identity check at
    // the end.
    spot.transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    game.ActivateEndlessSpecialPickup(CTriggerPickup::DRINK, spot.transform());
    auto& drink = *game.EndlessSpecialPickups[CTriggerPickup::DRINK];
    EXPECT_TRUE(drink.spawnedPickup->gameObject().activeSelf());
    EXPECT_EQ(drink.transform().position(), engine::Vector3(4.0f, 1.0f, -2.0f));
    spot.transform().SetPosition({9.0f, 0.0f, 0.0f});
    game.ActivateEndlessSpecialPickup(CTriggerPickup::DRINK, spot.transform());
    EXPECT_EQ(drink.transform().position(), engine::Vector3(9.0f, 0.0f, 0.0f))
        << "one slot per type moves";

    game.DeactivateEndlessSpecialPickups();
    EXPECT_FALSE(drink.spawnedPickup->gameObject().activeSelf());
    // Putting a pickup away also resets its slot to the origin with no rotation, so nothing is
    // left of the last spot.
    EXPECT_EQ(drink.transform().position(), engine::math::kZero);
    EXPECT_EQ(drink.transform().rotation(), engine::math::kIdentity);
}

}  // namespace
