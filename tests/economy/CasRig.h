/*
 * Builds the least a wardrobe test needs without booting the game: a world, a game object with a
 * save record, and a wardrobe manager wired to both. The constructor does by hand the wiring the
 * tests depend on; a test then loads an item document and dresses a model. The manager and game
 * are components of objects in the world, so the rig only borrows them.
 */
#pragma once

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <pugixml.hpp>

#include "core/CGame.h"
#include "core/CSave.h"
#include "core/CSaveManager.h"
#include "core/GameComponents.h"
#include "economy/CCasItem.h"
#include "economy/CCasManager.h"
#include "economy/CCasModel.h"
#include "engine/EngineComponents.h"
#include "engine/SceneObject.h"
#include "support/CasFixtures.h"
#include "support/TestWorld.h"

namespace zandrel::testing {

// A game root with a save record and a wardrobe that reads documents given
// as text; models are built from node trees, textures from a folder of
// stand-in files.
struct CasRig {
    // Component types are registered before anything else is set up, and the save record exists
    // before the manager is handed the game it reaches that record through.
    explicit CasRig(TestWorld::Setup setup = {}) : w(std::move(setup)) {
        engine::RegisterEngineComponents(w->resources().registry());
        RegisterGameComponents(w->resources().registry());
        engine::SceneObject& holder = w->CreateObject("Game");
        game = &holder.AddComponent<CGame>();
        game->SaveManager = &holder.AddComponent<CSaveManager>();
        game->SaveManager->Save = std::make_unique<CSave>();
        cas = &w->CreateObject("Wardrobe").AddComponent<CCasManager>();
        game->CasManager = cas;
        cas->game = game;
        // The manager recognises the two none items by these hashes, so the ids must match those
        // in the wardrobe documents.
        cas->hairNoneHash = engine::Animator::StringToHash("hairNone");
        cas->hatNoneHash = engine::Animator::StringToHash("hatFwNone");
        game->ColorProfiles["cas"]["red"] = engine::Vector4(1.0f, 0.0f, 0.0f, 1.0f);
        CasModelTree::Textures(w.world(), assets.path());
    }

    // A failed assertion leaves only this function, not the test that called it, and it needs a
    // void return type. The caller goes on with no items loaded.
    void Load(const std::string& xml) {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(xml.c_str())) << xml;
        cas->LoadItems(doc.document_element());
    }
    // The wardrobe document the game ships.
    void LoadShipped() {
        std::ifstream file(std::string(ZANDREL_SOURCE_DIR) + "/assets/Data/CAS.xml");
        std::stringstream text;
        // A file that cannot be opened leaves the text empty, which Load then reports as a parse
        // failure.
        text << file.rdbuf();
        Load(text.str());
    }
    CSave& save() { return *game->SaveManager->Save; }
    // The index is not checked, so it must lie within the items loaded for that part.
    CCasItem& Item(CCasManager::eCasParts part, int index) {
        return *(*cas->Items(part))[static_cast<std::size_t>(index)];
    }
    // Searches the parts in enum order and returns the first match, or null.
    CCasItem* Find(const std::string& id) {
        for (int p = 0; p < CCasManager::MAX_CAS_PARTS; ++p) {
            for (auto& item : *cas->Items(static_cast<CCasManager::eCasParts>(p))) {
                if (item->id == id) return item.get();
            }
        }
        return nullptr;
    }
    // The player's model with a board, taken as the skater's.
    CCasModel& Player() {
        CCasModel& m = CasModelTree::Make(w.world(), "Player", true);
        cas->casModel = &m;
        return m;
    }

    TestWorld w;
    TempDir assets;
    CGame* game = nullptr;
    CCasManager* cas = nullptr;
};

}  // namespace zandrel::testing
