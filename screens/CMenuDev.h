#pragma once

#ifdef ZANDREL_DEVELOPER_MENU

#include <map>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}

namespace zandrel {

class CGame;
class CMenuManager;

// Test commands for development builds only: currencies, tokens, tricks and
// career progress set at a press, the save deleted, debug displays switched.
// A release build compiles none of it, and its open button comes with its
// own template, so the settings page carries nothing of it either.
class CMenuDev : public engine::Component {
public:
    enum eProgressionSetting : int {
        UNLOCK = 0,
        PURCHASE = 1,
        BEATGOALS = 2,
        RESETGOALS = 3,
        RESET = 4
    };

    engine::Ref<engine::SceneObject> panel;       // the page itself
    engine::Ref<engine::SceneObject> openButton;  // shows the page
    // Command buttons by handler name; the template wires them.
    std::map<std::string, engine::Ref<engine::SceneObject>> buttons;

    void Initialize(CGame& game, CMenuManager& menuManager);
    bool Showing() const;
    void Show();

    void btnDevAddCoins();
    void btnDevClearCoins();
    void btnDevAddDrinks();
    void btnDevClearDrinks();
    void btnDevAddTokens();
    void btnDevClearTokens();
    void btnDevDisplay(bool on);
    // The menu manager's memory read-out, on or off.
    void btnToggleDebugMemoryDisplay();
    void btnDevResetPlayerPrefs();
    void btnEndlessUnlockCas(bool updateProgression);
    void btnEndlessPurchaseCas(bool updateProgression);
    void btnEndlessResetCas(bool updateProgression);
    void btnEndlessUnlockPerkUpgrades(bool updateProgression);
    void btnEndlessPurchasePerkUpgrades(bool updateProgression);
    void btnEndlessResetPerkUpgrades(bool updateProgression);
    // The wardrobe, tricks, trick upgrades and perk upgrades, then refresh and save.
    void btnEndlessUnlockAll();
    void btnEndlessPurchaseAll();
    void btnEndlessResetAll();
    void btnEndlessUnlockTricks(bool updateProgression);
    void btnEndlessUnlockTrickUpgrades(bool updateProgression);
    void btnEndlessPurchaseTricks(bool updateProgression);
    void btnEndlessPurchaseTrickUpgrades(bool updateProgression);
    void btnEndlessResetTricks(bool updateProgression);
    void btnEndlessResetTrickUpgrades(bool updateProgression);
    void btnSetEndlessProgression(float percent);
    void btnCareerUnlock();
    void btnCareerPurchase();
    void btnCareerBeatGoals();
    void btnCareerResetGoals();
    void btnCareerReset();
    void btnSetCareerProgression(float percent);
    void btnBack();

    // What the add-tokens command sets.
    int devTokens = 1000;

private:
    void setCareerProgression(eProgressionSetting setting);
    void setTricks(bool unlocked, bool purchased);
    void setTrickUpgrades(int unlockedIndex, int purchasedIndex);
    void setCas(bool unlocked, bool purchased);
    void setPerkUpgrades(int unlockedIndex, int purchasedIndex);
    void refresh();
    // With updateProgression: refresh, then save.
    void finish(bool updateProgression);
    void save();
    void sound(bool accept) const;
    void wireButtons();

    CGame* game = nullptr;
    engine::Ref<CMenuManager> menuManager;
};

}  // namespace zandrel

#endif
