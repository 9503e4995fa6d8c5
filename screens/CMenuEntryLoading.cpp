/*
 * Fills and shows the loading page and, before a run, also carries out the load. Opening writes
 * the location, tip and records, then enters OPEN, where a routine turns the spinner. If the entry
 * menu is up, Update loads the level, releases unused assets, collects garbage and closes the
 * page, one step per pass. During a run Update does nothing, so the closing state has to be set by
 * another caller. Both ways end in closed, which picks the next screen from the game mode and from
 * beforeRun.
 */
#include "screens/CMenuEntryLoading.h"

#include <fmt/format.h>

#include "core/CGame.h"
#include "core/CNewsManager.h"
#include "engine/CallTrace.h"
#include "engine/Format.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/UiText.h"
#include "presentation/audio/CMusicManager.h"
#include "presentation/audio/CSoundManager.h"
#include "progression/career/CCareerManager.h"
#include "skater/CScoreManager.h"
#include "skater/CSkater.h"
#include "ui/CMenuHud.h"
#include "world/endless/CEndlessManager.h"

namespace zandrel {

namespace {

constexpr float kNotYet = 999.0f;  // s: a step waits until the one before it sets the time

void SetText(const engine::Ref<engine::UiText>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void ShowText(const engine::Ref<engine::UiText>& text, bool shown) {
    // SetActive is called only on a real change, so repeated updates do not switch the object
    // again.
    if (text && text->gameObject().activeSelf() != shown) text->gameObject().SetActive(shown);
}

// Counts above 9 with thousands separators, smaller ones plain.
std::string Record(int value) {
    return engine::FormatCount(value);
}

std::string RecordDistance(int metres) {
    return metres > 9 ? engine::format::Distance(metres) : fmt::format("{} m", metres);
}

// An entry of a name table, or none when the index is outside it.
template <class Names>
const char* NameAt(const Names& names, int index) {
    // An unknown layer or tier is passed as -1 and yields null, which makes nameEndless hide the
    // location.
    if (index < 0 || static_cast<std::size_t>(index) >= names.size()) return nullptr;
    return names[static_cast<std::size_t>(index)];
}

}  // namespace

void CMenuEntryLoading::Initialize(CGame& g, CMenuEntry& entry, engine::SceneObject* backdrop) {
    page.Bind(g, gameObject(), nullptr, backdrop);
    menuEntry = &entry;
    spinRoutine.reset();
    SetState(LOADING_OFF);
}

// Tells the two uses of the page apart; open, Update and closed all branch on it, so they must
// agree on the answer.
bool CMenuEntryLoading::beforeRun() const {
    const CMenuManager* menus = page.manager();
    // The HUD holding a streamed tier is a run under way, whatever the menus say.
    const CMenuHud* hud = HudOf(page.game);
    if (hud && hud->HudState == CMenuHud::HUD_TIERLOADING_LOADING) return false;
    return menus && menus->MenuState() == CMenuManager::MENU_ENTRY;
}

void CMenuEntryLoading::SetState(eLoadingState state) {
    loadingStatePrevious = loadingState;
    loadingState = state;
    engine::TraceCall(*this, "CMenuEntryLoading::SetState({})", static_cast<int>(state));
    switch (state) {
        case LOADING_OPENING:
            open();
            break;
        case LOADING_OPEN:
            // Each opening starts the sequence afresh; a hasLoaded left over from the last run
            // would skip the load.
            hasLoaded = hasUnloadedUnused = hasCollected = false;
            transitionTime = world().clock().time() + kNotYet;
            page.Show();
            // Entering OPEN twice would otherwise leave two routines turning the image at double
            // speed.
            stopSpinner();
            spinRoutine = StartRoutine(spinLoadingImage());
            break;
        case LOADING_CLOSING:
            stopSpinner();
            SetState(LOADING_CLOSED);
            break;
        case LOADING_CLOSED:
            closed();
            break;
        case LOADING_OFF:
            page.Hide();
            break;
    }
}

void CMenuEntryLoading::open() {
    CGame* g = page.game;
    // A practice run has nothing to load.
    if (!g || (g->CareerManager && g->CareerManager->InPractice())) {
        // Goes through CLOSING rather than OFF, so closed still makes the hand-over although the
        // page was not shown.
        SetState(LOADING_CLOSING);
        return;
    }
    page.Open(std::string(), false, false);
    showDoubleCoinPanel();
    page.PlayMenuSound(CSoundManager::MENU_STARTLOADING);
    // Only a load during a run pauses the music here, and closed resumes it under the same
    // condition.
    if (!beforeRun() && g->MusicManager) g->MusicManager->PauseGameMusic(true);
    if (g->GameMode() == CGame::MODE_ENDLESS) {
        nameEndless();
    } else {
        nameCareer();
    }
    updateRecords();
    SetState(LOADING_OPEN);
}

void CMenuEntryLoading::showDoubleCoinPanel() {
    const CGame& g = *page.game;
    const bool soon = g.IsDCDaySoon();
    // Soon takes precedence: today is tested only when soon is false, so at most one of the two
    // labels shows.
    const bool today = !soon && g.IsDCDayToday();
    CMenuPage::SetShown(DCDaySoon, soon);
    CMenuPage::SetShown(DCDayToday, today);
    CMenuPage::SetShown(DCDayPanel, soon || today);
}

// Before the run the start layer and tier, during it the ones streaming in.
void CMenuEntryLoading::nameEndless() {
    CGame& g = *page.game;
    const bool starting = menuEntry && menuEntry->EntryState() == CMenuEntry::ENTRY_LOADING;
    int layer = NextEndlessLayer;
    int tier = NextEndlessTier;
    if (starting) {
        // A missing manager or skater gives -1, which hides the location instead of naming a wrong
        // one.
        layer = g.EndlessManager ? static_cast<int>(g.EndlessManager->StartLayer) : -1;
        tier = g.skater ? g.skater->StartSpeedIndex() : -1;
    }
    const char* layerName = NameAt(CEndlessManager::LayerNames, layer);
    const char* tierName = NameAt(CEndlessManager::TierNames, tier);
    // Both names are needed; with only one known the old text stays in place but is hidden.
    const bool named = layerName && tierName;
    if (named) {
        SetText(LocationText,
                fmt::format("{}: {} {}", layerName, page.Term("ScriptMisc/Tier"), tierName));
    }
    ShowText(LocationText, named);
    SetText(LoadingText, page.Term("ScriptMisc/Generating..."));
    // The page is shared with career mode, whose session parts may still be on from an earlier
    // load.
    CMenuPage::SetShown(SessionPanel, false);
    ShowText(SessionTipText, false);
    SetText(TipText, g.NewsManager ? g.NewsManager->GetLoadingTip() : std::string());
    ShowText(TipText, true);
}

void CMenuEntryLoading::nameCareer() {
    CGame& g = *page.game;
    CCareerManager* career = g.CareerManager.get();
    const CSpot* spot = career ? career->CurrentSpot() : nullptr;
    SetText(LoadingText, page.Term("Loading ..."));
    if (spot) {
        // The index is used without a range check, so CurrentCityIndex must be valid whenever
        // there is a current spot.
        const CCity& city = career->Cities[static_cast<std::size_t>(career->CurrentCityIndex)];
        SetText(LocationText, city.DisplayName + ": " + spot->DisplayName);
    }
    ShowText(LocationText, spot != nullptr);
    const bool training = career && career->InTrainingLevel();
    // Training outranks the spot's type: a session spot in the training level shows the training
    // tip and no session panel.
    const bool session = spot && spot->LevelType == CSpot::SESSION && !training;
    CMenuPage::SetShown(SessionPanel, session);
    ShowText(SessionTipText, session);
    ShowText(TipText, !session);
    if (session) return;
    if (training) {
        SetText(TipText, page.Term("Tips/Follow the Instructions to Learn the Game"));
    } else {
        SetText(TipText, g.NewsManager ? g.NewsManager->GetLoadingTip() : std::string());
    }
}

// Endless records come from the score manager, career records from the current spot. A missing
// source shows 0, and career hides the distance panel because no distance is read for a spot.
void CMenuEntryLoading::updateRecords() {
    CGame* g = page.game;
    if (!g) return;
    if (g->GameMode() == CGame::MODE_ENDLESS) {
        const CScoreManager* score = g->ScoreManager.get();
        SetText(HighScore, Record(score ? score->RecordScore() : 0));
        SetText(HighCombo, Record(score ? score->RecordCombo() : 0));
        SetText(HighDistance, RecordDistance(score ? score->RecordDistance() : 0));
        CMenuPage::SetShown(RecordsDistancePanel, true);
    } else {
        const CSpot* spot = g->CareerManager ? g->CareerManager->CurrentSpot() : nullptr;
        SetText(HighScore, Record(spot ? spot->HighScore : 0));
        SetText(HighCombo, Record(spot ? spot->HighCombo : 0));
        CMenuPage::SetShown(RecordsDistancePanel, false);
    }
    CMenuPage::SetShown(RecordsPanel, true);
}

// Before a run: the level loads, then a second each for the release of unused
// assets, the forced collection and the hand-over.
void CMenuEntryLoading::Update() {
    if (loadingState != LOADING_OPEN || !beforeRun() || !page.game) return;
    const float now = world().clock().time();
    if (!hasLoaded) {
        // Set before the load, so that an Update arriving while LoadLevel works could not start a
        // second one; the far-off transitionTime holds back the later steps in the same way.
        hasLoaded = true;
        transitionTime = now + kNotYet;
        page.game->LoadLevel();
        // Reads the clock again because now predates the load. If the load began at 10 s and the
        // clock now reads 14 s, the next step is due after 15 s, not 11 s.
        transitionTime = world().clock().time() + stepSeconds;
        return;
    }
    // With stepSeconds at 1 and the load finished at 14 s, the release comes just after 15 s, the
    // collection about a second later and the closing about a second after that.
    if (now <= transitionTime) return;
    if (!hasUnloadedUnused) {
        hasUnloadedUnused = true;
        world().resources().ReleaseUnused();
    } else if (!hasCollected) {
        hasCollected = true;
        page.game->DoGarbageCollect(true);
    } else {
        SetState(LOADING_CLOSING);
        return;
    }
    transitionTime = now + stepSeconds;
}

void CMenuEntryLoading::closed() {
    CGame* g = page.game;
    page.PlayMenuSound(CSoundManager::MENU_STOPLOADING);
    // Taken before the hand-over below, because changing the menu state would change the answer.
    const bool starting = beforeRun();
    if (!starting && g && g->MusicManager) g->MusicManager->PauseGameMusic(false);
    // Career goes on to the camera intro whether or not beforeRun holds; only an endless load
    // during a run turns the page off here.
    if (g && g->GameMode() == CGame::MODE_CAREER) {
        if (menuEntry) menuEntry->SetState(CMenuEntry::ENTRY_CAREERCAMERAS);
        return;
    }
    if (starting) {
        if (CMenuManager* menus = page.manager()) menus->SetState(CMenuManager::MENU_HUD);
        return;
    }
    SetState(LOADING_OFF);
}

engine::Routine CMenuEntryLoading::spinLoadingImage() {
    // Has no end of its own and runs until stopSpinner. Scaling by the frame time keeps the speed
    // steady: at -80 degrees per second, a 0.02 s frame turns the image by -1.6 degrees.
    for (;;) {
        if (LoadingImage)
            LoadingImage->Rotate({0.0f, 0.0f, world().clock().deltaTime() * spinDegreesPerSecond});
        co_await engine::NextFrame();
    }
}

void CMenuEntryLoading::stopSpinner() {
    // The test lets this be called with no routine running, as on the first opening.
    if (spinRoutine.valid()) StopRoutine(spinRoutine);
}

}  // namespace zandrel
