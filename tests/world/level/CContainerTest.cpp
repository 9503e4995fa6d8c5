/*
 * Checks how a container turns its record lists into placed objects: which group an object goes
 * under, what a reload, an unload or a filter leaves behind, and which records are refused. The
 * rig writes small text templates into a fixture folder and instantiates them; a test may then
 * change the container's fields before it calls Load itself. Results are read in two ways, through
 * getAll() in group order and through spawnedObjects in record order. After a removal the world's
 * object count is read a frame later, because destroyed objects may live until then. Calling
 * rig.Play() is what separates play from authoring.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "LevelRig.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/render/MeshRenderer.h"
#include "progression/career/CLevel.h"
#include "world/endless/CEndlessPiece.h"
#include "world/level/CCheckpoint.h"
#include "world/level/CContainer.h"
#include "world/level/CRandomObject.h"
#include "world/level/CSpecialPickup.h"
#include "world/level/CStaticObject.h"
#include "world/level/CTriggerPickup.h"

using zandrel::CContainer;
using zandrel::CGame;
using zandrel::testing::LevelRig;

namespace {

// Props, ground, item spots, a pickup and a checkpoint gate to place, and
// containers made from record lines.
struct ContainerRig : LevelRig {
    ContainerRig() {
        Write("Fixture/Props/Bench", "object Bench\n  component MeshRenderer mesh=box\n");
        Write("Fixture/Ground/Slab", "object Slab\n");
        Write("Fixture/Misc/Crate", "object Crate\n");
        const std::string spot =
            "object Spot\n  component CSpecialPickup DrinkPickup=DrinkPickup "
            "CoinPickup=CoinPickup\n";
        Write("Fixture/Items/Spot", spot);
        Write("Fixture/Systems/Spot", spot);
        Write("Fixture/Items/Coin", "object Coin tag=pickup\n  component CTriggerPickup Type=0\n");
        Write("Fixture/Gates/Gate", "object Gate\n  component CCheckpoint\n");
        Write("Fixture/Models/Statue", "object Statue\n");
    }

    // A container whose record lines follow its component, with every group
    // under "static" and a props group under "random".
    CContainer& Box(const std::string& records, const std::string& name = "Box") {
        // The records must stand directly below the component they belong to, so they are put in
        // before the groups, which are children of the object. With its two roots and their seven
        // groups a box is ten objects before it loads, which is why tests take their starting
        // count after this call.
        Write("Fixture/" + name, "object " + name + "\n  component CContainer\n" + records +
                                     "  object static\n    object buildings\n    object ground\n"
                                     "    object items\n    object props\n    object endless\n"
                                     "    object sk8\n  object random\n    object props\n");
        // The container is handed back unloaded, so a test can still set DeleteIf, objectBudget or
        // further records before the first Load.
        engine::SceneObject* object = Make("Fixture/" + name);
        return *object->GetComponent<CContainer>();
    }

    static std::vector<std::string> Names(const CContainer& c) {
        std::vector<std::string> out;
        for (const engine::SceneObject* o : c.getAll())
            out.push_back(o->name());
        return out;
    }
    static engine::SceneObject& Child(CContainer& c, const std::string& path) {
        return *c.gameObject().Find(path);
    }
};

std::string Record(const std::string& fields) {
    return "    record StaticData " + fields + "\n";
}

// The root holds both "Items" and "items", the capitalised one created first, so getting "items"
// shows that spelling outranks child order. "Ground" exists in capitals alone and is still found
// as the second choice. A group missing in both spellings gives null, which the helper below turns
// into "none".
TEST(Container, GroupsResolveByTypeAndByFolderLowerCaseFirst) {
    LevelRig rig;
    engine::SceneObject& root = rig.w->CreateObject("static");
    for (const char* name : {"buildings", "Ground", "Items", "items", "props", "endless"})
        rig.w->CreateObject(name, &root.transform());
    auto name = [](const engine::SceneObject* o) { return o ? o->name() : std::string("none"); };

    const std::pair<CContainer::eObjectType, std::string> byType[] = {
        {CContainer::NONE, "none"},     {CContainer::BUILDINGS, "buildings"},
        {CContainer::GROUND, "Ground"}, {CContainer::ITEMS, "items"},
        {CContainer::PROPS, "props"},   {CContainer::ENDLESS, "endless"},
        {CContainer::SK8, "none"},  // the group is missing
    };
    for (const auto& [type, expected] : byType)
        EXPECT_EQ(name(CContainer::getObjectParent(&root, type)), expected) << type;

    const std::pair<std::string, std::string> byPath[] = {
        {"Prefabs/Props/Endless/", "props"},  // folders are tested in table order,
        {"Prefabs/Endless/Props/", "props"},  // not by where they stand in the path
        {"Prefabs/Items/", "items"},
        {"Prefabs/Ground/", "Ground"},
        {"Prefabs/props/", "none"},    // case-sensitive
        {"Prefabs/Systems/", "none"},  // "tems" is an item path, not a group
        {"Prefabs/Sk8/", "none"},
        {"", "none"},
    };
    for (const auto& [path, expected] : byPath)
        EXPECT_EQ(name(CContainer::getObjectParent(&root, path)), expected) << path;
}

// The template lists each capitalised root before its lower-case twin, and Bench before Slab, so
// neither the first root found nor the order of the records could give the expected result. The
// last bench is the random record's, whose single name leaves no other choice.
TEST(Container, RecordsLoadUnderTheLowerCaseRootsAndGetAllListsThemInGroupOrder) {
    ContainerRig rig;
    rig.Write("Fixture/Twins", R"(object Twins
  component CContainer
    record StaticData ObjectName=Bench Path="Fixture/Props/"
    record StaticData ObjectName=Slab Path="Fixture/Ground/"
    record RandomData Object0Name=Bench Path="Fixture/Props/"
  object Static
    object props
  object static
    object props
    object ground
  object Random
    object props
  object random
    object props
)");
    CContainer& c = *rig.Make("Fixture/Twins")->GetComponent<CContainer>();
    c.Load(true, nullptr);
    EXPECT_EQ(ContainerRig::Names(c),
              (std::vector<std::string>{"Slab (Clone)", "Bench (Clone)", "Bench (Clone)"}))
        << "ground before props, static before random";
    EXPECT_EQ(c.staticLoadRoot->name(), "static");
    EXPECT_EQ(c.randomLoadRoot->name(), "random");
    EXPECT_TRUE(c.gameObject().Find("Static/props")->children().empty());
    EXPECT_TRUE(c.gameObject().Find("Random/props")->children().empty());
    EXPECT_TRUE(c.IsLoaded());
    EXPECT_FALSE(c.isTreeEmpty());
}

// A load first drops what the previous one made. The old objects may live until the frame ends, so
// getAll() is checked before and after the frame, but the world's object count just after it. With
// two records that count must be unchanged by the reload and fall by two on Unload.
TEST(Container, LoadingTwiceLeavesOneSetWhileAuthoringAndInPlay) {
    for (const bool play : {false, true}) {
        SCOPED_TRACE(play ? "play" : "authoring");
        ContainerRig rig;
        if (play) rig.Play();
        CContainer& c = rig.Box(Record("ObjectName=Bench Path=\"Fixture/Props/\"") +
                                Record("ObjectName=Slab Path=\"Fixture/Ground/\""));
        c.Load(true, nullptr);
        rig.w.Frames(1);
        const std::size_t objects = rig.w->objectCount();
        c.Load(true, nullptr);
        EXPECT_EQ(c.getAll().size(), 2u) << "the old set no longer counts";
        rig.w.Frames(1);
        EXPECT_EQ(c.getAll().size(), 2u);
        EXPECT_EQ(c.spawnedObjects.size(), 2u);
        EXPECT_EQ(rig.w->objectCount(), objects);

        c.Unload();
        EXPECT_FALSE(c.IsLoaded());
        rig.w.Frames(1);
        EXPECT_EQ(rig.w->objectCount(), objects - 2);
        c.Unload();  // nothing left to unload
        EXPECT_TRUE(c.spawnedObjects.empty());
    }
}

// One component at zero or below replaces the whole scale: 0,2,2 becomes 1,1,1 and not 1,2,2. A
// small positive value such as 0.002 is kept. The load writes the replacement back, so the records
// themselves are read again after it.
TEST(Container, AScaleThatIsNothingLoadsAsOneAndTheRecordKeepsIt) {
    const std::pair<engine::Vector3, engine::Vector3> rows[] = {
        {{0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}},  {{0.0f, 2.0f, 2.0f}, {1.0f, 1.0f, 1.0f}},
        {{-1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f}}, {{0.002f, 3.0f, 1.0f}, {0.002f, 3.0f, 1.0f}},
        {{2.0f, 2.0f, 2.0f}, {2.0f, 2.0f, 2.0f}},
    };
    for (const auto& [scale, placed] : rows) {
        SCOPED_TRACE(scale.x);
        ContainerRig rig;
        CContainer& c = rig.Box("");
        zandrel::CStaticObject record;
        record.ObjectName = "Bench";
        record.Path = "Fixture/Props/";
        record.Scale = scale;
        c.StaticData.push_back(record);
        zandrel::CRandomObject random;  // its scale starts at zero
        // With one name filled in, the draw has a single candidate, so this record places its
        // bench on each load and the count of two below is certain.
        random.ObjectNames[0] = "Bench";
        random.Path = "Fixture/Props/";
        random.Scale = scale;
        c.RandomData.push_back(random);
        c.Load(true, nullptr);
        ASSERT_EQ(c.getAll().size(), 2u);
        for (const engine::SceneObject* o : c.getAll())
            EXPECT_EQ(o->transform().localScale(), placed);
        EXPECT_EQ(c.StaticData[0].Scale, placed);
        EXPECT_EQ(c.RandomData[0].Scale, placed);
    }
    ContainerRig rig;
    CContainer& c = rig.Box("");
    c.RandomData.emplace_back();
    c.RandomData[0].ObjectNames[0] = "Bench";
    c.RandomData[0].Path = "Fixture/Props/";
    c.Load(true, nullptr);
    EXPECT_EQ(c.RandomData[0].Scale, engine::math::kOne) << "a random record's unset scale";
}

// Slot 0 takes part in the draw even with an empty name, whereas other empty slots are left out.
// The candidates here are therefore "" and "Bench", with a chance of one half each. Drawing ""
// places nothing and logs the bare folder path as not found.
TEST(Container, ARandomRecordWithAnEmptyFirstNamePlacesNothingHalfTheTime) {
    ContainerRig rig;
    engine::LogCapture logs;
    CContainer& c = rig.Box(
        "    record RandomData Object0Name=\"\" Object3Name=Bench Path=\"Fixture/Props/\"\n");
    int benches = 0;
    const int loads = 400;
    for (int i = 0; i < loads; ++i) {
        c.Load(true, nullptr);
        // getAll() counts just the newest set, so each turn adds 0 or 1 although no frame runs
        // between the loads.
        benches += static_cast<int>(c.getAll().size());
    }
    // For 400 fair draws the expected count is 200 with a standard deviation of 10, the root of
    // 400 x 0.5 x 0.5. The limits of 160 and 240 lie four deviations out, so a failure by chance
    // is very rare.
    EXPECT_GT(benches, loads * 4 / 10);
    EXPECT_LT(benches, loads * 6 / 10);
    EXPECT_EQ(logs.Count("# # # CAN'T FIND: Fixture/Props/ in container: Box !!!"),
              loads - benches);
    EXPECT_EQ(logs.Count("CAN'T FIND"), loads - benches) << "one line per empty pick";
    EXPECT_EQ(c.tempRandomObjectNames, (std::vector<std::string>{"", "Bench"}));
}

// Each row loads with both settings on, applies its own values and loads again. A filter looks at
// its own setting alone: HIDING_PROPS stays empty with props off and vehicles on, and loads the
// other way round. NEVER and HIDING_BUILDINGS ignore both. Turning a setting off waits for the
// next Load, but turning it on again reloads a filtered container without one.
TEST(Container, TheSettingsFilterHoldsAContainerEmptyWithoutDestroyingItsObject) {
    struct Row {
        CContainer::eFilterCategory filter;
        bool props, vehicles, loads;
    };
    // clang-format off
    const Row rows[] = {
        {CContainer::NEVER,            false, false, true},
        {CContainer::HIDING_BUILDINGS, false, false, true},
        {CContainer::HIDING_PROPS,     false, true,  false},
        {CContainer::HIDING_PROPS,     true,  false, true},
        {CContainer::HIDING_VEHICLES,  true,  false, false},
        {CContainer::HIDING_VEHICLES,  false, true,  true},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message()
                     << row.filter << " props " << row.props << " vehicles " << row.vehicles);
        ContainerRig rig;
        CGame& game = rig.Play();
        CContainer& c = rig.Box(Record("ObjectName=Bench Path=\"Fixture/Props/\""));
        c.DeleteIf = row.filter;
        c.Load(true, nullptr);  // loaded while both settings are on
        ASSERT_TRUE(c.IsLoaded());
        game.ToggleGameElement(CGame::PROPS, row.props);
        game.ToggleGameElement(CGame::VEHICLES, row.vehicles);
        EXPECT_TRUE(c.IsLoaded()) << "a setting takes effect at the next load";

        c.Load(true, nullptr);
        rig.w.Frames(1);
        ASSERT_FALSE(c.gameObject().destroyPending()) << "the container's object stays";
        EXPECT_EQ(c.IsLoaded(), row.loads);
        EXPECT_EQ(c.FilteredAway(), !row.loads);
        EXPECT_EQ(ContainerRig::Child(c, "static").activeSelf(), row.loads);
        EXPECT_EQ(ContainerRig::Child(c, "random").activeSelf(), row.loads);

        game.ToggleGameElement(CGame::PROPS, true);
        game.ToggleGameElement(CGame::VEHICLES, true);
        EXPECT_TRUE(c.IsLoaded()) << "turning the setting on again reloads it";
        EXPECT_FALSE(c.FilteredAway());
        EXPECT_TRUE(ContainerRig::Child(c, "static").activeSelf());
        EXPECT_EQ(c.getAll().size(), 1u);
    }
}

TEST(Container, NothingIsFilteredWhileAuthoring) {
    ContainerRig rig;
    CContainer& c = rig.Box(Record("ObjectName=Bench Path=\"Fixture/Props/\""));
    c.DeleteIf = CContainer::HIDING_PROPS;
    c.Load(true, nullptr);
    EXPECT_TRUE(c.IsLoaded());
}

TEST(Container, AFilteredPieceRootStaysAndItsHandPlacedDressingHidesUntilTheSettingReturns) {
    ContainerRig rig;
    CGame& game = rig.Play();
    CContainer& c = rig.Box(Record("ObjectName=Bench Path=\"Fixture/Props/\""));
    auto& piece = c.gameObject().AddComponent<zandrel::CEndlessPiece>();
    // This object comes from no record, so spawnedObjects does not list it and an unload leaves it
    // in place. It is hidden through its inactive root, which is why the checks ask
    // activeInHierarchy().
    engine::SceneObject& authored =
        rig.w->CreateObject("Authored", &ContainerRig::Child(c, "static/props").transform());
    c.DeleteIf = CContainer::HIDING_VEHICLES;
    game.ToggleGameElement(CGame::VEHICLES, false);
    // This first load is filtered and places nothing, yet it has to remember the piece: the reload
    // set off by the setting further down takes the piece from here.
    c.Load(true, &piece);
    rig.w.Frames(1);
    EXPECT_TRUE(c.gameObject().activeSelf()) << "a piece root is never destroyed or hidden";
    EXPECT_FALSE(c.gameObject().destroyPending());
    EXPECT_FALSE(authored.activeInHierarchy());
    EXPECT_TRUE(c.spawnedObjects.empty());

    game.ToggleGameElement(CGame::VEHICLES, true);
    EXPECT_TRUE(authored.activeInHierarchy());
    EXPECT_EQ(c.spawnedObjects.size(), 1u);
    EXPECT_EQ(c.endlessPiece.get(), &piece) << "reloaded for the piece of its last load";
}

// There are two ways to miss a group here: "Misc" matches no group folder, and SK8 is asked for by
// type where the static root has no such child. Either way the container's own object becomes the
// parent, so the placed object moves and goes with it. The crate ends at x = 102, the container's
// 100 plus the record's 2.
TEST(Container, ObjectsWithoutAFittingGroupStayUnderTheContainersObject) {
    ContainerRig rig;
    rig.Write("Fixture/Bare", R"(object Bare
  component CContainer
    record StaticData ObjectName=Crate Path="Fixture/Misc/" Position=2,0,0
    record StaticData ObjectName=Bench Path="Fixture/Props/" ObjectType=SK8 Position=3,0,0
  object static
)");
    engine::SceneObject& bare = *rig.Make("Fixture/Bare");
    bare.transform().SetPosition({100.0f, 0.0f, 0.0f});
    CContainer& c = *bare.GetComponent<CContainer>();
    c.Load(true, nullptr);
    ASSERT_EQ(c.spawnedObjects.size(), 2u);
    for (const auto& o : c.spawnedObjects)
        EXPECT_EQ(o->parent(), &bare) << o->name();
    EXPECT_EQ(c.spawnedObjects[0]->transform().position().x, 102.0f) << "placed relative to it";
    EXPECT_EQ(rig.w->roots().size(), 1u) << "nothing at the scene's top level";
    rig.w->Destroy(bare);
    rig.w.Frames(1);
    EXPECT_EQ(rig.w->objectCount(), 0u) << "a removed piece takes them along";
}

// A record that names a resource the load is already inside is skipped with a log line, while its
// neighbours still load. Loop names itself and is cut at once, which leaves its bench. Ping places
// Pong, and Pong's record for Ping is cut one level down.
TEST(Container, AResourceThatContainsItselfIsCutOffAndLogged) {
    ContainerRig rig;
    engine::LogCapture logs;
    const std::string groups = "  object static\n    object props\n";
    rig.Write("Fixture/Props/Loop", "object Loop\n  component CContainer\n" +
                                        Record("ObjectName=Loop Path=\"Fixture/Props/\"") +
                                        Record("ObjectName=Bench Path=\"Fixture/Props/\"") +
                                        groups);
    rig.Write("Fixture/Props/Ping", "object Ping\n  component CContainer\n" +
                                        Record("ObjectName=Pong Path=\"Fixture/Props/\"") + groups);
    rig.Write("Fixture/Props/Pong", "object Pong\n  component CContainer\n" +
                                        Record("ObjectName=Ping Path=\"Fixture/Props/\"") + groups);

    CContainer& loop = *rig.Make("Fixture/Props/Loop")->GetComponent<CContainer>();
    loop.Load(true, nullptr);
    EXPECT_EQ(ContainerRig::Names(loop), std::vector<std::string>{"Bench (Clone)"});
    EXPECT_EQ(logs.Count("# # # CONTAINER CYCLE: Fixture/Props/Loop in container: Loop !!!"), 1);

    CContainer& ping = *rig.Make("Fixture/Props/Ping")->GetComponent<CContainer>();
    ping.Load(true, nullptr);
    ASSERT_EQ(ContainerRig::Names(ping), std::vector<std::string>{"Pong (Clone)"});
    CContainer& pong = *ping.getAll()[0]->GetComponent<CContainer>();
    EXPECT_TRUE(pong.getAll().empty());
    EXPECT_EQ(logs.Count("# # # CONTAINER CYCLE: Fixture/Props/Ping in container: Pong !!!"), 1);

    // A container made in code knows no resource of its own: one copy, then the cut.
    CContainer& box = rig.Box(Record("ObjectName=Loop Path=\"Fixture/Props/\""));
    box.resourcePath.clear();
    box.Load(true, nullptr);
    ASSERT_EQ(box.getAll().size(), 1u);
    EXPECT_EQ(ContainerRig::Names(*box.getAll()[0]->GetComponent<CContainer>()),
              std::vector<std::string>{"Bench (Clone)"});
}

// Four records place Fan2, each Fan2 places four Fan3, and each Fan3 four benches. A fan is three
// objects, itself and its two groups, so the full load makes 12 + 48 + 64 = 124. With a budget of
// 30 the test accepts up to 33, one fan more, and wants a single log line however many records are
// left over.
TEST(Container, OneLoadMakesNoMoreObjectsThanItsBudget) {
    ContainerRig rig;
    const std::string groups = "  object static\n    object props\n";
    auto fan = [&](const std::string& name, const std::string& child) {
        std::string records;
        for (int i = 0; i < 4; ++i)
            records += Record("ObjectName=" + child + " Path=\"Fixture/Props/\"");
        rig.Write("Fixture/Props/" + name,
                  "object " + name + "\n  component CContainer\n" + records + groups);
    };
    fan("Fan3", "Bench");
    fan("Fan2", "Fan3");
    for (const std::size_t budget : {std::size_t{30}, std::size_t{100000}}) {
        SCOPED_TRACE(budget);
        engine::LogCapture logs;
        std::string records;
        for (int i = 0; i < 4; ++i)
            records += Record("ObjectName=Fan2 Path=\"Fixture/Props/\"");
        CContainer& c = rig.Box(records);
        c.objectBudget = budget;
        // Taken after Box, so the container's own ten objects, and in the second round whatever
        // the first one left in the world, stay out of the count.
        const std::size_t before = rig.w->objectCount();
        c.Load(true, nullptr);
        const std::size_t made = rig.w->objectCount() - before;
        if (budget == 30) {
            EXPECT_LE(made, 33u) << "the budget and one copy over it";
            EXPECT_EQ(logs.Count("# # # CONTAINER BUDGET: more than 30 objects in one load"), 1);
        } else {
            EXPECT_EQ(made, 4u * 3 + 16u * 3 + 64u) << "every fan, every bench";
            EXPECT_FALSE(logs.Contains("CONTAINER BUDGET"));
        }
    }
}

// Ten templates each placing the next ten times would make ten billion
// objects: the load counts that before making any, and makes none.
TEST(Container, AnExponentialNestingIsRefusedBeforeAnythingIsMade) {
    ContainerRig rig;
    const std::string groups = "  object static\n    object props\n";
    std::string child = "Bench";
    // The fans are written from the innermost outwards: Fan10 places Bench, Fan9 places Fan10, and
    // Fan1 ends up outside. Fan8 therefore starts a chain of just three levels, which the second
    // half of the test uses.
    for (int level = 10; level >= 1; --level) {
        const std::string name = "Fan" + std::to_string(level);
        std::string records;
        for (int i = 0; i < 10; ++i)
            records += Record("ObjectName=" + child + " Path=\"Fixture/Props/\"");
        rig.Write("Fixture/Props/" + name,
                  "object " + name + "\n  component CContainer\n" + records + groups);
        child = name;
    }
    engine::LogCapture logs;
    CContainer& c = rig.Box(Record("ObjectName=Fan1 Path=\"Fixture/Props/\""));
    const std::size_t before = rig.w->objectCount();
    c.Load(true, nullptr);
    EXPECT_EQ(rig.w->objectCount(), before);
    EXPECT_EQ(logs.Count("# # # CONTAINER BUDGET: more than 100000 objects in one load; none "
                         "made in container: Box !!!"),
              1);
    // The same shape three levels deep is within the budget and loads whole:
    // each fan is three objects (itself, static, props), each bench one.
    CContainer& small = rig.Box(Record("ObjectName=Fan8 Path=\"Fixture/Props/\""), "Small");
    const std::size_t beforeSmall = rig.w->objectCount();
    small.Load(true, nullptr);
    // One Fan8, ten Fan9 and a hundred Fan10 at three objects each, plus 1000 benches, make 1333,
    // far below the budget of 100000.
    EXPECT_EQ(rig.w->objectCount() - beforeSmall, 3u + 30 + 300 + 1000);
    EXPECT_EQ(logs.Count("CONTAINER BUDGET"), 1);
}

// One Stack comes from a static and one from a random record, and the container in each copy is
// loaded by the same call for the same piece. TotalSubObjects counts static records at both
// depths: the outer one and the bench record in each stack make three, while the outer random
// record adds nothing itself.
TEST(Container, NestedContainersLoadWithThePieceAndGoWithTheirObject) {
    ContainerRig rig;
    rig.Write("Fixture/Props/Stack", "object Stack\n  component CContainer\n" +
                                         Record("ObjectName=Bench Path=\"Fixture/Props/\"") +
                                         "  object static\n    object props\n");
    CContainer& c = rig.Box(Record("ObjectName=Stack Path=\"Fixture/Props/\"") +
                            "    record RandomData Object0Name=Stack Path=\"Fixture/Props/\"\n");
    auto& piece = c.gameObject().AddComponent<zandrel::CEndlessPiece>();
    c.Load(true, &piece);
    ASSERT_EQ(c.getAll().size(), 2u);
    for (engine::SceneObject* stack : c.getAll()) {
        const CContainer& nested = *stack->GetComponent<CContainer>();
        EXPECT_EQ(nested.endlessPiece.get(), &piece);
        EXPECT_EQ(nested.getAll().size(), 1u);
    }
    EXPECT_EQ(piece.TotalSubObjects, 3) << "static placements: one outer, two nested; random none";
    const std::size_t objects = rig.w->objectCount();
    c.Unload();
    rig.w.Frames(1);
    EXPECT_EQ(rig.w->objectCount(), objects - 8) << "two stacks of four objects each";
}

// The cases differ in where a spot is registered. A piece passed to Load gets it; without a piece
// the career's current level does; with neither it is on no list. A test level overrides the
// piece: although both are given, the piece's list stays empty and the spots show their drinks as
// while authoring.
TEST(Container, ItemsBecomeSpotsOfThePieceOrTheLevelAndShowWhileAuthoring) {
    enum Where { AUTHORING, PIECE, LEVEL, NOWHERE, TESTING };
    for (const Where where : {AUTHORING, PIECE, LEVEL, NOWHERE, TESTING}) {
        SCOPED_TRACE(where);
        ContainerRig rig;
        if (where != AUTHORING) rig.Play();
        CContainer& c = rig.Box(Record("ObjectName=Spot Path=\"Fixture/Items/\"") +
                                Record("ObjectName=Spot Path=\"Fixture/Systems/\"") +
                                Record("ObjectName=Coin Path=\"Fixture/Items/\""));
        auto& piece = c.gameObject().AddComponent<zandrel::CEndlessPiece>();
        auto& level = c.gameObject().AddComponent<zandrel::CLevel>();
        if (where == LEVEL) rig.game->CareerManager->currentCLevel = &level;
        if (where == TESTING) rig.game->CareerManager->TestLevel = &level;
        c.Load(true, where == PIECE || where == TESTING ? &piece : nullptr);
        // The coin's record is the last one and spawnedObjects keeps record order, so back() is
        // the coin. It is read before the frame on purpose: while authoring the load sets it up,
        // but in play its own start does so during the frame below.
        const auto* coin = c.spawnedObjects.back()->GetComponent<zandrel::CTriggerPickup>();
        EXPECT_EQ(coin->initialized, where == AUTHORING) << "in play a pickup sets itself up";
        rig.w.Frames(1);
        EXPECT_TRUE(coin->initialized);

        std::vector<engine::SceneObject*> all;
        for (const auto& o : c.spawnedObjects)
            all.push_back(o.get());
        ASSERT_EQ(all.size(), 3u);
        for (const engine::SceneObject* spot : {all[0], all[1]}) {  // "tems" counts as items
            const auto& shown = spot->GetComponent<zandrel::CSpecialPickup>()->spawnedPickup;
            if (where == AUTHORING || where == TESTING) {
                ASSERT_TRUE(shown);
                EXPECT_EQ(shown->Type, zandrel::CTriggerPickup::DRINK);
                EXPECT_TRUE(shown->gameObject().activeInHierarchy());
            } else {
                EXPECT_FALSE(shown) << "a spot shows nothing by itself in play";
            }
        }
        EXPECT_EQ(piece.specialPickupsSpots.size(), where == PIECE ? 2u : 0u);
        EXPECT_EQ(level.specialPickups.size(), where == LEVEL ? 2u : 0u);
    }
}

TEST(Container, ARecordSetsShadowsTheModelTagAndTheCheckpointsExitAndSounds) {
    ContainerRig rig;
    CContainer& c =
        rig.Box(Record("ObjectName=Bench Path=\"Fixture/Props/\" CastShadows=shadowsonly "
                       "ReceiveShadows=false") +
                Record("ObjectName=Gate Path=\"Fixture/Gates/\" CheckpointLocation=UP_RIGHT "
                       "CheckpointTerrainSound=4 CheckpointAmbienceSound=5 Position=1,2,3 "
                       "Rotation=0,90,0") +
                Record("ObjectName=Statue Path=\"Fixture/Models/\"") +
                Record("ObjectName=Slab Path=\"Fixture/Ground/\" IsModel=true"));
    c.Load(true, nullptr);
    // The checks go by record index: 0 is the bench, 1 the gate, 2 the statue and 3 the slab.
    // getAll() would not serve here, because it sorts by group.
    ASSERT_EQ(c.spawnedObjects.size(), 4u);
    const auto& bench = *c.spawnedObjects[0]->GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(bench.castShadows, engine::MeshRenderer::ShadowCasting::ShadowsOnly);
    EXPECT_FALSE(bench.receiveShadows);
    const engine::SceneObject& gate = *c.spawnedObjects[1];
    const auto& checkpoint = *gate.GetComponent<zandrel::CCheckpoint>();
    EXPECT_EQ(checkpoint.Location, zandrel::CCheckpoint::UP_RIGHT);
    EXPECT_EQ(static_cast<int>(checkpoint.TerrainSound), 4);
    EXPECT_EQ(static_cast<int>(checkpoint.AmbienceSound), 5);
    EXPECT_EQ(gate.transform().localPosition(), engine::Vector3(1.0f, 2.0f, 3.0f));
    // The record gives Euler angles but the transform holds a rotation, so the test measures the
    // angle between the two and allows a small rounding error.
    EXPECT_LT(engine::math::Angle(gate.transform().localRotation(), engine::math::Euler(0, 90, 0)),
              0.01f);
    EXPECT_EQ(gate.parent(), &c.gameObject()) << "no group fits: the container's object";
    EXPECT_EQ(c.spawnedObjects[2]->tag(), "model") << "\"Models/\" in the path";
    EXPECT_EQ(c.spawnedObjects[3]->tag(), "model");
    EXPECT_EQ(c.spawnedObjects[0]->tag(), "Untagged");
}

TEST(Container, FailuresAreLoggedAndTheOtherRecordsStillLoad) {
    ContainerRig rig;
    engine::LogCapture logs;
    // The missing resource stands first, so the bench can load just if that failure does not end
    // the loop.
    CContainer& c = rig.Box(Record("ObjectName=Nothing Path=\"Fixture/Props/\"") +
                            Record("ObjectName=Bench Path=\"Fixture/Props/\""));
    // The log line is still expected to say "Box", since the message uses the name stripped of its
    // suffix.
    c.gameObject().SetName("Box (3)");
    c.Load(true, nullptr);
    EXPECT_EQ(logs.Count("# # # CAN'T FIND: Fixture/Props/Nothing in container: Box !!!"), 1);
    EXPECT_EQ(c.getAll().size(), 1u);

    // A missing root is treated differently from a missing group: without static and random
    // nothing falls back to the container's own object. Each root logs its own error and its
    // records are not placed, although their resource exists.
    rig.Write("Fixture/Rootless",
              "object Rootless\n  component CContainer\n" +
                  Record("ObjectName=Bench Path=\"Fixture/Props/\"") +
                  "    record RandomData Object0Name=Bench Path=\"Fixture/Props/\"\n");
    CContainer& rootless = *rig.Make("Fixture/Rootless")->GetComponent<CContainer>();
    rootless.Load(true, nullptr);
    EXPECT_TRUE(logs.Contains("Load ERROR: 'Static' child object not found."));
    EXPECT_TRUE(logs.Contains("Load ERROR: 'Random' child object not found."));
    EXPECT_TRUE(rootless.spawnedObjects.empty());
}

// The name is cut at the first space or opening bracket, whichever comes first: "Bench(2) x" ends
// at the bracket, "A B(C)" at the space, and "(x)" leaves nothing. A base name that contains a
// space is therefore shortened too.
TEST(Container, StripNameKeepsTheBaseName) {
    const std::pair<std::string, std::string> rows[] = {
        {"Bench", "Bench"},
        {"Bench (Clone)", "Bench"},
        {"Bench(2) x", "Bench"},
        {"A B(C)", "A"},
        {"(x)", ""},
        {"", ""},
    };
    for (const auto& [name, stripped] : rows)
        EXPECT_EQ(CContainer::stripName(name), stripped) << name;
    EXPECT_TRUE(CContainer::isReservedNodeName("props"));
    EXPECT_FALSE(CContainer::isReservedNodeName("endless"));
}

// One bad field drops its whole record. Of eight static records the first survives and seven fail:
// nan, two infinities, an unknown type name, type 9, sound 40 and an unknown shadow word. The
// random record with a two-number vector is the eighth error and the unknown list the ninth. More
// deeply indented lines continue a record, so Position and CheckpointLocation belong to the first
// one.
TEST(Container, RecordsReadByNameOrNumberAndBadOnesAreLeftOut) {
    ContainerRig rig;
    engine::LogCapture logs;
    rig.Write("Fixture/Read", R"(object Read
  component CContainer DeleteIf=HIDING_VEHICLES
    record StaticData ObjectName=Bench ObjectType=PROPS Path="Fixture/Props/"
      Position=1,2,3
      CheckpointLocation=3
    record StaticData ObjectName=Bench ObjectType=4 Position=nan,0,0
    record StaticData ObjectName=Bench Scale=1,inf,1
    record StaticData ObjectName=Bench Rotation=0,-inf,0
    record StaticData ObjectName=Bench ObjectType=TREES
    record StaticData ObjectName=Bench ObjectType=9
    record StaticData ObjectName=Bench CheckpointTerrainSound=40
    record StaticData ObjectName=Bench CastShadows=sometimes
    record RandomData Object0Name=A Object15Name=P Scale=2,2,2 CastShadows=off
    record RandomData Object1Name=B Position=1,1
    record Placements ObjectName=Bench
)");
    const CContainer& c = *rig.Make("Fixture/Read")->GetComponent<CContainer>();
    EXPECT_EQ(c.DeleteIf, CContainer::HIDING_VEHICLES);
    EXPECT_EQ(c.resourcePath, "Fixture/Read");
    ASSERT_EQ(c.StaticData.size(), 1u);
    EXPECT_EQ(c.StaticData[0].ObjectType, CContainer::PROPS);
    EXPECT_EQ(c.StaticData[0].Position, engine::Vector3(1, 2, 3));
    EXPECT_EQ(c.StaticData[0].CheckpointLocation, zandrel::CCheckpoint::UP_RIGHT);
    ASSERT_EQ(c.RandomData.size(), 1u);
    EXPECT_EQ(c.RandomData[0].ObjectNames[0], "A");
    EXPECT_EQ(c.RandomData[0].ObjectNames[15], "P");
    EXPECT_EQ(c.RandomData[0].CastShadows, engine::MeshRenderer::ShadowCasting::Off);
    EXPECT_EQ(logs.Count("TEMPLATE ERROR"), 9) << "each bad record and the unknown list, once";
    EXPECT_TRUE(logs.Contains("Fixture/Read.tpl:6: StaticData.Position: "));
    EXPECT_TRUE(logs.Contains("CContainer has no record list 'Placements'"));
}

}  // namespace
