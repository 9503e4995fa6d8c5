#pragma once

#include "engine/mesh/MeshData.h"

// Low-poly stand-ins for the moving things: a pedestrian, a bird, a
// helicopter, and the pickups. Actors face +z (the way the engine's objects
// look) with their feet or skids on y = 0; pickups are centred on the origin
// with their face towards the camera (-z). Palette swatches throughout.
namespace zandrel::meshkit {

struct PersonParams {
    float height = 1.75f;
};
engine::MeshData Person(const PersonParams& p = {});

// A pigeon with its wings spread, about 0.4 m long.
struct BirdParams {
    float length = 0.4f;
};
engine::MeshData Bird(const BirdParams& p = {});

struct HelicopterParams {
    float length = 9.0f;  // nose to tail
};
engine::MeshData Helicopter(const HelicopterParams& p = {});

enum class CrateRarity { Common, Rare, Epic };
struct CrateParams {
    float size = 0.8f;
    CrateRarity rarity = CrateRarity::Common;
};
engine::MeshData Crate(const CrateParams& p = {});

// The skateshop's crates, opened on the crate pages: a body of planks in the
// rarity's colour on a frame of metal corners with the emblem on its faces
// (1.2 x 0.8 x 1.2, standing on y 0), and its lid (1.25 x 0.16 x 1.25,
// centred), hinged by the page on its back edge.
engine::MeshData MenuCrateBody(CrateRarity rarity);
engine::MeshData MenuCrateLid(CrateRarity rarity);
// A shipment: three such crates stacked (2.4 x 1.8 x 1.6, standing on y 0),
// the two below with their fronts left off for the doors, which swing out
// on their outer edges (a door 1.2 x 0.9, its hinge at x 0).
engine::MeshData ShipmentStack(CrateRarity rarity);
engine::MeshData ShipmentDoor(CrateRarity rarity);

struct CoinParams {
    float radius = 0.35f;
    float thickness = 0.08f;
    int segments = 16;
};
engine::MeshData Coin(const CoinParams& p = {});

// Larger than life, to read beside a coin.
struct DrinkCanParams {
    float radius = 0.2f;
    float height = 0.58f;
};
engine::MeshData DrinkCan(const DrinkCanParams& p = {});

// A plate with a raised letter through both faces; the letters of the
// pickups (S, K, A, T, E) have glyphs, any other letter gives a blank plate.
struct LetterTileParams {
    char letter = 'S';
    float size = 0.8f;
    float thickness = 0.12f;
};
engine::MeshData LetterTile(const LetterTileParams& p = {});

}  // namespace zandrel::meshkit
