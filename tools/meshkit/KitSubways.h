#pragma once

#include "engine/mesh/MeshData.h"

// The subway layer: tiled tunnels, pillars, platforms, tracks, trains and
// escalators. Along +x from x = 0 unless said otherwise; metres.
namespace zandrel::meshkit {

// The tunnel's back wall from z = 0 back, standing on the track bed at
// y = 0: dark tiles below, a coloured band, pale tiles above
// (Textures/Kit/SubwayTiles), and a dark ceiling reaching out towards the
// camera. The dark tiles reach above a skater on a platform 1.45 m up.
struct TunnelWallParams {
    float length = 12.0f;
    float height = 6.0f;
    float thickness = 0.4f;
    float dado = 3.2f;     // height of the dark tiles
    float stripe = 0.4f;   // height of the coloured band above them
    float ceiling = 7.0f;  // how far the ceiling reaches towards the camera; 0 leaves it off
};
engine::MeshData TunnelWall(const TunnelWallParams& p = {});

// A square tiled column centred on x and z, standing on y = 0.
struct PillarParams {
    float height = 4.5f;
    float size = 0.6f;
    float dado = 1.2f;
    float stripe = 0.3f;
};
engine::MeshData Pillar(const PillarParams& p = {});

// A platform whose top is y = 0, from z = -depth / 2 to depth / 2, paved
// (Textures/Kit/Sidewalk).
struct PlatformParams {
    float length = 12.0f;
    float depth = 3.0f;
    float height = 1.45f;  // down to the track bed
};
engine::MeshData Platform(const PlatformParams& p = {});

// The studded strip along a platform's edge, lying on it, its front at z = 0
// (Textures/Kit/Signage).
struct PlatformEdgeParams {
    float length = 12.0f;
    float depth = 0.5f;
};
engine::MeshData PlatformEdge(const PlatformEdgeParams& p = {});

// Two rails on sleepers along x, on y = 0, centred on z.
struct TracksParams {
    float length = 12.0f;
    float gauge = 1.435f;
    float sleeperSpacing = 0.8f;
};
engine::MeshData Tracks(const TracksParams& p = {});

// A subway car on the rails (y = 0), centred on x and z, facing +x.
struct TrainCarParams {
    float length = 16.0f;
    float width = 2.8f;
    float height = 3.6f;
    int doors = 3;  // on each side
};
engine::MeshData TrainCar(const TrainCarParams& p = {});

// An escalator rising along +x from a landing at y = 0 to one at `rise`.
struct EscalatorParams {
    float rise = 4.0f;
    float run = 7.0f;  // the incline's length along x
    float width = 1.2f;
    float landing = 1.5f;
};
engine::MeshData Escalator(const EscalatorParams& p = {});

}  // namespace zandrel::meshkit
