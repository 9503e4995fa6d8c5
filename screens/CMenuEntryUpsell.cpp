/*
 * Runs the page that offers perks before a run, as a state machine in SetState. Initialize comes
 * first, as it binds the game the other steps use. Opening resets the offers; while the page is
 * open, Update spins the unrevealed ones, reveals them in turn, then watches for the automatic
 * continue. perks holds the offers of the current spin and usedPerks the bought ones kept through
 * a respin. A purchase is paid for first and applied by a separate method. remainingDisplayedPerks
 * and usedTierPerk tell when nothing is left to take, and closing saves if needed and hands over
 * to the loading page.
 */
#include "screens/CMenuEntryUpsell.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/CGame.h"
#include "core/CSaveManager.h"
#include "economy/CInventoryManager.h"
#include "economy/CPerk.h"
#include "economy/CPerksManager.h"
#include "economy/DPerks.h"
#include "engine/CallTrace.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "presentation/audio/CSoundManager.h"
#include "progression/career/CCareerManager.h"
#include "progression/goals/CGoalManager.h"
#include "progression/rewards/CRewardManager.h"
#include "screens/CMenuEntryLoading.h"
#include "screens/CMenuEntryUpsellItemButton.h"
#include "skater/CSkater.h"
#include "ui/CMenuFooter.h"
#include "ui/CMenuHeader.h"
#include "ui/CMenuHud.h"
#include "ui/UIPopScale.h"
#include "world/endless/CEndlessManager.h"

namespace zandrel {

ZANDREL_NAME_OF(CMenuEntryUpsell, eUpsellState, ZANDREL_UPSELL_STATES)

namespace {

using Offers = std::vector<engine::Ref<CMenuEntryUpsellItemButton>>;

constexpr double kNotYet = 999.0;  // s: holds the automatic continue while a purchase runs
constexpr int kLeaderboardRows = 10;

// Indexed by the number of the layer button pressed, so the order must match PermanentPerkBgs:
// button 2 starts on ROOFTOPS.
constexpr std::array<CEndlessManager::eLayer, CMenuEntryUpsell::kStartLayers> kLayerChoices = {
    CEndlessManager::STREETS, CEndlessManager::SUBWAYS, CEndlessManager::ROOFTOPS};

template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int i) {
    // Null stands both for an index outside the list and for an empty reference, so callers need
    // one check and a partly filled list just leaves its parts out.
    if (i < 0 || static_cast<std::size_t>(i) >= list.size()) return nullptr;
    return list[static_cast<std::size_t>(i)].get();
}

void Show(engine::SceneObject* part, bool shown) {
    if (part && part->activeSelf() != shown) part->SetActive(shown);
}

bool HasOfferIn(const Offers& offers, int slot) {
    // An empty reference doesn't hold its slot, so a new offer can take its place.
    return std::any_of(offers.begin(), offers.end(),
                       [slot](const auto& offer) { return offer && offer->Slot == slot; });
}

// Takes out one occurrence and does nothing if the value is absent. spin relies on that, since a
// bought perk has already left the available list.
void RemoveFirst(std::vector<int>& list, int value) {
    const auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end()) list.erase(it);
}

}  // namespace

void CMenuEntryUpsell::Initialize(CGame& g, CMenuEntry& entry, CMenuHeader* menuHeader,
                                  CMenuFooter* menuFooter, engine::SceneObject* backdrop) {
    page.Bind(g, gameObject(), menuHeader, backdrop, menuFooter);
    menuEntry = engine::Ref<CMenuEntry>(entry);
    adPerkIndex = -1;
    const DPerks* table = g.PerksManager ? g.PerksManager->data.get() : nullptr;
    for (int i = 0; i < 2; ++i) {
        // Head start costs follow HEADSTART in the table: label 0 is HEADSTART, label 1 the entry
        // after it. Without a table the label reads 0.
        const int cost = table ? table->PermanentPerkUseCost(HEADSTART + i) : 0;
        CMenuPage::SetText(At(PermanentPerkUseCosts, i), std::to_string(cost));
    }
    perks.clear();
    usedPerks.clear();
    availablePerkIndices.clear();
    wirePermanentPerks();
    SetState(UPSELL_OFF);
}

// The layer backgrounds are the layer buttons; the head starts have their own.
void CMenuEntryUpsell::wirePermanentPerks() {
    // The handlers capture a reference rather than this, and a press does nothing once that
    // reference yields null.
    const engine::Ref<CMenuEntryUpsell> self(*this);
    auto bind = [&self](engine::SceneObject* part, int index) {
        CMenuPage::Wire(engine::Ref<engine::SceneObject>(part), [self, index] {
            if (CMenuEntryUpsell* p = self.get()) p->btnBuyPermanentPerk(index);
        });
    };
    // Layers take the indexes from 0 and head starts those from HEADSTART; btnBuyPermanentPerk
    // tells the two kinds apart by that border.
    for (int i = 0; i < kStartLayers; ++i) {
        if (engine::UiImage* bg = At(PermanentPerkBgs, i)) bind(&bg->gameObject(), i);
    }
    for (int i = 0; i < 2; ++i)
        bind(At(PermanentPerkPurchaseButtons, i), HEADSTART + i);
}

double CMenuEntryUpsell::now() const {
    return world().clock().preciseTime();
}

// Calls itself: OPENING normally ends in OPEN, and CLOSING ends in CLOSED, before the outer call
// returns. Code placed after such a nested call would run with the state already changed.
void CMenuEntryUpsell::SetState(eUpsellState state) {
    upsellStatePrevious = upsellState;
    upsellState = state;
    engine::TraceCall(*this, "CMenuEntryUpsell::SetState({})", NameOf(state));
    switch (state) {
        case UPSELL_OPENING:
            open();
            break;
        case UPSELL_OPEN:
            page.Show();
            // On a fresh opening this applies only if maxDisplayedPerks is 0 or less and
            // usedTierPerk is set, as it is in career, so there is nothing to take.
            if (shouldAutoContinue()) btnOk();
            break;
        case UPSELL_CLOSING:
            showRespin(false);
            page.CloseBars();
            SetState(UPSELL_CLOSED);
            break;
        case UPSELL_CLOSED:
            closed();
            break;
        case UPSELL_OFF:
            showRespin(false);
            if (CMenuHeader* header = page.header.get()) header->SetState(CMenuHeader::HEADER_OFF);
            if (CMenuFooter* footer = page.footer.get()) footer->SetState(CMenuFooter::FOOTER_OFF);
            page.Hide();
            CMenuPage::SetShown(page.backdrop, false);
            break;
    }
}

// ---------------------------------------------------------------------------
// Opening

void CMenuEntryUpsell::open() {
    // Requested before the skip test, so the loading page gets its scores even when this page is
    // passed over.
    loadLeaderboard();
    // A skipped page has already run through to CLOSED at this point, so nothing below may open it
    // again.
    if (skipped()) return;
    CGame& g = *page.game;
    page.Open(page.Term("ScriptMisc/Perks"), false, false);
    saveOnExit = false;
    showFooterButtons(false);
    const bool endless = g.GameMode() == CGame::MODE_ENDLESS;
    if (endless) {
        // Outside endless no head start is on sale, so it counts as taken and the automatic
        // continue waits for the offers alone. This must be set before SetState, which reads it.
        usedTierPerk = false;
        showPermanentPerks();
    } else {
        usedTierPerk = true;
    }
    // Must precede resetPerks, which makes no more offers than the remaining count set here.
    initPerkTypes();
    resetPerks(false);
    Show(CareerPerksHeader.get(), g.GameMode() == CGame::MODE_CAREER);
    Show(PermanentPerksPanel.get(), endless);
    SetState(UPSELL_OPEN);
}

// The day's best combos on the loading page that follows.
void CMenuEntryUpsell::loadLeaderboard() {
    CGame* g = page.game;
    CRewardManager* rewards = g ? g->RewardManager.get() : nullptr;
    const CMenuEntryLoading* loading = menuEntry ? menuEntry->menuEntryLoading.get() : nullptr;
    if (!rewards || !loading) return;
    rewards->LoadSocialLeaderboard(engine::LeaderboardStart::TopScores,
                                   engine::LeaderboardSpan::Daily, CRewardManager::COMBO,
                                   kLeaderboardRows,
                                   CRewardManager::Rows(loading->SocialLeaderboardNameTexts,
                                                        loading->SocialLeaderboardScoreTexts,
                                                        loading->SocialLeaderboardIndicators));
}

// Training spots and runs that bypass the pages before a run go straight on.
bool CMenuEntryUpsell::skipped() {
    CGame& g = *page.game;
    // Only career runs can be skipped; in other modes BypassEntryMenus alone doesn't pass over the
    // page.
    if (g.GameMode() != CGame::MODE_CAREER) return false;
    const CCareerManager* career = g.CareerManager.get();
    const bool training = career && career->InTrainingLevel();
    if (!training && !g.BypassEntryMenus) return false;
    // Clears a mark left from an earlier opening, so a skipped page doesn't save on its way out.
    saveOnExit = false;
    if (CMenuHud* hud = HudOf(&g)) hud->ClearPerks();
    if (!career || !career->InPractice()) g.ReturnToSkating(false);
    // Works although the page never reached OPEN, because btnOk also accepts OPENING.
    btnOk();
    return true;
}

void CMenuEntryUpsell::showPermanentPerks() {
    for (int i = 0; i < 2; ++i) {
        Show(At(PermanentPerkPurchaseButtons, i), true);
        Show(At(PermanentPerkPurchasedPanels, i), false);
    }
    for (const auto& bg : PermanentPerkBgs)
        if (bg) bg->color = PermanentPerkBgUnselected;
    if (engine::UiImage* first = At(PermanentPerkBgs, 0)) first->color = PermanentPerkBgSelected;
}

void CMenuEntryUpsell::initPerkTypes() {
    // Rebuilt on each opening, so perks bought before an earlier run are on offer again; a respin
    // doesn't come through here and keeps them out.
    availablePerkIndices.clear();
    for (int i = 0; i < CPerksManager::PERK_MAX; ++i)
        availablePerkIndices.push_back(i);
    const CPerksManager* perksManager = page.game->PerksManager.get();
    if (CMenuFooter* footer = page.footer.get())
        CMenuPage::SetText(footer->upsellRespinCost,
                           std::to_string(perksManager ? perksManager->GetRespinCost() : 0));
    remainingDisplayedPerks = maxDisplayedPerks;
}

// ---------------------------------------------------------------------------
// The spin

void CMenuEntryUpsell::resetPerks(bool isRespin) {
    randomizingFinished = false;
    if (!isRespin) {
        if (CMenuHud* hud = HudOf(page.game)) hud->ClearPerks();
        destroyOffers(usedPerks);
        destroyOffers(perks);
    }
    // Bought offers stay where they are; the rest make way for fresh ones.
    for (auto it = perks.rbegin(); it != perks.rend(); ++it) {
        CMenuEntryUpsellItemButton* offer = it->get();
        if (!offer) continue;
        if (offer->Purchased()) {
            // Moved to usedPerks, so the offer keeps its slot and object but no longer takes part
            // in spinning or revealing.
            usedPerks.push_back(*it);
            continue;
        }
        offer->gameObject().SetActive(false);
        world().Destroy(offer->gameObject());
    }
    perks.clear();
    const int slots = maxDisplayedPerks;
    // Two limits apply: slots run over the whole column, while new offers stop at the number still
    // to be bought. With three slots and the offer in slot 1 bought, two remain and go to slots 0
    // and 2.
    for (int slot = 0; slot < slots && static_cast<int>(perks.size()) < remainingDisplayedPerks;
         ++slot) {
        if (HasOfferIn(usedPerks, slot)) continue;
        // The template is the same for every slot, so one failure ends the loop; the page goes on
        // with the offers made so far.
        if (!makeOffer(slot)) break;
    }
    // Sized to the offers really made, as spin and reveal use one index for both lists.
    displayedPerks.assign(perks.size(), false);
    displayedPerkIndex = 0;
    // The first reveal is due one delay from now; reveal sets the time for each later one.
    transitionTime = now() + displayPerkDelay;
    page.PlayMenuSound(CSoundManager::PERKSPIN_START);
    if (perks.empty()) {
        // Nothing to reveal (the offer template is missing): the page can still go on.
        randomizingFinished = true;
        // With no offers Update has nothing to reveal, so the footer buttons that the last reveal
        // would bring back are shown here.
        showFooterButtons(true);
    }
}

// Creates an offer in the given slot and adds it to perks, or returns null and adds nothing. An
// object made without the offer component is destroyed, so no stray stays on the page.
CMenuEntryUpsellItemButton* CMenuEntryUpsell::makeOffer(int slot) {
    engine::Transform* parent = perksPanel.get();
    engine::SceneObject* object =
        perkPrefab && parent ? CMenuManager::CreateMenu(world(), *perkPrefab, *parent) : nullptr;
    auto* offer = object ? object->GetComponent<CMenuEntryUpsellItemButton>() : nullptr;
    if (!offer) {
        engine::Log::Error("# # # CAN'T INSTANTIATE: perk offer !!!");
        if (object) world().Destroy(*object);
        return nullptr;
    }
    // The slot stays with the offer after purchase; resetPerks reads it to keep a respin from
    // filling the same place.
    offer->Slot = slot;
    CMenuPage::PlaceInColumn(*object, slot, maxDisplayedPerks, offerInsetPx);
    perks.emplace_back(*offer);
    return offer;
}

void CMenuEntryUpsell::destroyOffers(Offers& offers) {
    for (const auto& offer : offers) {
        if (!offer) continue;
        offer->gameObject().SetActive(false);
        world().Destroy(offer->gameObject());
    }
    // The list is emptied as well, so calling this again on the same list does nothing.
    offers.clear();
}

// The unrevealed offers show new perks every frame, never one already on screen.
void CMenuEntryUpsell::spin() {
    const CPerksManager* perksManager = page.game->PerksManager.get();
    if (!perksManager) return;
    // A copy, since the draws below remove entries only for this frame; bought perks are absent
    // already.
    std::vector<int> candidates = availablePerkIndices;
    for (std::size_t i = 0; i < perks.size(); ++i) {
        if (displayedPerks[i] && perks[i]) RemoveFirst(candidates, perks[i]->PerkIndex());
    }
    // Starts at the next offer to be revealed, so those before it keep the perk they were shown
    // with.
    for (std::size_t slot = static_cast<std::size_t>(displayedPerkIndex); slot < perks.size();
         ++slot) {
        // With fewer perks left than offers, the remaining offers keep what they last showed.
        if (candidates.empty()) return;
        const int at = world().random().Range(0, static_cast<int>(candidates.size()));
        const int perkIndex = candidates[static_cast<std::size_t>(at)];
        // Drawn without putting back, so two offers can't show the same perk in one frame.
        candidates.erase(candidates.begin() + at);
        const CPerk* perk = perksManager->GetPerk(perkIndex);
        if (perk && perks[slot]) perks[slot]->Initialize(*this, *perk, perkIndex);
    }
}

// Fixes the offer at displayedPerkIndex and lets it be bought. The caller must have checked that
// the index lies within perks, as Update does.
void CMenuEntryUpsell::reveal() {
    const auto index = static_cast<std::size_t>(displayedPerkIndex);
    if (CSoundManager* sound = page.game->SoundManager.get())
        sound->DoSoundTrigger(CSoundManager::COIN);
    if (perks[index]) perks[index]->ToggleButtons(true);
    displayedPerks[index] = true;
    // Three offers play SHOW01, SHOW02 and SHOW03; a single offer goes straight to SHOW03, because
    // only offers with another after them enter this branch.
    if (index + 1 < perks.size()) {
        page.PlayMenuSound(index == 0 ? CSoundManager::PERKSPIN_SHOW01
                                      : CSoundManager::PERKSPIN_SHOW02);
        ++displayedPerkIndex;
        transitionTime = now() + displayPerkDelay;
        return;
    }
    // The index stays on the last offer, whose displayed flag is now set, so Update stops spinning
    // and turns to the automatic continue.
    randomizingFinished = true;
    page.PlayMenuSound(CSoundManager::PERKSPIN_SHOW03);
    showFooterButtons(true);
}

void CMenuEntryUpsell::Update() {
    if (upsellState != UPSELL_OPEN || !page.game) return;
    const auto index = static_cast<std::size_t>(displayedPerkIndex);
    if (index < perks.size() && !displayedPerks[index]) {
        // Spins before revealing, so the perk drawn in this frame is the one the offer keeps.
        spin();
        if (now() > transitionTime) reveal();
        return;
    }
    // transitionTime does double duty: during the spin it is the next reveal, afterwards the
    // moment to continue.
    if (shouldAutoContinue() && now() > transitionTime) btnOk();
}

// True once every offer is bought and the head start is taken or not on sale. In endless, buying
// all offers isn't enough, and the player leaves by the ok button unless a head start is taken
// too.
bool CMenuEntryUpsell::shouldAutoContinue() const {
    return remainingDisplayedPerks <= 0 && usedTierPerk;
}

// Pushes the time far ahead, so a delay already running can't close the page; the purchase sets
// the real time at its end.
void CMenuEntryUpsell::holdAutoContinue() {
    transitionTime = now() + kNotYet;
}

// ---------------------------------------------------------------------------
// Buying

bool CMenuEntryUpsell::BuyPerk(CMenuEntryUpsellItemButton& button) {
    CGame& g = *page.game;
    // While offers still spin the perk under a button changes from frame to frame, so a press is
    // denied.
    if (!randomizingFinished) {
        page.PlayMenuSound(CSoundManager::BTN_DENY);
        return false;
    }
    const CPerk* perk = g.PerksManager ? g.PerksManager->GetPerk(button.PerkIndex()) : nullptr;
    // TryBuy stands last in the condition, so a missing perk is never charged.
    if (!perk || !g.InventoryManager || !g.InventoryManager->TryBuy(perk->UseCost())) return false;
    engine::TraceCall(*this, "CMenuEntryUpsell::BuyPerk({})", button.PerkIndex());
    // usePerk takes no argument and works on this reference, so it must be set before the call.
    perkButton = engine::Ref<CMenuEntryUpsellItemButton>(button);
    saveOnExit = true;
    usePerk();
    return true;
}

void CMenuEntryUpsell::usePerk() {
    CGame& g = *page.game;
    CMenuEntryUpsellItemButton* button = perkButton.get();
    if (!button) return;
    const int perkIndex = button->PerkIndex();
    holdAutoContinue();
    if (g.PerksManager) g.PerksManager->UsedPerk();
    if (g.GoalManager) g.GoalManager->OnUsePerk();
    if (g.PerksManager) g.PerksManager->ActivatePerk(perkIndex);
    // Keeps a later respin from offering the same perk again in this opening.
    RemoveFirst(availablePerkIndices, perkIndex);
    if (CMenuHud* hud = HudOf(&g)) hud->SetPerk(perkIndex);
    button->OnUsed();
    // Lowered after each purchase. From three it passes 2, 1 and 0, one sound for each; other
    // values are silent.
    --remainingDisplayedPerks;
    switch (remainingDisplayedPerks) {
        case 2:
            page.PlayMenuSound(CSoundManager::BUY_PERK1);
            break;
        case 1:
            page.PlayMenuSound(CSoundManager::BUY_PERK2);
            break;
        case 0:
            page.PlayMenuSound(CSoundManager::BUY_PERK3);
            // With no offer left to replace, a respin would have nothing to do.
            showRespin(false);
            break;
        default:
            break;
    }
    // Otherwise the hold set above stays in place, which does no harm, as Update looks at the time
    // only when this condition is true.
    if (shouldAutoContinue()) transitionTime = now() + autoContinueDelay;
}

void CMenuEntryUpsell::BuyRespin() {
    CGame& g = *page.game;
    if (!randomizingFinished) {
        page.PlayMenuSound(CSoundManager::BTN_DENY);
        return;
    }
    const int cost = g.PerksManager ? g.PerksManager->GetRespinCost() : 0;
    if (!g.InventoryManager || !g.InventoryManager->TryBuy(cost)) return;
    engine::TraceCall(*this, "CMenuEntryUpsell::BuyRespin({})", cost);
    page.PlayMenuSound(CSoundManager::BUY_WITHCOINS);
    saveOnExit = true;
    // The count of offers to buy isn't touched by a respin: after one purchase out of three it
    // brings two fresh offers.
    useRespin();
}

void CMenuEntryUpsell::useRespin() {
    showFooterButtons(false);
    displayedPerkIndex = 0;
    resetPerks(true);
}

// Sells a start layer or a head start. Layers can be bought again to change the choice, while a
// head start closes that group for the run.
void CMenuEntryUpsell::btnBuyPermanentPerk(int perkIndex) {
    CGame& g = *page.game;
    if (!randomizingFinished) {
        page.PlayMenuSound(CSoundManager::BTN_DENY);
        return;
    }
    if (perkIndex < 0 || perkIndex >= kPermanentPerks) return;
    // One head start a run: a second press is refused before it is paid for.
    if (perkIndex >= HEADSTART && usedTierPerk) {
        page.PlayMenuSound(CSoundManager::BTN_DENY);
        engine::Log::Info("CMenuEntryUpsell: a head start is taken already; refused");
        return;
    }
    const DPerks* table = g.PerksManager ? g.PerksManager->data.get() : nullptr;
    const int cost = table ? table->PermanentPerkUseCost(perkIndex) : 0;
    // From here on the price is paid, so every check that can refuse the press must stay above
    // this line.
    if (!g.InventoryManager || !g.InventoryManager->TryBuy(cost)) return;
    engine::TraceCall(*this, "CMenuEntryUpsell::btnBuyPermanentPerk({})", perkIndex);
    adPerkIndex = perkIndex;
    saveOnExit = true;
    usePermanentPerk();
}

// Applies what adPerkIndex names, already paid for. Effect and pop animation are optional and
// skipped if their lists have no entry for it.
void CMenuEntryUpsell::usePermanentPerk() {
    holdAutoContinue();
    const int index = adPerkIndex;
    if (engine::ParticleSystem* fx = At(PermanentPerkFx, index)) fx->Play(true);
    if (UIPopScale* pop = At(PermanentPerkPops, index)) pop->Pop();
    switch (index) {
        case START_STREETS:
        case START_SUBWAYS:
            page.PlayMenuSound(CSoundManager::BUY_SUBWAYS);
            selectLayer(index);
            break;
        case START_ROOFTOPS:
            page.PlayMenuSound(CSoundManager::BUY_ROOFTOPS);
            selectLayer(index);
            break;
        case HEADSTART:
            page.PlayMenuSound(CSoundManager::BUY_HEADSTART);
            // The arguments are the start speed index and the purchased panel: a single head start
            // is speed 1 and panel 0, a double one speed 2 and panel 1.
            takeHeadStart(1, 0);
            break;
        case DOUBLE_HEADSTART:
            page.PlayMenuSound(CSoundManager::BUY_DOUBLEHEADSTART);
            takeHeadStart(2, 1);
            break;
        default:
            return;
    }
    // Matters when the head start is the last thing taken: with all offers bought already, it
    // starts the countdown that the offers alone could not.
    if (shouldAutoContinue()) transitionTime = now() + autoContinueDelay;
}

void CMenuEntryUpsell::selectLayer(int layer) {
    // Sets only where the run will start; closed copies it to the current layer when the page is
    // left.
    if (CEndlessManager* endless = page.game->EndlessManager.get())
        endless->StartLayer = kLayerChoices[static_cast<std::size_t>(layer)];
    for (int i = 0; i < static_cast<int>(PermanentPerkBgs.size()); ++i) {
        if (engine::UiImage* bg = At(PermanentPerkBgs, i))
            bg->color = i == layer ? PermanentPerkBgSelected : PermanentPerkBgUnselected;
    }
}

void CMenuEntryUpsell::takeHeadStart(int speedIndex, int panel) {
    CGame& g = *page.game;
    if (g.skater) g.skater->SetStartSpeedIndex(speedIndex);
    // Both buttons go, whichever was bought, since one head start rules out the other.
    for (int i = 0; i < 2; ++i)
        Show(At(PermanentPerkPurchaseButtons, i), false);
    Show(At(PermanentPerkPurchasedPanels, panel), true);
    // Read by btnBuyPermanentPerk to refuse a second head start and by shouldAutoContinue.
    usedTierPerk = true;
    if (g.PerksManager) g.PerksManager->UsedPerk();
    if (g.GoalManager) g.GoalManager->OnUsePerk();
}

// ---------------------------------------------------------------------------
// Closing

void CMenuEntryUpsell::btnOk() {
    // Closing changes the state at once, so a second press, or the automatic continue after a
    // press, does nothing.
    if (upsellState != UPSELL_OPENING && upsellState != UPSELL_OPEN) return;
    engine::TraceCall(*this, "CMenuEntryUpsell::btnOk");
    if (!page.game->BypassEntryMenus) page.PlayMenuSound(CSoundManager::BTN_ACCEPT);
    destroyOffers(usedPerks);
    destroyOffers(perks);
    // Must be set before SetState, because closing runs through to the hand-over inside that call.
    page.nextEntryState = CMenuEntry::ENTRY_LOADING;
    SetState(UPSELL_CLOSING);
}

void CMenuEntryUpsell::closed() {
    CGame& g = *page.game;
    showRespin(false);
    // Purchases only set the mark, so several of them cost one save, made before the page hands
    // over.
    if (saveOnExit && g.SaveManager) g.SaveManager->SaveGame();
    if (g.GameMode() == CGame::MODE_ENDLESS && g.EndlessManager)
        g.EndlessManager->CurrentLayer = g.EndlessManager->StartLayer;
    g.ReturnToSkating(false);
    // Last, after the save and the layer are settled, since control passes to the next page here.
    page.HandOver();
}

void CMenuEntryUpsell::showFooterButtons(bool shown) {
    CMenuFooter* footer = page.footer.get();
    if (!footer) return;
    CMenuPage::SetShown(footer->okButton, shown);
    showRespin(shown);
}

// Also called on its own, without the ok button, when the last offer is bought: the player can't
// respin any more but can still go on.
void CMenuEntryUpsell::showRespin(bool shown) {
    if (CMenuFooter* footer = page.footer.get()) CMenuPage::SetShown(footer->upsellPanel, shown);
}

}  // namespace zandrel
