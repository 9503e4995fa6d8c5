#pragma once

#include <string>

#include "tools/meshkit/KitPalette.h"

// Resource folders and names shared by the piece generator, the shared
// resources and the linter.
namespace zandrel::content {

inline constexpr const char* kPieceFolder = "Prefabs/Endless/";
inline constexpr const char* kCheckpointFolder = "Prefabs/Checkpoints/";
inline constexpr const char* kEndlessCheckpoint = "EndlessCheckpoint";
inline constexpr const char* kCareerCheckpoint = "CareerCheckpoint";
inline constexpr const char* kItemFolder = "Prefabs/Items/";
inline constexpr const char* kSpecialPickupSlot = "SpecialPickupSlot";
inline constexpr const char* kCoin = "CoinPickup";
inline constexpr const char* kPropFolder = "Prefabs/Props/";
inline constexpr const char* kPedestrianFolder = "Prefabs/Pedestrians/";
inline constexpr const char* kShopFolder = "Prefabs/Shop/";
inline constexpr const char* kShopScenery = "SkateshopScenery";
// Along x from the shop's feature, where its building stands (its walls).
inline constexpr float kShopFromX = 3.7f;
inline constexpr float kShopToX = 28.3f;

// "Prefabs/Scenery/Streets/", the layer's own scenery templates.
std::string SceneryFolder(meshkit::Layer layer);

// The layer as the game's eLayer numbers it.
int GameLayer(meshkit::Layer layer);
// The checkpoints' terrain and ambience sounds of a layer (CSoundManager values).
int TerrainSoundOf(meshkit::Layer layer);
int AmbienceSoundOf(meshkit::Layer layer);

}  // namespace zandrel::content
