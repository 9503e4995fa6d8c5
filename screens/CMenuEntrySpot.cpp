/*
 * Runs the career page, where a tab selects a city and a row of buttons offers its spots.
 * Initialize binds the page and wires the tabs; PostInitialize then needs the career data to build
 * the buttons, and updateSpots refreshes locks, selection and costs on opening and on a city
 * change. One city index addresses the career's cities, the widget lists and citySpotButtons
 * alike, so their order must match. Next and Back choose a destination, and the closing states
 * save if needed and hand over to it.
 */
#include "screens/CMenuEntrySpot.h"

#include <algorithm>
#include <string>

#include "core/CGame.h"
#include "core/CSave.h"
#include "core/CSaveManager.h"
#include "engine/CallTrace.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiScrollRect.h"
#include "engine/ui/UiText.h"
#include "presentation/audio/CSoundManager.h"
#include "progression/career/CCareerManager.h"
#include "screens/CMenuEntrySpotItemButton.h"

namespace zandrel {

namespace {

template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int i) {
    // A missing widget comes back as null, and the helpers below accept null, so a list may be
    // shorter than the number of cities.
    if (i < 0 || static_cast<std::size_t>(i) >= list.size()) return nullptr;
    return list[static_cast<std::size_t>(i)].get();
}

void SetText(engine::UiText* text, const std::string& value) {
    if (text) text->SetText(value);
}

void Show(engine::SceneObject* part, bool shown) {
    if (part && part->activeSelf() != shown) part->SetActive(shown);
}

}  // namespace

void CMenuEntrySpot::Initialize(CGame& g, CMenuEntry& /*menuEntry*/, CMenuHeader* menuHeader,
                                engine::SceneObject* backdrop) {
    page.Bind(g, gameObject(), menuHeader, backdrop);
    cityButtonIndexes.assign(kCities, -1);
    citySpotButtons.clear();
    wireCityTabs();
    SetState(SPOT_OFF);
}

void CMenuEntrySpot::wireCityTabs() {
    for (int i = 0; i < static_cast<int>(CityButtonImages.size()); ++i) {
        engine::UiImage* image = At(CityButtonImages, i);
        auto* button = image ? image->gameObject().GetComponent<engine::UiButton>() : nullptr;
        if (!button) continue;
        // The listener goes through a reference that it checks on each press, and copies i so that
        // every tab keeps its own city number.
        button->AddListener([self = engine::Ref<CMenuEntrySpot>(*this), i] {
            if (CMenuEntrySpot* p = self.get()) p->btnSelectCity(i);
        });
    }
}

// Gives 0 for a missing career, a city out of range or a city without spots, so callers need no
// checks of their own.
int CMenuEntrySpot::firstSpotUnlockCost(int city) const {
    const CCareerManager* career = page.game ? page.game->CareerManager.get() : nullptr;
    if (!career || city < 0 || city >= career->NumCities()) return 0;
    const auto& spots = career->Cities[static_cast<std::size_t>(city)].Spots;
    return spots.empty() ? 0 : spots.front().UnlockCost;
}

// Each tab's checks badge starts at the cost of its own city's first spot.
void CMenuEntrySpot::PostInitialize() {
    const CCareerManager* career = page.game ? page.game->CareerManager.get() : nullptr;
    // Emptied first because makeButtons appends; a second call would otherwise put the new rows
    // behind the old ones, at indexes that no longer match their cities.
    citySpotButtons.clear();
    if (!career) return;
    for (int city = 0; city < career->NumCities(); ++city) {
        SetText(At(CityButtonChecksTexts, city), std::to_string(firstSpotUnlockCost(city)));
        SetText(At(CityButtonTexts, city),
                career->Cities[static_cast<std::size_t>(city)].DisplayName);
        makeButtons(city);
    }
}

void CMenuEntrySpot::makeButtons(int city) {
    CitySpotButtons buttons;
    const CCareerManager& career = *page.game->CareerManager;
    const auto& spots = career.Cities[static_cast<std::size_t>(city)].Spots;
    engine::Transform* parent = At(CityContentPanels, city);
    // The row is as wide as its spots need and scrolls when the screen is narrower.
    const int count = static_cast<int>(spots.size());
    auto* row = parent ? parent->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (row) {
        // Both horizontal anchors sit at the middle, so sizeDelta.x is the row's full width, while
        // the vertical ones span the parent and a height of 0 adds nothing. A SpotColumnWidth of
        // 200 with 5 spots would give 1000.
        row->anchorMin = {0.5f, 0.0f};
        row->anchorMax = {0.5f, 1.0f};
        row->pivot = {0.5f, 0.5f};
        row->anchoredPosition = {0.0f, 0.0f};
        row->sizeDelta = {SpotColumnWidth * static_cast<float>(count), 0.0f};
    }
    for (int i = 0; i < count; ++i) {
        engine::SceneObject* object =
            pfbSpotButton && parent ? CMenuManager::CreateMenu(world(), *pfbSpotButton, *parent)
                                    : nullptr;
        auto* button = object ? object->GetComponent<CMenuEntrySpotItemButton>() : nullptr;
        // Stops this city's row only; the buttons made so far are kept.
        if (!button) {
            engine::Log::Errorf("# # # CAN'T INSTANTIATE: spot button of city {} !!!", city);
            break;
        }
        // A city's buttons side by side across its content panel.
        CMenuPage::PlaceInColumn(*object, i, count, 8.0f);
        button->Initialize(*page.game, *this, city, i);
        buttons.Buttons.emplace_back(*button);
    }
    // Added even when empty, so that the position in citySpotButtons stays equal to the city
    // number.
    citySpotButtons.push_back(std::move(buttons));
    // The first spots show first.
    if (auto* scroll = parent && parent->gameObject().parent()
                           ? parent->gameObject().parent()->GetComponent<engine::UiScrollRect>()
                           : nullptr)
        scroll->SetNormalizedPosition({0.0f, 0.0f});
}

void CMenuEntrySpot::updateSpots() {
    const CCareerManager* career = page.game ? page.game->CareerManager.get() : nullptr;
    if (!career) return;
    const int current = career->CurrentCityIndex;
    // Only the current city's buttons are refreshed, since the other rows are hidden; selecting
    // another city comes back through here.
    if (current >= 0 && current < static_cast<int>(citySpotButtons.size())) {
        for (const auto& button : citySpotButtons[static_cast<std::size_t>(current)].Buttons)
            if (button) button->UpdateSpotItem();
    }
    const CSave* save = page.game->SaveManager ? page.game->SaveManager->Save.get() : nullptr;
    // Without a save the player counts as having 0 checks, so the full costs are shown.
    const int checks = save ? save->CareerChecks : 0;
    for (int city = 0; city < career->NumCities(); ++city) {
        const bool unlocked = career->Cities[static_cast<std::size_t>(city)].Unlocked;
        // A locked city is not treated as selected even when it is the current one, so its menu
        // stays hidden.
        const bool selected = city == current && unlocked;
        if (engine::UiImage* image = At(CityButtonImages, city))
            image->sprite = selected ? SelectedCitySprite : UnselectedCitySprite;
        Show(At(CityButtonLocks, city), !unlocked && !selected);
        Show(At(CityMenus, city), selected);
        // City 0 and unlocked cities keep the text they already have.
        if (unlocked || city == 0) continue;
        // City 1's tab shows its first spot's cost; the ones after it what is still missing.
        const int cost = firstSpotUnlockCost(city);
        // With a first spot costing 30 and 12 checks in the save, city 1 shows 30 and city 2 shows
        // 18; with 40 checks city 2 shows 0, as max stops it going negative.
        SetText(At(CityButtonChecksTexts, city),
                std::to_string(city == 1 ? cost : std::max(0, cost - checks)));
    }
}

void CMenuEntrySpot::UpdateCityTabChecks() {
    const CCareerManager* career = page.game ? page.game->CareerManager.get() : nullptr;
    for (int i = 0; i < static_cast<int>(CityButtonChecksPanels.size()); ++i) {
        // The range test comes before the lookup because there may be more panels than cities.
        const bool locked = career && i < career->NumCities() &&
                            !career->Cities[static_cast<std::size_t>(i)].Unlocked;
        // The badge appears only on a locked city whose first spot is the next one to unlock. With
        // NextSpotCityIndex 2 and NextSpotIndex 0, only tab 2 can show it.
        Show(At(CityButtonChecksPanels, i),
             career && i == career->NextSpotCityIndex && locked && career->NextSpotIndex == 0);
    }
}

void CMenuEntrySpot::btnSelectCity(int cityIndex) {
    CCareerManager* career = page.game ? page.game->CareerManager.get() : nullptr;
    if (!career || cityIndex < 0 || cityIndex >= career->NumCities()) return;
    // A locked city plays the deny sound and leaves the selection as it was.
    if (!career->Cities[static_cast<std::size_t>(cityIndex)].Unlocked) {
        page.PlayMenuSound(CSoundManager::BTN_DENY);
        return;
    }
    page.PlayMenuSound(CSoundManager::BTN_ACCEPT);
    // Stored in the career manager, not in this page, so other screens see the choice too; it must
    // be set before updateSpots, which reads it back.
    career->CurrentCityIndex = cityIndex;
    updateSpots();
}

void CMenuEntrySpot::SetState(eSpotState state) {
    spotStatePrevious = spotState;
    spotState = state;
    engine::TraceCall(*this, "CMenuEntrySpot::SetState({})", static_cast<int>(state));
    switch (state) {
        case SPOT_OPENING:
            // Each visit starts with nothing to save.
            saveOnExit = false;
            page.Open(page.Term("Career"), false, true);
            // Refreshed before OPEN shows the page, so the player does not see the state of the
            // last visit.
            updateSpots();
            SetState(SPOT_OPEN);
            break;
        case SPOT_OPEN:
            page.Show();
            break;
        case SPOT_CLOSING:
            page.CloseBars();
            SetState(SPOT_CLOSED);
            break;
        case SPOT_CLOSED:
            // Purchases are written once, on leaving.
            if (saveOnExit && page.game && page.game->SaveManager)
                page.game->SaveManager->SaveGame();
            // Cleared after the write, so entering CLOSED again does not save a second time.
            saveOnExit = false;
            // Comes after the save and relies on the destination that Next or Back stored in page.
            page.HandOver();
            break;
        case SPOT_OFF:
            page.Hide();
            break;
    }
}

void CMenuEntrySpot::Next() {
    // Ignores presses once the page is leaving, so a second one cannot repeat the hand-over.
    if (spotState != SPOT_OPEN) return;
    page.nextEntryState = CMenuEntry::ENTRY_RUNSTATS;
    SetState(SPOT_CLOSING);
}

void CMenuEntrySpot::Back() {
    page.PlayMenuSound(CSoundManager::BTN_BACK);
    // The destination has to be set before SetState, because CLOSING runs through CLOSED and
    // HandOver within the same call.
    page.nextEntryState = CMenuEntry::ENTRY_OFF;
    page.nextMenuState = CMenuManager::MENU_FRONTEND;
    SetState(SPOT_CLOSING);
}

}  // namespace zandrel
