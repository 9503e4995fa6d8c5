#include "world/WorldComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/render/ParticleSystem.h"
#include "world/ambient/CPedestrian.h"
#include "world/ambient/CPedestrianNode.h"
#include "world/ambient/CPedestrianPath.h"
#include "world/endless/CEndlessPiece.h"
#include "world/level/CCheckpoint.h"
#include "world/level/CContainer.h"
#include "world/level/CRandomObject.h"
#include "world/level/CSpecialPickup.h"
#include "world/level/CStaticObject.h"
#include "world/level/CTriggerBail.h"
#include "world/level/CTriggerBoost.h"
#include "world/level/CTriggerCamera.h"
#include "world/level/CTriggerCameraVolume.h"
#include "world/level/CTriggerGap.h"
#include "world/level/CTriggerGrind.h"
#include "world/level/CTriggerLayerTransition.h"
#include "world/level/CTriggerLayerUI.h"
#include "world/level/CTriggerPickup.h"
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
#include "world/level/CUseLimitCollision.h"
#include "world/level/PlacementFields.h"

namespace zandrel {

namespace {

// "Prefabs/Endless/Piece.tpl" is the resource "Prefabs/Endless/Piece".
std::string TemplatePath(const std::string& source) {
    constexpr std::string_view kExtension = ".tpl";
    return source.ends_with(kExtension) ? source.substr(0, source.size() - kExtension.size())
                                        : source;
}

}  // namespace

void RegisterWorldComponents(engine::ComponentRegistry& registry) {
    registry.Register<CCheckpoint>("CCheckpoint", [](CCheckpoint& c, engine::Fields& f) {
        placement::Member(f, "Type", CCheckpoint::kTypeNames, c.Type);
        placement::Member(f, "Location", CCheckpoint::kLocationNames, c.Location);
        f.Get("TerrainSound", c.TerrainSound);
        f.Get("AmbienceSound", c.AmbienceSound);
        f.Get("Particles", c.Particles);
    });
    registry.Register<CTriggerTeleport>(
        "CTriggerTeleport",
        [](CTriggerTeleport& t, engine::Fields& f) { f.Get("TeleportNode", t.TeleportNode); });
    registry.Register<CTriggerTransfer>("CTriggerTransfer",
                                        [](CTriggerTransfer& t, engine::Fields& f) {
                                            f.Get("RightLanding", t.RightLanding);
                                            f.Get("RightLandingType", t.RightLandingType);
                                            f.Get("LeftLanding", t.LeftLanding);
                                            f.Get("LeftLandingType", t.LeftLandingType);
                                        });
    registry.Register<CUseLimitCollision>(
        "CUseLimitCollision",
        [](CUseLimitCollision& u, engine::Fields& f) { f.Get("usesLeft", u.usesLeft); });
    registry.Register<CTriggerLayerTransition>("CTriggerLayerTransition",
                                               [](CTriggerLayerTransition& t, engine::Fields& f) {
                                                   f.Get("layerDivision", t.layerDivision);
                                               });
    registry.Register<CContainer>("CContainer", [](CContainer& c, engine::Fields& f) {
        placement::Member(f, "DeleteIf", CContainer::kFilterNames, c.DeleteIf);
        c.resourcePath = TemplatePath(f.source());
        f.ForEachRecord("StaticData", [&c](engine::Fields& r) {
            if (CStaticObject record; record.Read(r)) c.StaticData.push_back(std::move(record));
        });
        f.ForEachRecord("RandomData", [&c](engine::Fields& r) {
            if (CRandomObject record; record.Read(r)) c.RandomData.push_back(std::move(record));
        });
    });
    registry.Register<CEndlessPiece>("CEndlessPiece", [](CEndlessPiece& p, engine::Fields& f) {
        placement::Member(f, "layer", CEndlessManager::kLayerNames, p.layer);
        if (float width = 0.0f; f.Get("width", width)) {
            if (std::isfinite(width) && width >= 0.0f) {
                p.width = width;
            } else {
                f.Problem("width", "a width of 0 or more");
            }
        }
        f.Get("UpperLayerContainer", p.UpperLayerContainer);
        f.Get("LowerLayerContainer", p.LowerLayerContainer);
        f.ForEachRecord("CheckpointsData", [&p](engine::Fields& r) {
            if (CStaticObject record; record.Read(r))
                p.CheckpointsData.push_back(std::move(record));
        });
    });
    registry.Register<CTriggerBail>(
        "CTriggerBail", [](CTriggerBail& t, engine::Fields& f) { f.Get("IsStairs", t.IsStairs); });
    registry.Register<CTriggerPickup>("CTriggerPickup", [](CTriggerPickup& p, engine::Fields& f) {
        placement::Member(f, "Type", CTriggerPickup::kTypeNames, p.Type);
        f.Get("IdleFx", p.IdleFx);
        f.Get("PickingUpFx", p.PickingUpFx);
        float duration = p.PickingUpDuration;
        if (f.Get("PickingUpDuration", duration)) {
            if (duration >= 0.0f) {
                p.PickingUpDuration = duration;
            } else {
                f.Problem("PickingUpDuration", "expected seconds, 0 or more");
            }
        }
    });
    registry.Register<CTriggerGrind>("CTriggerGrind", [](CTriggerGrind& t, engine::Fields& f) {
        f.Get("zOffset", t.zOffset);
        f.Get("Group", t.Group);
    });
    registry.Register<CTriggerSpeedTransition>("CTriggerSpeedTransition",
                                               [](CTriggerSpeedTransition& t, engine::Fields& f) {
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
    registry.Register<CTriggerTerrainSound>("CTriggerTerrainSound",
                                            [](CTriggerTerrainSound& t, engine::Fields& f) {
                                                f.Get("layer", t.layer);
                                                f.Get("terrainSoundLeft", t.terrainSoundLeft);
                                                f.Get("terrainSoundRight", t.terrainSoundRight);
                                            });
    registry.Register<CTriggerTerrainSoundOverride>(
        "CTriggerTerrainSoundOverride", [](CTriggerTerrainSoundOverride& t, engine::Fields& f) {
            f.Get("terrainSoundOverride", t.terrainSoundOverride);
        });
    registry.Register<CTriggerSkybox>("CTriggerSkybox", [](CTriggerSkybox& t, engine::Fields& f) {
        f.Get("newSkybox", t.newSkybox);
    });
    registry.Register<CTriggerLayerUI>("CTriggerLayerUI",
                                       [](CTriggerLayerUI& t, engine::Fields& f) {
                                           f.Get("LoadingPhase", t.LoadingPhase);
                                           f.Get("LayerDivision", t.LayerDivision);
                                       });
    registry.Register<CTriggerTierUI>("CTriggerTierUI", [](CTriggerTierUI& t, engine::Fields& f) {
        f.Get("LoadingPhase", t.LoadingPhase);
    });
    registry.Register<CTriggerTierTransition>("CTriggerTierTransition",
                                              [](CTriggerTierTransition& t, engine::Fields& f) {
                                                  f.Get("tierDivision", t.tierDivision);
                                              });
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
    registry.Register<CTriggerCameraVolume>("CTriggerCameraVolume",
                                            [](CTriggerCameraVolume& t, engine::Fields& f) {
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
    registry.Register<CPedestrianPath>("CPedestrianPath",
                                       [](CPedestrianPath& p, engine::Fields& f) {
                                           f.Get("Waypoints", p.Waypoints);
                                           f.Get("PedestrianType", p.PedestrianType);
                                       });
    registry.Register<CPedestrianNode>(
        "CPedestrianNode",
        [](CPedestrianNode& p, engine::Fields& f) { f.Get("PedestrianType", p.PedestrianType); });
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
