/*
 * Puts every item of the shipped wardrobe on the real character and board prefabs, as a check that
 * the document and the built assets agree. The model is initialized and handed to the CAS manager
 * before any item is set. A mismatch shows either in the renderer the model reports or as a line
 * in the log, which is captured from before loading until the end.
 */
#include <gtest/gtest.h>

#include "CasRig.h"
#include "engine/Log.h"

namespace {

using zandrel::CCasItem;
using zandrel::CCasManager;
using zandrel::CCasModel;
using zandrel::CProgressionManager;
using zandrel::testing::CasRig;
using M = CCasManager;

// The shipped wardrobe on the built character and board: every item's
// renderer and textures exist, each part has its default, and pedestrians
// have something to wear in every body part.
TEST(CasDocument, EveryItemDressesTheBuiltCharacter) {
    CasRig rig;
    engine::LogCapture log;
    rig.LoadShipped();
    engine::SceneObject& holder = rig.w->CreateObject("Skater");
    CCasModel& model = holder.AddComponent<CCasModel>();
    model.SkaterRoot = &rig.w->CreateObject("Body", &holder.transform()).transform();
    model.SkaterPrefab = "Prefabs/CAS/Character";
    model.BoardRoot = &rig.w->CreateObject("Board", &holder.transform()).transform();
    model.BoardPrefab = "Prefabs/CAS/Board";
    // Needs both roots and prefab names assigned first.
    model.Initialize();
    rig.cas->casModel = &model;
    for (int part = 0; part < M::MAX_CAS_PARTS; ++part) {
        const auto p = static_cast<M::eCasParts>(part);
        const M::ItemList& items = *rig.cas->Items(p);
        EXPECT_GE(items.size(), 8u) << M::TypeId(p);
        EXPECT_NE(rig.cas->defaultItems[part], 0) << M::TypeId(p);
        if (part < M::NumPedestrianParts) {
            EXPECT_FALSE(rig.cas->PedestrianIndexes(p)->empty());
        }
        for (const auto& item : items) {
            rig.cas->SetItem(item.get(), model, false, item->IsNone);
            // Empty choices and faces are still set, so their log lines count, but they are
            // excluded from the renderer comparison.
            if (item->IsNone || part == M::CAS_FACE) continue;
            const auto* shown = model.Shown(p);
            ASSERT_TRUE(shown) << item->id;
            EXPECT_EQ(shown->gameObject().name(), item->model);
        }
    }
    EXPECT_TRUE(rig.Find("hairNone") && rig.Find("hairNone")->IsNone);
    EXPECT_TRUE(rig.Find("hatFwNone") && rig.Find("hatFwNone")->IsNone);
    // Problem reports carry "!!!", so none may appear in loading or dressing.
    EXPECT_EQ(log.Count("!!!"), 0) << (log.Lines().empty() ? "" : log.Lines().front());
    EXPECT_EQ(log.Count("Couldn't load"), 0);
}

}  // namespace
