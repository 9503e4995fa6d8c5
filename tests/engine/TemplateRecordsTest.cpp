/*
 * Parses templates whose components carry lists of records, and checks where fields and records
 * end up, which nestings are refused and what the loader logs. A component type is registered with
 * its load function before any text is parsed. Instantiating a template runs that function on the
 * component's Fields, and ForEachRecord hands it the records of the list it names. Whatever the
 * function leaves unread is logged with file and line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "support/TestWorld.h"

namespace {

using zandrel::testing::TempDir;
using zandrel::testing::TestWorld;

// A component with a list of placements, as level components keep them.
struct Shelf : engine::Component {
    struct Item {
        std::string name;
        engine::Vector3 at{0};
    };
    std::vector<Item> items;
    int size = 0;
};

void LoadShelf(Shelf& s, engine::Fields& f) {
    f.Get("size", s.size);
    f.ForEachRecord("Items", [&s](engine::Fields& r) {
        // A new item for each record, so a field missing from one cannot keep the value of the
        // record before.
        Shelf::Item item;
        r.Get("name", item.name);
        r.Get("at", item.at);
        s.items.push_back(item);
    });
}

TEST(TemplateRecords, ARecordTakesItsFieldsInlineOrBelowAndBelongsToItsList) {
    engine::ComponentRegistry registry;
    registry.Register<Shelf>("Shelf", LoadShelf);
    const auto t = engine::Template::Parse(R"(object Room
  component Shelf size=2
    record Items name=Cup at=1,0,0
    record Items name="Tea pot"
      at=2,0,0
    record Extras name=Spoon
  object Corner
)",
                                           "Room.tpl", registry);
    ASSERT_TRUE(t);
    const engine::TemplateComponent& shelf = t->root().components.at(0);
    // Only size belongs to the component itself; the at= line on its own goes to the record above
    // it.
    ASSERT_EQ(shelf.fields.size(), 1u);
    // Parsing keeps the records of every list together in file order, Extras included; picking one
    // list by name is left to the load function.
    ASSERT_EQ(shelf.records.size(), 3u);
    EXPECT_EQ(shelf.records[0].type, "Items");
    EXPECT_EQ(shelf.records[1].fields.size(), 2u) << "the field below joins the record";
    EXPECT_EQ(shelf.records[1].fields[0].value.text, "Tea pot");
    EXPECT_EQ(shelf.records[2].type, "Extras");
    EXPECT_EQ(shelf.records[2].line, 6);
    EXPECT_EQ(t->root().children.size(), 1u) << "an object after the records is the room's";
}

TEST(TemplateRecords, ARecordOutsideAComponentIsMalformed) {
    engine::ComponentRegistry registry;
    registry.Register<Shelf>("Shelf", LoadShelf);
    // Each text breaks one rule of nesting or naming. A record indented under another record gets
    // the same message as one with no component above it.
    const std::pair<const char*, const char*> rows[] = {
        {"object Room\n  record Items name=Cup\n", "a record must sit under a component"},
        {"record Items name=Cup\n", "a record must sit under a component"},
        {"object Room\n  component Shelf\n    record Items name=Cup\n      record Items name=Lid\n",
         "a record must sit under a component"},
        {"object Room\n  component Shelf\n    record Items name=Cup\n      object Lid\n",
         "an object cannot sit under a component"},
        {"object Room\n  component Shelf\n    record \n", "a name is missing"},
        {"object Room\n  component Shelf\n    record Items name=\"Cup\n", "not closed"},
    };
    for (const auto& [text, problem] : rows) {
        SCOPED_TRACE(text);
        // Made anew for each row, because several rows share a message.
        engine::LogCapture logs;
        EXPECT_FALSE(engine::Template::Parse(text, "Bad.tpl", registry));
        EXPECT_TRUE(logs.Contains(problem));
    }
}

TEST(TemplateRecords, TheLoaderReadsEachRecordAndUnreadOnesAreLogged) {
    TempDir dir;
    TestWorld w;
    // With the folder as a root, the name "Room" finds Room.tpl in it.
    w->resources().AddRoot(dir.path());
    w->resources().registry().Register<Shelf>("Shelf", LoadShelf);
    ASSERT_TRUE(engine::files::WriteAll(dir.File("Room.tpl"), R"(object Room
  component Shelf size=2
    record Items name=Cup at=1,0,0 colour=red
    record Items name=Pot at=2,0,0
    record Extras name=Spoon
)"));
    engine::LogCapture logs;
    engine::SceneObject* room = w->resources().Instantiate("Room");
    ASSERT_TRUE(room);
    const Shelf& shelf = *room->GetComponent<Shelf>();
    EXPECT_EQ(shelf.size, 2);
    // The unknown colour field costs only a message: Cup is still loaded beside Pot, while the
    // Extras record adds nothing.
    ASSERT_EQ(shelf.items.size(), 2u);
    EXPECT_EQ(shelf.items[1].name, "Pot");
    EXPECT_EQ(shelf.items[1].at, engine::Vector3(2, 0, 0));
    EXPECT_TRUE(logs.Contains("Room.tpl:3: Items has no field 'colour'"));
    EXPECT_TRUE(logs.Contains("Room.tpl:5: Shelf has no record list 'Extras'"));
}

}  // namespace
