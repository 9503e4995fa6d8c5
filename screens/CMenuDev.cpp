/*
 * Runs the developer page's commands, each of which overwrites game progress or switches a display
 * at one press. Initialize stores the game and menu manager, then ties named buttons to handlers
 * through one table. A typical handler plays a sound, writes new values through a manager or
 * straight into the save record, and ends by refreshing progress and saving. Wardrobe, perk, trick
 * and career commands share setter helpers that take the target state as arguments, so unlock,
 * purchase and reset differ only in the values passed. The combined commands run their parts with
 * the refresh held back, then do it once.
 */
#include "screens/CMenuDev.h"

#include <string_view>

#include "core/CGame.h"
#include "core/CSave.h"
#include "core/CSaveManager.h"
#include "core/CSaveSpot.h"
#include "economy/CCasItem.h"
#include "economy/CCasManager.h"
#include "economy/CInventoryManager.h"
#include "economy/CPerk.h"
#include "economy/CPerksManager.h"
#include "engine/CallTrace.h"
#include "engine/SceneObject.h"
#include "engine/ui/UiText.h"
#include "presentation/audio/CSoundManager.h"
#include "progression/career/CCareerManager.h"
#include "progression/goals/CGoalManager.h"
#include "progression/rewards/CRewardManager.h"
#include "screens/CMenuMain.h"
#include "skater/CSkaterAction.h"
#include "skater/CSkaterActionManager.h"
#include "skater/DActions.h"
#include "ui/CMenuHeader.h"
#include "ui/CMenuHud.h"
#include "ui/CMenuManager.h"
#include "ui/CMenuPage.h"
#include "world/endless/CEndlessManager.h"

namespace zandrel {

// Has to run before a command is used: sound and save tolerate a null game, but most handlers
// dereference it directly. Both pointers are stored before the buttons are wired, so a press finds
// them in place.
void CMenuDev::Initialize(CGame& g, CMenuManager& manager) {
    game = &g;
    menuManager = &manager;
    wireButtons();
    // The page starts hidden whatever state the template left it in; btnOpen brings it up through
    // Show.
    if (panel) panel->SetActive(false);
}

// Asks the panel itself instead of keeping a flag, so the answer cannot drift from what Show and
// btnBack did. Without a panel the page counts as not showing.
bool CMenuDev::Showing() const {
    return panel && panel->activeSelf();
}

void CMenuDev::Show() {
    if (panel) panel->SetActive(true);
}

// Matches the template's buttons to handlers by name. The lambdas capture nothing, so they convert
// to plain function pointers and the table can be static, shared by all instances; the menu to act
// on is passed in at the press. Handlers with an updateProgression argument get true here, because
// a single press must do its own refresh and save.
void CMenuDev::wireButtons() {
    using Command = void (*)(CMenuDev&);
    // clang-format off
    static const std::pair<std::string_view, Command> kCommands[] = {
        {"btnOpen",                          [](CMenuDev& d) { d.Show(); }},
        {"btnDevAddCoins",                   [](CMenuDev& d) { d.btnDevAddCoins(); }},
        {"btnDevClearCoins",                 [](CMenuDev& d) { d.btnDevClearCoins(); }},
        {"btnDevAddDrinks",                  [](CMenuDev& d) { d.btnDevAddDrinks(); }},
        {"btnDevClearDrinks",                [](CMenuDev& d) { d.btnDevClearDrinks(); }},
        {"btnDevAddTokens",                  [](CMenuDev& d) { d.btnDevAddTokens(); }},
        {"btnDevClearTokens",                [](CMenuDev& d) { d.btnDevClearTokens(); }},
        {"btnDevDisplayOn",                  [](CMenuDev& d) { d.btnDevDisplay(true); }},
        {"btnDevDisplayOff",                 [](CMenuDev& d) { d.btnDevDisplay(false); }},
        {"btnToggleDebugMemoryDisplay",      [](CMenuDev& d) { d.btnToggleDebugMemoryDisplay(); }},
        {"btnDevResetPlayerPrefs",           [](CMenuDev& d) { d.btnDevResetPlayerPrefs(); }},
        {"btnEndlessUnlockCas",              [](CMenuDev& d) { d.btnEndlessUnlockCas(true); }},
        {"btnEndlessPurchaseCas",            [](CMenuDev& d) { d.btnEndlessPurchaseCas(true); }},
        {"btnEndlessResetCas",               [](CMenuDev& d) { d.btnEndlessResetCas(true); }},
        {"btnEndlessUnlockPerkUpgrades",     [](CMenuDev& d) { d.btnEndlessUnlockPerkUpgrades(true); }},
        {"btnEndlessPurchasePerkUpgrades",   [](CMenuDev& d) { d.btnEndlessPurchasePerkUpgrades(true); }},
        {"btnEndlessResetPerkUpgrades",      [](CMenuDev& d) { d.btnEndlessResetPerkUpgrades(true); }},
        {"btnEndlessUnlockAll",              [](CMenuDev& d) { d.btnEndlessUnlockAll(); }},
        {"btnEndlessPurchaseAll",            [](CMenuDev& d) { d.btnEndlessPurchaseAll(); }},
        {"btnEndlessResetAll",               [](CMenuDev& d) { d.btnEndlessResetAll(); }},
        {"btnEndlessUnlockTricks",           [](CMenuDev& d) { d.btnEndlessUnlockTricks(true); }},
        {"btnEndlessUnlockTrickUpgrades",    [](CMenuDev& d) { d.btnEndlessUnlockTrickUpgrades(true); }},
        {"btnEndlessPurchaseTricks",         [](CMenuDev& d) { d.btnEndlessPurchaseTricks(true); }},
        {"btnEndlessPurchaseTrickUpgrades",  [](CMenuDev& d) { d.btnEndlessPurchaseTrickUpgrades(true); }},
        {"btnEndlessResetTricks",            [](CMenuDev& d) { d.btnEndlessResetTricks(true); }},
        {"btnEndlessResetTrickUpgrades",     [](CMenuDev& d) { d.btnEndlessResetTrickUpgrades(true); }},
        {"btnSetEndlessProgression50",       [](CMenuDev& d) { d.btnSetEndlessProgression(0.5f); }},
        {"btnSetEndlessProgression100",      [](CMenuDev& d) { d.btnSetEndlessProgression(1.0f); }},
        {"btnCareerUnlock",                  [](CMenuDev& d) { d.btnCareerUnlock(); }},
        {"btnCareerPurchase",                [](CMenuDev& d) { d.btnCareerPurchase(); }},
        {"btnCareerBeatGoals",               [](CMenuDev& d) { d.btnCareerBeatGoals(); }},
        {"btnCareerResetGoals",              [](CMenuDev& d) { d.btnCareerResetGoals(); }},
        {"btnCareerReset",                   [](CMenuDev& d) { d.btnCareerReset(); }},
        {"btnSetCareerProgression50",        [](CMenuDev& d) { d.btnSetCareerProgression(0.5f); }},
        {"btnSetCareerProgression100",       [](CMenuDev& d) { d.btnSetCareerProgression(1.0f); }},
        {"btnBack",                          [](CMenuDev& d) { d.btnBack(); }},
    };
    // clang-format on
    for (const auto& [name, command] : kCommands) {
        // The map is keyed by std::string, so the string_view needs an explicit conversion for the
        // lookup.
        const auto it = buttons.find(std::string(name));
        // A template may leave out buttons: a command without one is skipped, and a map entry
        // whose name is not in the table stays unwired.
        if (it == buttons.end()) continue;
        // The handler holds a Ref and asks it for the menu at each press, doing nothing if that
        // gives null, rather than keeping a raw this.
        CMenuPage::Wire(it->second, [self = engine::Ref<CMenuDev>(*this), command] {
            if (CMenuDev* d = self.get()) command(*d);
        });
    }
}

void CMenuDev::sound(bool accept) const {
    if (game && game->SoundManager)
        game->SoundManager->PlayMenuSound(accept ? CSoundManager::BTN_ACCEPT
                                                 : CSoundManager::BTN_BACK);
}

void CMenuDev::save() {
    if (game && game->SaveManager) game->SaveManager->SaveGame();
}

// Buttons pass true and get the refresh and save at once. The combined commands pass false to each
// part and call this once with true at the end, so progress is recalculated one time instead of
// four.
void CMenuDev::finish(bool updateProgression) {
    if (!updateProgression) return;
    refresh();
    save();
}

// Career and reward progress are recalculated before the main menu's buttons, so that the buttons
// are updated after the progress they may depend on. Uses game without a null check, so it needs
// Initialize to have run.
void CMenuDev::refresh() {
    if (game->CareerManager) game->CareerManager->UpdateProgression(false);
    if (game->RewardManager) game->RewardManager->UpdateGlobalProgression();
    if (menuManager && menuManager->menuMain) menuManager->menuMain->UpdateButtonStates();
}

// --- currencies and tokens ---

void CMenuDev::btnDevAddCoins() {
    sound(true);
    if (game->InventoryManager) game->InventoryManager->AddCoins(10000);
    save();
}

void CMenuDev::btnDevClearCoins() {
    sound(false);
    const CSave* record = game->SaveManager ? game->SaveManager->Save.get() : nullptr;
    // Clears by adding the negative of the saved balance, so the change goes through the inventory
    // manager like other coin changes: with 350 coins saved it adds -350.
    if (record && game->InventoryManager) game->InventoryManager->AddCoins(-record->Coins);
    save();
}

void CMenuDev::btnDevAddDrinks() {
    sound(true);
    if (game->InventoryManager) game->InventoryManager->AddDrinks(10000);
    save();
}

void CMenuDev::btnDevClearDrinks() {
    sound(false);
    const CSave* record = game->SaveManager ? game->SaveManager->Save.get() : nullptr;
    if (record && game->InventoryManager) game->InventoryManager->AddDrinks(-record->Drinks);
    save();
}

// Sets the count instead of raising it, so pressing twice still leaves devTokens, 1000 by default.
void CMenuDev::btnDevAddTokens() {
    sound(true);
    // The label shows what was set (the count and its text agree).
    if (CSave* record = game->SaveManager ? game->SaveManager->Save.get() : nullptr)
        record->EndlessChecks = devTokens;
    CMenuHeader* header = menuManager ? menuManager->menuHeader.get() : nullptr;
    if (header && header->txtTokens) header->txtTokens->SetText(std::to_string(devTokens));
    save();
}

void CMenuDev::btnDevClearTokens() {
    sound(false);
    if (CSave* record = game->SaveManager ? game->SaveManager->Save.get() : nullptr)
        record->EndlessChecks = 0;
    CMenuHeader* header = menuManager ? menuManager->menuHeader.get() : nullptr;
    if (header && header->txtTokens) header->txtTokens->SetText("0");
    save();
}

void CMenuDev::btnDevDisplay(bool on) {
    sound(on);
    if (menuManager && menuManager->menuHud) menuManager->menuHud->DevDisplay = on;
}

void CMenuDev::btnToggleDebugMemoryDisplay() {
    if (!menuManager || !menuManager->DebugPanel) return;
    // The new state is the opposite of the panel's own, so the toggle stays right even if
    // something else showed or hid the panel. The sound follows it: accept for on, back for off.
    const bool shown = !menuManager->DebugPanel->activeSelf();
    sound(shown);
    menuManager->DebugPanel->SetActive(shown);
}

// Unlike the other commands that touch progress, this one does not end in save, which would store
// a game again right after the delete.
void CMenuDev::btnDevResetPlayerPrefs() {
    sound(false);
    if (game->SaveManager) game->SaveManager->DeleteGame();
}

// --- wardrobe and perks ---

void CMenuDev::setCas(bool unlocked, bool purchased) {
    CCasManager* cas = game->CasManager.get();
    if (!cas) return;
    for (int part = 0; part < CCasManager::MAX_CAS_PARTS; ++part) {
        CCasManager::ItemList* items = cas->Items(static_cast<CCasManager::eCasParts>(part));
        if (!items) continue;
        for (const auto& item : *items) {
            if (!item) continue;
            item->SetUnlocked(unlocked);
            item->SetPurchased(purchased);
        }
        save();
    }
}

// Perks are walked by index until GetPerk returns null, so no count is needed. The purchased
// upgrades are updated once after the loop, when the new indices are all in place.
void CMenuDev::setPerkUpgrades(int unlockedIndex, int purchasedIndex) {
    CPerksManager* perks = game->PerksManager.get();
    if (!perks) return;
    for (int i = 0; CPerk* perk = perks->GetPerk(i); ++i) {
        perk->SetUpgradeUnlockedIndex(unlockedIndex);
        perk->SetUpgradePurchasedIndex(purchasedIndex);
    }
    perks->UpdateUpgradesPurchased();
}

void CMenuDev::btnEndlessUnlockCas(bool updateProgression) {
    sound(true);
    setCas(true, false);
    finish(updateProgression);
}

void CMenuDev::btnEndlessPurchaseCas(bool updateProgression) {
    sound(true);
    setCas(true, true);
    finish(updateProgression);
}

void CMenuDev::btnEndlessResetCas(bool updateProgression) {
    sound(false);
    setCas(false, false);
    finish(updateProgression);
}

void CMenuDev::btnEndlessUnlockPerkUpgrades(bool updateProgression) {
    sound(true);
    setPerkUpgrades(9, 0);
    finish(updateProgression);
}

void CMenuDev::btnEndlessPurchasePerkUpgrades(bool updateProgression) {
    sound(true);
    setPerkUpgrades(9, 9);
    finish(updateProgression);
}

// Perk upgrades go back to index 0, whereas trick upgrades are reset to -1; the two scales must
// not be mixed up.
void CMenuDev::btnEndlessResetPerkUpgrades(bool updateProgression) {
    sound(false);
    setPerkUpgrades(0, 0);
    finish(updateProgression);
}

// Tricks must come before trick upgrades: setTricks puts both upgrade indices back to -1, so the
// other order would wipe the upgrades just unlocked. The same holds for btnEndlessPurchaseAll.
void CMenuDev::btnEndlessUnlockAll() {
    btnEndlessUnlockCas(false);
    btnEndlessUnlockTricks(false);
    btnEndlessUnlockTrickUpgrades(false);
    btnEndlessUnlockPerkUpgrades(false);
    finish(true);
}

void CMenuDev::btnEndlessPurchaseAll() {
    btnEndlessPurchaseCas(false);
    btnEndlessPurchaseTricks(false);
    btnEndlessPurchaseTrickUpgrades(false);
    btnEndlessPurchasePerkUpgrades(false);
    finish(true);
}

void CMenuDev::btnEndlessResetAll() {
    btnEndlessResetCas(false);
    btnEndlessResetTricks(false);
    btnEndlessResetTrickUpgrades(false);
    btnEndlessResetPerkUpgrades(false);
    finish(true);
}

// --- tricks ---

void CMenuDev::setTricks(bool unlocked, bool purchased) {
    if (!game->SkaterActionManager) return;
    // Rows are taken by reference, so the changes land in the action table itself. Actions that
    // are not unlockable keep their state.
    for (CSkaterAction& action : game->SkaterActionManager->Data().Rows()) {
        if (!action.IsUnlockable()) continue;
        action.SetUnlocked(unlocked);
        action.SetPurchased(purchased);
        // Changing a trick's state also drops its upgrades, even when the command is an unlock or
        // a purchase. Trick upgrades therefore have to be set afterwards.
        action.SetUpgradeUnlockedIndex(-1);
        action.SetUpgradePurchasedIndex(-1);
    }
}

void CMenuDev::setTrickUpgrades(int unlockedIndex, int purchasedIndex) {
    CSkaterActionManager* actions = game->SkaterActionManager.get();
    if (!actions) return;
    for (CSkaterAction& action : actions->Data().Rows()) {
        if (!action.IsUnlockable()) continue;
        action.SetUpgradeUnlockedIndex(unlockedIndex);
        action.SetUpgradePurchasedIndex(purchasedIndex);
        // Runs after both indices are written, so the variants are synced from the action's final
        // values.
        actions->SyncActionVariantUpgrades(action);
    }
}

void CMenuDev::btnEndlessUnlockTricks(bool updateProgression) {
    sound(true);
    setTricks(true, false);
    finish(updateProgression);
}

void CMenuDev::btnEndlessPurchaseTricks(bool updateProgression) {
    sound(true);
    setTricks(true, true);
    finish(updateProgression);
}

void CMenuDev::btnEndlessResetTricks(bool updateProgression) {
    sound(false);
    setTricks(false, false);
    finish(updateProgression);
}

// The purchased index of -1 means this also takes back trick upgrades already bought, leaving them
// unlocked only.
void CMenuDev::btnEndlessUnlockTrickUpgrades(bool updateProgression) {
    sound(true);
    setTrickUpgrades(9, -1);
    finish(updateProgression);
}

void CMenuDev::btnEndlessPurchaseTrickUpgrades(bool updateProgression) {
    sound(true);
    setTrickUpgrades(9, 9);
    finish(updateProgression);
}

void CMenuDev::btnEndlessResetTrickUpgrades(bool updateProgression) {
    sound(false);
    setTrickUpgrades(-1, -1);
    finish(updateProgression);
}

void CMenuDev::btnSetEndlessProgression(float percent) {
    sound(true);
    CSave* record = game->SaveManager ? game->SaveManager->Save.get() : nullptr;
    if (record && game->EndlessManager) {
        // Sets only the total; no single goal is marked. The cast drops the fraction, so 25 goals
        // at 0.5 give 12.
        record->TotalEndlessChecks = static_cast<int>(
            static_cast<float>(game->EndlessManager->GetNumEndlessGoals()) * percent);
    }
    refresh();
    save();
}

// --- career ---

void CMenuDev::setCareerProgression(eProgressionSetting setting) {
    CCareerManager* career = game->CareerManager.get();
    CGoalManager* goals = game->GoalManager.get();
    CSave* record = game->SaveManager ? game->SaveManager->Save.get() : nullptr;
    if (!career || !record) return;
    const bool open = setting != RESET;
    const bool bought = setting == PURCHASE || setting == BEATGOALS || setting == RESETGOALS;
    // Goals are written under each setting, so all but BEATGOALS clear goals completed earlier,
    // including a plain UNLOCK.
    const bool beat = setting == BEATGOALS;
    int completed = 0;
    for (std::size_t c = 0; c < career->Cities.size(); ++c) {
        for (std::size_t s = 0; s < career->Cities[c].Spots.size(); ++s) {
            CSpot& spot = career->Cities[c].Spots[s];
            spot.Unlocked = open;
            CSaveSpot* saved = spot.SaveSpot;
            // A spot may have no save entry; its live state is still changed, and only the saved
            // copy is skipped.
            if (saved) {
                saved->Unlocked = open;
                saved->Purchased = bought;
                saved->RewardPurchased = bought;
                saved->Beaten = open;
            }
            // The goal lists run parallel to the cities and spots but may be shorter or absent.
            // This skips just the goals, as the spot's own flags are already written above.
            if (!goals || c >= goals->CareerGoals.size() ||
                s >= goals->CareerGoals[c].SpotGoals.size())
                continue;
            auto& spotGoals = goals->CareerGoals[c].SpotGoals[s].Goals;
            for (std::size_t i = 0; i < spotGoals.size(); ++i) {
                spotGoals[i].Completed = beat;
                // The saved list can be shorter than the live one, so the index is checked before
                // writing.
                if (saved && i < saved->Goals.size()) saved->Goals[i] = beat;
                if (beat) ++completed;
            }
        }
    }
    // The total is replaced by the count from this pass, not added to, so repeated presses give
    // the same number and settings other than BEATGOALS leave 0.
    record->TotalCareerChecks = completed;
    refresh();
    save();
}

void CMenuDev::btnCareerUnlock() {
    sound(true);
    setCareerProgression(UNLOCK);
}
void CMenuDev::btnCareerPurchase() {
    sound(true);
    setCareerProgression(PURCHASE);
}
void CMenuDev::btnCareerBeatGoals() {
    sound(true);
    setCareerProgression(BEATGOALS);
}
void CMenuDev::btnCareerResetGoals() {
    sound(true);
    setCareerProgression(RESETGOALS);
}
void CMenuDev::btnCareerReset() {
    sound(true);
    setCareerProgression(RESET);
}

// Completes the first n goals in city, spot and goal order and clears the rest, opening spots as
// far as that reaches. With n = 4 and three goals per spot, the first spot is beaten, the second
// is open with one goal done, and the third stays locked.
void CMenuDev::btnSetCareerProgression(float percent) {
    sound(true);
    CCareerManager* career = game->CareerManager.get();
    CGoalManager* goals = game->GoalManager.get();
    CSave* record = game->SaveManager ? game->SaveManager->Save.get() : nullptr;
    if (!career || !goals || !record) return;
    const int n = static_cast<int>(static_cast<float>(goals->GetNumCareerGoals()) * percent);
    int c = 0;
    for (std::size_t city = 0; city < goals->CareerGoals.size(); ++city) {
        for (std::size_t s = 0; s < goals->CareerGoals[city].SpotGoals.size(); ++s) {
            // Taken before the spot's goals are counted, so a spot opens when at least one
            // completed goal is still left to hand out. With n = 0 no spot opens.
            const bool reached = c < n;
            CSpot* spot = city < career->Cities.size() && s < career->Cities[city].Spots.size()
                              ? &career->Cities[city].Spots[s]
                              : nullptr;
            CSaveSpot* saved = spot ? spot->SaveSpot : nullptr;
            if (spot) spot->Unlocked = reached;
            if (saved) saved->Unlocked = saved->Purchased = reached;
            bool all = true;
            auto& spotGoals = goals->CareerGoals[city].SpotGoals[s].Goals;
            for (std::size_t i = 0; i < spotGoals.size(); ++i) {
                // c rises only for completed goals, so it stops at n and the remaining goals and
                // spots all come out false.
                const bool done = c < n;
                spotGoals[i].Completed = done;
                if (saved && i < saved->Goals.size()) saved->Goals[i] = done;
                if (done) ++c;
                all = all && done;
            }
            // The all flag starts true and would stay so for a spot without goals, hence the extra
            // test that keeps such a spot from counting as beaten.
            if (saved) saved->Beaten = all && !spotGoals.empty();
        }
    }
    record->TotalCareerChecks = n;
    refresh();
    save();
}

// Only hides the page. Nothing needs saving here, since the commands that change progress save
// when pressed.
void CMenuDev::btnBack() {
    sound(false);
    if (panel) panel->SetActive(false);
}

}  // namespace zandrel
