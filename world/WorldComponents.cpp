/*
 * Fills the component registry with the world's level, trigger and endless components, so that
 * placement data can name a component and set its members. Each Register call pairs a class with
 * its name and, where it has fields, a table of keys. Most entries bind a key straight to a
 * member; some add a name table or a lower bound, and a few use a lambda because the value needs
 * converting first. The function only describes the classes to the registry it is given and keeps
 * no state of its own.
 */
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
#include "world/level/CSkyboxTexture.h"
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
    // The comparison is case-sensitive, so a name ending in ".TPL" passes through whole.
    constexpr std::string_view kExtension = ".tpl";
    // Only an ending is cut: "Piece.tpl" has 9 characters and the extension 4, so the first 5,
    // "Piece", remain. "Piece.tpl.bak" comes back unchanged, and ".tpl" alone becomes an empty
    // path.
    return source.ends_with(kExtension) ? source.substr(0, source.size() - kExtension.size())
                                        : source;
}

}  // namespace

// The key strings are separate from the member names, although the two match in the direct
// bindings here. Renaming a member in C++ therefore leaves its key as it was, while changing the
// string also means changing the data that uses it. A new field needs a row here as well as a
// member in its class.
void RegisterWorldComponents(engine::ComponentRegistry& registry) {
    // The ambient components have their own function, which receives the same registry, so they
    // end up beside the ones registered below.
    RegisterAmbientComponents(registry);
    // Type and Location go with name tables kept in the class. A value added to either enum needs
    // an entry in its table before data can refer to it by name.
    registry.Register<CCheckpoint>(
        "CCheckpoint",
        {
            {"Type", &CCheckpoint::Type, placement::Named{CCheckpoint::kTypeNames}},
            {"Location", &CCheckpoint::Location, placement::Named{CCheckpoint::kLocationNames}},
            {"TerrainSound", &CCheckpoint::TerrainSound},
            {"AmbienceSound", &CCheckpoint::AmbienceSound},
            {"Particles", &CCheckpoint::Particles},
        });
    // The destination is the only thing data can set here.
    registry.Register<CTriggerTeleport>("CTriggerTeleport",
                                        {
                                            {"TeleportNode", &CTriggerTeleport::TeleportNode},
                                        });
    // Each side has a landing and a landing type under separate keys, so a change to one side
    // usually has to be made to the other as well.
    registry.Register<CTriggerTransfer>(
        "CTriggerTransfer", {
                                {"LeftLanding", &CTriggerTransfer::LeftLanding},
                                {"LeftLandingType", &CTriggerTransfer::LeftLandingType},
                                {"RightLanding", &CTriggerTransfer::RightLanding},
                                {"RightLandingType", &CTriggerTransfer::RightLandingType},
                            });
    // An ordinary use and the final use have separate effect keys, so one can be set without the
    // other. The container key starts with a capital here, unlike containerToLoad in
    // CTriggerShatter.
    registry.Register<CUseLimit>("CUseLimit",
                                 {
                                     {"CollisionObjects", &CUseLimit::CollisionObjects},
                                     {"HideDelay", &CUseLimit::HideDelay},
                                     {"NumberText", &CUseLimit::NumberText},
                                     {"ContainerToLoad", &CUseLimit::ContainerToLoad},
                                     {"UseEffect", &CUseLimit::UseEffect},
                                     {"FinalUseEffect", &CUseLimit::FinalUseEffect},
                                 });
    // Registered without a field table, so UseLimit and Uses start at their member defaults of 1
    // and 0. Unless other code raises UseLimit, the first Use takes Uses to 1, meets the limit and
    // deactivates the object.
    registry.Register<CUseLimitCollision>("CUseLimitCollision");
    // This key begins with a small letter, while CTriggerLayerUI below spells its own as
    // LayerDivision; each follows the member of its class.
    registry.Register<CTriggerLayerTransition>(
        "CTriggerLayerTransition", {
                                       {"layerDivision", &CTriggerLayerTransition::layerDivision},
                                   });
    // resourcePath is the one member here that is not bound directly: a lambda takes the source of
    // the fields and cuts the extension through TemplatePath, because the member holds a resource
    // path and not a file name. StaticData and RandomData are lists of records and so go through
    // engine::Records.
    registry.Register<CContainer>(
        "CContainer",
        {
            {"DeleteIf", &CContainer::DeleteIf, placement::Named{CContainer::kFilterNames}},
            {"",
             [](CContainer& c, engine::Fields& f) { c.resourcePath = TemplatePath(f.source()); }},
            engine::Records("StaticData", &CContainer::StaticData),
            engine::Records("RandomData", &CContainer::RandomData),
        });
    // The layer names come from CEndlessManager, so pieces and manager share one spelling of each
    // layer. The bound on width includes 0 and excludes negative numbers; the text beside it words
    // that rule. CheckpointsData is a list of records, unlike the two single container entries
    // above it.
    registry.Register<CEndlessPiece>(
        "CEndlessPiece",
        {
            {"layer", &CEndlessPiece::layer, placement::Named{CEndlessManager::kLayerNames}},
            {"width", &CEndlessPiece::width, engine::AtLeast{0.0f, "a width of 0 or more"}},
            {"UpperLayerContainer", &CEndlessPiece::UpperLayerContainer},
            {"LowerLayerContainer", &CEndlessPiece::LowerLayerContainer},
            engine::Records("CheckpointsData", &CEndlessPiece::CheckpointsData),
        });
    // There is a bail target for each side, and IsStairs is a separate switch that does not
    // replace them.
    registry.Register<CTriggerBail>("CTriggerBail",
                                    {
                                        {"IsStairs", &CTriggerBail::IsStairs},
                                        {"BailTargetLeft", &CTriggerBail::BailTargetLeft},
                                        {"BailTargetRight", &CTriggerBail::BailTargetRight},
                                    });
    // Type is written by name through the table in the class. PickingUpDuration is in seconds and
    // may be 0 but not negative, so code that divides by it has to handle 0.
    registry.Register<CTriggerPickup>(
        "CTriggerPickup",
        {
            {"Type", &CTriggerPickup::Type, placement::Named{CTriggerPickup::kTypeNames}},
            {"IdleFx", &CTriggerPickup::IdleFx},
            {"PickingUpFx", &CTriggerPickup::PickingUpFx},
            {"PickingUpDuration", &CTriggerPickup::PickingUpDuration,
             engine::AtLeast{0.0f, "expected seconds, 0 or more"}},
        });
    // All three keys begin with a small letter, as their members do, unlike those of most triggers
    // here.
    registry.Register<CTriggerGrind>("CTriggerGrind",
                                     {
                                         {"zOffset", &CTriggerGrind::zOffset},
                                         {"grindSurface", &CTriggerGrind::grindSurface},
                                         {"siblings", &CTriggerGrind::siblings},
                                     });
    // Direction is bound without a name table, so the names accepted for a checkpoint's Type or a
    // piece's layer have no counterpart in this table.
    registry.Register<CTriggerSpeedTransition>(
        "CTriggerSpeedTransition", {
                                       {"Direction", &CTriggerSpeedTransition::Direction},
                                       {"Speed", &CTriggerSpeedTransition::Speed},
                                   });
    // The two targets depend on the direction of travel and have separate keys.
    // PostTargetBoostFactor is a value apart from BoostAmount, so tuning one leaves the other
    // alone.
    registry.Register<CTriggerBoost>(
        "CTriggerBoost", {
                             {"BoostAmount", &CTriggerBoost::BoostAmount},
                             {"JumpOnly", &CTriggerBoost::JumpOnly},
                             {"IsLayerBoost", &CTriggerBoost::IsLayerBoost},
                             {"MovingLeftTarget", &CTriggerBoost::MovingLeftTarget},
                             {"MovingRightTarget", &CTriggerBoost::MovingRightTarget},
                             {"PostTargetBoostFactor", &CTriggerBoost::PostTargetBoostFactor},
                             {"BoostEffect", &CTriggerBoost::BoostEffect},
                         });
    // Has a Direction key like CTriggerSpeedTransition, but each is bound to its own class's
    // member, so a change of type in one does not carry over to the other.
    registry.Register<CTriggerSlomo>("CTriggerSlomo", {
                                                          {"Direction", &CTriggerSlomo::Direction},
                                                          {"Time", &CTriggerSlomo::Time},
                                                      });
    // Side and OtherSide are two separate entries, and this table does not link them; data has to
    // fill in each one.
    registry.Register<CTriggerGap>("CTriggerGap",
                                   {
                                       {"RequiredState", &CTriggerGap::RequiredState},
                                       {"Name", &CTriggerGap::Name},
                                       {"Score", &CTriggerGap::Score},
                                       {"Direction", &CTriggerGap::Direction},
                                       {"Side", &CTriggerGap::Side},
                                       {"OtherSide", &CTriggerGap::OtherSide},
                                   });
    // ToggleObjects, Particles and Sound are independent entries, so this table does not require
    // one in order to set another.
    registry.Register<CTriggerStairs>("CTriggerStairs",
                                      {
                                          {"ToggleObjects", &CTriggerStairs::ToggleObjects},
                                          {"Particles", &CTriggerStairs::Particles},
                                          {"Sound", &CTriggerStairs::Sound},
                                      });
    // This table mixes spellings: particlesLeft and triggerSound begin small, AutoReset and
    // EffectsToPlay with a capital. ObjectToHide and ObjectsToHide differ by one letter and fill
    // two different members, so a slip between them still names a real key.
    registry.Register<CTriggerShatter>(
        "CTriggerShatter", {
                               {"particlesLeft", &CTriggerShatter::particlesLeft},
                               {"particlesRight", &CTriggerShatter::particlesRight},
                               {"ObjectToHide", &CTriggerShatter::ObjectToHide},
                               {"containerToLoad", &CTriggerShatter::containerToLoad},
                               {"triggerSound", &CTriggerShatter::triggerSound},
                               {"AutoReset", &CTriggerShatter::AutoReset},
                               {"ObjectsToHide", &CTriggerShatter::ObjectsToHide},
                               {"EffectsToPlay", &CTriggerShatter::EffectsToPlay},
                               {"TrackedObjectType", &CTriggerShatter::TrackedObjectType},
                               {"chainDelay", &CTriggerShatter::chainDelay},
                           });
    // Works as a pair with AirplanePath: a path started by this trigger keeps a reference to it
    // and calls OnAirplanePathStop on it when the flight stops. StartNode and EndNode are entries
    // of their own, separate from the path's list of nodes.
    registry.Register<CTriggerMoveObject>(
        "CTriggerMoveObject", {
                                  {"AirplanePathScript", &CTriggerMoveObject::AirplanePathScript},
                                  {"MoveObject", &CTriggerMoveObject::MoveObject},
                                  {"StartNode", &CTriggerMoveObject::StartNode},
                                  {"EndNode", &CTriggerMoveObject::EndNode},
                                  {"MoveType", &CTriggerMoveObject::MoveType},
                                  {"SubObjectSpawnDelay", &CTriggerMoveObject::SubObjectSpawnDelay},
                                  {"Speed", &CTriggerMoveObject::Speed},
                                  {"MoveOnStart", &CTriggerMoveObject::MoveOnStart},
                                  {"CreateOnEnter", &CTriggerMoveObject::CreateOnEnter},
                                  {"DestroyOnEnd", &CTriggerMoveObject::DestroyOnEnd},
                              });
    // layer is bound directly here, without the kLayerNames table that CEndlessPiece uses for its
    // key of the same name. IgnoreLayer is a separate entry, so data can set it without touching
    // layer.
    registry.Register<CTriggerSound>("CTriggerSound",
                                     {
                                         {"sound", &CTriggerSound::sound},
                                         {"layer", &CTriggerSound::layer},
                                         {"IgnoreLayer", &CTriggerSound::IgnoreLayer},
                                         {"direction", &CTriggerSound::direction},
                                     });
    // Left and right each have their own terrain sound, while one layer entry serves both.
    registry.Register<CTriggerTerrainSound>(
        "CTriggerTerrainSound", {
                                    {"terrainSoundLeft", &CTriggerTerrainSound::terrainSoundLeft},
                                    {"terrainSoundRight", &CTriggerTerrainSound::terrainSoundRight},
                                    {"layer", &CTriggerTerrainSound::layer},
                                });
    // Takes a single sound, with no side and no layer, unlike CTriggerTerrainSound above.
    registry.Register<CTriggerTerrainSoundOverride>(
        "CTriggerTerrainSoundOverride",
        {
            {"terrainSoundOverride", &CTriggerTerrainSoundOverride::terrainSoundOverride},
        });
    // newSkybox=[side up down]: three texture paths.
    registry.Register<CTriggerSkybox>(
        "CTriggerSkybox", {{"newSkybox", [](CTriggerSkybox& t, engine::Fields& f) {
                                // A lambda is needed because the helper also takes the component's
                                // world, which a plain member binding would not pass. The key is
                                // written twice, in the entry and in this call, and both have to
                                // change together.
                                GetSkyboxTexture(f, "newSkybox", t.world(), t.newSkybox);
                            }}});
    // Registered by name only, so this table gives data no fields to set on it.
    registry.Register<CTriggerPrompt>("CTriggerPrompt");
    // LoadingPhase is also a key of CTriggerTierUI, but the layer variant adds LayerDivision to
    // say which boundary it belongs to.
    registry.Register<CTriggerLayerUI>("CTriggerLayerUI",
                                       {
                                           {"LoadingPhase", &CTriggerLayerUI::LoadingPhase},
                                           {"LayerDivision", &CTriggerLayerUI::LayerDivision},
                                       });
    // Unlike its layer counterpart it has no division key, so LoadingPhase is all that data can
    // set.
    registry.Register<CTriggerTierUI>("CTriggerTierUI",
                                      {
                                          {"LoadingPhase", &CTriggerTierUI::LoadingPhase},
                                      });
    // The tier counterpart of CTriggerLayerTransition, with its single key again in small first
    // letter.
    registry.Register<CTriggerTierTransition>(
        "CTriggerTierTransition", {
                                      {"tierDivision", &CTriggerTierTransition::tierDivision},
                                  });
    // Takes one Tier bound directly, whereas CDeleteIfNotTier below uses the same key for a list.
    registry.Register<CDeleteIfTierGreaterThan>("CDeleteIfTierGreaterThan",
                                                {
                                                    {"Tier", &CDeleteIfTierGreaterThan::Tier},
                                                });
    // The data holds plain numbers and the member holds ePieceTier values, so a lambda reads into
    // a temporary list and converts each element.
    registry.Register<CDeleteIfNotTier>(
        "CDeleteIfNotTier",
        {{"Tier", [](CDeleteIfNotTier& t, engine::Fields& f) {
              std::vector<int> tiers;
              // When Get yields no list, the tiers already in the component stay as they are.
              if (!f.Get("Tier", tiers)) return;
              // The list from the data replaces the old one instead of adding to it: a component
              // holding tier 1 that reads 2 and 3 ends with 2 and 3. Clearing after the read keeps
              // the old list when the read fails.
              t.Tier.clear();
              // Each number becomes the enumerator with the same value, in the order given and
              // with duplicates kept. Renumbering ePieceTier would therefore change the meaning of
              // existing data.
              for (const int tier : tiers)
                  t.Tier.push_back(static_cast<CEndlessManager::ePieceTier>(tier));
          }}});
    // The left and right halves have the same five settings under matching names. A new camera
    // setting has to be added to both for the two directions to stay equal.
    registry.Register<CTriggerCamera>(
        "CTriggerCamera", {
                              {"LeftTransitionTime", &CTriggerCamera::LeftTransitionTime},
                              {"LeftFollowCam", &CTriggerCamera::LeftFollowCam},
                              {"LeftPosition", &CTriggerCamera::LeftPosition},
                              {"LeftRotation", &CTriggerCamera::LeftRotation},
                              {"LeftLookAtSkater", &CTriggerCamera::LeftLookAtSkater},
                              {"RightTransitionTime", &CTriggerCamera::RightTransitionTime},
                              {"RightFollowCam", &CTriggerCamera::RightFollowCam},
                              {"RightPosition", &CTriggerCamera::RightPosition},
                              {"RightRotation", &CTriggerCamera::RightRotation},
                              {"RightLookAtSkater", &CTriggerCamera::RightLookAtSkater},
                          });
    // Repeats the five settings of CTriggerCamera, but split by inside and outside instead of left
    // and right. The two times are named for the moments of entering and leaving, the other
    // settings for where the skater then is.
    registry.Register<CTriggerCameraVolume>(
        "CTriggerCameraVolume",
        {
            {"EnterTransitionTime", &CTriggerCameraVolume::EnterTransitionTime},
            {"InsideFollowCam", &CTriggerCameraVolume::InsideFollowCam},
            {"InsidePosition", &CTriggerCameraVolume::InsidePosition},
            {"InsideRotation", &CTriggerCameraVolume::InsideRotation},
            {"InsideLookAtSkater", &CTriggerCameraVolume::InsideLookAtSkater},
            {"ExitTransitionTime", &CTriggerCameraVolume::ExitTransitionTime},
            {"OutsideFollowCam", &CTriggerCameraVolume::OutsideFollowCam},
            {"OutsidePosition", &CTriggerCameraVolume::OutsidePosition},
            {"OutsideRotation", &CTriggerCameraVolume::OutsideRotation},
            {"OutsideLookAtSkater", &CTriggerCameraVolume::OutsideLookAtSkater},
        });
    // Each kind of pickup has its own member and key, with one for each of the five letters and
    // one for each of the three crates. A new kind needs both a member and a row here, because
    // nothing is gathered into a list.
    registry.Register<CSpecialPickup>("CSpecialPickup",
                                      {
                                          {"CoinPickup", &CSpecialPickup::CoinPickup},
                                          {"DrinkPickup", &CSpecialPickup::DrinkPickup},
                                          {"LetterSPickup", &CSpecialPickup::LetterSPickup},
                                          {"LetterKPickup", &CSpecialPickup::LetterKPickup},
                                          {"LetterAPickup", &CSpecialPickup::LetterAPickup},
                                          {"LetterTPickup", &CSpecialPickup::LetterTPickup},
                                          {"LetterEPickup", &CSpecialPickup::LetterEPickup},
                                          {"CrateCommonPickup", &CSpecialPickup::CrateCommonPickup},
                                          {"CrateRarePickup", &CSpecialPickup::CrateRarePickup},
                                          {"CrateEpicPickup", &CSpecialPickup::CrateEpicPickup},
                                      });
}

}  // namespace zandrel
