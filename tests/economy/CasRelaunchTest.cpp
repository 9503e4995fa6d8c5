/*
 * Boots the whole game twice on one data folder and checks that an outfit saved in the first
 * session is worn in the second. The first session buys a top and a hat, puts them on with saving
 * and writes the save; the second only boots and looks. What is compared is the manager's current
 * items and the renderers of the skater, the shop copy and the ragdoll.
 */
#include <gtest/gtest.h>

#include "core/CSaveManager.h"
#include "economy/CCasItem.h"
#include "economy/CCasManager.h"
#include "economy/CCasModel.h"
#include "skater/CSkater.h"
#include "support/GameWorld.h"

namespace {

using zandrel::CCasItem;
using zandrel::CCasManager;
using zandrel::testing::GameWorld;
using zandrel::testing::TempDir;
using M = CCasManager;

// A saved outfit is what the skater and its copies wear after a relaunch.
TEST(CasRelaunch, TheSavedOutfitComesBackOnTheSkaterAndItsCopies) {
    // Declared ahead of both games so that the folder outlives them; both read their data
    // directory from the same setup.
    TempDir data;
    GameWorld::Setup setup;
    setup.world.dataDir = data.path();
    // Ids are kept as text because the items belong to the first game, which is destroyed at the
    // end of the block below. Item pointers would not survive into the second session.
    std::string torso, hat;
    {
        GameWorld g(setup);
        ASSERT_TRUE(g.Boot());
        CCasManager& cas = *g.game().CasManager;
        // The outfit is saved only when it is put on the manager's own player model, so that model
        // must be the one the skater wears.
        ASSERT_EQ(cas.casModel.get(), g.game().skater->CasModel.get());
        CCasItem* shirt = cas.Torso.back().get();
        CCasItem* cap = nullptr;
        // Ends with the last hat that is a real one. The no-hat item would leave the hair on and
        // defeat the hair check after the relaunch.
        for (const auto& item : cas.Hat) {
            if (!item->IsNone) cap = item.get();
        }
        ASSERT_TRUE(cap);
        shirt->SetPurchased(true);
        cap->SetPurchased(true);
        cas.SetItem(shirt, *cas.casModel, true, false);
        cas.SetItem(cap, *cas.casModel, true, false);
        torso = shirt->id;
        hat = cap->id;
        ASSERT_TRUE(g.game().SaveManager->SaveGame());
    }
    GameWorld g(setup);
    ASSERT_TRUE(g.Boot());
    CCasManager& cas = *g.game().CasManager;
    // Stops the test before the lines below dereference an empty slot if the outfit was not
    // restored.
    ASSERT_TRUE(cas.CurrentEquippedItems[M::CAS_TORSO] && cas.CurrentEquippedItems[M::CAS_HAT]);
    EXPECT_EQ(cas.CurrentEquippedItems[M::CAS_TORSO]->id, torso);
    EXPECT_EQ(cas.CurrentEquippedItems[M::CAS_HAT]->id, hat);
    EXPECT_EQ(cas.CurrentEquippedItems[M::CAS_HAIR]->id, "hairNone") << "the hat took it off";
    for (const zandrel::CCasModel* model :
         {cas.casModel.get(), cas.skateshopCasModel.get(), cas.ragdollCasModel.get()}) {
        ASSERT_TRUE(model);
        const auto* shown = model->Shown(M::CAS_TORSO);
        ASSERT_TRUE(shown) << model->gameObject().name();
        EXPECT_EQ(shown->gameObject().name(), cas.CurrentEquippedItems[M::CAS_TORSO]->model);
        EXPECT_TRUE(model->Shown(M::CAS_HAT));
        EXPECT_FALSE(model->Shown(M::CAS_HAIR));
    }
    EXPECT_TRUE(cas.skateshopCasModel->Shown(M::CAS_BOARD));
    EXPECT_FALSE(cas.ragdollCasModel->Shown(M::CAS_BOARD)) << "the ragdoll has no board";
}

}  // namespace
