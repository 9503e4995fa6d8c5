#pragma once

#include "engine/mesh/MeshData.h"
#include "tools/meshkit/KitPalette.h"

// The street layer: ground, street furniture, vehicles and facades. Props
// stand on y = 0 centred on x and z, their front towards the camera (-z);
// vehicles face +x, the way the run goes. Metres.
namespace zandrel::meshkit {

// A road along x: its top at y = 0 with edge lines and centre dashes
// (Textures/Kit/Asphalt), from z = -width / 2 to width / 2.
struct RoadParams {
    float length = 12.0f;
    float width = 7.0f;
    float thickness = 0.3f;
};
engine::MeshData Road(const RoadParams& p = {});

// A pavement along x, its top `kerb` above y = 0 (Textures/Kit/Sidewalk).
struct SidewalkParams {
    float length = 12.0f;
    float depth = 3.0f;
    float kerb = 0.15f;
    float thickness = 0.4f;
};
engine::MeshData Sidewalk(const SidewalkParams& p = {});

// Zebra bars across a road, lying on it (Textures/Kit/Signage).
struct CrosswalkParams {
    float length = 3.0f;  // along x
    float width = 7.0f;   // across the road
};
engine::MeshData Crosswalk(const CrosswalkParams& p = {});

struct BenchParams {
    float length = 1.8f;
    float seatHeight = 0.45f;
    bool back = true;
};
engine::MeshData Bench(const BenchParams& p = {});

struct PlanterParams {
    float length = 1.6f;
    float depth = 0.8f;
    float height = 0.6f;
};
engine::MeshData Planter(const PlanterParams& p = {});

struct BinParams {
    float radius = 0.3f;
    float height = 0.9f;
};
engine::MeshData Bin(const BinParams& p = {});

// A street lamp whose arm reaches along +x.
struct LampParams {
    float height = 5.0f;
    float arm = 1.2f;
};
engine::MeshData Lamp(const LampParams& p = {});

struct CarParams {
    float length = 4.2f;
    float width = 1.8f;
    float height = 1.45f;
    Swatch paint = Swatch::Paint;
};
engine::MeshData Car(const CarParams& p = {});

struct BusParams {
    float length = 11.0f;
    float width = 2.5f;
    float height = 3.1f;
    Swatch paint = Swatch::PaintAlt;
};
engine::MeshData Bus(const BusParams& p = {});

// A building's street face from x = 0 along +x, standing on y = 0, its
// front at z = 0 and its body `depth` behind (Textures/Kit/Windows: a
// window per bay and floor, a shop front on the ground floor).
struct BuildingFrontParams {
    int bays = 4;
    int floors = 4;
    float bayWidth = 3.0f;
    float floorHeight = 3.0f;
    float shopHeight = 3.6f;  // the ground floor, when it is a shop
    bool shopFront = true;
    float depth = 8.0f;
    bool cornice = true;
};
engine::MeshData BuildingFront(const BuildingFrontParams& p = {});

// A shop's ground floor with its awning, from x = 0 along +x, the glass at
// z = 0 and the awning reaching out towards the camera.
struct ShopFrontParams {
    int bays = 2;
    float bayWidth = 3.0f;
    float height = 3.6f;
    float awning = 1.2f;  // how far it reaches out; 0 leaves it off
};
engine::MeshData ShopFront(const ShopFrontParams& p = {});

// A shop's sign board, from x = 0 along +x, its face towards the camera
// (Textures/Kit/Signage).
struct ShopSignParams {
    float length = 4.0f;
    float height = 0.7f;
    float depth = 0.12f;
};
engine::MeshData ShopSign(const ShopSignParams& p = {});

}  // namespace zandrel::meshkit
