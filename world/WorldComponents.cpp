#include "world/WorldComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "world/CCheckpoint.h"
#include "world/CContainer.h"
#include "world/CEndlessManager.h"
#include "world/CEndlessPiece.h"
#include "world/CSpecialPickup.h"
#include "world/CTriggerBail.h"
#include "world/CPedestrian.h"
#include "world/CTriggerBoost.h"
#include "world/CTriggerCamera.h"
#include "world/CTriggerCameraVolume.h"
#include "world/CTriggerGap.h"
#include "world/CTriggerGrind.h"
#include "world/CTriggerLayerTransition.h"
#include "world/CTriggerLayerUI.h"
#include "world/CTriggerShatter.h"
#include "world/CTriggerSkybox.h"
#include "world/CTriggerSlomo.h"
#include "world/CTriggerSound.h"
#include "world/CTriggerSpeedTransition.h"
#include "world/CTriggerStairs.h"
#include "world/CTriggerTerrainSound.h"
#include "world/CTriggerTerrainSoundOverride.h"
#include "world/CTriggerTierTransition.h"
#include "world/CTriggerTeleport.h"
#include "world/CTriggerTierUI.h"
#include "world/CTriggerTransfer.h"
#include "world/CUseLimitCollision.h"
#include "world/CTriggerPickup.h"

namespace zandrel {

void RegisterWorldComponents(engine::ComponentRegistry& registry) {
    registry.Register<CEndlessManager>("CEndlessManager");
    registry.Register<CCheckpoint>("CCheckpoint", [](CCheckpoint& c, engine::Fields& f) {
        f.Get("TerrainSound", c.TerrainSound);
        f.Get("AmbienceSound", c.AmbienceSound);
        f.Get("endlessPiece", c.endlessPiece);
    });
    registry.Register<CTriggerTeleport>("CTriggerTeleport",
                                        [](CTriggerTeleport& t, engine::Fields& f) { f.Get("TeleportNode", t.TeleportNode); });
    registry.Register<CTriggerTransfer>("CTriggerTransfer", [](CTriggerTransfer& t, engine::Fields& f) {
        f.Get("RightLanding", t.RightLanding);
        f.Get("RightLandingType", t.RightLandingType);
        f.Get("LeftLanding", t.LeftLanding);
        f.Get("LeftLandingType", t.LeftLandingType);
    });
    registry.Register<CUseLimitCollision>("CUseLimitCollision",
                                          [](CUseLimitCollision& u, engine::Fields& f) { f.Get("usesLeft", u.usesLeft); });
    registry.Register<CTriggerLayerTransition>(
        "CTriggerLayerTransition", [](CTriggerLayerTransition& t, engine::Fields& f) { f.Get("layerDivision", t.layerDivision); });
    registry.Register<CContainer>("CContainer");
    registry.Register<CEndlessPiece>("CEndlessPiece");
    registry.Register<CTriggerBail>("CTriggerBail", [](CTriggerBail& t, engine::Fields& f) { f.Get("IsStairs", t.IsStairs); });
    registry.Register<CTriggerPickup>("CTriggerPickup",
                                      [](CTriggerPickup& p, engine::Fields& f) { f.Get("Type", p.Type); });
    registry.Register<CTriggerGrind>("CTriggerGrind", [](CTriggerGrind& t, engine::Fields& f) {
        f.Get("zOffset", t.zOffset);
        f.Get("Group", t.Group);
    });
    registry.Register<CTriggerSpeedTransition>("CTriggerSpeedTransition", [](CTriggerSpeedTransition& t, engine::Fields& f) {
        f.Get("Direction", t.Direction);
        f.Get("Speed", t.Speed);
    });
    registry.Register<CTriggerBoost>("CTriggerBoost", [](CTriggerBoost& t, engine::Fields& f) {
        f.Get("BoostAmount", t.BoostAmount);
        f.Get("JumpOnly", t.JumpOnly);
        f.Get("IsLayerBoost", t.IsLayerBoost);
        f.Get("MovingLeftTarget", t.MovingLeftTarget);
        f.Get("MovingRightTarget", t.MovingRightTarget);
        f.Get("PostTargetBoostFactor", t.PostTargetBoostFactor);
        f.Get("BoostEffect", t.BoostEffect);
    });
    registry.Register<CTriggerSlomo>("CTriggerSlomo", [](CTriggerSlomo& t, engine::Fields& f) {
        f.Get("Direction", t.Direction);
        f.Get("Time", t.Time);
    });
    registry.Register<CTriggerGap>("CTriggerGap", [](CTriggerGap& t, engine::Fields& f) {
        f.Get("GapName", t.GapName);
        f.Get("GapScore", t.GapScore);
    });
    registry.Register<CTriggerStairs>("CTriggerStairs");
    registry.Register<CTriggerShatter>("CTriggerShatter");
    registry.Register<CTriggerSound>("CTriggerSound", [](CTriggerSound& t, engine::Fields& f) {
        f.Get("IgnoreLayer", t.IgnoreLayer);
        f.Get("layer", t.layer);
        f.Get("direction", t.direction);
        f.Get("sound", t.sound);
    });
    registry.Register<CTriggerTerrainSound>("CTriggerTerrainSound", [](CTriggerTerrainSound& t, engine::Fields& f) {
        f.Get("layer", t.layer);
        f.Get("terrainSoundLeft", t.terrainSoundLeft);
        f.Get("terrainSoundRight", t.terrainSoundRight);
    });
    registry.Register<CTriggerTerrainSoundOverride>(
        "CTriggerTerrainSoundOverride",
        [](CTriggerTerrainSoundOverride& t, engine::Fields& f) { f.Get("terrainSoundOverride", t.terrainSoundOverride); });
    registry.Register<CTriggerSkybox>("CTriggerSkybox",
                                      [](CTriggerSkybox& t, engine::Fields& f) { f.Get("newSkybox", t.newSkybox); });
    registry.Register<CTriggerLayerUI>("CTriggerLayerUI", [](CTriggerLayerUI& t, engine::Fields& f) {
        f.Get("LoadingPhase", t.LoadingPhase);
        f.Get("LayerDivision", t.LayerDivision);
    });
    registry.Register<CTriggerTierUI>("CTriggerTierUI",
                                      [](CTriggerTierUI& t, engine::Fields& f) { f.Get("LoadingPhase", t.LoadingPhase); });
    registry.Register<CTriggerTierTransition>(
        "CTriggerTierTransition", [](CTriggerTierTransition& t, engine::Fields& f) { f.Get("tierDivision", t.tierDivision); });
    registry.Register<CTriggerCamera>("CTriggerCamera", [](CTriggerCamera& t, engine::Fields& f) {
        f.Get("LeftTransitionTime", t.LeftTransitionTime);
        f.Get("LeftFollowCam", t.LeftFollowCam);
        f.Get("LeftPos", t.LeftPos);
        f.Get("LeftRot", t.LeftRot);
        f.Get("LeftLookAtSkater", t.LeftLookAtSkater);
        f.Get("RightTransitionTime", t.RightTransitionTime);
        f.Get("RightFollowCam", t.RightFollowCam);
        f.Get("RightPos", t.RightPos);
        f.Get("RightRot", t.RightRot);
        f.Get("RightLookAtSkater", t.RightLookAtSkater);
    });
    registry.Register<CTriggerCameraVolume>("CTriggerCameraVolume", [](CTriggerCameraVolume& t, engine::Fields& f) {
        f.Get("EnterTransitionTime", t.EnterTransitionTime);
        f.Get("InsideFollowCam", t.InsideFollowCam);
        f.Get("InsidePos", t.InsidePos);
        f.Get("InsideRot", t.InsideRot);
        f.Get("InsideLookAtSkater", t.InsideLookAtSkater);
        f.Get("ExitTransitionTime", t.ExitTransitionTime);
        f.Get("OutsideFollowCam", t.OutsideFollowCam);
        f.Get("OutsidePos", t.OutsidePos);
        f.Get("OutsideRot", t.OutsideRot);
        f.Get("OutsideLookAtSkater", t.OutsideLookAtSkater);
    });
    registry.Register<CPedestrian>("CPedestrian");
    registry.Register<CSpecialPickup>("CSpecialPickup", [](CSpecialPickup& s, engine::Fields& f) {
        f.Get("CoinPickup", s.CoinPickup);
        f.Get("DrinkPickup", s.DrinkPickup);
        f.Get("LetterSPickup", s.LetterSPickup);
        f.Get("LetterKPickup", s.LetterKPickup);
        f.Get("LetterAPickup", s.LetterAPickup);
        f.Get("LetterTPickup", s.LetterTPickup);
        f.Get("LetterEPickup", s.LetterEPickup);
        f.Get("CrateCommonPickup", s.CrateCommonPickup);
        f.Get("CrateRarePickup", s.CrateRarePickup);
        f.Get("CrateEpicPickup", s.CrateEpicPickup);
    });
}

}  // namespace zandrel
