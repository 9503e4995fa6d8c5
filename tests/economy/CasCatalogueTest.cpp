/*
 * Feeds small wardrobe documents to the CAS manager and checks the lists, prices, counters and
 * save records that come out. Reading is a single pass in document order: class and type elements
 * set a state that later items take over, so the position of an item in these texts matters as
 * much as its attributes. Each item is then tied to a save record by its id, which is why save
 * state has to be prepared before Load. Slips in a document are expected to produce a log line and
 * a default value, not a failed read.
 */
#include <gtest/gtest.h>

#include "CasRig.h"
#include "engine/Log.h"

namespace {

using zandrel::CCasItem;
using zandrel::CCasManager;
using zandrel::CProgressionManager;
using zandrel::CSaveCas;
using zandrel::CSaveManager;
using zandrel::testing::CasRig;
using M = CCasManager;

// Every cost is different so that a wrong lookup shows. The tens digit gives the class (1 common,
// 2 rare, 3 epic) and the units digit the kind (0 general, 1 board, 2 hat or shoe): 21 is a rare
// board.
const char* kSettings =
    R"(<settings maxPedestrians="6" maxBirds="4" commonItemBaseCost="10" rareItemBaseCost="20"
        epicItemBaseCost="30" commonBoardBaseCost="11" rareBoardBaseCost="21" epicBoardBaseCost="31"
        commonHatShoeBaseCost="12" rareHatShoeBaseCost="22" epicHatShoeBaseCost="32"/>)";

std::string Doc(const std::string& body) {
    return std::string("<cas>") + kSettings + body + "</cas>";
}

TEST(CasCatalogue, ClassAndPartCarryOverAndTheCaseRulesHold) {
    CasRig rig;
    // Letter case is varied on purpose. "HAT" and "Forward" are understood in any case, while
    // unlockGroup "Equipped" is not and falls back to MASS. The ids legendary and gloves are
    // unknown, so still_common_hat remains the fourth hat and common.
    rig.Load(Doc(R"(<item id="first"/>
        <class id="Common"/><type id="HAT"/>
        <item id="fw" subCategory="Forward" unlockGroup="Equipped"/>
        <item id="bw" subCategory="backward"/><item id="plain"/>
        <class id="legendary"/><type id="gloves"/><item id="still_common_hat"/>
        <group><type id="torso"/><item id="tank" subCategory="tank"/><item id="shirt"/></group>
        <type id="pants"/><item id="shorts" subCategory="short"/><item id="jeans"/>)"));
    const CCasItem& first = rig.Item(M::CAS_FACE, 0);
    EXPECT_EQ(first.Class, M::CAS_EPIC) << "an item before any class is epic";
    EXPECT_EQ(first.part, M::CAS_FACE);
    ASSERT_EQ(rig.cas->Hat.size(), 4u);
    EXPECT_EQ(rig.Item(M::CAS_HAT, 0).hatSubCategory, M::CAS_HAT_FORWARD);
    EXPECT_EQ(rig.Item(M::CAS_HAT, 0).unlockGroup, CProgressionManager::MASS) << "exact words";
    EXPECT_EQ(rig.Item(M::CAS_HAT, 1).hatSubCategory, M::CAS_HAT_BACKWARD);
    EXPECT_EQ(rig.Item(M::CAS_HAT, 2).hatSubCategory, M::CAS_HAT_FORWARD) << "none named";
    const CCasItem& carried = rig.Item(M::CAS_HAT, 3);
    EXPECT_EQ(carried.Class, M::CAS_COMMON) << "unknown ids leave class and part";
    EXPECT_EQ(carried.Index, 3);
    EXPECT_EQ(rig.Item(M::CAS_TORSO, 0).torsoSubCategory, M::CAS_TORSO_TANK) << "nested too";
    // With no subCategory a torso counts as long, just as unnamed hats count as forward and
    // unnamed pants as long.
    EXPECT_EQ(rig.Item(M::CAS_TORSO, 1).torsoSubCategory, M::CAS_TORSO_LONG);
    EXPECT_EQ(rig.Item(M::CAS_PANTS, 0).pantsSubCategory, M::CAS_PANTS_SHORT);
    EXPECT_EQ(rig.Item(M::CAS_PANTS, 1).pantsSubCategory, M::CAS_PANTS_LONG);
    EXPECT_EQ(rig.cas->maxPedestrians, 6);
    EXPECT_EQ(rig.cas->maxBirds, 4);
}

TEST(CasCatalogue, PricesComeFromTheItemOrTheBaseCostOfItsClassAndPart) {
    CasRig rig;
    engine::LogCapture log;
    // A cost of 0 is a real price and must not be taken for a missing one, so "free" stays at 0.
    // "7five" is rejected whole instead of being read as 7, and the item gets the rare hat cost of
    // 22.
    rig.Load(Doc(R"(<class id="rare"/>
        <type id="hat"/><item id="hat" /><item id="free" cost="0"/><item id="own" cost="75"/>
        <item id="typo" cost="7five"/>
        <type id="shoes"/><item id="shoe"/>
        <type id="board"/><item id="deck"/>
        <type id="grip"/><item id="grip"/>
        <type id="wheels"/><item id="wheel"/>
        <class id="common"/><type id="face"/><item id="face"/>
        <class id="epic"/><type id="board"/><item id="epicdeck"/>)"));
    struct Row {
        const char* id;
        int cost;
    };
    // Grip and wheels cost 20, not 21: the board price applies to the board part alone, and the
    // other skateboard parts use the general item cost.
    for (const Row& r : {Row{"hat", 22}, Row{"free", 0}, Row{"own", 75}, Row{"typo", 22},
                         Row{"shoe", 22}, Row{"deck", 21}, Row{"grip", 20}, Row{"wheel", 20},
                         Row{"face", 10}, Row{"epicdeck", 31}}) {
        SCOPED_TRACE(r.id);
        ASSERT_TRUE(rig.Find(r.id));
        EXPECT_EQ(rig.Find(r.id)->PurchaseCost(), r.cost);
    }
    EXPECT_TRUE(log.Contains("cost \"7five\" is not a number")) << "a slip never makes it free";
}

TEST(CasCatalogue, SponsorsArePlacedPerBoardsAndTorsosAndPedestrianListsKeepToTheBody) {
    CasRig rig;
    // Boards come in two groups with torsos between them, so a counter that restarted at each type
    // element would give b2 the index 0. As bx is no sponsor, it uses up no number and b1 gets 1.
    rig.Load(Doc(R"(<type id="face"/><item id="f" isSponsor="true" allowPed="true"/>
        <type id="board"/><item id="b0" isSponsor="true"/><item id="bx" isSponsor="TRUE"/>
        <item id="b1" isSponsor="true" allowPed="true"/>
        <type id="torso"/><item id="t0" isSponsor="true"/><item id="t1" isSponsor="true" allowPed="true"/>
        <type id="board"/><item id="b2" isSponsor="true"/>)"));
    EXPECT_TRUE(rig.Find("f")->IsSponsor);
    EXPECT_EQ(rig.Find("f")->SponsorIndex, 0);
    EXPECT_FALSE(rig.Find("bx")->IsSponsor) << "exactly \"true\"";
    EXPECT_EQ(rig.Find("b1")->SponsorIndex, 1);
    EXPECT_EQ(rig.Find("t1")->SponsorIndex, 1);
    EXPECT_EQ(rig.Find("b2")->SponsorIndex, 2) << "whatever the torsos before it";
    EXPECT_EQ(rig.cas->PedFaceItemIndexes, (std::vector<int>{0}));
    // The 1 is the position of t1 in the torso list, not an item hash. Although b1 also allows
    // pedestrians, only body parts have such lists.
    EXPECT_EQ(rig.cas->PedTorsoItemIndexes, (std::vector<int>{1}));
}

TEST(CasCatalogue, ItemsBindToTheirSaveRecordsAndOwnedOnesAreListed) {
    CasRig rig;
    // Must be set before Load, since the state decides whether existing records are honoured or
    // started afresh.
    rig.game->SaveManager->DataState = CSaveManager::IN_SAVEFILE;
    rig.save().Cas.Set("bought", CSaveCas{true, true});
    // Purchased without being unlocked is an unusual pair, and it is kept as it is: neither flag
    // is derived from the other.
    rig.save().Cas.Set("massOwned", CSaveCas{false, true});
    rig.save().Cas.Set("gone", CSaveCas{true, true});
    rig.Load(Doc(R"(<type id="hat"/>
        <item id="eq1" unlockGroup="equipped"/><item id="eq2" unlockGroup="equipped"/>
        <item id="pur" unlockGroup="purchased"/><item id="unl" unlockGroup="unlocked"/>
        <item id="bought" unlockGroup="unlocked"/><item id="early" unlockGroup="early"/>
        <item id="massOwned"/>)"));
    struct Row {
        const char* id;
        bool unlocked, purchased;
    };
    // The starting group can raise a record but not lower it: "bought" is in the unlocked group,
    // yet stays purchased because its record says so.
    for (const Row& r :
         {Row{"eq1", true, true}, Row{"pur", true, true}, Row{"unl", true, false},
          Row{"bought", true, true}, Row{"early", false, false}, Row{"massOwned", false, true}}) {
        SCOPED_TRACE(r.id);
        const CCasItem& item = *rig.Find(r.id);
        EXPECT_EQ(item.Unlocked(), r.unlocked);
        EXPECT_EQ(item.Purchased(), r.purchased);
        const CSaveCas* record = rig.save().Cas.Find(r.id);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->Unlocked, r.unlocked) << "written back";
        EXPECT_EQ(record->Purchased, r.purchased);
        // The item points at the record inside the save and not at a copy, so later changes
        // through the item reach the save directly.
        EXPECT_EQ(item.saveCas, record);
    }
    EXPECT_TRUE(rig.save().Cas.Find("gone")) << "records of dropped items stay";
    EXPECT_EQ(rig.cas->defaultItems[M::CAS_HAT], rig.Find("eq2")->hash) << "the later one";
    // Equipped and purchased count in neither total; bought earlier counts in both.
    EXPECT_EQ(rig.cas->TotalPurchasable(), 4);
    EXPECT_EQ(rig.cas->TotalPurchased(), 2);
    std::vector<std::string> owned;
    for (const CCasItem* item : rig.cas->HatPurchased)
        owned.push_back(item->id);
    // Owned items are listed in document order, including the three that the totals leave out.
    EXPECT_EQ(owned, (std::vector<std::string>{"eq1", "eq2", "pur", "bought", "massOwned"}));

    // Owning it again counts and lists nothing.
    CCasItem& unl = *rig.Find("unl");
    unl.SetPurchased(true);
    // The first call takes the total from 2 to 3 and the list from 5 to 6 entries. This one must
    // change neither.
    unl.SetPurchased(true);
    EXPECT_EQ(rig.cas->TotalPurchased(), 3);
    EXPECT_EQ(rig.cas->HatPurchased.size(), 6u);
    EXPECT_TRUE(rig.save().Cas.Find("unl")->Purchased);
    rig.Find("early")->SetUnlocked(true);
    EXPECT_TRUE(rig.save().Cas.Find("early")->Unlocked);
}

TEST(CasCatalogue, ANewSaveStartsEveryRecordAfresh) {
    CasRig rig;  // NEW_SAVEFILE
    rig.Load(Doc(R"(<item id="a"/><item id="b" unlockGroup="purchased"/>)"));
    EXPECT_EQ(rig.save().Cas.size(), 2u);
    EXPECT_FALSE(rig.Find("a")->Purchased());
    EXPECT_TRUE(rig.Find("b")->Purchased());
}

TEST(CasCatalogue, RepeatedIdsAreSkippedWholeAndHashCollisionsAreReported) {
    CasRig rig;
    engine::LogCapture log;
    // The second deck differs in everything that could leave a trace: text, sponsor flag and
    // unlock group. No default board afterwards shows that its equipped group was ignored too.
    rig.Load(Doc(R"(<type id="board"/><item id="deck" text="First" isSponsor="true"/>
        <item id="deck" text="Second" isSponsor="true" unlockGroup="equipped"/>
        <item id="next" isSponsor="true"/>
        <item id="item139599"/><item id="item322382"/>)"));
    // Four entries are deck, next and both colliding items: a shared hash is reported, but neither
    // item is dropped.
    ASSERT_EQ(rig.cas->Board.size(), 4u);
    EXPECT_EQ(rig.Item(M::CAS_BOARD, 0).displayName, "First");
    EXPECT_EQ(rig.Find("next")->SponsorIndex, 1) << "the skipped one moved no counter";
    EXPECT_EQ(rig.cas->defaultItems[M::CAS_BOARD], 0);
    EXPECT_EQ(log.Count("!!! CAS ITEM ID: deck already in use !!!"), 1);
    EXPECT_TRUE(log.Contains("item322382 has the hash of item139599"));
}

// Every item keeps a save record: a document of more items than a save
// keeps records of is read up to that count, once, with one line.
TEST(CasCatalogue, ADocumentOfTooManyItemsIsReadUpToTheCap) {
    CasRig rig;
    std::string items;
    // Goes 50 past the cap. Ids start at x0, so with a cap of 10,000 the last one kept is x9999
    // and x10000 is the first left out.
    for (std::size_t i = 0; i < M::kMaxItems + 50; ++i)
        items += "<item id=\"x" + std::to_string(i) + "\"/>";
    engine::LogCapture log;
    rig.Load(Doc("<type id=\"torso\"/>" + items));
    EXPECT_EQ(rig.cas->Torso.size(), M::kMaxItems);
    EXPECT_EQ(rig.save().Cas.size(), M::kMaxItems);
    EXPECT_EQ(log.Count("!!! CAS: more than 10000 items; the rest are left out !!!"), 1);
    EXPECT_EQ(rig.Find("x10000"), nullptr);
    // Reading again also empties the old list, otherwise the new item would be added to a full
    // one.
    rig.Load(Doc("<type id=\"torso\"/><item id=\"again\"/>"));
    EXPECT_EQ(rig.cas->Torso.size(), 1u) << "the count starts over with each read";
}

TEST(CasCatalogue, ColoursAndNumbersThatDoNotReadAreLoggedAndDefault) {
    CasRig rig;
    engine::LogCapture log;
    // Written without Doc because it needs its own broken settings. A colour is split at
    // underscores into a profile and a colour name, read in any letter case, so CAS_Red works
    // while "red" alone lacks its second field.
    rig.Load(R"(<cas><settings maxPedestrians="lots" maxBirds="3"/>
        <class/><type/>
        <item id="red" color="CAS_Red"/><item id="extra" color="cas_red_bright"/>
        <item id="plain" color=""/><item id="noProfile" color="paint_red"/>
        <item id="noColour" color="cas_mauve"/><item id="bare" color="red"/></cas>)");
    const engine::Vector4 red(1.0f, 0.0f, 0.0f, 1.0f), white(1.0f);
    EXPECT_EQ(rig.Find("red")->color, red);
    EXPECT_EQ(rig.Find("extra")->color, red) << "fields after the second are ignored";
    EXPECT_EQ(rig.Find("plain")->color, white);
    for (const char* id : {"noProfile", "noColour", "bare"})
        EXPECT_EQ(rig.Find(id)->color, white) << id;
    // Three lines for five unusual colours: an empty attribute simply means white, and an extra
    // field is dropped silently.
    EXPECT_EQ(log.Count("; white !!!"), 3);
    // One unreadable number falls back to 0 without affecting its neighbour, maxBirds.
    EXPECT_EQ(rig.cas->maxPedestrians, 0);
    EXPECT_EQ(rig.cas->maxBirds, 3);
    EXPECT_TRUE(log.Contains("maxPedestrians \"lots\" is not a number"));
    EXPECT_TRUE(log.Contains("a class without id"));
    EXPECT_TRUE(log.Contains("a type without id"));
    EXPECT_EQ(rig.Find("red")->part, M::CAS_FACE);
}

TEST(CasCatalogue, TheSavedOutfitFallsBackToDefaultsAndKeepsItsHash) {
    CasRig rig;
    rig.Load(Doc(R"(<type id="hat"/><item id="hatFwNone" unlockGroup="equipped"/><item id="cap"/>
        <type id="torso"/><item id="tee" unlockGroup="equipped" model="shirt_long" texture="t"/>)"));
    rig.Player();
    rig.save().CasEquipped[M::CAS_HAT] = "cap";
    // No such item exists in the document, as when a saved piece of clothing has since been
    // dropped.
    rig.save().CasEquipped[M::CAS_TORSO] = "retired_tee";
    engine::LogCapture log;
    rig.cas->setItemsFromSave();
    EXPECT_EQ(rig.cas->CurrentEquippedItems[M::CAS_HAT], rig.Find("cap"));
    EXPECT_EQ(rig.cas->CurrentEquippedItems[M::CAS_TORSO], rig.Find("tee")) << "the default";
    // The hash comes from the saved id and not from the default being worn, so the player's choice
    // is not lost by the fallback.
    EXPECT_EQ(rig.cas->GetSkaterPartHash(M::CAS_TORSO),
              engine::Animator::StringToHash("retired_tee"));
    EXPECT_EQ(rig.cas->GetSkaterPartHash(M::CAS_FACE), 0);
    // A part with no default at all reports its missing item, once per part.
    EXPECT_EQ(log.Count("!!! SetItem passed null item !!!"), 10);
    // No torso has this hash. The manager recognises which part's list it was given and answers
    // with that part's default.
    EXPECT_EQ(rig.cas->findItem(rig.cas->Torso, 12345), rig.Find("tee"));
    CCasManager::ItemList other;
    EXPECT_EQ(rig.cas->findItem(other, 12345), nullptr) << "no default outside the part lists";
}

}  // namespace
