#pragma once

#include <cstdint>

#include "engine/mesh/MeshData.h"
#include "tools/meshkit/KitPalette.h"

// The rooftop layer: roofs with parapets, rooftop plant, construction steel,
// washing lines and the skyline behind. Props stand on y = 0 centred on x
// and z; long things run along +x from x = 0. Metres.
namespace zandrel::meshkit {

// A roof whose top is y = 0 from x = 0 to length, z from -depth / 2 to
// depth / 2, with parapet walls where asked (Textures/Kit/RoofGravel). The
// front parapet would hide the skater's feet, so it is off by default.
struct RoofParams {
    float length = 12.0f;
    float depth = 8.0f;
    float thickness = 0.6f;
    float parapet = 0.6f;  // wall height
    float parapetWidth = 0.3f;
    bool parapetBack = true;
    bool parapetFront = false;
    bool parapetEnds = false;
};
engine::MeshData Roof(const RoofParams& p = {});

struct ACUnitParams {
    float length = 1.6f;
    float depth = 1.0f;
    float height = 1.1f;
};
engine::MeshData ACUnit(const ACUnitParams& p = {});

// A timber tank on a steel stand.
struct WaterTowerParams {
    float radius = 1.6f;
    float tankHeight = 3.0f;
    float legHeight = 3.0f;
};
engine::MeshData WaterTower(const WaterTowerParams& p = {});

struct ChimneyParams {
    float width = 0.8f;
    float depth = 0.8f;
    float height = 2.4f;
};
engine::MeshData Chimney(const ChimneyParams& p = {});

// A steel vent box under a hood (Textures/Kit/Metal).
struct VentParams {
    float width = 0.8f;
    float depth = 0.6f;
    float height = 0.7f;
};
engine::MeshData Vent(const VentParams& p = {});

// A steel I-beam along x from x = 0, standing on its lower flange at y = 0.
struct IBeamParams {
    float length = 6.0f;
    float height = 0.4f;
    float flange = 0.25f;  // flange width across z
    float web = 0.03f;
    float flangeThickness = 0.03f;
};
engine::MeshData IBeam(const IBeamParams& p = {});

// Two T-posts with a line between them and washing pegged on it, along x.
struct ClotheslineParams {
    float length = 6.0f;
    float height = 2.2f;
    int items = 5;
};
engine::MeshData Clothesline(const ClotheslineParams& p = {});

// Tube-and-plank scaffolding along x, `bays` of 2 m by `levels` of 2 m.
struct ScaffoldingParams {
    int bays = 3;
    int levels = 2;
    float bayWidth = 2.0f;
    float levelHeight = 2.0f;
    float depth = 1.2f;
};
engine::MeshData Scaffolding(const ScaffoldingParams& p = {});

// Blocky city silhouettes along x, their fronts at z = 0, heights drawn
// from `seed` (one flat swatch: distance and fog do the rest).
struct SkylineParams {
    float length = 120.0f;
    float minHeight = 8.0f;
    float maxHeight = 30.0f;
    float depth = 6.0f;
    std::uint32_t seed = 1;
    Swatch swatch = Swatch::Skyline;
};
engine::MeshData Skyline(const SkylineParams& p = {});

}  // namespace zandrel::meshkit
