#include <gtest/gtest.h>

#include <functional>

#include "SkaterRig.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "skater/CSkaterColliderBoard.h"
#include "skater/CSkaterColliderPickups.h"
#include "world/level/CCheckpoint.h"
#include "world/level/CTriggerBail.h"
#include "world/level/CTriggerBoost.h"
#include "world/level/CTriggerGap.h"
#include "world/level/CTriggerGrind.h"
#include "world/level/CTriggerPickup.h"
#include "world/level/CTriggerSlomo.h"
#include "world/level/CTriggerSpeedTransition.h"
#include "world/level/CTriggerStairs.h"
#include "world/level/CTriggerTransfer.h"

using zandrel::CGame;
using zandrel::CSkater;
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

    ColliderRig() {
        board.transform().SetPosition({-5, 0, 0});
        board.AddComponent<engine::Rigidbody>().SetKinematic(true);
        auto& box = board.AddComponent<engine::BoxCollider>();
        box.isTrigger = true;
        box.size = {0.8f, 0.2f, 0.3f};
        box.Rebuild();
        boardCollider.Initialize(skater);
        pickups.Initialize(skater);
        skater.SkaterState = CSkater::SKATER_AIR;
    }
    engine::SceneObject& Volume(const std::string& tag, engine::Transform* parent = nullptr) {
        engine::SceneObject& v = w->CreateObject(tag + "Volume", parent);
        v.SetTag(tag);
        auto& c = v.AddComponent<engine::BoxCollider>();
        c.isTrigger = true;
        c.size = {1, 2, 2};
        c.Rebuild();
        return v;
    }
    void Enter() {
        board.transform().SetPosition({0, 0, 0});
        Steps(2);
    }
    void Leave() {
        board.transform().SetPosition({5, 0, 0});
        Steps(2);
    }
};

}  // namespace

TEST(SkaterColliders, TheBoardDispatchesByTagToItsDataComponent) {
    struct Row {
        std::string tag;
        std::function<void(ColliderRig&, engine::SceneObject&)> setUp;
        std::function<void(ColliderRig&)> onEnter;
        std::function<void(ColliderRig&)> onExit;
    };
    const Row rows[] = {
        {"failsafe", nullptr, [](ColliderRig& r) { EXPECT_TRUE(r.skater.HitFailsafeTrigger); },
         nullptr},
        {"speed",
         [](ColliderRig&, engine::SceneObject& v) {
             v.AddComponent<zandrel::CTriggerSpeedTransition>().Speed =
                 zandrel::CTriggerSpeedTransition::SPEED_2;
         },
         [](ColliderRig& r) { EXPECT_EQ(r.skater.SpeedIndex(), 1); }, nullptr},
        {"grindTrigger",
         [](ColliderRig&, engine::SceneObject& v) {
             v.AddComponent<zandrel::CTriggerGrind>().zOffset = 0.6f;
         },
         [](ColliderRig& r) { EXPECT_EQ(r.skater.grindZ, 0.6f); },
         [](ColliderRig& r) { EXPECT_EQ(r.skater.grindZ, 0.0f); }},
        {"slomo",
         [](ColliderRig&, engine::SceneObject& v) { v.AddComponent<zandrel::CTriggerSlomo>(); },
         [](ColliderRig& r) { EXPECT_TRUE(r.skater.TimeSlowed()); },
         [](ColliderRig& r) {
             EXPECT_FALSE(r.skater.TimeSlowed()) << "Time 0: until the trigger is left";
         }},
        {"transfer",
         [](ColliderRig&, engine::SceneObject& v) { v.AddComponent<zandrel::CTriggerTransfer>(); },
         [](ColliderRig& r) { EXPECT_TRUE(r.skater.TransferTrigger); },
         [](ColliderRig& r) { EXPECT_FALSE(r.skater.TransferTrigger); }},
        {"boost",
         [](ColliderRig&, engine::SceneObject& v) { v.AddComponent<zandrel::CTriggerBoost>(); },
         [](ColliderRig& r) {
             EXPECT_EQ(r.skater.boostAmount, 60.0f);
             EXPECT_EQ(r.Count("CSoundManager::DoSoundTrigger(20)"), 1) << "BOOST";
         },
         nullptr},
        {"stairs",
         [](ColliderRig&, engine::SceneObject& v) { v.AddComponent<zandrel::CTriggerStairs>(); },
         [](ColliderRig& r) { EXPECT_EQ(r.Count("CTriggerStairs::EnterStairs(true)"), 1); },
         nullptr},
        {"gap",
         [](ColliderRig&, engine::SceneObject& v) { v.AddComponent<zandrel::CTriggerGap>(); },
         [](ColliderRig& r) {
             EXPECT_EQ(r.Count("CGoalManager::OnEnterGap"), 0) << "a gap counts on exit";
         },
         [](ColliderRig& r) { EXPECT_EQ(r.Count("CGoalManager::OnEnterGap"), 1); }},
        {"bail", nullptr,
         [](ColliderRig& r) { EXPECT_TRUE(r.skater.hitBailTrigger) << "reported without data"; },
         nullptr},
        {"Speed",
         [](ColliderRig&, engine::SceneObject& v) {
             v.AddComponent<zandrel::CTriggerSpeedTransition>();
         },
         [](ColliderRig& r) {
             EXPECT_EQ(r.Count("CFxManager::DoSkaterEffect(0)"), 0) << "tags are case-sensitive";
         },
         nullptr},
        {"speed", nullptr,
         [](ColliderRig& r) { EXPECT_EQ(r.skater.SpeedIndex(), 0) << "no data: nothing"; },
         nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tag);
        ColliderRig rig;
        engine::SceneObject& v = rig.Volume(row.tag);
        if (row.setUp) row.setUp(rig, v);
        rig.Enter();
        if (row.onEnter) row.onEnter(rig);
        rig.Leave();
        if (row.onExit) row.onExit(rig);
    }
}

TEST(SkaterColliders, TheCheckpointSitsOnTheTriggersParent) {
    ColliderRig rig;
    engine::SceneObject& parent = rig.w->CreateObject("Checkpoint");
    auto& checkpoint = parent.AddComponent<zandrel::CCheckpoint>();
    rig.Volume("checkpoint", &parent.transform());
    rig.Enter();
    rig.Leave();
    EXPECT_EQ(rig.game.RespawnPoint.get(), &checkpoint)
        << "crossed in the direction it was entered";
}

TEST(SkaterColliders, WhileBailingOnlyFailsafeIsHeard) {
    for (const std::string tag : {"failsafe", "speed"}) {
        ColliderRig rig;
        rig.skater.SkaterState = CSkater::SKATER_BAIL;
        engine::SceneObject& v = rig.Volume(tag);
        if (tag == "speed") {
            v.AddComponent<zandrel::CTriggerSpeedTransition>().Speed =
                zandrel::CTriggerSpeedTransition::SPEED_3;
        }
        rig.Enter();
        rig.Leave();
        EXPECT_FALSE(rig.skater.HitFailsafeTrigger) << "bailing: the ragdoll's failsafe instead";
        EXPECT_EQ(rig.skater.SpeedIndex(), 0) << tag;
    }
}

TEST(SkaterColliders, ATimedSlomoEndsAboutItsTimeInRealSeconds) {
    ColliderRig rig;
    engine::SceneObject& v = rig.Volume("slomo");
    auto& slomo = v.AddComponent<zandrel::CTriggerSlomo>();
    slomo.Time = 2;
    slomo.Direction = zandrel::CTriggerSlomo::LEFT;
    rig.Enter();
    EXPECT_FALSE(rig.skater.TimeSlowed()) << "LEFT does nothing for a skater going right";
    rig.Leave();
    slomo.Direction = zandrel::CTriggerSlomo::BOTH;
    rig.Enter();
    ASSERT_TRUE(rig.skater.TimeSlowed());
    rig.Leave();
    EXPECT_TRUE(rig.skater.TimeSlowed()) << "leaving a timed trigger does not end it";
    rig.w.RunFor(1.8, 0.02);
    EXPECT_TRUE(rig.skater.TimeSlowed());
    rig.w.RunFor(0.4, 0.02);
    EXPECT_FALSE(rig.skater.TimeSlowed());
}

TEST(SkaterColliders, APickupPlaysItsSoundAndTakesEffectOnceInPlay) {
    struct Row {
        zandrel::CTriggerPickup::ePickupType type;
        std::string sound, effect;
    };
    const Row rows[] = {
        {zandrel::CTriggerPickup::COIN, "CSoundManager::PlaySound(pickupCoin)",
         "CInventoryManager::GetRunCoin(NORMAL)"},
        {zandrel::CTriggerPickup::LARGECOIN, "CSoundManager::PlaySound(pickupLargeCoin)",
         "CInventoryManager::GetRunCoin(EPIC)"},
        {zandrel::CTriggerPickup::DRINK, "CSoundManager::PlaySound(pickupDrink)",
         "CInventoryManager::GetRunDrink"},
        {zandrel::CTriggerPickup::LETTER_A, "CSoundManager::SoundEvent(27)",
         "CRewardManager::GotPickup(5)"},
        {zandrel::CTriggerPickup::CRATE_RARE, "CSoundManager::DoSoundTrigger(10)",
         "CRewardManager::GotPickup(9)"},
        {zandrel::CTriggerPickup::CAREER, "CSoundManager::PlaySound(pickupCareer)",
         "CMenuHud::TimeAdded(5)"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.sound);
        ColliderRig rig;
        rig.skater.SkaterState = CSkater::SKATER_BAIL;  // pickups are heard in every state
        rig.game.gameState = CGame::GAME_PLAY;
        rig.game.SetTimeRemaining(10);
        engine::SceneObject& v = rig.Volume("pickup");
        v.AddComponent<zandrel::CTriggerPickup>().Type = r.type;
        rig.Enter();
        EXPECT_EQ(rig.Count(r.sound), 1);
        EXPECT_EQ(rig.Count(r.effect), 1);
        EXPECT_FALSE(v.activeSelf()) << "hidden once picked up";
        if (r.type == zandrel::CTriggerPickup::CAREER) {
            EXPECT_EQ(rig.game.TimeRemaining(), 15.0f);
        }
    }
    ColliderRig menu;
    menu.game.gameState = CGame::GAME_MENU;
    menu.Volume("pickup").AddComponent<zandrel::CTriggerPickup>();
    menu.Enter();
    EXPECT_EQ(menu.Count("CSoundManager::PlaySound(pickupCoin)"), 0) << "only in play";
}
