/*
 * Checks what the skater's board and pickup colliders do when they meet tagged trigger volumes.
 * ColliderRig holds the managers the handlers report to, and a test places one volume, moves the
 * board into it and out again, and reads the changed state or the call trace. The first tests look
 * closely at checkpoints, slow motion and pickups. The rest run from one list of cases, TagCases,
 * matched row by row against DTriggerTags::Table, so a row added to the table needs a case here.
 * Each case is met with its data, without it where it reads some, and while bailing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "SkaterRig.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "presentation/audio/CSoundManager.h"
#include "presentation/camera/CCameraManager.h"
#include "presentation/effects/CSkyboxManager.h"
#include "progression/career/CCareerManager.h"
#include "skater/CSkaterColliderBoard.h"
#include "skater/CSkaterColliderPickups.h"
#include "ui/CMenuHudTraining.h"
#include "world/ambient/CPedestrian.h"
#include "world/endless/CEndlessManager.h"
#include "world/level/CCheckpoint.h"
#include "world/level/CTriggerBail.h"
#include "world/level/CTriggerBoost.h"
#include "world/level/CTriggerCamera.h"
#include "world/level/CTriggerCameraVolume.h"
#include "world/level/CTriggerGap.h"
#include "world/level/CTriggerGrind.h"
#include "world/level/CTriggerLayerTransition.h"
#include "world/level/CTriggerLayerUI.h"
#include "world/level/CTriggerPickup.h"
#include "world/level/CTriggerPrompt.h"
#include "world/level/CTriggerShatter.h"
#include "world/level/CTriggerSkybox.h"
#include "world/level/CTriggerSlomo.h"
#include "world/level/CTriggerSound.h"
#include "world/level/CTriggerSpeedTransition.h"
#include "world/level/CTriggerStairs.h"
#include "world/level/CTriggerTeleport.h"
#include "world/level/CTriggerTerrainSound.h"
#include "world/level/CTriggerTerrainSoundOverride.h"
#include "world/level/CTriggerTierTransition.h"
#include "world/level/CTriggerTierUI.h"
#include "world/level/CTriggerTransfer.h"
#include "world/level/DTriggerTags.h"

using zandrel::CGame;
using zandrel::CSkater;
using zandrel::DTriggerTags;
using zandrel::testing::SkaterRig;

namespace {

// The skater's board and pickup colliders on a kinematic body, and one
// trigger volume at a time to pass through, through the real fixed step.
struct ColliderRig : SkaterRig {
    engine::SceneObject& board = w->CreateObject("Board");
    zandrel::CSkaterColliderBoard& boardCollider =
        board.AddComponent<zandrel::CSkaterColliderBoard>();
    zandrel::CSkaterColliderPickups& pickups =
        board.AddComponent<zandrel::CSkaterColliderPickups>();
    // These managers share one holder object. They are real components, so the handlers' calls to
    // them can be counted in the trace.
    zandrel::CCareerManager& career = holder.AddComponent<zandrel::CCareerManager>();
    zandrel::CEndlessManager& endless = holder.AddComponent<zandrel::CEndlessManager>();
    zandrel::CSkyboxManager& skybox = holder.AddComponent<zandrel::CSkyboxManager>();
    zandrel::CMenuHudTraining& training =
        w->CreateObject("Training").AddComponent<zandrel::CMenuHudTraining>();

    // Joins managers, skater and colliders before a volume exists, since the handlers find the
    // managers through the game and the training menu through the HUD.
    ColliderRig() {
        game.CareerManager = &career;
        game.EndlessManager = &endless;
        game.SkyboxManager = &skybox;
        career.game = &game;
        sound.game = &game;
        goals.game = &game;
        hud.menuHudTraining = &training;
        skater.boardCollider = &boardCollider;
        skater.pickupCollider = &pickups;
        // Starts the board clear of the origin, where the volumes stand, so that the move in Enter
        // is a real entry. With a width of 0.8 the board reaches from -5.4 to -4.6.
        board.transform().SetPosition({-5, 0, 0});
        board.AddComponent<engine::Rigidbody>().SetKinematic(true);
        auto& box = board.AddComponent<engine::BoxCollider>();
        box.isTrigger = true;
        box.size = {0.8f, 0.2f, 0.3f};
        box.Rebuild();
        // Both colliders are given the skater before the first step, as their handlers act on it.
        boardCollider.Initialize(skater);
        pickups.Initialize(skater);
        // Not bailing, so the board's handlers respond; tests about bailing set their own state
        // afterwards.
        skater.SkaterState = CSkater::SKATER_AIR;
    }
    // Makes a trigger volume with the given tag and no data component. The caller adds the data
    // the tag's handler reads, on the volume or, for a checkpoint, on the parent passed in. The 1
    // unit width spans -0.5 to 0.5 around its position.
    engine::SceneObject& Volume(const std::string& tag, engine::Transform* parent = nullptr) {
        engine::SceneObject& v = w->CreateObject(tag + "Volume", parent);
        v.SetTag(tag);
        auto& c = v.AddComponent<engine::BoxCollider>();
        c.isTrigger = true;
        c.size = {1, 2, 2};
        c.Rebuild();
        return v;
    }
    // Puts the board on the volume in one jump and runs two fixed steps so that physics can report
    // the contact. The jump gives no travel direction; handlers take that from the skater.
    void Enter() {
        board.transform().SetPosition({0, 0, 0});
        Steps(2);
    }
    // At x 5 the board spans 4.6 to 5.4, clear of a volume at the origin, so the next steps report
    // the exit. Calling Enter again afterwards makes a fresh entry.
    void Leave() {
        board.transform().SetPosition({5, 0, 0});
        Steps(2);
    }
};

}  // namespace

TEST(SkaterColliders, TheCheckpointSitsOnTheTriggersParent) {
    ColliderRig rig;
    engine::SceneObject& parent = rig.w->CreateObject("Checkpoint");
    auto& checkpoint = parent.AddComponent<zandrel::CCheckpoint>();
    // The tag is on the child volume and the CCheckpoint on its parent, so the handler has to look
    // upwards from the collider it met.
    rig.Volume("checkpoint", &parent.transform());
    rig.Enter();
    rig.Leave();
    EXPECT_EQ(rig.game.RespawnPoint.get(), &checkpoint)
        << "crossed in the direction it was entered";
}

TEST(SkaterColliders, ATimedSlomoEndsAboutItsTimeInRealSeconds) {
    ColliderRig rig;
    engine::SceneObject& v = rig.Volume("slomo");
    auto& slomo = v.AddComponent<zandrel::CTriggerSlomo>();
    slomo.Time = 2;
    // Set before the entry, as the direction is compared when the board comes in.
    slomo.Direction = zandrel::CTriggerSlomo::LEFT;
    rig.Enter();
    EXPECT_FALSE(rig.skater.TimeSlowed()) << "LEFT does nothing for a skater going right";
    rig.Leave();
    // Changed while the board is outside; the second Enter then brings a new entry that reads
    // BOTH.
    slomo.Direction = zandrel::CTriggerSlomo::BOTH;
    rig.Enter();
    ASSERT_TRUE(rig.skater.TimeSlowed());
    rig.Leave();
    EXPECT_TRUE(rig.skater.TimeSlowed()) << "leaving a timed trigger does not end it";
    // Slow motion runs the clock at 0.2, so the 2.2 s run here are only 0.44 s of game time. A
    // timer on game time would still be far from 2 at the end, whereas one on real time ends
    // between the two checks.
    rig.w.RunFor(1.8, 0.02);
    EXPECT_TRUE(rig.skater.TimeSlowed());
    rig.w.RunFor(0.4, 0.02);
    EXPECT_FALSE(rig.skater.TimeSlowed());
}

TEST(SkaterColliders, APickupPlaysItsSoundAndTakesEffectOnceInPlay) {
    using Pickup = zandrel::CTriggerPickup;
    // One pickup type with the sound call expected in the trace and a test of its effect on the
    // rig.
    struct Row {
        Pickup::ePickupType type;
        std::string sound;
        std::function<bool(ColliderRig&)> effect;
    };
    const Row rows[] = {
        {Pickup::COIN, "CSoundManager::PlaySound(pickupCoin)",
         [](ColliderRig& r) { return r.inventory.RunCoins() == 4; }},
        {Pickup::LARGECOIN, "CSoundManager::PlaySound(pickupLargeCoin)",
         [](ColliderRig& r) { return r.inventory.RunCoins() == 40; }},
        {Pickup::DRINK, "CSoundManager::PlaySound(pickupDrink)",
         [](ColliderRig& r) { return r.inventory.runDrinks == 1; }},
        {Pickup::LETTER_S, "CSoundManager::SoundEvent(GOALCOMPLETE01)",
         [](ColliderRig& r) { return r.Count("CRewardManager::GotPickup(LETTER_S)") == 1; }},
        {Pickup::LETTER_K, "CSoundManager::SoundEvent(GOALCOMPLETE02)",
         [](ColliderRig& r) { return r.Count("CRewardManager::GotPickup(LETTER_K)") == 1; }},
        {Pickup::LETTER_A, "CSoundManager::SoundEvent(GOALCOMPLETE03)",
         [](ColliderRig& r) { return r.Count("CRewardManager::GotPickup(LETTER_A)") == 1; }},
        {Pickup::LETTER_T, "CSoundManager::SoundEvent(GOALCOMPLETE04)",
         [](ColliderRig& r) { return r.Count("CRewardManager::GotPickup(LETTER_T)") == 1; }},
        {Pickup::LETTER_E, "CSoundManager::SoundEvent(GOALCOMPLETE05)",
         [](ColliderRig& r) { return r.Count("CRewardManager::GotPickup(LETTER_E)") == 1; }},
        {Pickup::CRATE_COMMON, "CSoundManager::PlaySound(pickupCommonCrate)",
         [](ColliderRig& r) { return r.Count("CRewardManager::GotPickup(CRATE_COMMON)") == 1; }},
        {Pickup::CRATE_RARE, "CSoundManager::DoSoundTrigger(RARECRATE)",
         [](ColliderRig& r) { return r.Count("CRewardManager::GotPickup(CRATE_RARE)") == 1; }},
        {Pickup::CAREER, "CSoundManager::PlaySound(pickupCareer)",
         [](ColliderRig& r) {
             // The 10 s set below plus 5 for the pickup make 15, and the HUD must be told of both
             // the time and the token exactly once.
             return r.game.TimeRemaining() == 15.0f && r.Count("CMenuHud::TimeAdded(5)") == 1 &&
                    r.Count("CMenuHud::GotStoken") == 1;
         }},
        {Pickup::CRATE_EPIC, "CSoundManager::DoSoundTrigger(EPICCRATE)",
         [](ColliderRig& r) { return r.Count("CRewardManager::GotPickup(CRATE_EPIC)") == 1; }},
    };
    // Compares the number of rows with the enum's closing value, so a type added to the enum stops
    // the test until it has a row.
    ASSERT_EQ(std::size(rows), std::size_t{Pickup::NUM_PICKUPTYPES}) << "a row for every type";
    for (const Row& r : rows) {
        SCOPED_TRACE(r.sound);
        // A new rig for each row, so the trace counts and the coins start from nothing and an
        // expected count of 1 means this pickup alone.
        ColliderRig rig;
        rig.skater.SkaterState = CSkater::SKATER_BAIL;  // pickups are heard in every state
        // Pickups take effect in play; the menu rig at the end shows the same entry doing nothing.
        rig.game.gameState = CGame::GAME_PLAY;
        rig.game.SetTimeRemaining(10);
        engine::SceneObject& v = rig.Volume("pickup");
        v.AddComponent<Pickup>().Type = r.type;
        rig.Enter();
        EXPECT_EQ(rig.Count(r.sound), 1);
        EXPECT_TRUE(r.effect(rig));
        EXPECT_TRUE(v.activeSelf()) << "shown while it is being picked up";
        // Slightly more than the one second the pickup stays shown, so the check does not fall on
        // the very step that hides it.
        rig.w.RunFor(1.05, 0.02);
        EXPECT_FALSE(v.activeSelf()) << "hidden a second after";
    }
    ColliderRig menu;
    menu.game.gameState = CGame::GAME_MENU;
    // The type is left at its default, the same pickup that is worth 4 coins in the tag cases, so
    // both checks below would change if the menu state were ignored.
    menu.Volume("pickup").AddComponent<Pickup>();
    menu.Enter();
    EXPECT_EQ(menu.Count("CSoundManager::PlaySound(pickupCoin)"), 0) << "only in play";
    EXPECT_EQ(menu.inventory.RunCoins(), 0);
}

namespace {

using Volume = engine::SceneObject;

// One row of the trigger tag table as the skater's colliders meet it: the data
// the row reads, set on a volume (or its parent), and the state its handler
// changes. `arm` puts back what an exit row undoes, whatever the entry did.
struct TagCase {
    // Together with collider and event this is the key of a case; the same tag may come back with
    // another pair, as "layer" does for the board and for the ray. The views point at string
    // literals, which outlive the static list.
    std::string_view tag;
    DTriggerTags::eCollider collider;
    DTriggerTags::eEvent event;
    std::function<void(ColliderRig&, Volume&)> give;  // none: the row reads no data
    // Read after the meeting. It must return false when the handler did nothing, and must cope
    // with absent data, because the same check is used for the runs without data and while
    // bailing.
    std::function<bool(ColliderRig&, Volume&)> ran;
    // Called between entry and exit. An exit check such as "time is not slowed" would hold even if
    // nothing ran, so slow motion is switched on first and only a working exit row can end it.
    std::function<void(ColliderRig&)> arm = nullptr;
    // The expected result of the run without data, so true turns that run's check round.
    bool withoutData = false;  // runs without its data too ("bail")
};

template <class T>
T& Add(Volume& v) {
    return v.AddComponent<T>();
}

// A prop that breaks when hit moving right: its particles and a piece to hide.
void Breakable(ColliderRig& r, Volume& v) {
    auto& prop = Add<zandrel::CTriggerShatter>(v);
    // Only the right side gets particles, as the rig's skater travels right. Both pieces are
    // children of the volume and apart from it, so hiding the prop leaves the volume itself
    // active.
    prop.particlesRight =
        &r.w->CreateObject("Sparks", &v.transform()).AddComponent<engine::ParticleSystem>();
    prop.ObjectToHide = &r.w->CreateObject("Prop", &v.transform());
}

// True when the prop is marked as shattered and its piece is hidden. A volume without a
// CTriggerShatter gives false, which lets the run without data use the same check.
bool Broken(Volume& v) {
    const auto* prop = v.GetComponent<zandrel::CTriggerShatter>();
    return prop && prop->HasShattered && !prop->ObjectToHide->activeSelf();
}

// Builds the list on the first call and returns the same one from then on, so iterators taken from
// separate calls, as in the search below, belong to one vector.
const std::vector<TagCase>& TagCases() {
    using D = DTriggerTags;
    using R = ColliderRig;
    static const std::vector<TagCase> cases = {
        {"failsafe", D::BOARD, D::ENTER, nullptr,
         [](R& r, Volume&) { return r.skater.HitFailsafeTrigger; }},
        {"layer", D::BOARD, D::ENTER,
         [](R&, Volume& v) { Add<zandrel::CTriggerLayerTransition>(v); },
         [](R& r, Volume&) { return r.Count("CCareerManager::SwitchLayer") == 1; }},
        {"layer", D::RAY, D::HIT, [](R&, Volume& v) { Add<zandrel::CTriggerLayerTransition>(v); },
         [](R& r, Volume&) { return r.Count("CEndlessManager::SwitchLayer") == 1; }},
        {"shatter", D::BOARD, D::ENTER, &Breakable, [](R&, Volume& v) { return Broken(v); }},
        // A terrain sound before a plain one.
        {"sound", D::BOARD, D::ENTER,
         [](R&, Volume& v) {
             Add<zandrel::CTriggerTerrainSound>(v);
             Add<zandrel::CTriggerSound>(v);
         },
         [](R& r, Volume&) {
             // Both components are on the volume, so the zero matters as much as the one: the
             // terrain sound must take the place of the plain sound and not join it.
             return r.Count("CSoundManager::TriggeredTerrainSound") == 1 &&
                    r.Count("CSoundManager::TriggeredSound") == 0;
         }},
        {"sound", D::BOARD, D::STAY,
         [](R&, Volume& v) { Add<zandrel::CTriggerTerrainSoundOverride>(v); },
         [](R& r, Volume&) {
             // At least once, since a stay is reported again for each step the board remains
             // inside and the number of reports is not the point.
             return r.Count("CSoundManager::TriggeredTerrainSoundOverride(true)") >= 1;
         }},
        {"sound", D::BOARD, D::EXIT,
         [](R&, Volume& v) { Add<zandrel::CTriggerTerrainSoundOverride>(v); },
         [](R& r, Volume&) {
             // Exactly one call with false, made as the board leaves; the calls with true during
             // the stay are separate entries in the trace.
             return r.Count("CSoundManager::TriggeredTerrainSoundOverride(false)") == 1;
         }},
        {"skybox", D::BOARD, D::ENTER, [](R&, Volume& v) { Add<zandrel::CTriggerSkybox>(v); },
         [](R& r, Volume&) { return r.Count("CSkyboxManager::TriggeredChangeSkybox") == 1; }},
        // Not rising: the post-load marker.
        {"layerUI", D::BOARD, D::ENTER,
         [](R&, Volume& v) {
             Add<zandrel::CTriggerLayerUI>(v).LoadingPhase = zandrel::CTriggerLayerUI::POST_LOAD;
         },
         [](R& r, Volume&) { return r.Count("CMenuHud::BeginStreamLoading") == 1; }},
        // Travelling right: the pre-load marker.
        {"tierUI", D::BOARD, D::ENTER, [](R&, Volume& v) { Add<zandrel::CTriggerTierUI>(v); },
         [](R& r, Volume&) { return r.Count("CMenuHud::BeginStreamLoading") == 1; }},
        {"slomo", D::BOARD, D::ENTER, [](R&, Volume& v) { Add<zandrel::CTriggerSlomo>(v); },
         [](R& r, Volume&) { return r.skater.TimeSlowed(); }},
        {"slomo", D::BOARD, D::EXIT, [](R&, Volume& v) { Add<zandrel::CTriggerSlomo>(v); },
         [](R& r, Volume&) { return !r.skater.TimeSlowed(); }, [](R& r) { r.skater.SlowTime(); }},
        // Reported also without bail data; the prop and the sound go with it.
        {"bail", D::BOARD, D::ENTER,
         [](R& r, Volume& v) {
             Add<zandrel::CTriggerBail>(v);
             Breakable(r, v);
             auto& sound = Add<zandrel::CTriggerSound>(v);
             sound.sound = zandrel::CSoundManager::HITDUMPSTER;
             sound.IgnoreLayer = true;
         },
         [](R& r, Volume& v) {
             auto* data = v.GetComponent<zandrel::CTriggerBail>();
             // The bail data must be the very component on this volume, the prop must be broken
             // and the sound played once.
             const bool withData = r.game.bail.BailTrigger.get() == data && Broken(v) &&
                                   r.Count("CSoundManager::DoSoundTrigger(HITDUMPSTER)") == 1;
             // The bail flag is required in both runs. Without data the null pointer makes the
             // second part true, so the flag alone decides; with data all three effects must be
             // there as well.
             return r.skater.hitBailTrigger && (!data || withData);
         },
         nullptr, true},
        {"tier", D::BOARD, D::ENTER, [](R&, Volume& v) { Add<zandrel::CTriggerTierTransition>(v); },
         [](R& r, Volume&) { return r.Count("CEndlessManager::AdvanceTier") == 1; }},
        {"speed", D::BOARD, D::ENTER,
         [](R&, Volume& v) {
             // The index counts from 0, so SPEED_2 is expected as index 1.
             Add<zandrel::CTriggerSpeedTransition>(v).Speed =
                 zandrel::CTriggerSpeedTransition::SPEED_2;
         },
         [](R& r, Volume&) { return r.skater.SpeedIndex() == 1; }},
        {"camera", D::BOARD, D::ENTER,
         [](R&, Volume& v) {
             Add<zandrel::CTriggerCameraVolume>(v).InsideFollowCam =
                 zandrel::CCameraManager::FINISH;
         },
         [](R& r, Volume&) { return r.camera.cameraProfile == zandrel::CCameraManager::FINISH; }},
        // Leaving to the right: a camera trigger's right values before a volume's outside.
        {"camera", D::BOARD, D::EXIT,
         [](R&, Volume& v) {
             // The two components ask for different profiles, so the profile left afterwards shows
             // which one was followed.
             Add<zandrel::CTriggerCamera>(v).RightFollowCam = zandrel::CCameraManager::FINISH;
             Add<zandrel::CTriggerCameraVolume>(v).OutsideFollowCam =
                 zandrel::CCameraManager::OVERRIDE;
         },
         [](R& r, Volume&) { return r.camera.cameraProfile == zandrel::CCameraManager::FINISH; }},
        // The grind starts with its surface's sound (metal: 43).
        {"grindTrigger", D::BOARD, D::ENTER,
         [](R&, Volume& v) {
             auto& rail = Add<zandrel::CTriggerGrind>(v);
             rail.zOffset = 0.6f;
             rail.grindSurface = zandrel::CTriggerGrind::METAL;
         },
         [](R& r, Volume&) {
             // An exact comparison is right here, as the offset is passed on unchanged and no
             // arithmetic rounds it.
             return r.skater.grindZ == 0.6f &&
                    r.Count("CSoundManager::SoundEvent(GRIND_METAL)") == 1;
         }},
        {"grindTrigger", D::BOARD, D::EXIT,
         [](R&, Volume& v) { Add<zandrel::CTriggerGrind>(v).zOffset = 0.6f; },
         [](R& r, Volume&) { return r.skater.grindZ == 0.0f; },
         [](R& r) { r.skater.grindZ = 0.6f; }},
        {"teleport", D::BOARD, D::ENTER, [](R&, Volume& v) { Add<zandrel::CTriggerTeleport>(v); },
         [](R& r, Volume& v) {
             auto* data = v.GetComponent<zandrel::CTriggerTeleport>();
             // The null test comes first because an unset teleport trigger would equal absent data
             // and pass as a match.
             return data && r.skater.teleportTrigger.get() == data;
         }},
        // In the street training spot: the grind prompt.
        {"prompt", D::BOARD, D::ENTER, [](R&, Volume& v) { Add<zandrel::CTriggerPrompt>(v); },
         [](R& r, Volume&) { return r.training.inGrindTrigger; }},
        {"prompt", D::BOARD, D::EXIT, [](R&, Volume& v) { Add<zandrel::CTriggerPrompt>(v); },
         [](R& r, Volume&) { return !r.training.inGrindTrigger; },
         [](R& r) { r.training.inGrindTrigger = true; }},
        {"transfer", D::BOARD, D::ENTER, [](R&, Volume& v) { Add<zandrel::CTriggerTransfer>(v); },
         [](R& r, Volume& v) {
             auto* data = v.GetComponent<zandrel::CTriggerTransfer>();
             // As for the teleport, a null trigger must not count as equal to missing data.
             return data && r.skater.TransferTrigger.get() == data;
         }},
        {"transfer", D::BOARD, D::EXIT, [](R&, Volume& v) { Add<zandrel::CTriggerTransfer>(v); },
         [](R& r, Volume&) { return !r.skater.TransferTrigger; },
         [](R& r) {
             // With data the entry has already set the trigger and it is kept. Without data one on
             // the skater's own object fills the place, so the exit has something to clear and
             // doing nothing shows up as a trigger still set.
             if (!r.skater.TransferTrigger)
                 r.skater.TransferTrigger = &Add<zandrel::CTriggerTransfer>(r.skaterObject);
         }},
        // The checkpoint sits on the volume's parent; a career one, as the rig runs a career.
        {"checkpoint", D::BOARD, D::ENTER,
         [](R&, Volume& v) {
             // Needs the volume to have a parent, which MeetOnce provides for every case.
             Add<zandrel::CCheckpoint>(*v.parent()).Type = zandrel::CCheckpoint::CAREER;
         },
         [](R&, Volume& v) {
             auto* point = v.parent()->GetComponent<zandrel::CCheckpoint>();
             // 1 stands for travelling right, the direction in which the rig's skater enters.
             return point && point->SkaterEnterDirection == 1;
         }},
        {"checkpoint", D::BOARD, D::EXIT,
         [](R&, Volume& v) {
             Add<zandrel::CCheckpoint>(*v.parent()).Type = zandrel::CCheckpoint::CAREER;
         },
         [](R& r, Volume& v) {
             auto* point = v.parent()->GetComponent<zandrel::CCheckpoint>();
             // The respawn point is taken on the way out, once the skater has crossed in the
             // direction stored at the entry.
             return point && r.game.RespawnPoint.get() == point;
         }},
        {"boost", D::BOARD, D::ENTER, [](R&, Volume& v) { Add<zandrel::CTriggerBoost>(v); },
         [](R& r, Volume&) {
             return r.skater.boostAmount == 60.0f &&
                    r.Count("CSoundManager::DoSoundTrigger(BOOST)") == 1;
         }},
        // The planks, hidden at the start of play, appear with their sound.
        {"stairs", D::BOARD, D::ENTER,
         [](R& r, Volume& v) {
             auto& stairs = Add<zandrel::CTriggerStairs>(v);
             // The list must hold the plank before the meeting, as the entry handler shows what is
             // in it and the check reads its first element.
             stairs.ToggleObjects = {&r.w->CreateObject("Plank", &v.transform())};
             stairs.Sound = zandrel::CSoundManager::STAIRPLANKS;
         },
         [](R& r, Volume& v) {
             auto* stairs = v.GetComponent<zandrel::CTriggerStairs>();
             return stairs && stairs->ToggleObjects[0]->activeSelf() &&
                    r.Count("CSoundManager::DoSoundTrigger(STAIRPLANKS)") == 1;
         }},
        {"gap", D::BOARD, D::EXIT, [](R&, Volume& v) { Add<zandrel::CTriggerGap>(v); },
         [](R& r, Volume&) { return r.Count("CGoalManager::OnEnterGap") == 1; }},
        {"pickup", D::PICKUPS, D::ENTER, [](R&, Volume& v) { Add<zandrel::CTriggerPickup>(v); },
         [](R& r, Volume&) { return r.inventory.RunCoins() == 4; }},
        {"pedestrian", D::PICKUPS, D::ENTER, [](R&, Volume& v) { Add<zandrel::CPedestrian>(v); },
         [](R&, Volume& v) {
             auto* person = v.GetComponent<zandrel::CPedestrian>();
             // The pedestrian has no skater until the pickup collider meets it, so a set pointer
             // is the trace of the handler.
             return person && person->skater;
         }},
    };
    return cases;
}

// Meets a volume as the case's collider does: in and, for an exit row, out again.
void Meet(ColliderRig& rig, const TagCase& c, Volume& v) {
    // A ray hit has no volume to move through; the skater's own handler is called directly,
    // without a physics step.
    if (c.collider == DTriggerTags::RAY) {
        rig.skater.HitTaggedSurface(v);
        return;
    }
    rig.Enter();
    // Entry and stay rows are finished after Enter, whose steps inside the volume also bring the
    // stay reports.
    if (c.event != DTriggerTags::EXIT) return;
    // After the entry, so that the entry cannot overwrite the armed state, and before the exit
    // that has to undo it.
    if (c.arm) c.arm(rig);
    rig.Leave();
}

// A rig in play in the street training spot, meeting one volume.
bool MeetOnce(const TagCase& c, bool withData, CSkater::eSkaterState state) {
    // Built anew for each meeting, so no state or trace count passes from one case or run to the
    // next.
    ColliderRig rig;
    rig.game.gameState = CGame::GAME_PLAY;
    rig.game.SetGameMode(CGame::MODE_CAREER);
    rig.career.CurrentSpotIndex = 1;
    // Replaces the air state set by the rig's constructor, so one case can be met both in play and
    // while bailing.
    rig.skater.SkaterState = state;
    Volume& parent = rig.w->CreateObject("VolumeParent");
    Volume& v = rig.Volume(std::string(c.tag), &parent.transform());
    // Data is added before the board moves, since the handler looks for it at the moment of
    // contact. Without it the volume still has its tag and its shape.
    if (withData && c.give) c.give(rig, v);
    Meet(rig, c, v);
    return c.ran(rig, v);
}

}  // namespace

TEST(SkaterColliders, EveryRowOfTheTagTableRunsWithItsDataAndOnlyWithIt) {
    const DTriggerTags& table = DTriggerTags::Table();
    // Equal counts, with every row finding its case below and no key used twice, mean that no case
    // is left without a row.
    ASSERT_EQ(TagCases().size(), table.Rows().size()) << "a case for every row";
    for (const DTriggerTags::Row& row : table.Rows()) {
        SCOPED_TRACE(std::string(row.tag) + " " + std::to_string(row.collider) + " " +
                     std::to_string(row.event));
        const auto c = std::find_if(TagCases().begin(), TagCases().end(), [&](const TagCase& t) {
            return t.tag == row.tag && t.collider == row.collider && t.event == row.event;
        });
        // Stops the test here, because the end iterator must not be dereferenced below.
        ASSERT_NE(c, TagCases().end()) << "the row has no case";
        // Compares addresses, not contents. If two rows shared a key, Find would return one of
        // them and the check would fail for the other.
        EXPECT_EQ(table.Find(row.tag, row.collider, row.event), &row) << "one row each";
        EXPECT_TRUE(MeetOnce(*c, true, CSkater::SKATER_AIR)) << "with its data";
        // Cases such as "failsafe" read no data, so a second run would only repeat the first.
        if (c->give) {
            EXPECT_EQ(MeetOnce(*c, false, CSkater::SKATER_AIR), c->withoutData)
                << "without its data";
        }
    }
    EXPECT_EQ(table.Find("Speed", DTriggerTags::BOARD, DTriggerTags::ENTER), nullptr)
        << "tags are exact text";
}

TEST(SkaterColliders, WhileBailingTheBoardHearsOnlyTheFailsafeAndThePickupsEverything) {
    for (const TagCase& c : TagCases()) {
        SCOPED_TRACE(std::string(c.tag) + " " + std::to_string(c.event));
        // The ray case does not come through either collider, so this rule does not apply to it.
        if (c.collider == DTriggerTags::RAY) continue;
        // The failsafe is false here too: its case looks for HitFailsafeTrigger, which stays unset
        // in a bail. What the board does with it instead is checked after the loop.
        const bool heard = c.collider == DTriggerTags::PICKUPS;
        EXPECT_EQ(MeetOnce(c, true, CSkater::SKATER_BAIL), heard);
    }
    ColliderRig rig;
    rig.skater.SkaterState = CSkater::SKATER_BAIL;
    rig.Volume("failsafe");
    rig.Enter();
    EXPECT_TRUE(rig.camera.freezeCamera) << "the ragdoll's failsafe freezes the camera";
    EXPECT_FALSE(rig.skater.HitFailsafeTrigger);
}
