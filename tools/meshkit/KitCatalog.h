#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/mesh/MeshData.h"
#include "tools/meshkit/KitPalette.h"

// Every shape the kit writes by name (Models/Kit/<name>.mesh, built with its
// defaults), the texture it is drawn with, and where the showcase puts it.
namespace zandrel::meshkit {

// Where a shape stands in the showcase strips.
enum class Shelf {
    Ride,      // what the skater rides, on the line at z = 0
    Item,      // pickups and actors, in front of the line
    Prop,      // furniture and rooftop plant behind the line
    Vehicle,   // vehicles and big structures further back
    Backdrop,  // facades and walls
    Far,       // the skyline
    Air,       // what flies, above the props
    Ground,    // laid under a strip by the showcase, never in a row
};

using LayerMask = std::uint32_t;
constexpr LayerMask MaskOf(Layer layer) {
    return 1u << static_cast<unsigned>(layer);
}
inline constexpr LayerMask kStreetsOnly = MaskOf(Layer::Streets);
inline constexpr LayerMask kSubwaysOnly = MaskOf(Layer::Subways);
inline constexpr LayerMask kRooftopsOnly = MaskOf(Layer::Rooftops);
inline constexpr LayerMask kEveryLayer = kStreetsOnly | kSubwaysOnly | kRooftopsOnly;

struct KitMesh {
    const char* name;
    engine::MeshData (*build)();
    bool palette;     // drawn with Textures/Kit/Palette<Layer>, else with `surface`
    Surface surface;  // tinted by the layer
    Shelf shelf;
    LayerMask layers;  // the strips that show it
};

std::span<const KitMesh> KitMeshes();
const KitMesh* FindKitMesh(std::string_view name);

// The texture a shape is drawn with in a layer ("Textures/Kit/Concrete") and its tint.
std::string TexturePath(const KitMesh& mesh, Layer layer);
Rgb TintOf(const KitMesh& mesh, Layer layer);
std::string PalettePath(Layer layer);
std::string SurfacePath(Surface surface);

// Writes every mesh, texture and showcase scene under `assetsDir`
// (Models/Kit, Textures/Kit, Scenes/Test), then a manifest of the files
// written (Models/Kit/Manifest.txt); problems are returned, one a line.
std::vector<std::string> WriteKit(const std::string& assetsDir);

}  // namespace zandrel::meshkit
