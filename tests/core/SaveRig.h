/*
 * Wires up by hand the objects that the save manager works with and exposes them to tests. The
 * constructor and Restart both run Build, which makes the objects in the current world and stores
 * plain pointers to them in public members. A test then calls Launch to start the save manager,
 * Frames to let answers arrive, and reads the outcome through the small const accessors. Restart
 * replaces every one of these pointers, so a copy a test took beforehand must not be used
 * afterwards.
 */
#pragma once

#include <string>

#include "core/CGame.h"
#include "core/CSaveManager.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/services/GameServices.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "support/TestWorld.h"
#include "ui/CMenuHeader.h"
#include "ui/CMenuManager.h"
#include "ui/CMenuSplash.h"

namespace zandrel::testing {

// Ten digits and the letters a to v make 32 characters. The value is fixed, so a file written
// before a Restart meets the same key after it.
inline constexpr const char* kTestSaveKey = "0123456789abcdefghijklmnopqrstuv";

// The save manager with the neighbours it talks to: the game root, the
// splash with its cloud popup, the header with its cloud indicator and the
// game-services stand-in, on a real world with a simulated clock.
class SaveRig {
public:
    SaveRig() { Build(); }

    // A new launch on the same data folder.
    void Restart() {
        // The world has to restart first, because Build creates its objects in whatever world
        // w.world() returns at that moment.
        w.Restart();
        Build();
    }

    // The save manager's launch step.
    void Launch() { manager->Initialize(*game); }
    // Delivers the stand-in's answers (each comes a frame later).
    void Frames(int n = 3) { w.Frames(n); }

    const std::string& PopupText() const { return description->text(); }
    bool PopupShown() const { return popup->activeInHierarchy(); }
    // Panel and button are checked separately: the button can be switched off while the panel is
    // open, and an open button counts for nothing under a closed panel.
    bool CreateNewShown() const {
        return cloudPanel->activeInHierarchy() && createNew->isActiveAndEnabled();
    }
    bool LoadShown() const { return cloudPanel->activeInHierarchy() && load->isActiveAndEnabled(); }
    CMenuHeader::eCloudActivity Indicator() const { return header->CloudActivity(); }
    // Reads only the panel's own flag, so the state of the header above it makes no difference
    // here.
    bool IndicatorShown() const { return indicatorPanel->activeSelf(); }
    std::string SavePath() { return w->DataPath("ini.qkv"); }

    // The world is declared first, so it is destroyed last. The null defaults below are applied
    // before the constructor body runs and therefore do not wipe what Build stores.
    TestWorld w;
    engine::LocalGameServices* services = nullptr;
    CGame* game = nullptr;
    CSaveManager* manager = nullptr;
    CMenuSplash* splash = nullptr;
    CMenuHeader* header = nullptr;
    engine::SceneObject* popup = nullptr;
    engine::SceneObject* cloudPanel = nullptr;
    engine::SceneObject* indicatorPanel = nullptr;
    engine::UiText* title = nullptr;
    engine::UiText* description = nullptr;
    engine::UiButton* createNew = nullptr;
    engine::UiButton* load = nullptr;

private:
    void Build() {
        engine::World& world = w.world();
        // Key and clock are in place before any component exists, so nothing created below can see
        // other values.
        world.settings().Set(CSaveManager::kSaveKeySetting, kTestSaveKey);
        // Set on each Build, so a restarted rig begins again at 19:00 UTC however long the
        // previous launch ran.
        world.device().SetNow(
            engine::DateTime(2026, 3, 14, 19, 0, 0, 0, engine::DateTime::Kind::Utc));
        services = &world.AddSystemAs<engine::GameServices, engine::LocalGameServices>(
            world.DataPath("gameservices.jsonl"));

        // The game root stays inactive: its own launch is not under test here.
        auto& gameObject = world.CreateObject("Game");
        gameObject.SetActive(false);
        game = &gameObject.AddComponent<CGame>();
        auto& root = world.CreateObject("Root");
        manager = &root.AddComponent<CSaveManager>();
        auto& menus = root.AddComponent<CMenuManager>();
        game->SaveManager = manager;
        game->MenuManager = &menus;

        auto& splashObject = world.CreateObject("Splash");
        splash = &splashObject.AddComponent<CMenuSplash>();
        popup = &world.CreateObject("Popup", &splashObject.transform());
        title = &world.CreateObject("Title", &popup->transform()).AddComponent<engine::UiText>();
        description =
            &world.CreateObject("Description", &popup->transform()).AddComponent<engine::UiText>();
        auto& requirements = world.CreateObject("Requirements", &popup->transform());
        auto& privacy = world.CreateObject("Privacy", &popup->transform());
        // Both buttons hang under this panel, so closing it also hides them, which CreateNewShown
        // and LoadShown rely on.
        cloudPanel = &world.CreateObject("CloudSave", &popup->transform());
        createNew = &world.CreateObject("CreateNew", &cloudPanel->transform())
                         .AddComponent<engine::UiButton>();
        load =
            &world.CreateObject("Load", &cloudPanel->transform()).AddComponent<engine::UiButton>();
        splash->PopupPanel = popup;
        splash->PopupHeaderText = title;
        splash->PopupDescriptionText = description;
        splash->RequirementsPanel = &requirements;
        splash->PrivacyPanel = &privacy;
        splash->CloudSavePanel = cloudPanel;
        splash->CloudSaveNewButton = &createNew->gameObject();
        splash->CloudSaveLoadButton = &load->gameObject();
        popup->SetActive(false);
        // Runs only after all the panel and text fields are assigned and the popup is closed, so
        // the splash starts from a complete set of references.
        splash->Initialize(*game);
        game->splashScene.menuSplash = splash;

        auto& headerObject = world.CreateObject("Header");
        header = &headerObject.AddComponent<CMenuHeader>();
        indicatorPanel = &world.CreateObject("Cloud", &headerObject.transform());
        header->panelCloudActivity = indicatorPanel;
        header->imgCloudActivity = &indicatorPanel->AddComponent<engine::UiImage>();
        indicatorPanel->SetActive(false);
        menus.menuHeader = header;
    }
};

}  // namespace zandrel::testing
