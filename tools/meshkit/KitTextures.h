#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/meshkit/KitPalette.h"

// The kit's procedural textures. Several are strip atlases: rows of
// different surfaces stacked in v, each seamless along u, so one long face
// repeats a row along its length while its height picks the row; a prop or
// a facade is then one mesh with one material.
namespace zandrel::meshkit {

// A row of a strip atlas: v from the bottom of the image, as the renderer samples it.
struct Band {
    float v0 = 0.0f, v1 = 1.0f;
};

// clang-format off
namespace band {
// Windows (one repeat in u is one bay)
inline constexpr Band kShopBay   {0.02f, 0.40f};   // a shop's display window and door
inline constexpr Band kAwning    {0.42f, 0.48f};   // awning stripes
inline constexpr Band kWall      {0.505f, 0.525f}; // plain facade
inline constexpr Band kWindowBay {0.55f, 0.98f};   // one floor of one bay with its window
// SubwayTiles
inline constexpr Band kDado      {0.02f, 0.28f};   // dark tiles below
inline constexpr Band kStripe    {0.30f, 0.42f};   // the coloured band
inline constexpr Band kTiles     {0.44f, 0.98f};   // pale metro tiles above
// Signage
inline constexpr Band kHazard    {0.02f, 0.23f};   // diagonal warning stripes
inline constexpr Band kSign      {0.27f, 0.48f};   // a shop sign's colour blocks
inline constexpr Band kTactile   {0.52f, 0.73f};   // a platform edge's studded strip
inline constexpr Band kCrosswalk {0.77f, 0.98f};   // white bars on asphalt
// Asphalt (one repeat in u is four metres of road)
inline constexpr Band kAsphalt   {0.02f, 0.23f};   // plain asphalt
inline constexpr Band kRoad      {0.27f, 0.98f};   // a two-lane road across v, edge lines and dashes
// RoofGravel
inline constexpr Band kGravel    {0.02f, 0.60f};   // gravel on bitumen
inline constexpr Band kParapet   {0.65f, 0.98f};   // parapet blocks under a cap
}  // namespace band
// clang-format on

// Metres one repeat of a surface's texture covers (its u for strip atlases).
float RepeatMetres(Surface surface);
// The texture's size in pixels.
int ImageWidth(Surface surface);
int ImageHeight(Surface surface);
// How tall a strip atlas row is in metres when its texels are square, so a
// face can repeat the row that often instead of stretching it: stretched
// texels cost a software renderer's anisotropic sampler dearly.
float BandMetres(Surface surface, Band band);
// "Brick", "Concrete", ... as the texture files are named.
const char* SurfaceName(Surface surface);

// RGBA pixels, rows from the top as PNG stores them.
struct Image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;

    Image(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 255) {}
    void Set(int x, int y, Rgb c);
    Rgb Get(int x, int y) const;
    // Rows of the image covering a band (from the top).
    int Row(float v) const { return static_cast<int>((1.0f - v) * static_cast<float>(height)); }
};

Image MakeSurface(Surface surface);
// The palette texture of a layer: the swatches in rows of eight.
Image MakePalette(const LayerPalette& palette);
// Where a swatch sits in any palette texture.
engine::Vector2 SwatchUv(Swatch swatch);

bool WritePng(const Image& image, const std::string& path);

}  // namespace zandrel::meshkit
