/*
 * Opens the chosen crate into one to three reward cards, pays them out and decides what follows.
 * open() gives the reward manager's records to the cards; Update() then moves by game time from
 * OPENING to OPEN and, after the take button, through the cards one interval apart. After the last
 * one, next() either saves and returns to the main crate page in the front end, or goes back to
 * the run and picks the unlock step or another crate. closed() delivers that choice to the end or
 * pause menu.
 */
#include "screens/CMenuCrateReveal.h"

#include "core/CGame.h"
#include "core/CSaveManager.h"
#include "engine/CallTrace.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "presentation/audio/CSoundManager.h"
#include "presentation/camera/CCameraManager.h"
#include "progression/rewards/CRewardManager.h"
#include "screens/CMenuCrateMain.h"
#include "screens/CMenuCrateObject.h"
#include "screens/CMenuCrateReward.h"
#include "ui/CMenuEnd.h"
#include "ui/CMenuFooter.h"
#include "ui/CMenuHeader.h"
#include "ui/CMenuManager.h"
#include "ui/CMenuPause.h"

namespace zandrel {

namespace {
constexpr float kNothingFurther = 999.0f;  // s: the last card is taken, nothing more waits
}  // namespace

void CMenuCrateReveal::Initialize(CGame& g, CMenuCrate& crate, CMenuEnd* end, CMenuHeader* header,
                                  CMenuFooter* footer, engine::SceneObject* backdrop) {
    page.Bind(g, gameObject(), header, backdrop, footer);
    page.canvas = crate.CanvasCrate;
    menuCrate = &crate;
    menuEnd = end;
    createRewards();
    CMenuPage::Wire(TakeButton, *this, &CMenuCrateReveal::btnTakeRewards);
    SetState(OFF);
}

// Adds one card under each node. A card that could not be created is left out, so a set can be
// shorter than its node list and its readers go by its size.
void CMenuCrateReveal::makeCards(std::vector<engine::Ref<CMenuCrateReward>>& set,
                                 std::initializer_list<engine::Transform*> nodes) {
    for (engine::Transform* node : nodes) {
        auto* card = CMenuManager::CreatePage<CMenuCrateReward>(
            world(), pfbCrateReward, engine::Ref<engine::Transform>(node), "crate card");
        if (!card) continue;
        card->transform().SetParent(node, false);
        if (auto* rect = card->gameObject().GetComponent<engine::RectTransform>())
            rect->anchoredPosition = engine::Vector2{0.0f, 0.0f};
        set.push_back(card);
    }
}

void CMenuCrateReveal::createRewards() {
    makeCards(crateRewardsCommon, {CommonRewardNode01.get()});
    makeCards(crateRewardsRare, {RareRewardNode01.get(), RareRewardNode02.get()});
    makeCards(crateRewardsEpic,
              {EpicRewardNode01.get(), EpicRewardNode02.get(), EpicRewardNode03.get()});
}

void CMenuCrateReveal::SetState(eState newState) {
    statePrevious = state;
    state = newState;
    engine::TraceCall(*this, "CMenuCrateReveal::SetState({})", static_cast<int>(newState));
    switch (newState) {
        case OPENING:
            return open();
        case OPEN:
            if (currentCrateObject) currentCrateObject->SetState(CMenuCrateObject::OPEN);
            return;
        case CLOSING:
            page.CloseBars();
            // CLOSED follows at once, so next() has to choose the following states before it asks
            // for CLOSING.
            return SetState(CLOSED);
        case CLOSED:
            return closed();
        case OFF:
            if (page.game) CMenuPage::SetShown(page.game->crates.CratesParent, false);
            CMenuPage::SetShown(page.backdrop, false);
            if (page.header) page.header->SetState(CMenuHeader::HEADER_OFF);
            if (page.footer) page.footer->SetState(CMenuFooter::FOOTER_OFF);
            page.Hide();
            return;
    }
}

void CMenuCrateReveal::open() {
    CGame* g = page.game;
    if (!g || !menuCrate) return;
    CMenuPage::SetShown(page.backdrop, false);
    const CMenuManager* menus = page.manager();
    CMenuPage::SetShown(CrateTypePanel, menus && menus->MenuState() == CMenuManager::MENU_FRONTEND);
    // Left over from the last crate, tookFinal would end this one before a card was taken.
    tookReward = tookFinal = false;
    CMenuPage::SetShown(CommonCratePanel, false);
    CMenuPage::SetShown(RareCratePanel, false);
    CMenuPage::SetShown(EpicCratePanel, false);
    const CRewardManager::eCrateType type = menuCrate->CrateType;
    std::string title;
    // Defaults for the shipments, which match no case below: type 1 gets the epic panel, three
    // cards and its shop name as title.
    int cards = 3;
    currentCrateRewards = &crateRewardsEpic;
    if (CMenuCrate::IsPack(type)) {
        CMenuPage::SetShown(EpicCratePanel, true);
        if (menuCrate->menuCrateMain) title = menuCrate->menuCrateMain->crateTypeNames[type];
    }
    switch (type) {
        case CRewardManager::CRATE_EPIC:
            CMenuPage::SetShown(EpicCratePanel, true);
            title = page.Term("ScriptMisc/Epic Crate");
            break;
        case CRewardManager::CRATE_RARE:
            CMenuPage::SetShown(RareCratePanel, true);
            title = page.Term("ScriptMisc/Rare Crate");
            cards = 2;
            currentCrateRewards = &crateRewardsRare;
            break;
        case CRewardManager::CRATE_COMMON:
            CMenuPage::SetShown(CommonCratePanel, true);
            title = page.Term("ScriptMisc/Common Crate");
            cards = 1;
            currentCrateRewards = &crateRewardsCommon;
            break;
        default:
            break;
    }
    const int typeIndex = static_cast<int>(type);
    // A type with no display object gives null, and the rewards then come without the crate
    // animation.
    currentCrateObject =
        typeIndex >= 0 && typeIndex < static_cast<int>(g->crates.CrateMenuObjects.size())
            ? g->crates.CrateMenuObjects[typeIndex].get()
            : nullptr;
    crateRewardIndex = 0;
    if (g->RewardManager) {
        g->RewardManager->SetCrateRewards(cards, type);
        const auto& rewards = g->RewardManager->CrateRewards;
        // Records and cards are paired by index up to the shorter list: three records and two
        // cards fill two cards.
        const std::size_t n = std::min(rewards.size(), currentCrateRewards->size());
        for (std::size_t i = 0; i < n; ++i)
            if (CMenuCrateReward* card = (*currentCrateRewards)[i].get())
                card->Initialize(*g, rewards[i], static_cast<int>(i), type);
    }
    if (CrateTypeText) CrateTypeText->SetText(title);
    if (page.footer) page.footer->Setup(false, false);
    page.IncludeBackdrop = false;
    page.Open(title, false, false);
    page.Show();
    if (currentCrateObject) currentCrateObject->SetState(CMenuCrateObject::OPENING);
    transitionTime = world().clock().time() + OpenTweenDuration;
}

// Only a flag, so a press during OPENING is kept and acted on once the page is OPEN. It stays set,
// so one press takes all the cards, one after another.
void CMenuCrateReveal::btnTakeRewards() {
    tookReward = true;
}

// transitionTime serves twice: as the end of OPENING, then as the earliest time of the next take.
// With three cards and three records, one press gives takes at about t, t + takeInterval and t + 2
// * takeInterval, and next() one interval after that.
void CMenuCrateReveal::Update() {
    const float now = world().clock().time();
    if (state == OPENING) {
        if (now > transitionTime) SetState(OPEN);
        return;
    }
    if (state != OPEN || now <= transitionTime) return;
    if (tookFinal) {
        // Set before next(), which can leave the page OPEN, for instance with no game; without the
        // long wait next() would run again at the following update.
        transitionTime = now + kNothingFurther;
        return next();
    }
    if (tookReward) takeNext();
}

// Takes one card, then has the manager pay the record of the same index. The index moves on only
// while both an unpaid record and a further card remain, so it stays inside the set.
void CMenuCrateReveal::takeNext() {
    CGame* g = page.game;
    CRewardManager* rewards = g ? g->RewardManager.get() : nullptr;
    if (crateRewardIndex < static_cast<int>(currentCrateRewards->size()))
        if (CMenuCrateReward* card = (*currentCrateRewards)[crateRewardIndex].get())
            card->TakeReward();
    if (currentCrateObject) currentCrateObject->SetState(CMenuCrateObject::TAKE);
    // The manager pays each record once and says when none is left unpaid.
    const bool all = !rewards || rewards->OpenCrateReward(crateRewardIndex);
    const bool lastCard = crateRewardIndex + 1 >= static_cast<int>(currentCrateRewards->size());
    if (all || lastCard)
        tookFinal = true;
    else
        ++crateRewardIndex;
    transitionTime = world().clock().time() + takeInterval;
}

void CMenuCrateReveal::next() {
    page.PlayMenuSound(CSoundManager::CRATES_CLOSE);
    // Cleared first, as closed() skips the camera's return while it is set.
    hasMoreDailyChallengeCrates = false;
    CGame* g = page.game;
    const CMenuManager* menus = page.manager();
    if (!g) return;
    if (menus && menus->MenuState() == CMenuManager::MENU_FRONTEND) {
        // The save comes after the cards are paid. This path skips CLOSING: the switcher turns
        // this page OFF, and the main page shows the next owned crate or leaves for the front end.
        if (g->SaveManager) {
            g->SaveManager->SaveGame();
            g->SaveManager->DoCloudAction(CSaveManager::SAVE);
        }
        if (menuCrate) menuCrate->SetState(CMenuCrate::MAIN);
        return;
    }
    // Both are set because closed() uses the one that fits the menu state.
    nextEndState = CMenuEnd::END_UNLOCK;
    nextPauseState = CMenuPause::PAUSE_UNLOCK;
    // A further daily crate replaces the unlock step with another crate round. Any other reward
    // kind leaves type at TOTAL, and the unlock step stands.
    if (g->RewardManager && g->RewardManager->GotAllLettersThisRun()) {
        CRewardManager::eCrateType type = CRewardManager::TOTAL;
        switch (g->RewardManager->GetNextDailyChallengeCrateReward()) {
            case RewardKinds::REWARD_COMMONCRATE:
                type = CRewardManager::CRATE_COMMON;
                break;
            case RewardKinds::REWARD_RARECRATE:
                type = CRewardManager::CRATE_RARE;
                break;
            case RewardKinds::REWARD_EPICCRATE:
                type = CRewardManager::CRATE_EPIC;
                break;
            default:
                break;
        }
        if (type != CRewardManager::TOTAL && menuCrate) {
            // In a run the main page does not choose a type itself but shows this one.
            menuCrate->CrateType = type;
            hasMoreDailyChallengeCrates = true;
            nextEndState = CMenuEnd::END_CRATE;
            nextPauseState = CMenuPause::PAUSE_CRATE;
        }
    }
    g->ReturnToSkating(true);
    SetState(CLOSING);
}

void CMenuCrateReveal::closed() {
    CGame* g = page.game;
    if (!g) return;
    CMenuPage::SetShown(g->crates.CratesParent, false);
    CMenuManager* menus = page.manager();
    if (!menus) return;
    if (menus->MenuState() == CMenuManager::MENU_END) {
        if (menus->menuEnd) menus->menuEnd->SetState(nextEndState);
        return;
    }
    if (menus->MenuState() != CMenuManager::MENU_PAUSE) return;
    // With another crate to come the camera is not sent back yet; that waits for the last one.
    if (g->ContinueContext() == CGame::GETREWARDS && !hasMoreDailyChallengeCrates &&
        g->CameraManager)
        g->CameraManager->OnReturnFromCrate();
    if (menus->menuPause) menus->menuPause->SetState(nextPauseState);
}

}  // namespace zandrel
