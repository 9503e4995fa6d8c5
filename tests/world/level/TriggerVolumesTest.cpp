/*
 * Checks the level's trigger volumes in a test world: camera texts, what a volume does when the
 * board enters or leaves it, grinds along linked volumes, gap scoring, objects removed by tier,
 * and the finished test park. Apart from the two text-parsing tests, each builds a TriggerRig,
 * sets game and skater state, adds components by code or from a template, and reads the result
 * from fields, the clock or the recorded calls. Components that act at their start need
 * rig.Frame() first. Recorded calls add up over a rig's life, so a check for exactly one call
 * needs a rig that has not made it before.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <functional>
#include <locale>
#include <string>
#include <vector>

#include "TriggerRig.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "presentation/audio/CSoundManager.h"
#include "presentation/camera/CCameraManager.h"
#include "world/level/CCheckpoint.h"
#include "world/level/CDeleteIfNotTier.h"
#include "world/level/CDeleteIfTierGreaterThan.h"
#include "world/level/CTriggerCamera.h"
#include "world/level/CTriggerCameraVolume.h"
#include "world/level/CTriggerGap.h"
#include "world/level/CTriggerGrind.h"
#include "world/level/CTriggerLayerUI.h"
#include "world/level/CTriggerSlomo.h"
#include "world/level/CTriggerSound.h"
#include "world/level/CTriggerSpeedTransition.h"
#include "world/level/CTriggerTerrainSound.h"
#include "world/level/CTriggerTierUI.h"
#include "world/level/CUseLimit.h"
#include "world/level/CUseLimitCollision.h"
#include "world/level/CameraStrings.h"
#include "world/level/DTriggerTags.h"

using zandrel::CCameraManager;
using zandrel::CEndlessManager;
using zandrel::CGame;
using zandrel::CSoundManager;
using zandrel::DTriggerTags;
using zandrel::testing::TriggerRig;

namespace {

// The tolerance absorbs float rounding. A NaN component makes the comparison false, so a NaN read
// from a text fails the test.
bool Near(const engine::Vector3& a, const engine::Vector3& b) {
    return glm::length(a - b) < 1e-5f;
}

// Adds up the component differences, so the sign counts: q and -q are the same rotation but not
// Near each other.
bool Near(const engine::Quaternion& a, const engine::Quaternion& b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) + std::abs(a.z - b.z) + std::abs(a.w - b.w) <
           1e-5f;
}

// Numbers written with a decimal comma, for C++ streams.
struct CommaNumbers : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

}  // namespace

// Two rules differ here: a wrong number of parts throws the whole text away, while a bad part
// among the right number gives up only itself. So "1,2" yields (0,0,0) but "1,x,3" yields (1,0,3).
TEST(CameraStrings, PositionsAndRotationsKeepTheirDefaultsUnlessEveryPartFits) {
    using zandrel::camerastrings::Position;
    using zandrel::camerastrings::Rotation;
    struct Row {
        std::string text;
        engine::Vector3 position;
    };
    // The second row shows that blanks around a part and exponents are accepted: " 1.5 , -2 ,3e1"
    // reads as 1.5, -2 and 30.
    const Row positions[] = {
        {"1,2,3", {1, 2, 3}},     {" 1.5 , -2 ,3e1", {1.5f, -2, 30}},
        {"1,2", {0, 0, 0}},        // two parts
        {"", {0, 0, 0}},           // nothing authored
        {"1,2,3,", {0, 0, 0}},     // four parts
        {"1,x,3", {1, 0, 3}},      // a part that is no number keeps its default
        {"nan,1,inf", {0, 1, 0}},  // nor does a non-finite one count
        {"+4,5,6", {4, 5, 6}},
    };
    for (const Row& r : positions) {
        SCOPED_TRACE(r.text);
        EXPECT_TRUE(Near(Position(r.text), r.position));
    }
    // The Quaternion constructor takes w first, while the texts have w last. That is why
    // "0,0.7071068,0,0.7071068", a quarter turn about y, is expected as {0.7071068, 0, 0.7071068,
    // 0}.
    const engine::Quaternion identity = engine::math::kIdentity;
    EXPECT_TRUE(Near(Rotation(""), identity)) << "an empty rotation is the identity";
    EXPECT_TRUE(Near(Rotation("0,0,1"), identity)) << "three parts";
    // Components x, y, z, w, not angles.
    EXPECT_TRUE(Near(Rotation("0,0.7071068,0,0.7071068"),
                     engine::Quaternion{0.7071068f, 0.0f, 0.7071068f, 0.0f}));
    // The bad third part falls back to the identity's z, which is 0. That leaves 0,0,0,1, the
    // identity itself.
    EXPECT_TRUE(Near(Rotation("0,0,x,1"), identity));
}

namespace {

// Sets a decimal-comma C locale for numbers: an installed one, else one
// compiled into `dir` (glibc reads LOCPATH when a locale loads). Its name,
// or empty when the machine can make none.
std::string DecimalCommaLocale(const std::string& dir) {
    // setlocale returns null for a name that is not installed, so the first one that loads wins.
    // Success changes the number locale of the whole process, which the caller has to undo.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"}) {
        if (std::setlocale(LC_NUMERIC, name)) return name;
    }
    // A nonzero status, for instance where localedef is not installed, gives the empty name, and
    // the test goes on with C numbers unchanged.
    const std::string build = "localedef -i de_DE -f UTF-8 " + dir + "/de_DE.UTF-8 >/dev/null 2>&1";
    if (std::system(build.c_str()) != 0) return {};
    // Must come before the setlocale call that loads the new locale. The caller removes the
    // variable again.
    setenv("LOCPATH", dir.c_str(), 1);
    const char* set = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    return set ? set : "";
}

}  // namespace

// C++ streams follow the global std::locale, strtof follows the C locale, and a parser could go
// through either. So both are switched, the texts are parsed, and both are put back before the
// first expectation runs.
TEST(CameraStrings, ADecimalCommaLocaleDoesNotShiftTheNumbers) {
    zandrel::testing::TempDir dir;
    // The new locale owns the facet, so nothing deletes it by hand. A locale combined this way has
    // no name, and making it global leaves the C locale alone; that one is switched separately
    // below.
    const std::locale previous =
        std::locale::global(std::locale(std::locale::classic(), new CommaNumbers));
    // Copied into a string because a later setlocale call may overwrite the text behind the
    // pointer.
    const std::string previousC = std::setlocale(LC_NUMERIC, nullptr);
    const std::string comma = DecimalCommaLocale(dir.path());
    SCOPED_TRACE("C numbers in " + (comma.empty() ? std::string("C (none made)") : comma));
    // Shows that the switch took effect: with a decimal comma "1,5" reads as 1.5, otherwise strtof
    // stops at the comma and returns 1.
    const bool commaReads = comma.empty() || std::strtof("1,5", nullptr) == 1.5f;
    const engine::Vector3 position = zandrel::camerastrings::Position("1.5,2.25,-3.75");
    const engine::Vector3 commas = zandrel::camerastrings::Position("1,5,2,25,3,75");
    std::setlocale(LC_NUMERIC, previousC.c_str());
    unsetenv("LOCPATH");
    std::locale::global(previous);
    EXPECT_TRUE(commaReads) << "the locale reads decimal commas";
    EXPECT_TRUE(Near(position, {1.5f, 2.25f, -3.75f}));
    EXPECT_TRUE(Near(commas, {0, 0, 0})) << "decimal commas make six parts";
}

// One template mixes complete, short, empty and left-out texts, so the fields show parsed values
// next to defaults.
TEST(CameraTriggers, ReadTheirTextsWhenTheyStart) {
    TriggerRig rig;
    engine::SceneObject* o = rig.Make(
        "object Camera tag=camera\n"
        "  component CTriggerCamera LeftPosition=1,2 RightPosition=\"4.5,5,6\" "
        "RightRotation=\"\" LeftRotation=0,1,0,0 RightFollowCam=17 LeftTransitionTime=-1\n"
        "  component CTriggerCameraVolume InsidePosition=7,8,9 OutsideRotation=0,0,0,1\n");
    ASSERT_NE(o, nullptr);
    // The texts are turned into the Pos and Rot fields when the components start, so a frame has
    // to run before these are read.
    rig.Frame();
    const auto& camera = *o->GetComponent<zandrel::CTriggerCamera>();
    EXPECT_TRUE(Near(camera.LeftPos, {0, 0, 0})) << "two parts";
    // The text 0,1,0,0 means y = 1, which the w-first constructor writes as {0, 0, 1, 0}.
    EXPECT_TRUE(Near(camera.LeftRot, engine::Quaternion{0, 0, 1, 0}));
    EXPECT_TRUE(Near(camera.RightPos, {4.5f, 5, 6}));
    EXPECT_TRUE(Near(camera.RightRot, engine::math::kIdentity));
    EXPECT_EQ(camera.LeftFollowCam, CCameraManager::OVERRIDE) << "the default profile";
    // The template gives the profile as a number; 17 is FINISH.
    EXPECT_EQ(camera.RightFollowCam, CCameraManager::FINISH);
    // A negative time is kept as written and not raised to 0.
    EXPECT_EQ(camera.LeftTransitionTime, -1.0f);
    EXPECT_EQ(camera.RightTransitionTime, 0.0f);
    const auto& volume = *o->GetComponent<zandrel::CTriggerCameraVolume>();
    EXPECT_TRUE(Near(volume.InsidePos, {7, 8, 9}));
    // The template has no OutsidePosition, so the default stays.
    EXPECT_TRUE(Near(volume.OutsidePos, {0, 0, 0}));
    EXPECT_TRUE(Near(volume.OutsideRot, engine::math::kIdentity));
}

namespace {

// A volume met by the board while the skater travels (h, v); what it does.
struct DirectionCase {
    std::string name;
    std::string tag;
    DTriggerTags::eEvent event;
    // Adds the component to the volume and sets it up. Being a std::function, it lets rows with
    // different component types share one table.
    std::function<void(engine::SceneObject&)> give;
    // 1 is to the right, -1 to the left, 0 standing.
    int horizontal = 1;
    // Only the sign is used: above 0 the skater rises, below 0 he falls.
    int vertical = -1;
    // Asked after the event, on the rig that received it.
    std::function<bool(TriggerRig&)> fired;
};

// Plays one case on a rig of its own, so no recorded call or slowed clock from another row can
// answer for it. The order matters: skater state, component, a frame for its start, and the event
// last.
bool Fires(const DirectionCase& c) {
    TriggerRig rig;
    rig.endless.CurrentLayer = CEndlessManager::STREETS;
    rig.skater.horizontalDirection = c.horizontal;
    // Turns the sign into a small speed: 1 becomes 0.1, -1 becomes -0.1 and 0 stays 0.
    rig.skater.verticalSpeed = c.vertical > 0 ? 0.1f : c.vertical < 0 ? -0.1f : 0.0f;
    engine::SceneObject& v = rig.Object("Volume");
    // Dispatch is handed the object but no separate tag, so the tag has to be on the object.
    v.SetTag(c.tag);
    c.give(v);
    rig.Frame();  // the camera texts are read at start
    DTriggerTags::Table().Dispatch(DTriggerTags::BOARD, c.event, {rig.game, rig.skater, v});
    return c.fired(rig);
}

// Wraps a typed setup function into the untyped form that DirectionCase::give holds. T has to be
// named at the call, because it cannot be deduced from a lambda.
template <class T>
std::function<void(engine::SceneObject&)> With(std::function<void(T&)> set) {
    return [set](engine::SceneObject& v) { set(v.AddComponent<T>()); };
}

}  // namespace

// Rows where a filter holds the event back stand beside rows where it lets it through, since a
// handler that did nothing would pass the first kind alone.
TEST(TriggerVolumes, DirectionFilters) {
    using zandrel::CTriggerLayerUI;
    using zandrel::CTriggerSlomo;
    using zandrel::CTriggerSound;
    using zandrel::CTriggerSpeedTransition;
    using zandrel::CTriggerTerrainSound;
    using zandrel::CTriggerTierUI;
    using D = DTriggerTags;
    using R = TriggerRig;
    const auto slomo = [](CTriggerSlomo::eDirection d) {
        return With<CTriggerSlomo>([d](CTriggerSlomo& t) { t.Direction = d; });
    };
    const auto slowed = [](R& r) { return r.skater.TimeSlowed(); };
    const auto speed = With<CTriggerSpeedTransition>([](CTriggerSpeedTransition& t) {
        t.Direction = CTriggerSpeedTransition::RIGHT;
        t.Speed = CTriggerSpeedTransition::SPEED_3;
    });
    // SpeedIndex counts from 0, so SPEED_3 is index 2.
    const auto sped = [](R& r) { return r.skater.SpeedIndex() == 2; };
    // The last argument sets IgnoreLayer. Fires puts the run in STREETS, so a SUBWAYS sound is
    // heard only with it.
    const auto sound = [](CTriggerSound::eDirection d, CEndlessManager::eLayer layer, bool any) {
        return With<CTriggerSound>([=](CTriggerSound& t) {
            t.sound = CSoundManager::CARHORN;
            t.direction = d;
            t.layer = layer;
            t.IgnoreLayer = any;
        });
    };
    // Exactly one call, so a horn sounded twice fails the row as well.
    const auto honked = [](R& r) { return r.Count("CSoundManager::DoSoundTrigger(CARHORN)") == 1; };
    // The two sides get different surfaces, so the recorded name tells which side was picked: WOOD
    // for left, METAL for right.
    const auto terrain = [](CEndlessManager::eLayer layer) {
        return With<CTriggerTerrainSound>([=](CTriggerTerrainSound& t) {
            t.terrainSoundLeft = CSoundManager::WOOD;
            t.terrainSoundRight = CSoundManager::METAL;
            t.layer = layer;
        });
    };
    const auto rolled = [](CSoundManager::eTerrainSound surface) {
        return [surface](R& r) {
            return r.Count("CSoundManager::doTerrainEvent(" +
                           std::string(CSoundManager::NameOf(surface)) + ", false)") == 1;
        };
    };
    // Looks for terrain calls of whatever surface. Negating rolled would not do, as that also
    // holds when the wrong surface plays.
    const auto silent = [](R& r) { return r.trace.Matching("CSoundManager::doTerrain").empty(); };
    // Tier volumes go by sideways travel: PRE_LOAD acts moving right, POST_LOAD moving left. The
    // layer volumes below go by vertical travel: PRE_LOAD acts rising, POST_LOAD falling.
    const auto tierUi = [](CTriggerTierUI::eLoadingPhase phase) {
        return With<CTriggerTierUI>([phase](CTriggerTierUI& t) { t.LoadingPhase = phase; });
    };
    const auto layerUi = [](CTriggerLayerUI::eLoadingPhase phase) {
        return With<CTriggerLayerUI>([phase](CTriggerLayerUI& t) { t.LoadingPhase = phase; });
    };
    const auto loading = [](R& r) { return r.Count("CMenuHud::BeginStreamLoading") == 1; };
    // Each side has its own profile, so the result shows which side was chosen on leaving.
    // Direction 0 takes the left one, TIMEOUT.
    const auto camera = With<zandrel::CTriggerCamera>([](zandrel::CTriggerCamera& t) {
        t.LeftFollowCam = CCameraManager::TIMEOUT;
        t.RightFollowCam = CCameraManager::FINISH;
    });
    const auto profile = [](CCameraManager::eCameraProfile p) {
        return [p](R& r) { return r.camera.cameraProfile == p; };
    };
    // Takes a std::function so that each of the differently typed checks above fits, and copies it
    // into the result, which outlives this call.
    const auto NOT = [](std::function<bool(R&)> f) { return [f](R& r) { return !f(r); }; };
    using S = CTriggerSlomo;
    using L = CEndlessManager;
    // clang-format off
    const std::vector<DirectionCase> cases = {
        {"slomo RIGHT, moving left",      "slomo",   D::ENTER, slomo(S::RIGHT), -1, -1, NOT(slowed)},
        {"slomo RIGHT, moving right",     "slomo",   D::ENTER, slomo(S::RIGHT),  1, -1, slowed},
        {"slomo LEFT, moving left",       "slomo",   D::ENTER, slomo(S::LEFT),  -1, -1, slowed},
        {"slomo BOTH, moving left",       "slomo",   D::ENTER, slomo(S::BOTH),  -1, -1, slowed},
        {"speed RIGHT, moving left",      "speed",   D::ENTER, speed,           -1, -1, NOT(sped)},
        {"speed RIGHT, moving right",     "speed",   D::ENTER, speed,            1, -1, sped},
        {"sound LEFT, moving right",      "sound",   D::ENTER, sound(CTriggerSound::LEFT, L::STREETS, false),    1, -1, NOT(honked)},
        {"sound LEFT, moving left",       "sound",   D::ENTER, sound(CTriggerSound::LEFT, L::STREETS, false),   -1, -1, honked},
        {"sound EITHER, moving right",    "sound",   D::ENTER, sound(CTriggerSound::EITHER, L::STREETS, false),  1, -1, honked},
        {"sound of another layer",        "sound",   D::ENTER, sound(CTriggerSound::EITHER, L::SUBWAYS, false),  1, -1, NOT(honked)},
        {"sound of any layer",            "sound",   D::ENTER, sound(CTriggerSound::EITHER, L::SUBWAYS, true),   1, -1, honked},
        {"terrain, moving left",          "sound",   D::ENTER, terrain(L::STREETS), -1, -1, rolled(CSoundManager::WOOD)},
        {"terrain, moving right",         "sound",   D::ENTER, terrain(L::STREETS),  1, -1, rolled(CSoundManager::METAL)},
        {"terrain of another layer",      "sound",   D::ENTER, terrain(L::ROOFTOPS), 1, -1, silent},
        {"tierUI PRE_LOAD, moving right", "tierUI",  D::ENTER, tierUi(CTriggerTierUI::PRE_LOAD),   1, -1, loading},
        {"tierUI PRE_LOAD, moving left",  "tierUI",  D::ENTER, tierUi(CTriggerTierUI::PRE_LOAD),  -1, -1, NOT(loading)},
        {"tierUI POST_LOAD, moving left", "tierUI",  D::ENTER, tierUi(CTriggerTierUI::POST_LOAD), -1, -1, loading},
        {"layerUI PRE_LOAD, rising",      "layerUI", D::ENTER, layerUi(CTriggerLayerUI::PRE_LOAD),  1,  1, loading},
        {"layerUI PRE_LOAD, falling",     "layerUI", D::ENTER, layerUi(CTriggerLayerUI::PRE_LOAD),  1, -1, NOT(loading)},
        {"layerUI POST_LOAD, falling",    "layerUI", D::ENTER, layerUi(CTriggerLayerUI::POST_LOAD), 1, -1, loading},
        {"camera left to the right",      "camera",  D::EXIT,  camera,  1, -1, profile(CCameraManager::FINISH)},
        {"camera left to the left",       "camera",  D::EXIT,  camera, -1, -1, profile(CCameraManager::TIMEOUT)},
        {"camera left standing",          "camera",  D::EXIT,  camera,  0, -1, profile(CCameraManager::TIMEOUT)},
    };
    // clang-format on
    for (const DirectionCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(Fires(c));
    }
}

// No frame runs between the two events, so the return to full speed comes from EXIT and not from
// time passing.
TEST(TriggerVolumes, ATimelessSlowMotionEndsOnLeavingTheVolume) {
    TriggerRig rig;
    engine::SceneObject& v = rig.Object("Slomo");
    v.SetTag("slomo");
    v.AddComponent<zandrel::CTriggerSlomo>();
    const DTriggerTags& tags = DTriggerTags::Table();
    tags.Dispatch(DTriggerTags::BOARD, DTriggerTags::ENTER, {rig.game, rig.skater, v});
    // An ASSERT, because the checks after EXIT would prove nothing if the slow motion had never
    // begun.
    ASSERT_TRUE(rig.skater.TimeSlowed());
    EXPECT_FLOAT_EQ(rig.w->clock().timeScale(), 0.2f);
    tags.Dispatch(DTriggerTags::BOARD, DTriggerTags::EXIT, {rig.game, rig.skater, v});
    EXPECT_FALSE(rig.skater.TimeSlowed());
    EXPECT_FLOAT_EQ(rig.w->clock().timeScale(), 1.0f);
}

namespace {

// Rails of grind volumes, each listing the others of its rail as siblings.
struct Rails : TriggerRig {
    // Links the volumes in a second pass, because each needs pointers to the others and these
    // exist only once all are made. With 3 volumes each gets 2 siblings; with 1 the list stays
    // empty. The returned pointers do not own the components and must not outlive the rig.
    std::vector<zandrel::CTriggerGrind*> Rail(const std::string& name, int volumes) {
        std::vector<zandrel::CTriggerGrind*> rail;
        for (int i = 0; i < volumes; ++i) {
            rail.push_back(
                &Object(name + std::to_string(i)).AddComponent<zandrel::CTriggerGrind>());
            // A test that needs another surface overwrites this before entering.
            rail.back()->grindSurface = zandrel::CTriggerGrind::ELECTRICWIRE;
        }
        for (auto* volume : rail) {
            for (auto* other : rail) {
                if (other != volume) volume->siblings.emplace_back(other);
            }
        }
        return rail;
    }
    // As the board collider does: a started grind pulls the skater onto the lane.
    bool Enter(zandrel::CTriggerGrind& v) {
        // On false the lane values stay as they are, so moving into a sibling does not pull the
        // skater a second time.
        const bool start = v.CheckEnterGroup();
        if (start) skater.grindZ = skater.skaterZ = 0.6f;
        return start;
    }
    // Counterpart of Enter: the lane returns to 0 only when CheckExitGroup reports the end of the
    // grind. Going through this pair, not the checks alone, keeps the skater's lane in step with
    // the volumes' marks.
    bool Exit(zandrel::CTriggerGrind& v) {
        const bool end = v.CheckExitGroup();
        if (end) skater.grindZ = skater.skaterZ = 0.0f;
        return end;
    }
};

}  // namespace

// The steps run on one rig and build on each other, so their order is part of the test. B is
// entered before A is left, which lets the grind carry over. The third volume is never entered and
// must stay unmarked.
TEST(GrindGroup, ARailOfThreeVolumesStartsOneGrindAndEndsItAtTheLastVolume) {
    Rails rig;
    auto rail = rig.Rail("Rail", 3);
    auto& a = *rail[0];
    auto& b = *rail[1];
    struct Step {
        const char* what;
        bool entering;
        zandrel::CTriggerGrind* volume;
        bool answer;
        bool a, b, c;  // occupancy after the step
    };
    // clang-format off
    const Step steps[] = {
        {"enter A: a grind starts",             true,  &a, true,  true,  false, false},
        {"enter B while in A: no new grind",    true,  &b, false, true,  true,  false},
        {"leave A: B still holds the skater",   false, &a, false, false, true,  false},
        {"leave B: the grind ends",             false, &b, true,  false, false, false},
        {"leave B again: nothing to end",       false, &b, false, false, false, false},
    };
    // clang-format on
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        EXPECT_EQ(s.entering ? rig.Enter(*s.volume) : rig.Exit(*s.volume), s.answer);
        EXPECT_EQ(rail[0]->ContainsSkater, s.a);
        EXPECT_EQ(rail[1]->ContainsSkater, s.b);
        EXPECT_EQ(rail[2]->ContainsSkater, s.c);
    }
    // Counted over all the steps: the first one makes the sound, and moving into B does not repeat
    // it.
    EXPECT_EQ(rig.Count("CSoundManager::SoundEvent(GRIND_ELECTRICWIRE)"), 1)
        << "the wire's sound, once";
}

// A volume of another rail must not take part in the running grind: it gives no start, gets no
// mark and so has nothing to end. The last step shows that the first rail can still end its own
// grind.
TEST(GrindGroup, AVolumeEnteredWhileGrindingAnotherRailStaysUnmarked) {
    Rails rig;
    auto first = rig.Rail("First", 2);
    auto other = rig.Rail("Other", 2);
    ASSERT_TRUE(rig.Enter(*first[0]));
    EXPECT_FALSE(rig.Enter(*other[0]));
    EXPECT_FALSE(other[0]->ContainsSkater);
    EXPECT_FALSE(rig.Exit(*other[0])) << "leaving it does not end the other grind";
    EXPECT_TRUE(rig.skater.IsGrinding());
    EXPECT_TRUE(rig.Exit(*first[0]));
}

// The cast makes a value with no named surface, to show that it costs only the sound and not the
// grind.
TEST(GrindGroup, ASurfaceOutsideTheFourStartsTheGrindWithoutASound) {
    Rails rig;
    auto rail = rig.Rail("Rail", 1);
    rail[0]->grindSurface = static_cast<zandrel::CTriggerGrind::eGrindSurface>(7);
    EXPECT_TRUE(rig.Enter(*rail[0]));
    EXPECT_TRUE(rig.trace.Matching("CSoundManager::SoundEvent").empty());
}

namespace {

// Whether an object made from `component` (a template line) survives its creation.
bool Survives(TriggerRig& rig, const std::string& component) {
    // Held by a Ref because the object may be destroyed during the frame. The Ref then turns
    // false, where a raw pointer would dangle.
    const engine::Ref<engine::SceneObject> o =
        rig.Make("object Prop\n  component " + component + "\n");
    if (!o) return false;
    // Runs before the question is asked, so a removal carried out during the frame counts too.
    rig.Frame();
    return static_cast<bool>(o);
}

}  // namespace

// Tier=1 names TIER_02, as the numbers start at 0. TIER_02 itself stays, since 1 is not greater
// than 1, and TIER_03 goes, since 2 is. In career mode even TIER_10 stays.
TEST(TierDeletion, DeleteIfTierGreaterThanActsInEndlessRunsOnly) {
    struct Row {
        CGame::eGameMode mode;
        CEndlessManager::ePieceTier current;
        bool kept;
    };
    // clang-format off
    const Row rows[] = {
        {CGame::MODE_ENDLESS, CEndlessManager::TIER_01, true},
        {CGame::MODE_ENDLESS, CEndlessManager::TIER_02, true},
        {CGame::MODE_ENDLESS, CEndlessManager::TIER_03, false},
        {CGame::MODE_ENDLESS, CEndlessManager::TIER_10, false},
        {CGame::MODE_CAREER,  CEndlessManager::TIER_10, true},
    };
    // clang-format on
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.mode) + " " + std::to_string(r.current));
        TriggerRig rig;
        // Mode and tier have to be in place before Survives makes the object, because the
        // component decides in there.
        rig.game.SetGameMode(r.mode);
        rig.endless.CurrentTier = r.current;
        EXPECT_EQ(Survives(rig, "CDeleteIfTierGreaterThan Tier=1"), r.kept);
    }
    // Both ways to the game are cleared, the static Instance and the world's own. TIER_10 is a
    // tier that removes the object in an endless run, so here it is kept for want of a game.
    TriggerRig authoring;
    CGame::Instance = nullptr;
    zandrel::SetGameOf(authoring.w.world(), nullptr);
    authoring.endless.CurrentTier = CEndlessManager::TIER_10;
    EXPECT_TRUE(Survives(authoring, "CDeleteIfTierGreaterThan Tier=1")) << "no game root";
}

// Leaving Tier out is not the same as an empty list: at tier 1 the first removes the object and
// the second keeps it.
TEST(TierDeletion, DeleteIfNotTierKeepsTheObjectWhenAnyEntryIsTheCurrentTier) {
    struct Row {
        std::string tiers;
        CGame::eGameMode mode;
        int current;  // the endless piece tier or the spot's goal tier; -1: a practice run
        bool kept;
    };
    // clang-format off
    const Row rows[] = {
        {"",             CGame::MODE_ENDLESS, 0,  true},   // the default entry, TIER_01
        {"",             CGame::MODE_ENDLESS, 1,  false},
        {"Tier=[0 2]",   CGame::MODE_ENDLESS, 2,  true},   // several entries: any match keeps
        {"Tier=[0 2]",   CGame::MODE_ENDLESS, 0,  true},
        {"Tier=[0 2]",   CGame::MODE_ENDLESS, 1,  false},
        {"Tier=[]",      CGame::MODE_ENDLESS, 1,  true},   // no entry never removes
        {"Tier=[1]",     CGame::MODE_CAREER,  1,  true},   // TIER_02 is the second goal tier
        {"Tier=[0]",     CGame::MODE_CAREER,  1,  false},
        {"Tier=[0]",     CGame::MODE_CAREER,  -1, true},   // a practice run has no spot
    };
    // clang-format on
    for (const Row& r : rows) {
        SCOPED_TRACE(r.tiers + " " + std::to_string(r.mode) + " " + std::to_string(r.current));
        TriggerRig rig;
        rig.game.SetGameMode(r.mode);
        // -1 is not a piece tier, so it is raised to 0 here; only the two career indexes below
        // carry it on.
        rig.endless.CurrentTier = static_cast<CEndlessManager::ePieceTier>(std::max(r.current, 0));
        // Those indexes point at city 0 and spot 0, so one of each has to exist.
        rig.career.Cities.resize(1);
        rig.career.Cities[0].Spots.resize(1);
        rig.career.Cities[0].Spots[0].GoalTier = std::max(r.current, 0);
        rig.career.CurrentCityIndex = r.current < 0 ? -1 : 0;
        rig.career.CurrentSpotIndex = r.current < 0 ? -1 : 0;
        EXPECT_EQ(Survives(rig, "CDeleteIfNotTier " + r.tiers), r.kept);
    }
}

namespace {

// The two ends of a gap from x 0 (the left end) to x 8.
struct GapRig : TriggerRig {
    // End uses only the TriggerRig base, which is complete before these members are initialized.
    // It must not come to depend on a member declared after them.
    zandrel::CTriggerGap& left = End("GapLeft", zandrel::CTriggerGap::eSide::LEFT);
    zandrel::CTriggerGap& right = End("GapRight", zandrel::CTriggerGap::eSide::RIGHT);

    GapRig() {
        // Linked here and not in End, because the left end is made before the right one exists.
        left.OtherSide = &right;
        right.OtherSide = &left;
    }
    zandrel::CTriggerGap& End(const std::string& name, zandrel::CTriggerGap::eSide side) {
        auto& end = Object(name).AddComponent<zandrel::CTriggerGap>();
        end.Name = "Test Gap";
        end.Side = side;
        return end;
    }
    // The board leaves the ends in turn, travelling `direction`.
    void Pass(int direction, zandrel::CTriggerGap& first, zandrel::CTriggerGap& second) {
        // Set before the ends are reported, since the direction decides whether an end opens the
        // gap. The arguments give the order of travel: Pass(-1, right, left) is a run to the left.
        skater.horizontalDirection = direction;
        goals.OnEnterGap(first);
        goals.OnEnterGap(second);
    }
    // Counts over the rig's whole life, so one rig can show only one scored passage.
    bool Cleared() const { return Count("CSoundManager::SoundEvent(CLEARGAP)") == 1; }
};

}  // namespace

// Each case has its own rig, so Cleared starts from zero. Only the air case passes twice, which
// works because its first passage scores nothing.
TEST(Gaps, APassageFromOneEndToTheOtherScoresTheGap) {
    GapRig right;
    right.Pass(1, right.left, right.right);
    EXPECT_TRUE(right.Cleared());
    EXPECT_NE(right.score.ActiveTrick().find("Test Gap"), std::string::npos);
    EXPECT_EQ(right.rewards.GapsThisRun().count("Test Gap"), 1u);
    EXPECT_FALSE(right.goals.gap) << "the passage is over";

    GapRig left;
    left.Pass(-1, left.right, left.left);
    EXPECT_TRUE(left.Cleared()) << "both ways";

    GapRig back;
    back.Pass(-1, back.left, back.right);
    EXPECT_FALSE(back.Cleared()) << "leaving an end away from the gap opens nothing";

    GapRig oneWay;
    // Both ends get the limit, so it holds whichever is met first.
    oneWay.left.Direction = oneWay.right.Direction = zandrel::CTriggerGap::RIGHT;
    oneWay.Pass(-1, oneWay.right, oneWay.left);
    EXPECT_FALSE(oneWay.Cleared()) << "a right-only gap ignores a skater going left";

    GapRig air;
    air.left.RequiredState = air.right.RequiredState = zandrel::CTriggerGap::AIR;
    air.Pass(1, air.left, air.right);
    EXPECT_FALSE(air.Cleared()) << "rolling through an air gap";
    // Ends and direction are the same as before, so the skater's state alone makes the difference.
    air.skater.SkaterState = zandrel::CSkater::SKATER_AIR;
    air.Pass(1, air.left, air.right);
    EXPECT_TRUE(air.Cleared());
}

// Checks data authored in the prefab, not built here. Renaming an object in the park or changing a
// link or a count means changing this test too.
TEST(TestPark, EveryVolumeCarriesItsDataAndEveryReferenceResolves) {
    TriggerRig rig;
    // Declared before the prefab is made, so that lines logged while it loads and starts are
    // caught. Each of them fails the test.
    engine::LogCapture logs;
    engine::SceneObject* park = rig.w->resources().Instantiate("Prefabs/Test/Park");
    ASSERT_NE(park, nullptr);
    rig.Frame();  // starts: planks hidden, debris loaded, ramp counted
    for (const std::string& line : logs.Lines())
        ADD_FAILURE() << line;
    // Paths start at the park, with a slash for each step down, as in StairsTop/Plank1.
    const auto data = [&](const char* path) { return park->Find(path); };
    EXPECT_NE(data("Checkpoint")->GetComponent<zandrel::CCheckpoint>(), nullptr);
    for (const char* volume : {"Sound", "SpeedUp", "Boost", "SlowMotion", "CameraZone", "Teleport",
                               "StairsBail", "StairsTop", "Bin", "BreakableRamp"}) {
        SCOPED_TRACE(volume);
        ASSERT_NE(data(volume), nullptr);
        EXPECT_GE(data(volume)->components().size(), 2u) << "a collider and its data";
    }
    const auto* gapStart = data("PadDropStart")->GetComponent<zandrel::CTriggerGap>();
    ASSERT_NE(gapStart, nullptr);
    EXPECT_EQ(gapStart->Name, "PAD DROP");
    EXPECT_EQ(gapStart->OtherSide.get(), data("PadDropEnd")->GetComponent<zandrel::CTriggerGap>());
    // From the far end back to the start: the link has to hold in both directions.
    EXPECT_EQ(gapStart->OtherSide->OtherSide.get(), gapStart);
    const auto* rail = data("RailGrindA")->GetComponent<zandrel::CTriggerGrind>();
    // An ASSERT, because siblings[0] is read next.
    ASSERT_EQ(rail->siblings.size(), 1u);
    EXPECT_EQ(rail->siblings[0].get(), data("RailGrindB")->GetComponent<zandrel::CTriggerGrind>());
    EXPECT_FALSE(data("StairsTop/Plank1")->activeSelf()) << "planks wait for the board";
    const auto* ramp = data("BreakableRamp")->GetComponent<zandrel::CUseLimit>();
    ASSERT_NE(ramp, nullptr);
    EXPECT_EQ(ramp->usesLeft, 3);
    EXPECT_NE(data("BreakableRamp")->GetComponent<zandrel::CUseLimitCollision>(), nullptr);
    EXPECT_FALSE(data("BreakableRampBroken")->activeSelf());
    EXPECT_EQ(data("BreakableRampBroken/static/props")->children().size(), 1u)
        << "the broken ramp's debris is loaded";
}
