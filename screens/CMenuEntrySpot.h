#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/CMenuPage.h"

namespace engine {
class SceneObject;
class Template;
class Transform;
class UiImage;
class UiText;
}  // namespace engine

namespace zandrel {

class CGame;
class CMenuEntrySpotItemButton;

// Spot selection: the career's cities as tabs and, for the selected city, a
// button per spot to buy it, buy its reward or play it.
class CMenuEntrySpot : public engine::Component {
public:
    enum eSpotState : int {
        SPOT_OPENING = 0,
        SPOT_OPEN = 1,
        SPOT_CLOSING = 2,
        SPOT_CLOSED = 3,
        SPOT_OFF = 4
    };
    // One city's spot buttons, in spot order.
    struct CitySpotButtons {
        std::vector<engine::Ref<CMenuEntrySpotItemButton>> Buttons;
    };
    static constexpr int kCities = 4;

    CMenuPage page;
    std::string SelectedCitySprite;
    std::string UnselectedCitySprite;
    std::string FinishLineSprite;
    std::string SessionSprite;
    std::shared_ptr<const engine::Template> pfbSpotButton;
    // By city index: the tab's image (its button), name, lock and checks badge,
    // the city's page of spots and the parent of its spot buttons.
    std::vector<engine::Ref<engine::UiImage>> CityButtonImages;
    std::vector<engine::Ref<engine::UiText>> CityButtonTexts;
    std::vector<engine::Ref<engine::SceneObject>> CityButtonLocks;
    std::vector<engine::Ref<engine::SceneObject>> CityButtonChecksPanels;
    std::vector<engine::Ref<engine::UiText>> CityButtonChecksTexts;
    std::vector<engine::Ref<engine::SceneObject>> CityMenus;
    std::vector<engine::Ref<engine::Transform>> CityContentPanels;
    float SpotColumnWidth = 300.0f;  // canvas units a spot's card takes in its city's row

    std::vector<CitySpotButtons> citySpotButtons;
    // The spot last chosen in each city, by city index; -1 for none.
    std::vector<int> cityButtonIndexes = std::vector<int>(kCities, -1);

    void Initialize(CGame& game, CMenuEntry& menuEntry, CMenuHeader* menuHeader,
                    engine::SceneObject* backdrop);
    void PostInitialize();
    void SetState(eSpotState state);
    eSpotState SpotState() const { return spotState; }
    eSpotState SpotStatePrevious() const { return spotStatePrevious; }
    bool SaveOnExit() const { return saveOnExit; }
    void SetSaveOnExit() { saveOnExit = true; }
    // The checks badge on the tab of the city the next spot to unlock opens.
    void UpdateCityTabChecks();
    // The current city's buttons and every tab.
    void updateSpots();

    void btnSelectCity(int cityIndex);
    // The back button and key: back to the front end.
    void Back();
    // On to the run's statistics before the run.
    void Next();

private:
    void makeButtons(int city);
    void wireCityTabs();
    int firstSpotUnlockCost(int city) const;

    eSpotState spotState = SPOT_OFF;
    eSpotState spotStatePrevious = SPOT_OFF;
    bool saveOnExit = false;
};

}  // namespace zandrel
