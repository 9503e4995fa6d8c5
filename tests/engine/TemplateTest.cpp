/*
 * Writes small template texts into a temporary directory, loads them through the world's resources
 * and checks the objects, log lines and cached templates that come out. The fixture adds that
 * directory as an asset root and registers Target, whose loader copies properties into plain
 * members, so a value in a text can be followed to a field. Write comes before Instantiate in each
 * test that expects an object, and the resource path is the file name without its extension. Tests
 * that rewrite one file name call ReleaseUnused between rounds, since templates are cached.
 */
#include <gtest/gtest.h>

#include "engine/Fields.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "support/TestWorld.h"

namespace {

using zandrel::testing::TempDir;
using zandrel::testing::TestWorld;

// The initial values are part of the tests: a property that cannot be read must leave its member
// as it is here, so speed stays 1 after "speed=fast".
struct Target : engine::Component {
    float speed = 1;
    int count = 0;
    bool flag = false;
    std::string label;
    engine::Vector3 offset{0};
    engine::Vector4 tint{1};
    std::vector<int> steps;
    engine::Ref<engine::Transform> node;
    engine::Ref<Target> other;
    std::vector<engine::Ref<engine::SceneObject>> group;
    std::string seenInAwake;

    // Notes what node pointed to at the moment Awake ran. Checking node after Instantiate could
    // not tell a reference set before Awake from one set later.
    void Awake() override { seenInAwake = node ? node->gameObject().name() : "none"; }
};

// The names asked for here are the fields Target has. A property in a template that matches none
// of them, such as colour, is reported as an unknown field.
void LoadTarget(Target& t, engine::Fields& f) {
    f.Get("speed", t.speed);
    f.Get("count", t.count);
    f.Get("flag", t.flag);
    f.Get("label", t.label);
    f.Get("offset", t.offset);
    f.Get("tint", t.tint);
    f.Get("steps", t.steps);
    f.Get("node", t.node);
    f.Get("other", t.other);
    f.Get("group", t.group);
}

class TemplateTest : public ::testing::Test {
protected:
    TemplateTest() {
        w->resources().AddRoot(dir.path());
        w->resources().registry().Register<Target>("Target", LoadTarget);
    }
    // The name is relative to the asset root and may hold folders, which are made first. A failed
    // ASSERT_TRUE leaves this function alone, so the calling test still runs on.
    void Write(const std::string& name, const std::string& text) {
        const std::string path = dir.File(name);
        engine::files::CreateDirectories(engine::files::Parent(path));
        ASSERT_TRUE(engine::files::WriteAll(path, text));
    }

    // Without the build's generated pieces: listings see this test's templates alone.
    static TestWorld::Setup Alone() {
        TestWorld::Setup setup;
        setup.generatedAssetsDir.clear();
        return setup;
    }

    // Declared before the world because members are destroyed in reverse order: the world goes
    // first, while the directory it reads from still exists.
    TempDir dir;
    TestWorld w{Alone()};
};

TEST_F(TemplateTest, InstantiatesWithFieldsAndReferencesResolvedBeforeAwake) {
    // Indentation makes the tree. Thing's component names Arm and Hand above the lines that
    // declare them, so its references can be resolved only once the whole tree is known.
    Write("Prefabs/Test/Thing.tpl", R"(# a small tree
object Thing layer=9 tag=ground
  position=1,2,3
  component Target speed=2.5 count=-3 flag=true label="two words" offset=0,1,0
    tint=#FF000080
    steps=[1 2 3]
    node=@Arm/Hand
    other=@Arm
    group=[@Arm @Arm/Hand @]
  object Arm rotation=0,90,0
    component Target label=arm
    object Hand active=false
)");
    engine::SceneObject* root = w->resources().Instantiate("Prefabs/Test/Thing");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "Thing (Clone)");
    EXPECT_EQ(root->tag(), "ground");
    EXPECT_EQ(root->layer(), 9);
    EXPECT_EQ(root->transform().position(), engine::Vector3(1, 2, 3));
    auto* t = root->GetComponent<Target>();
    ASSERT_NE(t, nullptr);
    EXPECT_FLOAT_EQ(t->speed, 2.5f);
    EXPECT_EQ(t->count, -3);
    EXPECT_TRUE(t->flag);
    EXPECT_EQ(t->label, "two words");
    // The last two hex digits are the alpha: 80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(t->tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(t->steps, (std::vector<int>{1, 2, 3}));
    ASSERT_TRUE(t->node);
    EXPECT_EQ(t->node->gameObject().name(), "Hand");
    EXPECT_EQ(t->seenInAwake, "Hand");
    ASSERT_TRUE(t->other);
    EXPECT_EQ(t->other->label, "arm");
    ASSERT_EQ(t->group.size(), 3u);
    // A bare @ stands for the object the paths start from, here the root itself.
    EXPECT_EQ(t->group[2].get(), root);
    // Hand is inactive, yet both Find and the node reference above reach it.
    EXPECT_FALSE(root->Find("Arm/Hand")->activeInHierarchy());
    EXPECT_NE(w->resources().Instantiate("Prefabs/Test/Thing"), root)
        << "each instantiation is a new copy";
}

TEST_F(TemplateTest, MissingPathsAreLoggedInTheGameStyle) {
    engine::LogCapture logs;
    EXPECT_EQ(w->resources().Instantiate("Prefabs/Nope"), nullptr);
    // One failed Instantiate leaves two lines, one for the lookup and one for the copy. LoadText
    // below fails at the lookup and shares its wording.
    EXPECT_TRUE(logs.Contains("# # # CAN'T FIND: Prefabs/Nope !!!"));
    EXPECT_TRUE(logs.Contains("# # # CAN'T INSTANTIATE: Prefabs/Nope !!!"));
    EXPECT_FALSE(w->resources().LoadText("Managers/Nothing").has_value());
    EXPECT_TRUE(logs.Contains("# # # CAN'T FIND: Managers/Nothing !!!"));
}

TEST_F(TemplateTest, MalformedFilesNameTheFileAndLine) {
    struct Case {
        std::string text;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"object A\n  component Target label=\"open\n", "Bad.tpl:2: a quoted text is not closed"},
        {"object A\n  colour=red\n", "Bad.tpl:2: unknown object property 'colour'"},
        {"object A\nobject B\n", "Bad.tpl:2: a template has one top object"},
        {"object A\n  component Target\n    object B\n",
         "Bad.tpl:3: an object cannot sit under a component"},
        {"\n\n", "Bad.tpl:2: no object in the template"},
    };
    for (const Case& c : cases) {
        // Each round rewrites the same file, so nothing kept from the last round may stand in for
        // the new text.
        w->resources().ReleaseUnused();
        Write("Bad.tpl", c.text);
        // A fresh capture per case, so a message from an earlier case cannot satisfy this one.
        engine::LogCapture logs;
        EXPECT_EQ(w->resources().Instantiate("Bad"), nullptr) << c.text;
        EXPECT_TRUE(logs.Contains(c.expected)) << c.text;
    }
}

TEST_F(TemplateTest, BadValuesAreLoggedAndSkipped) {
    // Three faults of different kinds: a value of the wrong type, an unknown field and an unknown
    // component. None stops the load, and count, which follows the bad speed on its line, is still
    // read.
    Write("Odd.tpl",
          "object Odd\n  component Target speed=fast count=4 colour=3\n  component Nothing\n");
    engine::LogCapture logs;
    engine::SceneObject* root = w->resources().Instantiate("Odd");
    ASSERT_NE(root, nullptr);
    auto* t = root->GetComponent<Target>();
    EXPECT_FLOAT_EQ(t->speed, 1.0f);
    EXPECT_EQ(t->count, 4);
    EXPECT_TRUE(logs.Contains("Odd.tpl:2: Target.speed: expected a number, got 'fast'"));
    EXPECT_TRUE(logs.Contains("Odd.tpl:2: Target has no field 'colour'"));
    EXPECT_TRUE(logs.Contains("Odd.tpl:3: unknown component type 'Nothing'"));
}

// A type the build leaves out on purpose is skipped without an error; a
// name nobody registered still is one.
TEST_F(TemplateTest, ATypeLeftOutOfTheBuildIsSkippedWithoutAnError) {
    w->resources().registry().LeaveOut("DevOnly");
    Write("Dev.tpl", "object Dev\n  component DevOnly panel=@.\n  component Target count=2\n");
    engine::LogCapture logs;
    engine::SceneObject* root = w->resources().Instantiate("Dev");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetComponent<Target>()->count, 2);
    EXPECT_FALSE(logs.Contains("TEMPLATE ERROR"));
    // One letter more than the left-out name, so it does not match and is reported. The object is
    // made all the same, without that component.
    Write("Typo.tpl", "object Typo\n  component DevOnlyy\n");
    EXPECT_NE(w->resources().Instantiate("Typo"), nullptr);
    EXPECT_TRUE(logs.Contains("Typo.tpl:2: unknown component type 'DevOnlyy'"));
}

TEST_F(TemplateTest, NestedTemplatesListingAndRelease) {
    Write("Prefabs/Endless/Piece_A.tpl", "object Piece_A\n  component Target label=a\n");
    // The name and position given on the template line replace those of the nested top object, so
    // Piece_A appears as Inner, 5 along z from its parent.
    Write("Prefabs/Endless/Sub/Piece_B.tpl",
          "object Piece_B\n  template Prefabs/Endless/Piece_A name=Inner position=0,0,5\n");
    const auto names = w->resources().ListTemplates("Prefabs/Endless");
    EXPECT_EQ(names,
              (std::vector<std::string>{"Prefabs/Endless/Piece_A", "Prefabs/Endless/Sub/Piece_B"}));
    engine::SceneObject* b = w->resources().Instantiate("Prefabs/Endless/Sub/Piece_B");
    ASSERT_NE(b, nullptr);
    engine::SceneObject* inner = b->Find("Inner");
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->GetComponent<Target>()->label, "a");
    EXPECT_EQ(inner->transform().localPosition().z, 5.0f);
    // Loading Piece_B also cached the Piece_A it nests, which makes two.
    EXPECT_EQ(w->resources().cachedTemplateCount(), 2u);
    {
        // The handle keeps Piece_A, so the first release drops Piece_B alone. Once the scope ends
        // nothing holds Piece_A and the second release drops it, although the objects made from
        // both still exist.
        auto held = w->resources().LoadTemplate("Prefabs/Endless/Piece_A");
        EXPECT_EQ(w->resources().ReleaseUnused(), 1u) << "a held template stays cached";
    }
    EXPECT_EQ(w->resources().ReleaseUnused(), 1u);
}

// The nesting limit bounds depth, not work: a template holding itself a few
// times would make millions of objects. A load has a budget of objects,
// counted before any is made.
TEST_F(TemplateTest, AnExponentialTemplateStopsAtItsBudgetWithOneLine) {
    // Two copies a level add up to 1 + 2 + ... + 65536 = 131071 objects at sixteen levels down.
    // Four a level pass the budget sooner, with 349525 at nine.
    for (int copies : {2, 4}) {
        SCOPED_TRACE(copies);
        w->resources().ReleaseUnused();
        std::string text = "object Bomb\n";
        for (int i = 0; i < copies; ++i)
            text += "  template Bomb name=B" + std::to_string(i) + "\n";
        Write("Bomb.tpl", text);
        engine::LogCapture logs;
        ASSERT_EQ(w->resources().Instantiate("Bomb"), nullptr);
        EXPECT_EQ(logs.Count("a copy would make more than 100000 objects; none made"), 1);
        EXPECT_EQ(logs.Count("# # # CAN'T INSTANTIATE: Bomb !!!"), 1);
        // The two lines counted above are the whole log: no further line per copy or per level.
        EXPECT_LE(logs.Lines().size(), 2u);
    }
}

TEST_F(TemplateTest, ARepeatedErrorIsLoggedOncePerLoadNotPerCopy) {
    // Number parsers commonly accept nan and inf, so both are tried here. They must be refused
    // like any other text that is no number.
    Write("Leaf.tpl", "object Leaf position=0,nan,0\n  component Target speed=inf count=2\n");
    std::string text = "object Tree\n";
    for (int i = 0; i < 50; ++i)
        text += "  template Leaf\n  template Missing\n";
    Write("Tree.tpl", text);
    engine::LogCapture logs;
    engine::SceneObject* tree = w->resources().Instantiate("Tree");
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(logs.Count("Leaf.tpl:1: position expects x,y,z, got '0,nan,0'"), 1);
    EXPECT_EQ(logs.Count("Leaf.tpl:2: Target.speed: expected a number, got 'inf'"), 1);
    // Fifty different lines of Tree.tpl ask for Missing, but the message names just the path, so
    // they count as one error.
    EXPECT_EQ(logs.Count("# # # CAN'T FIND: Missing !!!"), 1);
    engine::SceneObject* leaf = tree->Find("Leaf");
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(leaf->transform().localPosition(), engine::Vector3(0)) << "no nan in a transform";
    EXPECT_FLOAT_EQ(leaf->GetComponent<Target>()->speed, 1.0f);
    EXPECT_EQ(leaf->GetComponent<Target>()->count, 2);

    // The next load reports again: once per load, not once for good.
    logs.Clear();
    ASSERT_NE(w->resources().Instantiate("Tree"), nullptr);
    EXPECT_EQ(logs.Count("got '0,nan,0'"), 1);
}

TEST_F(TemplateTest, TextsThatNestTooDeepAreMalformed) {
    std::string objects = "object O0\n";
    for (int i = 1; i <= engine::Template::kMaxObjectDepth; ++i)
        objects +=
            std::string(static_cast<std::size_t>(i), ' ') + "object O" + std::to_string(i) + "\n";
    Write("Deep.tpl", objects);
    engine::LogCapture logs;
    EXPECT_EQ(w->resources().Instantiate("Deep"), nullptr);
    EXPECT_TRUE(logs.Contains("Deep.tpl:65: objects nest deeper than 64 levels"));

    // The lists are never closed either, but the depth is what must be reported, long before the
    // hundred thousandth bracket.
    Write("Lists.tpl", "object L\n  component Target steps=" + std::string(100000, '[') + "\n");
    EXPECT_EQ(w->resources().Instantiate("Lists"), nullptr);
    EXPECT_TRUE(logs.Contains("Lists.tpl:2: [lists] nest deeper than 8 levels"));
}

TEST_F(TemplateTest, PathsCannotLeaveTheAssets) {
    engine::LogCapture logs;
    // One path climbs out with "..", the next is absolute. Neither may yield a text, even where
    // such a file exists on the machine.
    EXPECT_FALSE(w->resources().LoadText("../etc/passwd", false).has_value());
    EXPECT_FALSE(w->resources().LoadText("/etc/passwd", false).has_value());
    EXPECT_TRUE(w->resources().ListTemplates("..").empty());
}

}  // namespace
