/*
 * Loads small templates through the world's resources and checks how a FieldTable turns their text
 * into a component's members. One table is registered under the name Gauge, which the templates
 * use to ask for the component. Load writes a template, instantiates it and returns the Gauge,
 * whose members are then compared with the text or with a default-made Gauge. Log captures show
 * which fields were reported, and a last test reads the table back through the registry.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/FieldTable.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "support/TestWorld.h"

namespace {

using zandrel::testing::TempDir;
using zandrel::testing::TestWorld;

// Filled by a Part row, which lets one flat template field reach a member inside another member.
struct Settings {
    bool backdrop = false;
};

// A component of every kind of row a reader table holds.
struct Gauge : engine::Component {
    enum class Face : int { Round, Square };
    struct Mark {
        std::string name;
        float at = 0;
    };
    struct Arm {
        float length = 1;  // m
    };
    // The defaults here are mostly not zero, so a member that was wrongly cleared can be told from
    // one that kept its default.
    float speed = 1;  // m/s
    int steps = 3;
    float width = 2;
    Face face = Face::Round;
    Settings settings;
    engine::Ref<engine::SceneObject> needle;
    std::vector<Mark> marks;
    std::string said;
    std::array<float, 2> lamps{};  // by side
    std::array<Arm, 2> arms;
};

// Family puts each word in place of {} and uses its index for the array element: LeftLamp fills
// lamps[0], RightArmLength fills arms[1].length.
constexpr const char* kSides[] = {"Left", "Right"};

const engine::FieldTable<Gauge> kGaugeFields{
    {"speed", &Gauge::speed},
    {"steps", &Gauge::steps},
    {"width", &Gauge::width, engine::AtLeast<float>{0.0f, "a width of 0 or more"}},
    {"face", &Gauge::face,
     engine::Words<Gauge::Face>{{"round", Gauge::Face::Round}, {"square", Gauge::Face::Square}}},
    {"backdrop", engine::Part(&Gauge::settings, &Settings::backdrop)},
    {"needle", &Gauge::needle, engine::required},
    engine::Records(
        "Mark", &Gauge::marks,
        engine::FieldTable<Gauge::Mark>{{"name", &Gauge::Mark::name}, {"at", &Gauge::Mark::at}}),
    {"say",
     [](Gauge& g, engine::Fields& f) {
         // The brackets show that this function filled the member and not a plain copy: say=hi
         // gives <hi>.
         if (std::string text; f.Get("say", text)) g.said = "<" + text + ">";
     }},
    engine::Family<Gauge>(kSides, {{"{}Lamp", &Gauge::lamps},
                                   {"{}ArmLength", engine::Part(&Gauge::arms, &Gauge::Arm::length),
                                    engine::AtLeast<float>{0.0f, "an arm of 0 or more"}}}),
};

class FieldTableTest : public ::testing::Test {
protected:
    FieldTableTest() {
        w->resources().AddRoot(dir.path());
        w->resources().registry().Register<Gauge>("Gauge", kGaugeFields);
    }
    // Each load its own file: the resources keep a template once read.
    const Gauge* Load(const std::string& fields, const std::string& below = "") {
        const std::string name = "Dial" + std::to_string(loads++);
        // The component stands on the second line of the file, which is the 2 in the logged
        // ".tpl:2". The text in below goes between the component and its Needle child, so it must
        // bring its own indent and line ends.
        EXPECT_TRUE(engine::files::WriteAll(
            dir.File(name + ".tpl"),
            "object Dial\n  component Gauge " + fields + "\n" + below + "  object Needle\n"));
        engine::SceneObject* dial = w->resources().Instantiate(name);
        return dial ? dial->GetComponent<Gauge>() : nullptr;
    }

    // Declared before the world, so it is destroyed after it: the folder outlives the resources
    // that have it as a root.
    TempDir dir;
    TestWorld w;
    int loads = 0;
};

TEST_F(FieldTableTest, EachRowReadsItsFieldIntoItsMemberInTheWayItSays) {
    engine::LogCapture logs;
    const Gauge* g = Load(
        "speed=2.5 steps=7 width=0 face=square backdrop=true needle=@Needle say=hi "
        "LeftLamp=0.5 RightLamp=2 RightArmLength=3",
        "    record Mark name=low at=0.25\n    record Mark name=high at=0.75\n");
    ASSERT_TRUE(g);
    EXPECT_FLOAT_EQ(g->speed, 2.5f);
    EXPECT_EQ(g->steps, 7);
    // 0 is the least value allowed, and differs from the default of 2, so this shows the limit is
    // inclusive and the field was read.
    EXPECT_FLOAT_EQ(g->width, 0.0f);
    EXPECT_EQ(g->face, Gauge::Face::Square);
    EXPECT_TRUE(g->settings.backdrop);
    ASSERT_TRUE(g->needle);
    EXPECT_EQ(g->needle->name(), "Needle");
    ASSERT_EQ(g->marks.size(), 2u);
    EXPECT_EQ(g->marks[1].name, "high");
    EXPECT_FLOAT_EQ(g->marks[1].at, 0.75f);
    EXPECT_EQ(g->said, "<hi>");
    EXPECT_EQ(g->lamps, (std::array<float, 2>{0.5f, 2.0f}));
    EXPECT_FLOAT_EQ(g->arms[0].length, 1.0f) << "left out: the default";
    EXPECT_FLOAT_EQ(g->arms[1].length, 3.0f);
    // The field left out, LeftArmLength, must not be logged either.
    EXPECT_EQ(logs.Lines(), std::vector<std::string>{});
}

// A field absent or unfit leaves the member's default; an unfit one and one no row
// reads are logged with the file and line, a required part that is absent too.
TEST_F(FieldTableTest, AMissingBadOrUnknownFieldKeepsTheDefaultAndIsLogged) {
    struct Case {
        const char* fields;
        const char* line;  // logged, or "" for nothing
    };
    // The first row is the clean one. "nan" is refused though common number parsers take it, and
    // LeftArm, the start of a real name, must not match LeftArmLength.
    const Case cases[] = {
        {"needle=@Needle", ""},
        {"needle=@Needle speed=fast", ".tpl:2: Gauge.speed: expected a number, got 'fast'"},
        {"needle=@Needle speed=nan", ".tpl:2: Gauge.speed: expected a number, got 'nan'"},
        {"needle=@Needle steps=2.5", "Gauge.steps: expected a whole number"},
        {"needle=@Needle width=-1", ".tpl:2: Gauge.width: a width of 0 or more"},
        {"needle=@Needle face=oval", "Gauge.face: expects one of round, square"},
        {"needle=@Needle colour=red", ".tpl:2: Gauge has no field 'colour'"},
        {"speed=3", "Gauge.needle: required, not bound"},
        {"needle=@Needle RightArmLength=-1", ".tpl:2: Gauge.RightArmLength: an arm of 0 or more"},
        {"needle=@Needle LeftArm=2", ".tpl:2: Gauge has no field 'LeftArm'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        engine::LogCapture logs;
        const Gauge* g = Load(c.fields);
        // Even a required field that isn't bound leaves the component in place; it is reported,
        // not dropped.
        ASSERT_TRUE(g);
        const Gauge defaults;
        EXPECT_FLOAT_EQ(g->width, defaults.width);
        EXPECT_EQ(g->steps, defaults.steps);
        EXPECT_EQ(g->face, defaults.face);
        EXPECT_FALSE(g->settings.backdrop);
        EXPECT_FLOAT_EQ(g->arms[1].length, defaults.arms[1].length);
        if (*c.line) {
            EXPECT_TRUE(logs.Contains(c.line));
        } else {
            // Speed is compared only in the clean case, because the row speed=3 sets a fit value
            // that rightly differs from the default of 1.
            EXPECT_FLOAT_EQ(g->speed, defaults.speed);
            EXPECT_EQ(logs.Lines(), std::vector<std::string>{});
        }
    }
}

TEST_F(FieldTableTest, TheRegistryListsATablesFieldsInOrderWithTheirKinds) {
    const engine::ComponentRegistry::Entry* entry = w->resources().registry().Find("Gauge");
    ASSERT_TRUE(entry);
    std::vector<std::string> listed;
    for (const engine::FieldInfo& field : entry->fields)
        listed.push_back(std::string(field.name) + ":" + std::string(field.kind));
    // The family's rows come out word by word: both Left fields, then both Right ones. The kind
    // follows what a row adds to its member, so width, with its least value, is listed differently
    // from the plain speed.
    EXPECT_EQ(listed, (std::vector<std::string>{
                          "speed:value", "steps:value", "width:number with a least value",
                          "face:word", "backdrop:value", "needle:required", "Mark:records",
                          "say:read", "LeftLamp:value", "LeftArmLength:number with a least value",
                          "RightLamp:value", "RightArmLength:number with a least value"}));
}

}  // namespace
