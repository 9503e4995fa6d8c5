// The menu manager as the rules' view of the pages: each call is the one the
// rule made on the page before, skipped while the page is not there.
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UiText.h"
#include "progression/career/CUnlock.h"
#include "screens/CMenuEntrySpot.h"
#include "screens/CMenuMain.h"
#include "screens/CMenuRecords.h"
#include "screens/CMenuShop.h"
#include "ui/CMenuEndUnlock.h"
#include "ui/CMenuHeader.h"
#include "ui/CMenuHud.h"
#include "ui/CMenuHudTraining.h"
#include "ui/CMenuManager.h"
#include "ui/CMenuPage.h"
#include "ui/CMenuRunStats.h"
#include "ui/UIPopScale.h"

namespace zandrel {

namespace {

// Null stands for both a missing HUD and a HUD without training prompts, so callers need a single
// check for the two cases.
CMenuHudTraining* trainingOf(const CMenuHud* hud) {
    return hud ? hud->menuHudTraining.get() : nullptr;
}

}  // namespace

// --- the inventory's balances ---

void CMenuManager::ShowCoins(const std::string& text) {
    // Only the header is tested here, because CMenuPage::SetText skips a label the template left
    // out.
    if (menuHeader) CMenuPage::SetText(menuHeader->txtCoins, text);
}

void CMenuManager::ShowDrinks(const std::string& text) {
    if (menuHeader) CMenuPage::SetText(menuHeader->txtDrinks, text);
}

void CMenuManager::ShowGems(const std::string& text) {
    if (menuHeader) CMenuPage::SetText(menuHeader->txtGems, text);
}

// Writes the same header label as ShowTokensToNextCrate, so whichever of the two ran last decides
// what the label reads.
void CMenuManager::ShowTokens(const std::string& text) {
    if (menuHeader) CMenuPage::SetText(menuHeader->txtTokens, text);
}

void CMenuManager::UpdatePortions() {
    if (menuHeader) menuHeader->UpdatePortions();
}

// The off and on parts get opposite values from the one flag, so they never show together. The
// amount is written whether or not a drink is held.
void CMenuManager::ShowRunDrinks(bool held, const std::string& amount) {
    CMenuHud* hud = menuHud.get();
    if (!hud) return;
    CMenuPage::SetShown(hud->DrinkPickupOff, !held);
    CMenuPage::SetShown(hud->DrinkPickupOn, held);
    CMenuPage::SetText(hud->DrinkPickupAmount, amount);
}

void CMenuManager::PopRunDrink() {
    if (menuHud && menuHud->DrinkPop) menuHud->DrinkPop->Pop();
}

void CMenuManager::UpdateDrinkItems() {
    if (menuRunStats) menuRunStats->UpdateDrinkItems();
}

void CMenuManager::UpdateCrateNotification() {
    if (menuMain) menuMain->UpdateCrateNotification();
}

// --- the career ---

void CMenuManager::TimeAdded(int seconds) {
    if (menuHud) menuHud->TimeAdded(static_cast<float>(seconds));
}

void CMenuManager::UpdateLocation() {
    if (menuHeader) menuHeader->UpdateLocation();
}

// The spot page hangs off the entry switcher, not off the manager, so both links are tested before
// the call.
void CMenuManager::UpdateCityTabChecks() {
    if (menuEntry && menuEntry->menuEntrySpot) menuEntry->menuEntrySpot->UpdateCityTabChecks();
}

void CMenuManager::UpdateCrateAmount() {
    if (menuHud) menuHud->UpdateCrateAmount();
}

void CMenuManager::UpdateOverallHighCombo(int highCombo) {
    if (menuMain) menuMain->UpdateOverallHighCombo(highCombo);
}

// --- the goals ---

bool CMenuManager::InEntryMenu() const {
    // Goes by the manager's own state, so it holds for the whole entry menu whichever entry page
    // is showing.
    return MenuState() == MENU_ENTRY;
}

void CMenuManager::ClearStokens() {
    if (menuHud) menuHud->ClearStokens();
}

void CMenuManager::GotGoal(const CGoal& goal, int activeGoalIndex) {
    if (menuHud) menuHud->GotGoal(goal, activeGoalIndex);
}

void CMenuManager::GotGoalObjective(const CGoal& goal, int activeGoalIndex) {
    if (menuHud) menuHud->GotGoalObjective(goal, activeGoalIndex);
}

void CMenuManager::UpdateGoalObjective(const CGoal& goal, int activeGoalIndex) {
    if (menuHud) menuHud->UpdateGoalObjective(goal, activeGoalIndex);
}

void CMenuManager::SetGoalItemDescription(int activeGoalIndex, const std::string& text) {
    if (menuHud) menuHud->SetGoalItemDescription(activeGoalIndex, text);
}

void CMenuManager::UpdateGoalItems() {
    if (menuRunStats) menuRunStats->UpdateGoalItems();
}

void CMenuManager::PlayBuyGoalFx(int activeGoalIndex) {
    // Negative indexes are turned away while the value is still signed, before the cast to
    // std::size_t. With three effects in the list, 0 to 2 can play, while 3 fails the size test
    // and an empty slot is skipped.
    if (!menuRunStats || activeGoalIndex < 0) return;
    const auto& effects = menuRunStats->BuyGoalItemsFx;
    const auto index = static_cast<std::size_t>(activeGoalIndex);
    if (index < effects.size() && effects[index]) effects[index]->Play();
}

void CMenuManager::TrackOllie() {
    if (CMenuHudTraining* training = trainingOf(menuHud.get()))
        training->TrackAction(CMenuHudTraining::OLLIE);
}

// --- the rewards ---

void CMenuManager::GotLetter() {
    if (menuHud) menuHud->GotLetter();
}

void CMenuManager::GotCrate(int crateType) {
    if (menuHud) menuHud->GotCrate(crateType);
}

void CMenuManager::ClearCrate() {
    if (menuHud) menuHud->ClearCrate();
}

// Sets only the category field; the shop page's state is left as it is and no refresh is asked for
// here.
void CMenuManager::ResetShopCategory() {
    if (menuShop) menuShop->ShopCategory = CMenuShop::CAT_CONSUMABLES;
}

void CMenuManager::OutfitsItemUnlocked(const CCasItem& item) {
    if (menuShop) menuShop->OutfitsItemUnlocked(item);
}

void CMenuManager::PerksUnlockedPerk(const CPerk& perk) {
    if (menuShop) menuShop->PerksUnlockedPerk(perk);
}

void CMenuManager::TricksUnlockedTrick(CSkaterActionManager::eSkaterAction action) {
    if (menuShop) menuShop->TricksUnlockedTrick(action);
}

// Covers both the front end switcher and its records page, which is why SortGaps and
// UpdateAchievements can go through both pointers with no test of their own. Keep both halves if
// this changes.
bool CMenuManager::HasRecords() const {
    return menuFrontEnd && menuFrontEnd->menuRecords;
}

// The caller decides through `known` whether the gap already has a row; the name is not looked up
// here. Passing false twice for one gap asks the page to make an item twice.
void CMenuManager::ShowGap(const std::string& name, int landed, bool known) {
    CMenuRecords* records = menuFrontEnd ? menuFrontEnd->menuRecords.get() : nullptr;
    if (!records) return;
    if (known)
        records->UpdateGapItem(name, landed);
    else
        records->MakeGapItem(name, landed);
}

void CMenuManager::SortGaps(bool descending) {
    if (HasRecords()) menuFrontEnd->menuRecords->SortGaps(descending);
}

void CMenuManager::UpdateAchievements() {
    if (HasRecords()) menuFrontEnd->menuRecords->UpdateAchievements();
}

// One text goes to four labels on four pages, each tested on its own, so a missing page does not
// keep the others from updating.
void CMenuManager::ShowTokensToNextCrate(const std::string& text) {
    if (menuHeader) CMenuPage::SetText(menuHeader->txtTokens, text);
    if (menuMain) CMenuPage::SetText(menuMain->EndlessButtonProgressText, text);
    if (menuRunStats) CMenuPage::SetText(menuRunStats->TokensToNextEpicCrateText, text);
    // The HUD reuses its goal label for this and adds an arrow, so a text of "12" reads "12 >"
    // there and plain "12" on the other three.
    if (menuHud) CMenuPage::SetText(menuHud->GotGoalText, text + " >");
}

// The guard covers the header and its label, so the label can be written directly instead of
// through CMenuPage::SetText.
void CMenuManager::ShowGlobalProgression(const std::string& text) {
    if (ShowsGlobalProgression()) menuHeader->txtLevel->SetText(text);
}

bool CMenuManager::ShowsGlobalProgression() const {
    return menuHeader && menuHeader->txtLevel;
}

// The pause state counts as well as the end state because CMenuPause can open an unlock page too.
// Null means another menu state, no unlock page or no current unlock. The caller gets a bare
// pointer and no ownership, so it should not be kept.
const CUnlock* CMenuManager::RevealedUnlock() const {
    if (MenuState() != MENU_END && MenuState() != MENU_PAUSE) return nullptr;
    const CMenuEndUnlock* reveal = menuEnd ? menuEnd->menuEndUnlock.get() : nullptr;
    return reveal ? reveal->CurrentUnlock.get() : nullptr;
}

// --- the endless stream ---

void CMenuManager::SetTierLoadComplete(bool complete) {
    if (menuHud) menuHud->TierLoadComplete = complete;
}

void CMenuManager::ShowTierLoading() {
    if (menuHud) menuHud->SetState(CMenuHud::HUD_TIERLOADING_LOADING);
}

void CMenuManager::UpdateEndlessLocation() {
    if (menuHud) menuHud->UpdateEndlessLocation();
}

// Narrower than the test in RevealedUnlock: the pause screens do not count here.
bool CMenuManager::InEndScreens() const {
    return MenuState() == MENU_END;
}

// --- the level's checkpoints and triggers ---

void CMenuManager::ShowFirstCrossing(bool screenShotMode) {
    if (CMenuHud* hud = menuHud.get()) {
        // The HUD is switched on before anything else, since the activeInHierarchy test below
        // depends on the objects above the label as well as on the label itself. StopPops likewise
        // runs ahead of the new Pop, not after it.
        hud->gameObject().SetActive(true);
        hud->StopPops();
        hud->PulseNewGoals();
        // The pop and the effect are played only when the added-time label is really visible, and
        // either one may be missing without stopping the other.
        if (hud->PlusTimeRemaining && hud->PlusTimeRemaining->gameObject().activeInHierarchy()) {
            if (hud->PlusTimeRemainingPop) hud->PlusTimeRemainingPop->Pop();
            if (hud->PlusTimeRemainingFx) hud->PlusTimeRemainingFx->Play(true);
        }
    }
    // Runs even without a HUD. It switches the header's object directly and leaves the header's
    // own state alone, so the same call with screenShotMode false brings it back.
    if (menuHeader) menuHeader->gameObject().SetActive(!screenShotMode);
}

void CMenuManager::BeginStreamLoading(CTriggerLayerUI* layerUI, CTriggerTierUI* tierUI) {
    if (menuHud) menuHud->BeginStreamLoading(layerUI, tierUI);
}

// Lets a rule ask beforehand whether prompts exist; the two trigger setters below make the same
// test themselves and may be called regardless.
bool CMenuManager::HasTrainingPrompts() const {
    return trainingOf(menuHud.get()) != nullptr;
}

void CMenuManager::SetInGrindTrigger(bool inside) {
    if (CMenuHudTraining* training = trainingOf(menuHud.get())) training->SetInGrindTrigger(inside);
}

void CMenuManager::SetInBoostTrigger(bool inside) {
    if (CMenuHudTraining* training = trainingOf(menuHud.get())) training->SetInBoostTrigger(inside);
}

bool CMenuManager::InCareerCameras() const {
    // Both levels must agree: the manager has to be in the entry menu and the switcher on its
    // career cameras. The switcher's state alone is not enough, as it says nothing about which
    // menu is current.
    return MenuState() == MENU_ENTRY && menuEntry &&
           menuEntry->EntryState() == CMenuEntry::ENTRY_CAREERCAMERAS;
}

}  // namespace zandrel
