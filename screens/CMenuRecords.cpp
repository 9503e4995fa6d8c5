/*
 * Drives the front end's records page: an overall tab of bests and percentages, an achievements
 * tab, a leaderboards tab and a list of found gaps. Initialize binds the page, builds the
 * achievement pips and gap rows from the saved data, wires the buttons and ends in the off state.
 * SetState then carries the page through opening and closing, and each opening refills the overall
 * figures and picks the first tab. The leaderboard handlers share the board, time span and start
 * held in members, which they set before loadLeaderboard sends the request. Gap rows are kept
 * twice, by name for updates and as a list for sorting and layout.
 */
#include "screens/CMenuRecords.h"

#include <algorithm>
#include <string_view>

#include "core/CGame.h"
#include "core/CSaveManager.h"
#include "economy/CCasManager.h"
#include "economy/CPerksManager.h"
#include "engine/CallTrace.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "presentation/audio/CSoundManager.h"
#include "presentation/camera/CCameraManager.h"
#include "progression/career/CCareerManager.h"
#include "progression/goals/CGoalManager.h"
#include "skater/CScoreManager.h"
#include "skater/CSkaterActionManager.h"
#include "skater/DActions.h"
#include "ui/CMenuHeader.h"
#include "ui/CMenuManager.h"
#include "world/endless/CEndlessManager.h"

namespace zandrel {

namespace {
constexpr auto SetShown = &CMenuPage::SetShown;
constexpr int kLeaderboardRows = 10;
constexpr float kGapRowHeight = 56.0f;  // canvas units

// An unset label is skipped, so a template may leave out any of the texts.
void SetText(const CMenuRecords::Label& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

// The bests always group thousands, so 0 reads "00".
std::string Best(int value) {
    return engine::format::Thousands(value);
}

std::string Fraction(int a, int b) {
    return std::to_string(a) + "/" + std::to_string(b);
}
}  // namespace

// ---------------------------------------------------------------------------
// Numbers

int CMenuRecords::Percent(int a, int b) {
    // Nothing to buy or reach counts as 0%, which also keeps the division away from zero.
    if (b <= 0) return 0;
    // The cast drops the fraction, so 127 of 128 gives 99.2 and shows 99; a nearly finished set
    // does not read as 100.
    return static_cast<int>(static_cast<float>(a) / static_cast<float>(b) * 100.0f);
}

// Shortens a step to whole thousands or millions so it fits under a pip. The integer division
// drops the rest: 2500 reads "2K" and 1000000 reads "1M".
std::string CMenuRecords::StepLabel(int step) {
    if (step >= 1000000) return std::to_string(step / 1000000) + "M";
    if (step >= 1000) return std::to_string(step / 1000) + "K";
    return std::to_string(step);
}

// Each pip stands for ten percent and lights once its full ten is reached: at 35 the pips 0, 1 and
// 2 are full and pip 3, which needs 40, stays empty.
void CMenuRecords::SetPercentPips(const Pips& pips, int percent) const {
    for (std::size_t i = 0; i < pips.size(); ++i) {
        // A missing pip is passed over but still takes up its place, so the thresholds of the
        // later ones do not shift.
        if (pips[i])
            pips[i]->color = percent >= 10 * (static_cast<int>(i) + 1) ? PipFull : PipEmpty;
    }
}

// ---------------------------------------------------------------------------
// Set-up and states

void CMenuRecords::Initialize(CGame& g, CMenuFrontEnd& /*menuFrontEnd*/, CMenuHeader* menuHeader,
                              engine::SceneObject* backdrop) {
    // Comes first because the pip set-up and the achievement texts below reach the reward manager
    // through page.game.
    page.Bind(g, gameObject(), menuHeader, backdrop);
    for (int type = 0; type < CAchievement::NUM_ACHIEVEMENTS; ++type) {
        // setAchievementPips appends to the list, so it has to start empty or a second Initialize
        // would double the pips.
        achievementPips[type].clear();
        setAchievementPips(achievementProgress[type], achievementPips[type],
                           static_cast<CAchievement::eType>(type));
    }
    // Needs the pip lists from the loop above, since it colours them along with the texts.
    UpdateAchievements();
    // Without a save manager or a save the gap list simply starts empty.
    if (const CSave* save = g.SaveManager ? g.SaveManager->Save.get() : nullptr) {
        for (const auto& entry : save->Gaps)
            MakeGapItem(entry.key, entry.value);
    }
    // MakeGapItem creates rows without placing them; this one sort orders and lays out the whole
    // batch.
    SortGaps(true);
    wireButtons();
    SetState(RECORDS_OFF);
}

void CMenuRecords::wireButtons() {
    // Ties a handler to the button of that name and skips names the template did not supply. The
    // callback holds a Ref to the page and tests it at each press, so it does nothing once the Ref
    // yields null.
    auto bind = [this](const std::string& name, auto handler) {
        const auto it = buttons.find(name);
        if (it == buttons.end()) return;
        CMenuPage::Wire(it->second, [self = engine::Ref<CMenuRecords>(*this), handler] {
            if (CMenuRecords* r = self.get()) handler(*r);
        });
    };
    bind("btnOverall", [](CMenuRecords& r) { r.btnOverall(); });
    bind("btnAchievements", [](CMenuRecords& r) { r.btnAchievements(); });
    bind("btnLeaderboards", [](CMenuRecords& r) { r.btnLeaderboards(); });
    bind("btnGaps", [](CMenuRecords& r) { r.btnGaps(); });
    bind("btnSocialLeaderboards", [](CMenuRecords& r) { r.btnSocialLeaderboards(); });
    bind("btnSocialAchievements", [](CMenuRecords& r) { r.btnSocialAchievements(); });
    bind("btnSortGapsDescending", [](CMenuRecords& r) { r.btnSortGaps(true); });
    bind("btnSortGapsAscending", [](CMenuRecords& r) { r.btnSortGaps(false); });
    // The index is captured by value, so each button keeps its own number after the loop has moved
    // on. It must match the eSocialLeaderboard value that btnLeaderboardId casts it to.
    for (int i = 0; i < 4; ++i)
        bind("btnLeaderboardId" + std::to_string(i),
             [i](CMenuRecords& r) { r.btnLeaderboardId(i); });
    for (int i = 0; i < 3; ++i) {
        bind("btnLeaderboardTimeSpan" + std::to_string(i),
             [i](CMenuRecords& r) { r.btnLeaderboardTimeSpan(i); });
    }
}

// Opening and closing are passing states: each does its work and calls SetState again before
// returning. After SetState(RECORDS_OPENING) the page is therefore already in RECORDS_OPEN, with
// RECORDS_OPENING as the previous state.
void CMenuRecords::SetState(eRecordsState state) {
    // Saved before the overwrite; in a nested call this records the passing state, not the one the
    // outer call started from.
    recordsStatePrevious = recordsState;
    recordsState = state;
    engine::TraceCall(*this, "CMenuRecords::SetState({})", static_cast<int>(state));
    switch (state) {
        case RECORDS_OPENING:
            world().report()["pages"].push_back("records");
            opening();
            SetState(RECORDS_OPEN);
            break;
        case RECORDS_OPEN:
            page.Show();
            break;
        case RECORDS_CLOSING:
            page.CloseBars();
            SetState(RECORDS_CLOSED);
            break;
        case RECORDS_CLOSED:
            page.HandOver();
            break;
        case RECORDS_OFF:
            SetShown(page.backdrop, false);
            page.Hide();
            break;
    }
}

// Refreshes the overall figures and chooses the first tab before the page is shown by
// RECORDS_OPEN. Achievements and gaps are not refreshed here; they change through
// UpdateAchievements and the gap methods.
void CMenuRecords::opening() {
    updateRecords();
    if (RecordsSkipToLeaderboards) {
        // The request to start on the leaderboards holds for one opening, so it is cleared as it
        // is used.
        RecordsSkipToLeaderboards = false;
        btnLeaderboards();
    } else {
        btnOverall();
    }
    page.Open(page.Term("Records"), false, true);
    if (CGame* g = page.game) {
        g->SetSkateshopState(g->skateshop.SkateshopRecordsNode.get(),
                             CSkaterActionManager::ACTION_FINISHLINEEND,
                             CCameraManager::CAM_SHOPRECORDS, 0.0f, false);
    }
}

void CMenuRecords::Back() {
    page.PlayMenuSound(CSoundManager::BTN_BACK);
    // Has to be set before the state change, because RECORDS_CLOSING runs straight on to
    // RECORDS_CLOSED and its HandOver within the same call.
    page.nextFrontEndState = CMenuFrontEnd::FRONTEND_MAIN;
    SetState(RECORDS_CLOSING);
}

// ---------------------------------------------------------------------------
// The overall tab

void CMenuRecords::updateRecords() {
    const CGame* g = page.game;
    if (!g) return;
    const CSave* save = g->SaveManager ? g->SaveManager->Save.get() : nullptr;
    // Career.
    const int careerGoals = g->GoalManager ? g->GoalManager->GetNumCareerGoals() : 0;
    const int careerPercent = g->CareerManager ? g->CareerManager->GetCareerProgression() : 0;
    SetText(CareerText, "Career: " + std::to_string(careerPercent) + "%");
    SetPercentPips(CareerPipImages, careerPercent);
    // The saved count is held within the number of goals, so the fraction cannot read more done
    // than exist: 130 saved checks against 120 goals show as "120/120".
    const int careerChecks = save ? std::clamp(save->TotalCareerChecks, 0, careerGoals) : 0;
    SetText(CareerGoalsText, Fraction(careerChecks, careerGoals));
    SetText(CareerScoreText, Best(g->CareerManager ? g->CareerManager->RecordScore() : 0));
    SetText(CareerComboText, Best(g->CareerManager ? g->CareerManager->RecordCombo() : 0));
    // Endless.
    const int endlessGoals = g->EndlessManager ? g->EndlessManager->GetNumEndlessGoals() : 0;
    const int endlessPercent = g->EndlessManager ? g->EndlessManager->GetEndlessProgression() : 0;
    SetText(EndlessText, "Endless: " + std::to_string(endlessPercent) + "%");
    SetPercentPips(EndlessPipImages, endlessPercent);
    const int endlessChecks = save ? std::clamp(save->TotalEndlessChecks, 0, endlessGoals) : 0;
    SetText(EndlessGoalsText, Fraction(endlessChecks, endlessGoals));
    // The endless bests come from the score manager, whereas the career bests above come from the
    // career manager.
    const CScoreManager* score = g->ScoreManager.get();
    SetText(EndlessScoreText, Best(score ? score->RecordScore() : 0));
    SetText(EndlessComboText, Best(score ? score->RecordCombo() : 0));
    SetText(EndlessDistanceText, Best(score ? score->RecordDistance() : 0));
    // Upgrades and clothes: a bought share of what can be bought.
    auto share = [this](const Label& text, const Pips& pips, const Label& progress,
                        const char* caption, int a, int b) {
        const int p = Percent(a, b);
        SetText(text, caption + std::to_string(p) + "%");
        SetPercentPips(pips, p);
        SetText(progress, Fraction(a, b));
    };
    const DActions* actions = g->SkaterActionManager ? &g->SkaterActionManager->Data() : nullptr;
    share(TricksText, TricksPipImages, TricksProgressText,
          "Trick Upgrades: ", actions ? actions->TotalUpgradesPurchased() : 0,
          actions ? actions->TotalUpgradesPurchasable() : 0);
    const CPerksManager* perks = g->PerksManager.get();
    share(PerksText, PerksPipImages, PerksProgressText,
          "Perk Upgrades: ", perks ? perks->TotalUpgradesPurchased() : 0,
          perks ? perks->TotalUpgradesPurchasable() : 0);
    const CCasManager* cas = g->CasManager.get();
    share(GearText, GearPipImages, GearProgressText,
          "Clothes & Gear: ", cas ? cas->TotalPurchased() : 0, cas ? cas->TotalPurchasable() : 0);
    // Gaps found, against at least 128.
    const int found = save ? static_cast<int>(save->Gaps.size()) : 0;
    // Taking the larger number as the total keeps the share at 100% or below: 32 found reads
    // "32/128" and 25%, while 130 found reads "130/130".
    share(GapsText, GapsPipImages, GapsProgressText, "Gaps Found: ", found,
          std::max(found, kGapsDenominator));
}

// ---------------------------------------------------------------------------
// Tabs

void CMenuRecords::selectTab(eTab tab) {
    const std::array<Object, 4> panels = {panelOverall, panelAchievements, panelLeaderboards,
                                          panelGaps};
    const std::array<Image, 4> images = {buttonOverall, buttonAchievements, buttonLeaderboards,
                                         buttonGaps};
    for (int i = 0; i < 4; ++i) {
        SetShown(panels[i], i == tab);
        // A tab without its button image still has its panel switched, as that happens before this
        // check.
        if (!images[i]) continue;
        images[i]->sprite = i == tab ? tabSelected : tabUnselected;
        images[i]->color = i == tab ? tabSelectedColor : tabUnselectedColor;
    }
}

void CMenuRecords::btnOverall() {
    // opening() also calls this to pick the first tab, so the press sound depends on the page
    // being open.
    if (isOpen()) page.PlayMenuSound(CSoundManager::BTN_ACCEPT);
    selectTab(TAB_OVERALL);
}

void CMenuRecords::btnAchievements() {
    page.PlayMenuSound(CSoundManager::BTN_ACCEPT);
    selectTab(TAB_ACHIEVEMENTS);
}

void CMenuRecords::btnGaps() {
    page.PlayMenuSound(CSoundManager::BTN_ACCEPT);
    selectTab(TAB_GAPS);
}

// ---------------------------------------------------------------------------
// Leaderboards

void CMenuRecords::colourButtons(const std::vector<Image>& images, int selected) const {
    for (std::size_t i = 0; i < images.size(); ++i) {
        if (!images[i]) continue;
        images[i]->color = static_cast<int>(i) == selected ? LeaderboardButtonSelectedColor
                                                           : LeaderboardButtonUnselectedColor;
    }
}

void CMenuRecords::colourIdButtons(int selected) {
    colourButtons(LeaderboardIdButtonImages, selected);
}

void CMenuRecords::colourSpanButtons(int selected) {
    colourButtons(LeaderboardTimespanButtonImages, selected);
}

// Asks the reward manager for the board described by the member settings and hands over the rows
// to fill. Callers must set the board, time span, start and row count first. Without a reward
// manager the rows stay as they are.
void CMenuRecords::loadLeaderboard() {
    CRewardManager* rewards = page.game ? page.game->RewardManager.get() : nullptr;
    if (!rewards) return;
    rewards->LoadSocialLeaderboard(
        leaderboardStart, leaderboardTimeSpan, leaderboardId, leaderboardRowCount,
        CRewardManager::Rows(SocialLeaderboardNameTexts, SocialLeaderboardScoreTexts,
                             SocialLeaderboardIndicators, SocialLeaderboardPlayerNameText.get(),
                             SocialLeaderboardPlayerScoreText.get()));
}

// Opening the tab drops any earlier choice and starts again from the day's top combo scores. It
// also sets the start and row count that the other leaderboard buttons go on using.
void CMenuRecords::btnLeaderboards() {
    page.PlayMenuSound(CSoundManager::BTN_ACCEPT);
    leaderboardId = CRewardManager::COMBO;
    colourIdButtons(CRewardManager::COMBO);
    leaderboardStart = engine::LeaderboardStart::TopScores;
    leaderboardTimeSpan = engine::LeaderboardSpan::Daily;
    // The remembered span is reset too, or the next board button would bring back a span chosen on
    // an earlier visit.
    leaderboardPreNonSortTimeSpan = engine::LeaderboardSpan::Daily;
    colourSpanButtons(0);
    // A board that counts over all time may have hidden the span buttons, so they are brought back
    // here.
    SetShown(LeaderboardTimespanButtons, true);
    leaderboardRowCount = kLeaderboardRows;
    loadLeaderboard();
    selectTab(TAB_LEADERBOARDS);
}

void CMenuRecords::btnLeaderboardId(int index) {
    // The index is cast to the enum further down, so numbers outside the known boards are turned
    // away before anything changes.
    if (index < CRewardManager::COMBO || index > CRewardManager::CRATES) return;
    colourIdButtons(index);
    if (index > CRewardManager::GOALS) {
        // Daily challenges and crates count over all time only.
        leaderboardTimeSpan = engine::LeaderboardSpan::AllTime;
        // Span buttons count from 0 and the span values from 1, hence the minus one here and the
        // plus one in btnLeaderboardTimeSpan.
        colourSpanButtons(static_cast<int>(engine::LeaderboardSpan::AllTime) - 1);
        SetShown(LeaderboardTimespanButtons, false);
    } else {
        // Brings back the player's own span after an all-time board. With button 1 chosen,
        // visiting the crates board and returning to combos selects button 1 again, because the
        // all-time branch leaves the remembered span alone.
        leaderboardTimeSpan = leaderboardPreNonSortTimeSpan;
        colourSpanButtons(static_cast<int>(leaderboardPreNonSortTimeSpan) - 1);
        SetShown(LeaderboardTimespanButtons, true);
    }
    leaderboardId = static_cast<CRewardManager::eSocialLeaderboard>(index);
    loadLeaderboard();
}

void CMenuRecords::btnLeaderboardTimeSpan(int timeSpan) {
    // Button 2 becomes span value 3. A number outside 0 to 2 keeps the current span, and the board
    // is still reloaded.
    if (timeSpan >= 0 && timeSpan <= 2) {
        leaderboardTimeSpan = static_cast<engine::LeaderboardSpan>(timeSpan + 1);
        colourSpanButtons(timeSpan);
    }
    // Remembered so that btnLeaderboardId can restore it after a board that forces all time.
    leaderboardPreNonSortTimeSpan = leaderboardTimeSpan;
    loadLeaderboard();
}

void CMenuRecords::btnSocialLeaderboards() {
    page.PlayMenuSound(CSoundManager::BTN_ACCEPT);
    // Where the world has no game services the press makes its sound and nothing else happens.
    if (auto* services = world().GetSystem<engine::GameServices>()) services->ShowLeaderboardUI();
}

void CMenuRecords::btnSocialAchievements() {
    page.PlayMenuSound(CSoundManager::BTN_ACCEPT);
    if (auto* services = world().GetSystem<engine::GameServices>()) services->ShowAchievementsUI();
}

// ---------------------------------------------------------------------------
// Achievements

void CMenuRecords::setAchievementPips(const Object& pipsParent, Pips& pipsList,
                                      CAchievement::eType achievementType) {
    if (!pipsParent) return;
    // The pips are gathered before the reward manager is checked, so the list is filled even when
    // no step values can be read.
    for (engine::UiImage* pip : pipsParent->GetComponentsInChildren<engine::UiImage>(true))
        pipsList.emplace_back(pip);
    const CRewardManager* rewards = page.game ? page.game->RewardManager.get() : nullptr;
    if (!rewards) return;
    const auto& steps = rewards->data.Achievements[achievementType].Steps;
    const auto labels = pipsParent->GetComponentsInChildren<engine::UiText>(true);
    // The shorter of the two lists sets the limit, so neither spare labels nor spare steps are
    // read past the end.
    const std::size_t filled = std::min(labels.size(), steps.size());
    for (std::size_t i = 0; i < filled; ++i)
        labels[i]->SetText(StepLabel(steps[i]));
    // Extra labels or pips pass without a message; too few are logged, since some steps then
    // cannot be shown.
    if (labels.size() < steps.size() || pipsList.size() < steps.size()) {
        engine::Log::Errorf(
            "# # # RECORDS: achievement {} has {} steps but {} labels and {} pips; showing what "
            "fits !!!",
            static_cast<int>(achievementType), steps.size(), labels.size(), pipsList.size());
    }
}

void CMenuRecords::updateAchievement(CAchievement::eType achievementType,
                                     const Label& achievementText, const Pips& pips) {
    const CRewardManager* rewards = page.game ? page.game->RewardManager.get() : nullptr;
    if (!rewards) return;
    const CAchievement& achievement = rewards->data.Achievements[achievementType];
    const int count = rewards->AchievementCount(achievementType);
    SetText(achievementText, achievement.DisplayName + ": " + std::to_string(count));
    for (std::size_t i = 0; i < pips.size(); ++i) {
        if (!pips[i]) continue;
        // Each pip is tested against its own step, and pips beyond the last step stay empty. With
        // steps 10, 50 and 100 and a count of 60, pips 0 and 1 are full.
        const bool reached = i < achievement.Steps.size() && count >= achievement.Steps[i];
        pips[i]->color = reached ? PipFull : PipEmpty;
    }
}

void CMenuRecords::UpdateAchievements() {
    for (int type = 0; type < CAchievement::NUM_ACHIEVEMENTS; ++type) {
        updateAchievement(static_cast<CAchievement::eType>(type), achievementTexts[type],
                          achievementPips[type]);
    }
}

// ---------------------------------------------------------------------------
// Gaps

void CMenuRecords::MakeGapItem(const std::string& name, int times) {
    // A gap that already has a row gets its count updated instead, which keeps one row per name.
    if (gaps.count(name)) return UpdateGapItem(name, times);
    engine::SceneObject* row =
        pfbRecordsItemGap && GapsContent
            ? CMenuManager::CreateMenu(world(), *pfbRecordsItemGap, *GapsContent)
            : nullptr;
    CMenuRecordsItemGap* item = row ? row->GetComponent<CMenuRecordsItemGap>() : nullptr;
    // On failure nothing is stored under the name, so a later call for the same gap tries again.
    if (!item) {
        engine::Log::Error("# # # CAN'T INSTANTIATE: records gap row !!!");
        return;
    }
    SetText(item->GapText, name);
    // Must be stored before UpdateGapItem runs, because that finds the row by its name.
    gaps[name] = item;
    gapItems.emplace_back(item);
    UpdateGapItem(name, times);
}

// Changes the count in place and ignores names without a row. The order on screen stays the same
// until the next SortGaps.
void CMenuRecords::UpdateGapItem(const std::string& name, int times) {
    const auto it = gaps.find(name);
    CMenuRecordsItemGap* item = it != gaps.end() ? it->second.get() : nullptr;
    if (!item) return;
    item->Times = times;
    SetText(item->TimesText, engine::FormatCount(times));
}

void CMenuRecords::SortGaps(bool descending) {
    // Rows whose object is gone are dropped first, because both the comparison and layOutGaps use
    // each item without a check.
    std::erase_if(gapItems, [](const auto& item) { return !item; });
    // A stable sort keeps rows with equal counts in their present order: A 3, B 5, C 3 becomes B,
    // A, C descending and then A, C, B ascending.
    std::stable_sort(gapItems.begin(), gapItems.end(), [descending](const auto& a, const auto& b) {
        return descending ? a->Times > b->Times : a->Times < b->Times;
    });
    layOutGaps();
}

void CMenuRecords::btnSortGaps(bool descending) {
    SortGaps(descending);
}

// Stacks the rows from the top of the content in gapItems order and fits the content's height to
// them. Expects a list without empty entries, as SortGaps leaves it.
void CMenuRecords::layOutGaps() {
    if (!GapsContent) return;
    float y = 0.0f;
    for (const auto& item : gapItems) {
        engine::Transform& row = item->transform();
        // Taking the row out and putting it back moves it behind its siblings, so after the loop
        // the child order matches the sorted order.
        row.SetParent(nullptr, false);
        row.SetParent(GapsContent.get(), false);
        row.SetLocalScale(engine::math::kOne);
        if (auto* rect = item->gameObject().GetComponent<engine::RectTransform>()) {
            // The anchors span the parent's top edge and the pivot is the row's own top centre. A
            // width delta of 0 then means the full parent width, and y is the distance from the
            // top.
            rect->anchorMin = {0.0f, 1.0f};
            rect->anchorMax = {1.0f, 1.0f};
            rect->pivot = {0.5f, 1.0f};
            rect->sizeDelta = {0.0f, kGapRowHeight};
            rect->anchoredPosition = {0.0f, y};
        }
        // Down is negative, so the rows sit at 0, -56, -112 and so on.
        y -= kGapRowHeight;
    }
    // By now y is minus the total height, so three rows give a content height of 168 and an empty
    // list gives 0.
    if (auto* content = GapsContent->gameObject().GetComponent<engine::RectTransform>())
        content->sizeDelta.y = -y;
}

}  // namespace zandrel
