/*
 * Dresses a skater model from a small wardrobe document and checks what it then shows, what the
 * wardrobe manager records and what reaches the save. Tests call SetItem through a short helper
 * whose flags separate a try-on from a saved dressing, then read the model's renderers, the
 * manager's current and last-purchased lists, and the save's item ids. These records can disagree
 * on purpose, as when a tried-on hat removes the hair from the head but not from the save. State
 * carries over between calls within a test, so the order of dressings is part of what is checked.
 */
#include <gtest/gtest.h>

#include "CasRig.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace {

using zandrel::CCasItem;
using zandrel::CCasManager;
using zandrel::CCasModel;
using zandrel::testing::CasModelTree;
using zandrel::testing::CasRig;
using M = CCasManager;

// Every part with an owned item or two; "hairNone" and "hatFwNone" first.
const char* kWardrobe = R"(<cas>
  <type id="face"/>
    <item id="faceA" texture="head" secondary_texture="body" unlockGroup="equipped"/>
    <item id="faceNoBody" texture="head" secondary_texture="missing" unlockGroup="purchased"/>
  <type id="hat"/>
    <item id="hatFwNone" unlockGroup="equipped"/>
    <item id="cap" model="hat_forward" texture="t" unlockGroup="purchased"/>
    <item id="capTry" model="hat_backward" texture="t2" unlockGroup="unlocked"/>
  <type id="hair"/>
    <item id="hairNone" unlockGroup="purchased"/>
    <item id="short" model="hair_short" texture="t" unlockGroup="equipped"/>
    <item id="mohawk" model="hair_mohawk" texture="t" unlockGroup="purchased"/>
    <item id="shoehorn" model="hair_shoehorn" texture="t" unlockGroup="purchased"/>
  <type id="facial_hair"/>
    <item id="fhNone" unlockGroup="equipped"/>
    <item id="beard" model="beard_full" texture="t" unlockGroup="purchased"/>
  <type id="facial_acc"/>
    <item id="faNone" unlockGroup="equipped"/>
    <item id="specs" model="glasses_round" texture="t" unlockGroup="purchased"/>
  <type id="torso"/>
    <item id="long" model="shirt_long" texture="t" color="cas_red" unlockGroup="equipped"/>
    <item id="short" model="shirt_short" texture="t"/>
    <item id="vest" model="shirt_sleevless" texture="t" unlockGroup="purchased"/>
    <item id="tank" model="shirt_tank" texture="t" unlockGroup="purchased"/>
    <item id="bare" unlockGroup="purchased"/>
    <item id="ghost" model="shirt_none_here" texture="t" unlockGroup="purchased"/>
    <item id="unseen" model="shirt_tank" texture="missing" unlockGroup="purchased"/>
  <type id="pants"/>
    <item id="jeans" model="pants_long" texture="t" unlockGroup="equipped"/>
    <item id="cutoffs" model="pants_shorts" texture="t" unlockGroup="purchased"/>
    <item id="noPants" unlockGroup="purchased"/>
  <type id="shoes"/>
    <item id="lows" model="shoes_low" texture="t" unlockGroup="equipped"/>
    <item id="barefoot" unlockGroup="purchased"/>
  <type id="board"/><item id="deck" model="epic_skateboard" texture="t" unlockGroup="equipped"/>
  <type id="grip"/><item id="grip" model="Board_Top" texture="t" unlockGroup="equipped"/>
  <type id="trucks"/><item id="trucks" model="Board_Trucks" texture="t" unlockGroup="equipped"/>
  <type id="wheels"/><item id="wheels" model="Board_Wheels" texture="t" unlockGroup="equipped"/>
</cas>)";

// Fixture for one wardrobe and one player model with a board. The members are initialised in
// declaration order, so rig must stay above player, whose initialiser already builds nodes in the
// rig's world.
struct Dressing : ::testing::Test {
    Dressing() {
        // "short" is a hair and a torso: ids are unique, so the torso is skipped.
        rig.Load(kWardrobe);
        // SetItem copies and records only what is put on this model, so without the assignment the
        // checks on the current items and the save would find nothing.
        rig.cas->casModel = &player;
    }
    // Gives null for an id that was not loaded, and Put would pass that null on to SetItem.
    CCasItem* Item(const char* id) { return rig.Find(id); }
    // By default a try-on on the player: save writes the item's id to the save record, shaved
    // marks the no-hair item as chosen for a shaved head, and on dresses another model instead.
    void Put(const char* id, bool save = false, bool shaved = false, CCasModel* on = nullptr) {
        rig.cas->SetItem(Item(id), on ? *on : player, save, shaved);
    }
    // The save holds item ids as text, one for each part, so results are compared by id and not by
    // item pointer.
    std::string Saved(M::eCasParts part) { return rig.save().CasEquipped[part]; }

    CasRig rig;
    CCasModel& player = CasModelTree::Make(rig.w.world(), "Player", true);
};

// Follows one hair through a try-on, a saved hat and the no-hat item, comparing the model, the
// manager's two lists and the save at each stage.
TEST_F(Dressing, ATriedOnHatTakesTheHairOffWithoutTouchingTheSavedHair) {
    Put("short", true);
    ASSERT_EQ(Saved(M::CAS_HAIR), "short");
    Put("cap");
    EXPECT_FALSE(player.Shown(M::CAS_HAIR));
    EXPECT_EQ(player.Shown(M::CAS_HAT)->gameObject().name(), "hat_forward");
    EXPECT_FALSE(player.SkinShown(M::SKIN_HAT));
    // The two lists part here: the current one follows the head and names the no-hair item, while
    // the last purchased one keeps the hair that the try-on displaced.
    EXPECT_EQ(rig.cas->CurrentEquippedItems[M::CAS_HAIR], Item("hairNone"));
    EXPECT_EQ(rig.cas->LastEquippedPurchasedItems[M::CAS_HAIR], Item("short"));
    EXPECT_EQ(Saved(M::CAS_HAIR), "short") << "a try-on saves nothing";
    // The hash comes from the last purchased hair, not from the no-hair item now worn, so a try-on
    // does not change what this call reports.
    EXPECT_EQ(rig.cas->GetSkaterPartHash(M::CAS_HAIR), Item("short")->hash);
    // Saved, the hat takes the no-hair item into the save as well.
    Put("cap", true);
    EXPECT_EQ(Saved(M::CAS_HAIR), "hairNone");
    EXPECT_EQ(Saved(M::CAS_HAT), "cap");
    // The no-hat item leaves the hair alone and bares the head.
    Put("mohawk", true);
    // The saved mohawk has taken the cap off already; putting on the no-hat item must not treat
    // that as a hat and remove the hair again.
    Put("hatFwNone");
    EXPECT_EQ(player.Shown(M::CAS_HAIR)->gameObject().name(), "hair_mohawk");
    EXPECT_TRUE(player.SkinShown(M::SKIN_HAT));
}

// The reverse direction of the hat and hair rule. Real hair displaces a hat, while the no-hair
// item does so only with the shaved flag set.
TEST_F(Dressing, HairTakesTheHatOffAndShavedHairOnlyWhenSelectedSo) {
    Put("cap", true);
    Put("hairNone", false, false);
    EXPECT_TRUE(player.Shown(M::CAS_HAT)) << "a none hair keeps the hat on";
    // Same item as above, now with the shaved flag and saved: the no-hat item replaces the cap in
    // the current list, the last purchased list and the save together.
    Put("hairNone", true, true);
    EXPECT_FALSE(player.Shown(M::CAS_HAT));
    EXPECT_EQ(rig.cas->CurrentEquippedItems[M::CAS_HAT], Item("hatFwNone"));
    EXPECT_EQ(rig.cas->LastEquippedPurchasedItems[M::CAS_HAT], Item("hatFwNone"));
    EXPECT_EQ(Saved(M::CAS_HAT), "hatFwNone");
    struct Row {
        const char* hair;
        bool headSkin;
    };
    // Whether the head skin stays visible depends on the hair: short covers it, while mohawk,
    // shoehorn and no hair leave it in view.
    for (const Row& r :
         {Row{"short", false}, Row{"mohawk", true}, Row{"shoehorn", true}, Row{"hairNone", true}}) {
        // The cap hides the head skin first, so each row starts from the same hidden state and a
        // true result must come from the hair that follows.
        Put("cap");
        Put(r.hair);
        EXPECT_EQ(player.SkinShown(M::SKIN_HAT), r.headSkin) << r.hair;
    }
    // Tried-on hair leaves the saved hat and the last paid hat as they were.
    Put("cap", true);
    // The cap leaves the head here, yet the save and the last purchased list still name it,
    // because nothing was saved with the hair.
    Put("short");
    EXPECT_EQ(Saved(M::CAS_HAT), "cap");
    EXPECT_EQ(rig.cas->LastEquippedPurchasedItems[M::CAS_HAT], Item("cap"));
}

// Each row puts an item on and at once checks one skin part. The rows share the player, and their
// order makes the changes visible: long hides the arms before vest has to show them, and tank
// hides them again before bare does.
TEST_F(Dressing, ClothesShowAndHideTheSkinUnderThem) {
    struct Row {
        const char* id;
        M::eSkinParts skin;
        bool shown;
    };
    // clang-format off
    const Row rows[] = {
        {"long",     M::SKIN_CHEST,  false}, {"long",     M::SKIN_ARMS,   false},
        {"vest",     M::SKIN_CHEST,  false}, {"vest",     M::SKIN_ARMS,   true},
        {"tank",     M::SKIN_ARMS,   false}, {"bare",     M::SKIN_CHEST,  true},
        {"bare",     M::SKIN_ARMS,   true},
        {"jeans",    M::SKIN_THIGHS, false}, {"jeans",    M::SKIN_KNEES,  false},
        {"jeans",    M::SKIN_ANKLES, false}, {"cutoffs",  M::SKIN_THIGHS, false},
        {"cutoffs",  M::SKIN_KNEES,  true},  {"cutoffs",  M::SKIN_ANKLES, true},
        {"noPants",  M::SKIN_THIGHS, true},
        {"lows",     M::SKIN_FEET,   false}, {"barefoot", M::SKIN_FEET,   true},
    };
    // clang-format on
    for (const Row& r : rows) {
        Put(r.id);
        EXPECT_EQ(player.SkinShown(r.skin), r.shown) << r.id << " " << r.skin;
    }
    // The item's colour text cas_red is resolved through the rig's "cas" colour profile, whose
    // "red" entry is (1, 0, 0, 1), so the renderer receives a ready vector.
    Put("long");
    EXPECT_EQ(player.Shown(M::CAS_TORSO)->color, engine::Vector4(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_TRUE(player.Shown(M::CAS_TORSO)->texture);
    Put("bare");
    EXPECT_FALSE(player.Shown(M::CAS_TORSO)) << "no texture: the part shows nothing";
}

// Covers input that cannot be shown in full: a texture that does not load, a face with one of its
// two textures, a model name without a renderer, and a null item. Each case is logged and the test
// carries on with the same model.
TEST_F(Dressing, AMissingTextureChangesNothingButTheBookkeeping) {
    // Gives the torso something visible first, so that the failed dressing has a renderer to leave
    // in place.
    Put("tank");
    engine::LogCapture log;
    Put("unseen", true);
    EXPECT_TRUE(log.Contains("Couldn't load CAS/cas_torso/missing from Resources"));
    EXPECT_EQ(player.Shown(M::CAS_TORSO)->gameObject().name(), "shirt_tank");
    // The item still counts as worn and saved although its texture failed, so the records can name
    // something the model does not show.
    EXPECT_EQ(rig.cas->CurrentEquippedItems[M::CAS_TORSO], Item("unseen"));
    EXPECT_EQ(Saved(M::CAS_TORSO), "unseen");
    // A face needs both its textures; its colour is not used.
    Put("faceA");
    // A face has no renderer of its own: its main texture goes on the head's skin renderer and its
    // secondary one on the body skin, read here through the feet.
    const auto head = player.SkinMeshRenderers[M::SKIN_HAT]->texture;
    ASSERT_TRUE(head);
    EXPECT_EQ(head->name(), "head");
    EXPECT_EQ(player.SkinMeshRenderers[M::SKIN_FEET]->texture->name(), "body");
    // The head texture of this face loads and only the body one is missing; the body keeps the
    // texture of the face before it.
    Put("faceNoBody");
    EXPECT_TRUE(log.Contains("Couldn't load CAS/cas_skin/missing from Resources"));
    EXPECT_EQ(player.SkinMeshRenderers[M::SKIN_FEET]->texture->name(), "body");
    // A model that names no renderer of the set: logged, the part left bare.
    Put("ghost");
    EXPECT_TRUE(log.Contains("model shirt_none_here is not on Player"));
    EXPECT_FALSE(player.Shown(M::CAS_TORSO));
    // Asks for a save as well, so the null has to be caught before the item's id is needed.
    rig.cas->SetItem(nullptr, player, true, false);
    EXPECT_TRUE(log.Contains("!!! SetItem passed null item !!!"));
}

// Dressing the player is passed on to the shop copy and the ragdoll, whereas dressing one of the
// others stays on that model.
TEST_F(Dressing, ThePlayersDressingReachesTheShopCopyAndTheRagdollTakesNoBoard) {
    CCasModel& shop = CasModelTree::Make(rig.w.world(), "Shop", true);
    // The ragdoll is built with board nodes like the player, so a board missing from it later is
    // the manager's choice and not a gap in the node tree.
    CCasModel& ragdoll = CasModelTree::Make(rig.w.world(), "Ragdoll", true);
    CCasModel& walker = CasModelTree::Make(rig.w.world(), "Walker", false);
    rig.cas->skateshopCasModel = &shop;
    rig.cas->ragdollCasModel = &ragdoll;
    Put("cap", true);
    Put("deck", true);
    for (CCasModel* m : {&player, &shop, &ragdoll})
        EXPECT_EQ(m->Shown(M::CAS_HAT)->gameObject().name(), "hat_forward")
            << m->gameObject().name();
    EXPECT_TRUE(player.Shown(M::CAS_BOARD));
    EXPECT_TRUE(shop.Shown(M::CAS_BOARD));
    EXPECT_FALSE(ragdoll.Shown(M::CAS_BOARD));
    // Only the player's dressing is copied or recorded.
    Put("tank", true, false, &shop);
    EXPECT_FALSE(player.Shown(M::CAS_TORSO));
    EXPECT_NE(rig.cas->CurrentEquippedItems[M::CAS_TORSO], Item("tank"));
    // The walker was built without a board, so this checks that a board part can be put on a model
    // that has nowhere to show it.
    Put("grip", false, false, &walker);
    EXPECT_FALSE(walker.HasBoard());
}

// doCasIdle is the lock. A saved dressing raises it for 0.1 seconds, and a second one made
// meanwhile starts the wait again.
TEST_F(Dressing, EachSavedDressingHoldsTheLockATenthOfASecond) {
    engine::World& w = rig.w.world();
    EXPECT_FALSE(rig.cas->doCasIdle);
    Put("cap");
    EXPECT_FALSE(rig.cas->doCasIdle) << "a try-on takes no lock";
    Put("cap", true);
    EXPECT_TRUE(rig.cas->doCasIdle);
    const double first = w.clock().preciseTime();
    while (w.clock().preciseTime() < first + 0.05)
        rig.w.Frames(1);
    // Comes at least 0.05 seconds into the first lock. If the first timer still counted, the lock
    // would drop at first + 0.1, but the loop below expects it held until second + 0.09, which is
    // first + 0.14 or later.
    Put("mohawk", true);
    const double second = w.clock().preciseTime();
    while (w.clock().preciseTime() < second + 0.09) {
        rig.w.Frames(1);
        ASSERT_TRUE(rig.cas->doCasIdle) << w.clock().preciseTime() - second;
    }
    // Goes 0.02 seconds past the nominal end, because time moves in whole frames and the release
    // may fall a little after 0.1.
    while (w.clock().preciseTime() < second + 0.12)
        rig.w.Frames(1);
    EXPECT_FALSE(rig.cas->doCasIdle) << w.clock().preciseTime() - second;
}

// Repeats the random outfit 40 times, as a single draw could miss the awkward pairs. After each
// round the current list, the save and the visible renderers must agree for each part.
TEST_F(Dressing, ASeededRandomOutfitPutsOnOwnedItemsAndShowsEveryPart) {
    for (int round = 0; round < 40; ++round) {
        rig.cas->RandomizeSkater(true);
        for (int part = 0; part < M::MAX_CAS_PARTS; ++part) {
            const CCasItem* worn = rig.cas->CurrentEquippedItems[part];
            ASSERT_TRUE(worn) << part;
            EXPECT_TRUE(worn->Purchased() || worn->IsNone) << worn->id;
            EXPECT_EQ(Saved(static_cast<M::eCasParts>(part)), worn->id);
            // What is worn shows: its renderer, or for a none item the skin.
            const auto* shown = player.Shown(static_cast<M::eCasParts>(part));
            // A face shows through the skin renderers and not through a part of its own, and an
            // item with a missing texture leaves the previous renderer in view, so neither can be
            // matched to its model here.
            if (part == M::CAS_FACE || worn->texture == "missing") continue;
            // ghost belongs with the none items: its model name has no renderer, so nothing shows
            // although it is worn.
            if (worn->IsNone || worn->id == "ghost") {
                EXPECT_FALSE(shown) << worn->id;
            } else {
                ASSERT_TRUE(shown) << worn->id;
                EXPECT_EQ(shown->gameObject().name(), worn->model);
            }
        }
        EXPECT_NE(player.Shown(M::CAS_HAT) != nullptr && player.Shown(M::CAS_HAIR) != nullptr, true)
            << "never a hat over hair";
    }
}

// Uses a rig of its own whose wardrobe lacks both none items. The hat then has no item to put in
// the hair's place.
TEST_F(Dressing, WithoutTheNoneItemsAHatLeavesTheWornHairNamed) {
    CasRig bare;
    bare.Load(R"(<cas><type id="hat"/><item id="cap" model="hat_forward" texture="t"/>
        <type id="hair"/><item id="short" model="hair_short" texture="t" unlockGroup="equipped"/></cas>)");
    CCasModel& m = bare.Player();
    engine::LogCapture log;
    bare.cas->SetItem(bare.Find("short"), m, true, false);
    bare.cas->SetItem(bare.Find("cap"), m, true, false);
    EXPECT_TRUE(log.Contains("no hairNone or hatFwNone"));
    // With no hairNone to record, the current list goes on naming the hair while its renderer is
    // off, so a named item is no proof that it is visible.
    EXPECT_EQ(bare.cas->CurrentEquippedItems[M::CAS_HAIR], bare.Find("short"))
        << "never the default hair put back under the hat";
    EXPECT_FALSE(m.Shown(M::CAS_HAIR));
}

// The same release call is made in two game states: while loading, the shop copy keeps its parent
// node, and in the menu it is detached to the root.
TEST_F(Dressing, ReleasingTheShopCopyDuringStartUpLeavesItAlone) {
    CCasModel& shop = CasModelTree::Make(rig.w.world(), "Shop", true);
    engine::SceneObject& node = rig.w->CreateObject("Node");
    shop.transform().SetParent(&node.transform(), false);
    rig.cas->skateshopCasModel = &shop;
    rig.game->gameState = zandrel::CGame::GAME_LOAD;
    rig.cas->ClearSkateshopSkater();
    EXPECT_EQ(shop.transform().parent(), &node.transform());
    rig.game->gameState = zandrel::CGame::GAME_MENU;
    rig.cas->ClearSkateshopSkater();
    EXPECT_EQ(shop.transform().parent(), nullptr);
}

}  // namespace
