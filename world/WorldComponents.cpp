#include "world/WorldComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextMesh.h"
#include "world/ambient/AirplanePath.h"
#include "world/ambient/AmbientComponents.h"
#include "world/endless/CEndlessPiece.h"
#include "world/level/CCheckpoint.h"
#include "world/level/CContainer.h"
#include "world/level/CDeleteIfNotTier.h"
#include "world/level/CDeleteIfTierGreaterThan.h"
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
#include "world/level/CTriggerMoveObject.h"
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
#include "world/level/CUseLimit.h"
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
    RegisterAmbientComponents(registry);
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
                                            f.Get("LeftLanding", t.LeftLanding);
                                            f.Get("LeftLandingType", t.LeftLandingType);
                                            f.Get("RightLanding", t.RightLanding);
                                            f.Get("RightLandingType", t.RightLandingType);
                                        });
    registry.Register<CUseLimit>("CUseLimit", [](CUseLimit& u, engine::Fields& f) {
        f.Get("CollisionObjects", u.CollisionObjects);
        f.Get("HideDelay", u.HideDelay);
        f.Get("NumberText", u.NumberText);
        f.Get("ContainerToLoad", u.ContainerToLoad);
        f.Get("UseEffect", u.UseEffect);
        f.Get("FinalUseEffect", u.FinalUseEffect);
    });
    registry.Register<CUseLimitCollision>("CUseLimitCollision");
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
    registry.Register<CTriggerBail>("CTriggerBail", [](CTriggerBail& t, engine::Fields& f) {
        f.Get("IsStairs", t.IsStairs);
        f.Get("BailTargetLeft", t.BailTargetLeft);
        f.Get("BailTargetRight", t.BailTargetRight);
    });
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
        f.Get("grindSurface", t.grindSurface);
        f.Get("siblings", t.siblings);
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
        f.Get("RequiredState", t.RequiredState);
        f.Get("Name", t.Name);
        f.Get("Score", t.Score);
        f.Get("Direction", t.Direction);
        f.Get("Side", t.Side);
        f.Get("OtherSide", t.OtherSide);
    });
    registry.Register<CTriggerStairs>("CTriggerStairs", [](CTriggerStairs& t, engine::Fields& f) {
        f.Get("ToggleObjects", t.ToggleObjects);
        f.Get("Particles", t.Particles);
        f.Get("Sound", t.Sound);
    });
    registry.Register<CTriggerShatter>("CTriggerShatter",
                                       [](CTriggerShatter& t, engine::Fields& f) {
                                           f.Get("particlesLeft", t.particlesLeft);
                                           f.Get("particlesRight", t.particlesRight);
                                           f.Get("ObjectToHide", t.ObjectToHide);
                                           f.Get("containerToLoad", t.containerToLoad);
                                           f.Get("triggerSound", t.triggerSound);
                                           f.Get("AutoReset", t.AutoReset);
                                           f.Get("ObjectsToHide", t.ObjectsToHide);
                                           f.Get("EffectsToPlay", t.EffectsToPlay);
                                           f.Get("TrackedObjectType", t.TrackedObjectType);
                                           f.Get("chainDelay", t.chainDelay);
                                       });
    registry.Register<CTriggerMoveObject>("CTriggerMoveObject",
                                          [](CTriggerMoveObject& t, engine::Fields& f) {
                                              f.Get("AirplanePathScript", t.AirplanePathScript);
                                              f.Get("MoveObject", t.MoveObject);
                                              f.Get("StartNode", t.StartNode);
                                              f.Get("EndNode", t.EndNode);
                                              f.Get("MoveType", t.MoveType);
                                              f.Get("SubObjectSpawnDelay", t.SubObjectSpawnDelay);
                                              f.Get("Speed", t.Speed);
                                              f.Get("MoveOnStart", t.MoveOnStart);
                                              f.Get("CreateOnEnter", t.CreateOnEnter);
                                              f.Get("DestroyOnEnd", t.DestroyOnEnd);
                                          });
    registry.Register<CTriggerSound>("CTriggerSound", [](CTriggerSound& t, engine::Fields& f) {
        f.Get("sound", t.sound);
        f.Get("layer", t.layer);
        f.Get("IgnoreLayer", t.IgnoreLayer);
        f.Get("direction", t.direction);
    });
    registry.Register<CTriggerTerrainSound>("CTriggerTerrainSound",
                                            [](CTriggerTerrainSound& t, engine::Fields& f) {
                                                f.Get("terrainSoundLeft", t.terrainSoundLeft);
                                                f.Get("terrainSoundRight", t.terrainSoundRight);
                                                f.Get("layer", t.layer);
                                            });
    registry.Register<CTriggerTerrainSoundOverride>(
        "CTriggerTerrainSoundOverride", [](CTriggerTerrainSoundOverride& t, engine::Fields& f) {
            f.Get("terrainSoundOverride", t.terrainSoundOverride);
        });
    // newSkybox=[side up down]: three texture paths.
    registry.Register<CTriggerSkybox>("CTriggerSkybox", [](CTriggerSkybox& t, engine::Fields& f) {
        std::vector<std::string> paths;
        if (!f.Get("newSkybox", paths)) return;
        if (paths.size() != 3) {
            f.Problem("newSkybox", "expects three textures: side, up and down");
            return;
        }
        engine::World& world = t.world();
        t.newSkybox.side = engine::RenderSystem::TextureFor(world, paths[0]);
        t.newSkybox.up = engine::RenderSystem::TextureFor(world, paths[1]);
        t.newSkybox.down = engine::RenderSystem::TextureFor(world, paths[2]);
    });
    registry.Register<CTriggerPrompt>("CTriggerPrompt");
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
    registry.Register<CDeleteIfTierGreaterThan>(
        "CDeleteIfTierGreaterThan",
        [](CDeleteIfTierGreaterThan& t, engine::Fields& f) { f.Get("Tier", t.Tier); });
    registry.Register<CDeleteIfNotTier>(
        "CDeleteIfNotTier", [](CDeleteIfNotTier& t, engine::Fields& f) {
            std::vector<int> tiers;
            if (!f.Get("Tier", tiers)) return;
            t.Tier.clear();
            for (const int tier : tiers)
                t.Tier.push_back(static_cast<CEndlessManager::ePieceTier>(tier));
        });
    registry.Register<CTriggerCamera>("CTriggerCamera", [](CTriggerCamera& t, engine::Fields& f) {
        f.Get("LeftTransitionTime", t.LeftTransitionTime);
        f.Get("LeftFollowCam", t.LeftFollowCam);
        f.Get("LeftPosition", t.LeftPosition);
        f.Get("LeftRotation", t.LeftRotation);
        f.Get("LeftLookAtSkater", t.LeftLookAtSkater);
        f.Get("RightTransitionTime", t.RightTransitionTime);
        f.Get("RightFollowCam", t.RightFollowCam);
        f.Get("RightPosition", t.RightPosition);
        f.Get("RightRotation", t.RightRotation);
        f.Get("RightLookAtSkater", t.RightLookAtSkater);
    });
    registry.Register<CTriggerCameraVolume>("CTriggerCameraVolume",
                                            [](CTriggerCameraVolume& t, engine::Fields& f) {
                                                f.Get("EnterTransitionTime", t.EnterTransitionTime);
                                                f.Get("InsideFollowCam", t.InsideFollowCam);
                                                f.Get("InsidePosition", t.InsidePosition);
                                                f.Get("InsideRotation", t.InsideRotation);
                                                f.Get("InsideLookAtSkater", t.InsideLookAtSkater);
                                                f.Get("ExitTransitionTime", t.ExitTransitionTime);
                                                f.Get("OutsideFollowCam", t.OutsideFollowCam);
                                                f.Get("OutsidePosition", t.OutsidePosition);
                                                f.Get("OutsideRotation", t.OutsideRotation);
                                                f.Get("OutsideLookAtSkater", t.OutsideLookAtSkater);
                                            });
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
