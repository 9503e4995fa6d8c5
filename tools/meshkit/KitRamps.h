#pragma once

#include "engine/mesh/MeshData.h"

// What the skater rides: ramps, coping, rails, ledges, stairs, ground slabs.
// The run goes along +x with z across it (the camera at negative z). A
// feature starts at x = 0 where the skater meets it, on the riding surface
// at y = 0, centred on z = 0; metres. Concrete ones are textured in metres
// (Textures/Kit/Concrete), metal ones take palette swatches.
namespace zandrel::meshkit {

struct KickerParams {
    float height = 1.0f;  // at the lip
    float length = 2.5f;  // along x
    float width = 3.0f;   // along z
    bool curved = true;   // a circular transition tangent to the ground, else a flat slope
    int segments = 6;
};
engine::MeshData Kicker(const KickerParams& p = {});

// A transition tangent to the ground, rising to vertical at its radius (or
// cut at `height` below it), with a deck behind the lip at x = LipX.
struct QuarterPipeParams {
    float height = 2.0f;
    float radius = 2.0f;
    float width = 4.0f;
    float deck = 1.0f;
    int segments = 8;
};
engine::MeshData QuarterPipe(const QuarterPipeParams& p = {});
// Where a quarter pipe's lip (and its coping) is along x.
float QuarterPipeLipX(const QuarterPipeParams& p);

// Two quarter pipes facing each other across a flat of `flat` metres, the
// flat starting at x = deck + lip distance; the flat itself is the ground.
struct HalfPipeParams {
    QuarterPipeParams side{.height = 2.5f, .radius = 2.5f, .width = 5.0f, .deck = 1.2f};
    float flat = 4.0f;
};
engine::MeshData HalfPipe(const HalfPipeParams& p = {});

// A straight slope to a deck.
struct BankParams {
    float height = 1.2f;
    float length = 3.0f;
    float width = 4.0f;
    float deck = 1.0f;
};
engine::MeshData Bank(const BankParams& p = {});

// A round steel pipe along z, centred on the origin (placed on a lip).
struct CopingParams {
    float length = 4.0f;
    float radius = 0.05f;
    int segments = 8;
};
engine::MeshData Coping(const CopingParams& p = {});

// A bar on posts from (0, height) to (length, height - drop); the posts
// stand on ground that falls with the bar.
struct RailParams {
    float length = 4.0f;
    float height = 0.5f;
    float drop = 0.0f;
    bool square = false;
    float thickness = 0.06f;   // the bar's diameter or side
    float postSpacing = 2.0f;  // at most this far apart
    int segments = 8;
};
engine::MeshData Rail(const RailParams& p = {});

// A handrail along stairs from their top at (0, 0) down `drop`: a round top
// rail and a mid rail on posts.
struct HandrailParams {
    float length = 4.0f;
    float drop = 2.0f;
    float height = 0.9f;
    float postSpacing = 1.6f;
    int segments = 8;
};
engine::MeshData Handrail(const HandrailParams& p = {});

// A concrete ledge with a bevelled front edge.
struct LedgeParams {
    float length = 4.0f;
    float height = 0.5f;
    float depth = 0.6f;
    float bevel = 0.04f;
};
engine::MeshData Ledge(const LedgeParams& p = {});

// Stairs going down along +x: a top landing at y = 0, then `steps` risers
// down to the ground at -steps * rise.
struct StairsParams {
    int steps = 5;
    float rise = 0.17f;
    float run = 0.32f;
    float width = 3.0f;
    float landing = 0.6f;
};
engine::MeshData Stairs(const StairsParams& p = {});

// Flights of stairs with landings between them, going down along +x.
struct StairSetParams {
    int flights = 2;
    StairsParams flight{.steps = 4, .landing = 0.6f};
    float landing = 1.6f;  // between flights
};
engine::MeshData StairSet(const StairSetParams& p = {});

// A ground block: the top at y = 0 from x = 0 to length, `thickness` deep.
struct SlabParams {
    float length = 10.0f;
    float depth = 8.0f;
    float thickness = 0.5f;
    float metres = 2.0f;  // the texture's repeat
};
engine::MeshData Slab(const SlabParams& p = {});

}  // namespace zandrel::meshkit
