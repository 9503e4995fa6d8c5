/*
 * Prepares a booted game so that trick tests can read results from real animators and labels.
 * SetUp hangs a model with two animators under the skater and swaps the HUD's and header's labels
 * for ones the fixture keeps pointers to. A test then opens the HUD with StartRun, fixes side and
 * lip with Ride before a grind or slide, and measures a single trick with PointsOf.
 */
#include "TrickGame.h"

#include "core/CSaveManager.h"
#include "economy/CCasModel.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "ui/CMenuHeader.h"
#include "ui/CMenuHud.h"
#include "ui/CMenuManager.h"

namespace zandrel::testing {

namespace {
engine::UiText& label(engine::World& w, const std::string& name, engine::Transform& parent) {
    return w.CreateObject(name, &parent).AddComponent<engine::UiText>();
}
}  // namespace

void TrickGame::SetUp() {
    ASSERT_TRUE(g.Boot());
    engine::World& w = g.world();

    engine::SceneObject& model = w.CreateObject("RunSkaterModel", &skater().transform());
    // Kept inactive until both controllers and the animator links are set, so nothing that runs on
    // activation meets a half-built model.
    model.SetActive(false);
    auto& cas = model.AddComponent<CCasModel>();
    engine::SceneObject& body = w.CreateObject("Body", &model.transform());
    engine::SceneObject& board = w.CreateObject("Board", &model.transform());
    skaterAnim = &body.AddComponent<engine::Animator>();
    skaterAnim->controller = "Skater";
    boardAnim = &board.AddComponent<engine::Animator>();
    boardAnim->controller = "Board";
    cas.SkaterAnimator = skaterAnim;
    cas.BoardAnimator = boardAnim;
    model.SetActive(true);
    skater().CasModel = &cas;
    // Follows the CasModel assignment so that the trick manager's post-initialisation sees the new
    // model.
    tricks().PostInitialize();

    CMenuHud& hud = *game().MenuManager->menuHud;
    engine::SceneObject& panel = w.CreateObject("GameplayPanel", &hud.transform());
    hud.GameplayPanel = &panel;
    multiplierText = &label(w, "Multiplier", panel.transform());
    multiplierSign = &w.CreateObject("MultiplierX", &panel.transform());
    baseText = &label(w, "BaseScore", panel.transform());
    activeText = &label(w, "ActiveTrick", panel.transform());
    logText = &label(w, "TrickLog", panel.transform());
    hud.Multiplier = multiplierText;
    hud.MultiplierX = multiplierSign;
    hud.BaseScore = baseText;
    hud.ActiveTrick = activeText;
    hud.TrickLog = logText;
    hud.HudActions.clear();  // these slots in place of the template's
    // Both lists are filled in the same order, so floating[1] is the slot named HudAction1.
    for (int i = 0; i < 2; ++i) {
        engine::SceneObject& slot =
            w.CreateObject("HudAction" + std::to_string(i), &panel.transform());
        auto& action = slot.AddComponent<CMenuHudAction>();
        action.GapSmashText = &label(w, "GapSmashText", slot.transform());
        action.LandedScoreText = &label(w, "LandedScoreText", slot.transform());
        action.LandedGradeText = &label(w, "LandedGradeText", slot.transform());
        action.GapSmash = &w.CreateObject("GapSmash", &slot.transform());
        action.Landed = &w.CreateObject("Landed", &slot.transform());
        hud.HudActions.emplace_back(&action);
        floating.push_back(&action);
    }
    CMenuHeader& header = *game().MenuManager->menuHeader;
    scoreText = &label(w, "Score", header.transform());
    distanceText = &label(w, "Distance", header.transform());
    header.Score = scoreText;
    header.Distance = distanceText;
    // Drops what booting and building traced, so Calls starts from an empty list.
    g.trace().Clear();
}

void TrickGame::StartRun(CGame::eGameMode mode) {
    // The mode is set first so that OnBeginRun and LoadLevel already run under it.
    game().SetGameMode(mode);
    CMenuManager& menus = *game().MenuManager;
    menus.SetState(CMenuManager::MENU_ENTRY);
    game().OnBeginRun();
    game().LoadLevel();
    menus.SetState(CMenuManager::MENU_HUD);
    // An endless roll-in hides the pages until the first checkpoint; these runs skip it.
    menus.menuHud->gameObject().SetActive(true);
    menus.menuHeader->gameObject().SetActive(true);
    g.trace().Clear();
}

void TrickGame::RebuildTable(CSaveManager::eDataState state) {
    // Set before Initialize, so the rebuild runs with the requested state in place.
    game().SaveManager->DataState = state;
    tricks().Initialize(game());
    tricks().PostInitialize();
}

void TrickGame::Ride(bool frontside, bool lipslide) {
    // Side comes from yaw and lip from direction: Ride(true, true) sets yaw 0 and direction -1.
    // The closing asserts confirm that the skater's own rules agree; a failed one returns from
    // Ride only, and the calling test carries on.
    CSkater& s = skater();
    s.Stance = CSkater::REGULAR;
    s.grindZ = -1.0f;  // a regular skater facing +x rides a lane on this side frontside
    s.currentYaw = frontside ? 0.0f : 180.0f;
    s.horizontalDirection = lipslide ? -1 : 1;
    ASSERT_EQ(s.IsFrontside(), frontside);
    ASSERT_EQ(s.IsLipslide(), lipslide);
}

int TrickGame::PointsOf(A::eSkaterAction a) {
    // Taking the difference leaves out points already in the base: a base going from 100 to 300
    // reads as 200. The trick stays added afterwards.
    const int before = scorer().BaseScore();
    scorer().AddTrick(row(a));
    return scorer().BaseScore() - before;
}

}  // namespace zandrel::testing
