/*
 * Builds the scene objects and texture files that a CCasModel needs in a test. Make creates the
 * node tree first and calls Build on it last, while Textures fills an asset folder and then
 * registers it with the world's resources. Both work on the world passed in, which holds the
 * created objects, so the returned model must not be used after that world is gone.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "economy/CCasManager.h"
#include "economy/CCasModel.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace zandrel::testing {

// A dressable model built from a node tree: the character's skin pieces and
// the item renderers named in `models` (per part, under CAS_parts), and with
// `withBoard` the board's four renderers.
struct CasModelTree {
    // clang-format off
    static inline const std::vector<std::vector<std::string>> kDefaultModels = {
        {},
        {"hat_forward", "hat_backward"},
        {"hair_short", "hair_mohawk", "hair_shoehorn"},
        {"beard_full"},
        {"glasses_round"},
        {"shirt_long", "shirt_short", "shirt_sleevless", "shirt_tank"},
        {"pants_long", "pants_shorts"},
        {"shoes_low"},
    };
    // clang-format on

    static CCasModel& Make(engine::World& w, const std::string& name, bool withBoard,
                           const std::vector<std::vector<std::string>>& models = kDefaultModels) {
        engine::SceneObject& root = w.CreateObject(name);
        CCasModel& model = root.AddComponent<CCasModel>();
        engine::SceneObject& character = w.CreateObject("Character", &root.transform());
        engine::SceneObject& body = w.CreateObject("CAS_body", &character.transform());
        engine::SceneObject& head = w.CreateObject("head", &body.transform());
        for (const char* piece : {"Head_hat", "Head_face", "head_ears", "head_main"})
            Renderer(w, head, piece);
        for (const char* piece : {"arms", "hands", "chest", "thighs", "knees", "ankles", "feet"})
            Renderer(w, body, piece);
        engine::SceneObject& parts = w.CreateObject("CAS_parts", &character.transform());
        // Indexed by part number, in the same order as the lists in kDefaultModels. Part 0 has no
        // item group, so its name is empty and the loop starts at 1.
        const char* groups[] = {"",        "hats",   "hair", "facehair",
                                "glasses", "shirts", "legs", "shoes"};
        // Stops at the shorter of the group names and `models`, so a test may pass fewer lists;
        // lists beyond the eighth are ignored.
        for (std::size_t part = 1; part < 8 && part < models.size(); ++part) {
            engine::SceneObject& group = w.CreateObject(groups[part], &parts.transform());
            for (const std::string& m : models[part])
                Renderer(w, group, m);
        }
        // Stays null without a board, and Build is then given that null.
        engine::Transform* board = nullptr;
        if (withBoard) {
            engine::SceneObject& deck = w.CreateObject("epic_skateboard", &root.transform());
            // Puts a renderer on the deck object itself. With the three child pieces this makes
            // the board's four; the empty name is not used because `on` is given.
            Renderer(w, deck, "", &deck);
            for (const char* piece : {"Board_Top", "Board_Trucks", "Board_Wheels"})
                Renderer(w, deck, piece);
            board = &deck.transform();
        }
        // Comes after all nodes and renderers have been created, so that Build is handed the
        // finished tree.
        model.Build(character.transform(), board);
        return model;
    }

    // An asset folder in `dir` with a texture file per name in every part's
    // folder under "CAS/", added to the world's resources.
    static void Textures(engine::World& w, const std::filesystem::path& dir,
                         const std::vector<std::string>& names = {"t", "t2", "head", "body"}) {
        // One folder per part, named by CCasManager::TextureFolder, so the files follow the
        // manager's own naming.
        for (int part = 0; part < CCasManager::MAX_CAS_PARTS; ++part) {
            const auto folder =
                dir / "CAS" / CCasManager::TextureFolder(static_cast<CCasManager::eCasParts>(part));
            std::filesystem::create_directories(folder);
            // The files hold only the text "png", not an image. They serve for finding textures by
            // path, not for decoding them.
            for (const std::string& name : names)
                std::ofstream(folder / (name + ".png")) << "png";
        }
        w.resources().AddRoot(dir.string());
    }

    // Adds a renderer to a new child of `parent`, or to `on` when that is given; in that case
    // `parent` and `name` have no effect.
    static void Renderer(engine::World& w, engine::SceneObject& parent, const std::string& name,
                         engine::SceneObject* on = nullptr) {
        engine::SceneObject& o = on ? *on : w.CreateObject(name, &parent.transform());
        o.AddComponent<engine::SkinnedMeshRenderer>();
    }
};

}  // namespace zandrel::testing
