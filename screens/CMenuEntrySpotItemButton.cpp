/*
 * Drives one spot's card on the spot selection page, from locked through bought to beaten.
 * Initialize stores the game, the page and the city and spot indexes, wires the buttons and writes
 * the texts known up front; UpdateSpotItem then redraws what depends on progress. The card keeps
 * no pointer to its spot, so the handlers look it up again through spot(). Both purchases take one
 * path: check, pay, set the flag on the spot and its save record, ask the page to save on exit,
 * redraw, play the effect. Selecting records the choice in the career and the page, then moves on.
 */
#include "screens/CMenuEntrySpotItemButton.h"

#include <algorithm>
#include <string>

#include "core/CGame.h"
#include "core/CSave.h"
#include "core/CSaveManager.h"
#include "economy/CInventoryManager.h"
#include "engine/CallTrace.h"
#include "engine/Format.h"
#include "engine/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "presentation/audio/CSoundManager.h"
#include "progression/career/CCareerManager.h"
#include "progression/goals/CGoalManager.h"
#include "screens/CMenuEntrySpot.h"
#include "ui/CMenuPage.h"
#include "world/endless/CEndlessManager.h"

namespace zandrel {

namespace {

constexpr int kTrainingSpots = 3;  // city 0's first spots teach the game
constexpr int kGoalsPerTier = 3;
constexpr int kTiers = 3;

void Show(const engine::Ref<engine::SceneObject>& part, bool shown) {
    CMenuPage::SetShown(part, shown);
}

void SetText(const engine::Ref<engine::UiText>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// An image of a tier's six; a template that has fewer leaves the rest out.
void ShowImage(const std::vector<engine::Ref<engine::SceneObject>>& images, int i, bool shown) {
    // The index is checked before the cast, so a short or empty list skips the image instead of
    // reading past its end.
    if (i >= 0 && static_cast<std::size_t>(i) < images.size())
        Show(images[static_cast<std::size_t>(i)], shown);
}

void PlayFx(const engine::Ref<engine::ParticleSystem>& fx) {
    if (fx) fx->Play(true);
}

// Null when there is no game, no save manager or no save; callers must allow for that.
CSave* Save(CGame* game) {
    return game && game->SaveManager ? game->SaveManager->Save.get() : nullptr;
}

}  // namespace

// Resolves the stored indexes on each call and yields null when either is out of range. The
// pointer leads into the career's own vector, so use it at once and don't keep it over changes to
// that vector.
CSpot* CMenuEntrySpotItemButton::spot() const {
    CCareerManager* career = game ? game->CareerManager.get() : nullptr;
    if (!career || city < 0 || city >= career->NumCities()) return nullptr;
    std::vector<CSpot>& spots = career->Cities[static_cast<std::size_t>(city)].Spots;
    if (index < 0 || index >= static_cast<int>(spots.size())) return nullptr;
    return &spots[static_cast<std::size_t>(index)];
}

void CMenuEntrySpotItemButton::Initialize(CGame& g, CMenuEntrySpot& entrySpot, int cityIndex,
                                          int spotIndex) {
    game = &g;
    page = engine::Ref<CMenuEntrySpot>(entrySpot);
    // Both indexes must be set before spot() is called below, since the lookup goes by them.
    city = cityIndex;
    index = spotIndex;
    CMenuPage::Wire(PurchaseButton, *this, &CMenuEntrySpotItemButton::btnPurchase);
    CMenuPage::Wire(RewardPurchaseButton, *this, &CMenuEntrySpotItemButton::btnPurchaseReward);
    CMenuPage::Wire(SelectButton, *this, &CMenuEntrySpotItemButton::btnSelect);
    const CSpot* s = spot();
    if (!s) return;
    isTrainingLevel = city == 0 && s->Index < kTrainingSpots;
    SetText(NameText, s->DisplayName);
    // Chosen once here; UpdateSpotItem hides both candidates and then shows this one if the spot
    // is selected.
    selectedPanel = isTrainingLevel ? TrainingSelectedPanel : SelectedPanel;
    Show(TrainingPanel, isTrainingLevel);
    Show(GoalsPanel, !isTrainingLevel);
    if (!isTrainingLevel) {
        SetText(ChecksRequiredText, std::to_string(s->UnlockCost));
        SetText(PurchaseCostText, engine::format::Thousands(s->PurchaseCost));
    }
    // A training session reads "Tutorial" and hides the type image; another session reads
    // "Session" with the session sprite. Other level types show the finish line sprite, in
    // training too.
    const bool session = s->LevelType == CSpot::SESSION;
    const CMenuEntrySpot& p = entrySpot;
    if (session) {
        SetText(SessionText, isTrainingLevel ? "Tutorial" : "Session");
        if (LevelType) LevelType->sprite = p.SessionSprite;
        if (LevelType) LevelType->gameObject().SetActive(!isTrainingLevel);
    } else if (LevelType) {
        LevelType->sprite = p.FinishLineSprite;
        LevelType->gameObject().SetActive(true);
    }
    Show(SessionPanel, session);
    std::string names;
    for (const CUnlock& unlock : s->Unlocks)
        names += unlock.Text + "\n";
    SetText(RewardNameText, names);
    // The price shown is the price charged: the first piece's, the one bought.
    if (!s->Unlocks.empty())
        SetText(RewardPurchaseCostText, engine::format::Thousands(s->Unlocks.front().Cost));
}

// Goals are found by city, then spot, then position in the spot's list. A missing manager or an
// index out of range counts as not completed, so callers need no checks of their own.
bool CMenuEntrySpotItemButton::goalDone(int goal) const {
    const CGoalManager* goals = game ? game->GoalManager.get() : nullptr;
    if (!goals || city < 0 || city >= static_cast<int>(goals->CareerGoals.size())) return false;
    const auto& spots = goals->CareerGoals[static_cast<std::size_t>(city)].SpotGoals;
    if (index < 0 || index >= static_cast<int>(spots.size())) return false;
    const auto& list = spots[static_cast<std::size_t>(index)].Goals;
    return goal >= 0 && goal < static_cast<int>(list.size()) &&
           list[static_cast<std::size_t>(goal)].Completed;
}

// Counts over all three tiers together, 0 to 9; goals the list lacks add nothing.
int CMenuEntrySpotItemButton::goalsDone() const {
    int done = 0;
    for (int goal = 0; goal < kTiers * kGoalsPerTier; ++goal)
        done += goalDone(goal) ? 1 : 0;
    return done;
}

// Tiers behind show complete, tiers ahead still ahead, the current one its progress.
void CMenuEntrySpotItemButton::showGoalTiers(int tier, int done) {
    // done is the count over all nine goals, so each tier subtracts nothing but compares from its
    // own first goal. With tier 1 and done 4, tier 0 shows [5], tier 1 shows [0] and [3] because 4
    // == 3 + 1, and tier 2 shows [1].
    if (tier < 0 || tier >= kTiers) return;
    const std::vector<engine::Ref<engine::SceneObject>>* tiers[kTiers] = {&GoalTier01, &GoalTier02,
                                                                          &GoalTier03};
    for (int t = 0; t < kTiers; ++t) {
        const auto& images = *tiers[t];
        for (int i = 0; i < 6; ++i)
            ShowImage(images, i, false);
        if (t < tier) {
            ShowImage(images, 5, true);
            continue;
        }
        if (t > tier) {
            ShowImage(images, 1, true);
            continue;
        }
        const int first = t * kGoalsPerTier;
        ShowImage(images, 0, true);
        for (int k = 0; k < kGoalsPerTier; ++k)
            ShowImage(images, 2 + k, done == first + k);
        // The last tier has no tier after it to mark it as behind, so it shows complete here once
        // all nine goals are done.
        ShowImage(images, 5, t == kTiers - 1 && done == kTiers * kGoalsPerTier);
    }
}

// Redraws the card from the spot's flags. It compares with the career's current city, not the
// card's own, so it is meant for cards of the city now selected.
void CMenuEntrySpotItemButton::UpdateSpotItem() {
    const CSpot* s = spot();
    const CCareerManager* career = game ? game->CareerManager.get() : nullptr;
    if (!s || !career) return;
    const CSave* save = Save(game);
    const bool next =
        career->NextSpotCityIndex == career->CurrentCityIndex && career->NextSpotIndex == s->Index;
    Show(ChecksRequiredPanel, next);
    if (next) {
        const int checks = save ? save->CareerChecks : 0;
        // Shows what is still missing: a cost of 12 with 9 checks gives 3, and with 15 checks
        // gives 0 rather than -3.
        SetText(ChecksRequiredText, std::to_string(std::max(0, s->UnlockCost - checks)));
    }
    // Everything that depends on the state is hidden first, so each branch below only shows its
    // own parts and may return early.
    for (const auto* part : {&SelectedPanel, &TrainingSelectedPanel, &LockedPanel, &SpotPanel,
                             &RewardPanel, &BeatenPanel, &SelectButton})
        Show(*part, false);
    if (!s->Unlocked || !s->Purchased) {
        Show(LockedPanel, true);
        // A spot still locked gets no purchase button; one unlocked but not bought does.
        Show(PurchaseButton, s->Unlocked);
        return;
    }
    const CMenuEntrySpot* p = page.get();
    const int current = career->CurrentCityIndex;
    // The page holds -1 for a city with no choice yet, which matches no spot index from 0 up.
    const bool selected = p && current >= 0 &&
                          static_cast<std::size_t>(current) < p->cityButtonIndexes.size() &&
                          p->cityButtonIndexes[static_cast<std::size_t>(current)] == s->Index;
    Show(selectedPanel, selected);
    // Both flags are needed: a beaten spot whose reward is unbought stays on the playable panel,
    // where the reward can be bought.
    if (s->Beaten && s->RewardPurchased) {
        Show(BeatenPanel, true);
        Show(SelectButton, true);
        SetText(RecordScoreText, engine::format::Thousands(s->HighScore));
        SetText(RecordComboText, engine::format::Thousands(s->HighCombo));
        return;
    }
    Show(SpotPanel, true);
    Show(SelectButton, true);
    if (isTrainingLevel) {
        Show(RewardPanel, false);
        // The check mark of a training spot depends on its first goal alone.
        Show(TrainingCheckMark, goalDone(0));
        return;
    }
    Show(RewardPanel, true);
    Show(RewardPurchaseButton, true);
    if (auto* button =
            RewardPurchaseButton ? RewardPurchaseButton->GetComponent<engine::UiButton>() : nullptr)
        button->interactable = s->Beaten;
    Show(RewardLockedPanel, !s->Beaten);
    showGoalTiers(s->GoalTier, goalsDone());
}

// Only an opened spot not yet bought can be bought.
void CMenuEntrySpotItemButton::btnPurchase() {
    CSpot* s = spot();
    if (!s || !s->Unlocked || s->Purchased || !game || !game->InventoryManager) return;
    // TryBuy comes after the other checks, so a press that fails one of them is never charged, and
    // a refused payment leaves the spot as it was.
    if (!game->InventoryManager->TryBuy(s->PurchaseCost)) return;
    engine::TraceCall(*this, "CMenuEntrySpotItemButton::btnPurchase({})", s->PurchaseCost);
    if (game->SoundManager) game->SoundManager->PlayMenuSound(CSoundManager::BUY_WITHCOINS);
    s->Purchased = true;
    // The live spot and its save record are separate flags and must change together, or the
    // purchase would not be in the save.
    if (s->SaveSpot) s->SaveSpot->Purchased = true;
    if (CMenuEntrySpot* p = page.get()) {
        // Only marks the page for saving; nothing is written at this point.
        p->SetSaveOnExit();
        p->updateSpots();
    }
    UpdateSpotItem();
    PlayFx(PurchaseSpotFx);
}

// The reward of a beaten spot, once: its first piece joins the endless pool.
void CMenuEntrySpotItemButton::btnPurchaseReward() {
    CSpot* s = spot();
    if (!s || s->RewardPurchased || !s->Beaten || s->Unlocks.empty() || !game ||
        !game->InventoryManager)
        return;
    // Taken by value, so the price charged and the piece handed to the endless mode stay the same
    // through the calls between.
    const CUnlock reward = s->Unlocks.front();
    if (!game->InventoryManager->TryBuy(reward.Cost)) return;
    engine::TraceCall(*this, "CMenuEntrySpotItemButton::btnPurchaseReward({})", reward.Cost);
    if (game->SoundManager) game->SoundManager->PlayMenuSound(CSoundManager::BUY_CAREERSPOTREWARD);
    s->RewardPurchased = true;
    if (s->SaveSpot) s->SaveSpot->RewardPurchased = true;
    if (CMenuEntrySpot* p = page.get()) p->SetSaveOnExit();
    if (game->EndlessManager) game->EndlessManager->UnlockSpotReward(reward);
    UpdateSpotItem();
    PlayFx(PurchaseRewardFx);
}

// Ownership isn't tested here: UpdateSpotItem shows SelectButton only for spots that are unlocked
// and bought.
void CMenuEntrySpotItemButton::btnSelect() {
    CSpot* s = spot();
    CMenuEntrySpot* p = page.get();
    if (!s || !p || !game || !game->CareerManager) return;
    if (game->SoundManager) game->SoundManager->PlayMenuSound(CSoundManager::BTN_ACCEPT);
    // Cleared so that the perk page isn't skipped on its account; training spots skip that page
    // regardless.
    game->BypassEntryMenus = false;
    CCareerManager& career = *game->CareerManager;
    career.CurrentSpotIndex = s->Index;
    const int current = career.CurrentCityIndex;
    if (current >= 0 && static_cast<std::size_t>(current) < p->cityButtonIndexes.size())
        p->cityButtonIndexes[static_cast<std::size_t>(current)] = s->Index;
    // Comes last, since the pages that follow work from the spot index stored above.
    p->Next();
}

}  // namespace zandrel
