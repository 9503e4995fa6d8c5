// The HUD's bail and continue panel: the reason, the combo lost, the offer of
// a continue and the advert roulette.
#include <algorithm>
#include <cmath>

#include "core/CGame.h"
#include "economy/CInventoryManager.h"
#include "engine/CallTrace.h"
#include "engine/Format.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/services/AdMediation.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "progression/career/CCareerManager.h"
#include "screens/CMenuAd.h"
#include "skater/CScoreManager.h"
#include "skater/CSkater.h"
#include "ui/CMenuHud.h"
#include "ui/CMenuManager.h"
#include "ui/CMenuRunStats.h"

namespace zandrel {

namespace {

constexpr const char* kRewardedVideo = "rewarded-video";

// Accepts null, and calls SetActive only when the part's own active flag has to change.
void Show(engine::SceneObject* part, bool shown) {
    if (part && part->activeSelf() != shown) part->SetActive(shown);
}

}  // namespace

// clang-format off
// The advert rewards in roulette order; how often each stands here is its odds.
const std::array<int, CMenuHud::kRouletteSize> CMenuHud::bailContinueAdRewardIndexes = {
    0, 1, 11, 1, 0, 9, 0, 3, 1, 0,
    6, 0, 10, 0, 9, 1, 8, 0, 2, 0,
    9, 1, 0, 4, 0, 6, 1, 0, 3, 1,
    9, 0, 7, 1, 6, 0, 9, 0, 10, 0,
    2, 1, 9, 0, 6, 1, 3, 0, 6, 1,
    9, 0, 6, 0, 10, 1, 9, 0, 5, 1,
    0, 6, 1, 11, 0, 8, 0, 9, 1, 7,
    0, 1, 2, 0, 9, 0, 1, 0, 8, 0,
    10, 1, 2, 0, 9, 0, 6, 0, 1, 9,
    0, 1, 4, 0, 10, 0, 1, 6,
};
// clang-format on

void CMenuHud::openBailPanel() {
    // Fills the panel from the run's state and shows it last, once its texts and offers are set.
    // Without a game it only hides the other two panels and resets the player's choice.
    Show(TrainingPanel.get(), false);
    Show(GameplayPanel.get(), false);
    // NONE stands until a continue button overwrites it, so a choice from an earlier bail can't
    // carry over.
    if (menuRunStats) menuRunStats->BailSkipContext = CMenuRunStats::NONE;
    if (!game) return;
    if (BailText) BailText->SetText(game->bail.BailReasonText[game->bail.BailReason]);
    const CScoreManager* score = game->ScoreManager.get();
    // The combo still open when the skater fell.
    const int lost = score ? score->BaseScore() * score->Multiplier() : 0;
    // Drops the reward index left by an earlier bail; btnBailContinueAd stores a new one if the
    // player takes the advert.
    if (CMenuManager* m = menus(); m && m->menuAd) m->menuAd->SetRecievedContinueRewardIndex(-1);
    // A due time of zero lets the roulette step on its next call, as soon as the clock is above
    // zero. Its position in the table is left alone.
    bailContinueAdRewardTime = 0.0;
    for (const auto& icon : BailContinuAdRewardIcons)
        Show(icon.get(), false);
    const CCareerManager* careers = game->CareerManager.get();
    const bool training = careers && careers->InTrainingLevel();
    const bool practice = inPractice();
    // Practice has no advert offer; its panel would otherwise keep the last bail's.
    if (practice) {
        Show(BailContinueAdRewardPanel.get(), false);
        Show(BailContinueNoInternetPanel.get(), false);
    } else {
        setAdOffer();
    }
    // A base score of 120 at multiplier 3 shows 360. A product of zero hides the row, and so does
    // a training level whatever the product.
    const bool showLost = lost >= 1 && !training;
    Show(BailComboPanel.get(), showLost);
    if (showLost && BailComboText)
        BailComboText->SetText(lost < 10 ? std::to_string(lost) : engine::format::Thousands(lost));
    // Both offers start hidden because setContinueOffer shows at most one of them and never hides
    // the other. In practice outside training neither comes back.
    Show(BailContinuePanel.get(), false);
    Show(BailContinueFreePanel.get(), false);
    setContinueOffer(training, practice);
    Show(BailPanel.get(), true);
}

// Without a ready video the button is disabled and the no-internet panel shows, but the reward
// panel still opens, so the roulette keeps turning. Icon 0 fills the panel until the first step
// picks another.
void CMenuHud::setAdOffer() {
    const auto* ads = world().GetSystem<engine::AdMediation>();
    const bool ready = ads && ads->IsVideoReady(kRewardedVideo);
    Show(BailContinueNoInternetPanel.get(), !ready);
    if (BailContinueAdButton) BailContinueAdButton->interactable = ready;
    Show(BailContinueAdRewardPanel.get(), true);
    if (!BailContinuAdRewardIcons.empty()) Show(BailContinuAdRewardIcons[0].get(), true);
}

// The cases are tested in order: training, practice, free get-up, then paid drink. The caller must
// have checked game, which is used here without a test.
void CMenuHud::setContinueOffer(bool training, bool practice) {
    const CInventoryManager* inventory = game->InventoryManager.get();
    // With no inventory the cost counts as 1, which leads to the paid offer rather than a free
    // one.
    const int cost = inventory ? inventory->RunDrinkCost() : 1;
    if (training) {
        Show(BailContinueFreeTrainingPanel.get(), true);
        Show(BailContinueFreePerkPanel.get(), false);
        Show(BailContinueFreePanel.get(), true);
    } else if (practice) {
        Show(BailContinueFreeTrainingPanel.get(), false);
        Show(BailContinueFreePerkPanel.get(), false);
    } else if (cost < 1) {
        // The free get-ups left: one at a raw price of 0, two at -1.
        const int left = std::abs(inventory ? inventory->ActualRunDrinkCost() : 0) + 1;
        if (BailContinuePerkAmount) BailContinuePerkAmount->SetText(std::to_string(left));
        Show(BailContinueFreeTrainingPanel.get(), false);
        Show(BailContinueFreePerkPanel.get(), true);
        Show(BailContinueFreePanel.get(), true);
    } else {
        Show(BailContinueCareerPlusTimePanel.get(), career());
        if (BailContinueCostText) BailContinueCostText->SetText(std::to_string(cost));
        if (BailContinueDrinkButton) Show(&BailContinueDrinkButton->gameObject(), true);
        // Sets the text before the panel appears, so it doesn't open with the number from an
        // earlier bail.
        updateBailCountdown();
        Show(BailContinuePanel.get(), true);
    }
}

// Until the skater has armed its bail timer (it does once the slide settles)
// the countdown shows nothing rather than a stale or negative number.
void CMenuHud::updateBailCountdown() {
    if (!BailCountdownText || !game || !game->skater) return;
    const double left = game->skater->TransitionTime() - now();
    const bool armed = game->skater->BailTimerArmed();
    // The cast drops the fraction and one is added, so 2.4 s left reads 3 and 0.4 s reads 1. The
    // label is touched only when the text differs.
    const std::string text = armed ? std::to_string(static_cast<int>(left) + 1) : std::string();
    if (BailCountdownText->text() != text) BailCountdownText->SetText(text);
}

// Moves at most one entry per call and only while the reward panel is active, so hiding that panel
// stops the roulette.
void CMenuHud::stepRoulette() {
    if (!BailContinueAdRewardPanel || !BailContinueAdRewardPanel->activeSelf()) return;
    if (now() <= bailContinueAdRewardTime) return;
    // The next step is timed from now, not from the missed due time, so a long frame delays the
    // roulette instead of causing a burst of catch-up steps.
    bailContinueAdRewardTime = now() + bailContinueAdRewardDelay;
    // The position wraps from 97 back to 0. The table's value, not the position, selects the icon:
    // position 2 holds 11, so icon 11 is shown and the others are hidden. A value past the end of
    // the icon list leaves them all off.
    bailContinueAdRewardIndex = (bailContinueAdRewardIndex + 1) % kRouletteSize;
    const int shown = bailContinueAdRewardIndexes[bailContinueAdRewardIndex];
    for (std::size_t i = 0; i < BailContinuAdRewardIcons.size(); ++i)
        Show(BailContinuAdRewardIcons[i].get(), static_cast<int>(i) == shown);
}

void CMenuHud::btnBailContinue() {
    if (HudState != HUD_BAIL) return;
    engine::TraceCall(*this, "CMenuHud::btnBailContinue");
    // The choice has to be recorded before Bail starts the closing. No drink is spent here.
    if (menuRunStats) menuRunStats->BailSkipContext = CMenuRunStats::DRINK;
    Bail();
}

void CMenuHud::btnBailContinueAd() {
    if (HudState != HUD_BAIL) return;
    engine::TraceCall(*this, "CMenuHud::btnBailContinueAd");
    CMenuManager* m = menus();
    // Stores the reward value found at the current roulette position, not the position itself. If
    // the reward panel is hidden nothing is stored, and the index stays as openBailPanel left it.
    if (BailContinueAdRewardPanel && BailContinueAdRewardPanel->activeSelf() && m && m->menuAd)
        m->menuAd->SetRecievedContinueRewardIndex(
            bailContinueAdRewardIndexes[bailContinueAdRewardIndex]);
    if (menuRunStats) menuRunStats->BailSkipContext = CMenuRunStats::AD;
    Bail();
}

// A skip after the panel has gone would end a run that is already over.
void CMenuHud::btnBailSkip() {
    if (HudState != HUD_BAIL) return;
    // The skip goes through the skater instead of calling Bail, and the recorded choice isn't
    // changed here.
    if (game && game->skater) game->skater->SkipBail();
}

// Both continue buttons end up here. The end context and the next menu state are set before
// SetState, so the closing begins with its destination already known. Outside HUD_BAIL the call
// does nothing, which keeps a late call from redirecting the HUD to the end screen.
void CMenuHud::Bail() {
    if (HudState != HUD_BAIL) return;
    engine::TraceCall(*this, "CMenuHud::Bail");
    if (menuRunStats) menuRunStats->EndContext = CMenuRunStats::BAILED;
    NextMenuState = CMenuManager::MENU_END;
    SetState(HUD_CLOSING);
}

}  // namespace zandrel
