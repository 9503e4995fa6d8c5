/*
 * Holds the table of the kit's meshes and writes the whole kit into an assets folder. Each row
 * ties a name to a function that builds the mesh, and says whether it is coloured by a layer's
 * palette or by a surface texture. The lookups and path functions answer from that table and the
 * layer's palette. WriteKit runs through meshes, surfaces and layers, writes their files and
 * collects the paths written. It then clears files not on that list from the two kit folders, and
 * writes the manifest last.
 */
#include "tools/meshkit/KitCatalog.h"

#include <fmt/format.h>
#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/Files.h"
#include "engine/mesh/MeshFile.h"
#include "tools/meshkit/KitActors.h"
#include "tools/meshkit/KitRamps.h"
#include "tools/meshkit/KitRooftops.h"
#include "tools/meshkit/KitShowcase.h"
#include "tools/meshkit/KitStreets.h"
#include "tools/meshkit/KitSubways.h"
#include "tools/meshkit/KitTextures.h"

namespace zandrel::meshkit {

namespace {

// Readable names for the `palette` column of the table. The flag decides between the two kinds of
// mesh in TexturePath and TintOf.
constexpr bool kPal = true, kTex = false;
// One past the last real surface, so it has no texture or tint of its own. In the table kPal
// always goes with kNone, and kTex with a real surface; a new row has to keep that pairing,
// because TexturePath and TintOf look at the surface as soon as the palette flag is false.
constexpr Surface kNone = Surface::Count;  // palette shapes take no surface

// clang-format off
const KitMesh kMeshes[] = {
    // name                 build                                                              palette  surface               shelf              layers
    {"Kicker",              [] { return Kicker(); },                                           kTex,    Surface::Concrete,    Shelf::Ride,       kEveryLayer},
    {"QuarterPipe",         [] { return QuarterPipe(); },                                      kTex,    Surface::Concrete,    Shelf::Ride,       kEveryLayer},
    {"HalfPipe",            [] { return HalfPipe(); },                                         kTex,    Surface::Concrete,    Shelf::Ride,       kEveryLayer},
    {"Bank",                [] { return Bank(); },                                             kTex,    Surface::Concrete,    Shelf::Ride,       kEveryLayer},
    {"Coping",              [] { return Coping(); },                                           kPal,    kNone,                Shelf::Ride,       kEveryLayer},
    {"Rail",                [] { return Rail(); },                                             kPal,    kNone,                Shelf::Ride,       kEveryLayer},
    {"RailSquare",          [] { return Rail({.square = true}); },                             kPal,    kNone,                Shelf::Ride,       kEveryLayer},
    {"RailDown",            [] { return Rail({.height = 0.8f, .drop = 1.2f}); },               kPal,    kNone,                Shelf::Ride,       kEveryLayer},
    {"Handrail",            [] { return Handrail(); },                                         kPal,    kNone,                Shelf::Ride,       kEveryLayer},
    {"Ledge",               [] { return Ledge(); },                                            kTex,    Surface::Concrete,    Shelf::Ride,       kEveryLayer},
    {"Stairs",              [] { return Stairs(); },                                           kTex,    Surface::Concrete,    Shelf::Ride,       kEveryLayer},
    {"StairSet",            [] { return StairSet(); },                                         kTex,    Surface::Concrete,    Shelf::Ride,       kEveryLayer},
    {"Slab",                [] { return Slab(); },                                             kTex,    Surface::Concrete,    Shelf::Ground,     kEveryLayer},
    {"Road",                [] { return Road(); },                                             kTex,    Surface::Asphalt,     Shelf::Ground,     kStreetsOnly},
    {"Sidewalk",            [] { return Sidewalk(); },                                         kTex,    Surface::Sidewalk,    Shelf::Ground,     kStreetsOnly},
    {"Crosswalk",           [] { return Crosswalk(); },                                        kTex,    Surface::Signage,     Shelf::Ride,       kStreetsOnly},
    {"Bench",               [] { return Bench(); },                                            kPal,    kNone,                Shelf::Prop,       kStreetsOnly | kSubwaysOnly},
    {"Planter",             [] { return Planter(); },                                          kPal,    kNone,                Shelf::Prop,       kStreetsOnly},
    {"Bin",                 [] { return Bin(); },                                              kPal,    kNone,                Shelf::Prop,       kStreetsOnly | kSubwaysOnly},
    {"Lamp",                [] { return Lamp(); },                                             kPal,    kNone,                Shelf::Prop,       kStreetsOnly},
    {"Car",                 [] { return Car(); },                                              kPal,    kNone,                Shelf::Vehicle,    kStreetsOnly},
    {"Bus",                 [] { return Bus(); },                                              kPal,    kNone,                Shelf::Vehicle,    kStreetsOnly},
    {"BuildingFront",       [] { return BuildingFront(); },                                    kTex,    Surface::Windows,     Shelf::Backdrop,   kStreetsOnly | kRooftopsOnly},
    {"BuildingFrontPlain",  [] { return BuildingFront({.floors = 5, .shopFront = false}); },   kTex,    Surface::Windows,     Shelf::Backdrop,   kStreetsOnly | kRooftopsOnly},
    {"ShopFront",           [] { return ShopFront(); },                                        kTex,    Surface::Windows,     Shelf::Backdrop,   kStreetsOnly},
    {"ShopSign",            [] { return ShopSign(); },                                         kTex,    Surface::Signage,     Shelf::Backdrop,   kStreetsOnly},
    {"TunnelWall",          [] { return TunnelWall(); },                                       kTex,    Surface::SubwayTiles, Shelf::Backdrop,   kSubwaysOnly},
    {"Pillar",              [] { return Pillar(); },                                           kTex,    Surface::SubwayTiles, Shelf::Prop,       kSubwaysOnly},
    {"Platform",            [] { return Platform(); },                                         kTex,    Surface::Sidewalk,    Shelf::Ground,     kSubwaysOnly},
    {"PlatformEdge",        [] { return PlatformEdge(); },                                     kTex,    Surface::Signage,     Shelf::Ground,     kSubwaysOnly},
    {"Tracks",              [] { return Tracks(); },                                           kPal,    kNone,                Shelf::Ground,     kSubwaysOnly},
    {"TrainCar",            [] { return TrainCar(); },                                         kPal,    kNone,                Shelf::Vehicle,    kSubwaysOnly},
    {"Escalator",           [] { return Escalator(); },                                        kPal,    kNone,                Shelf::Prop,       kSubwaysOnly},
    {"Roof",                [] { return Roof(); },                                             kTex,    Surface::RoofGravel,  Shelf::Ground,     kRooftopsOnly},
    {"ACUnit",              [] { return ACUnit(); },                                           kPal,    kNone,                Shelf::Prop,       kRooftopsOnly},
    {"WaterTower",          [] { return WaterTower(); },                                       kPal,    kNone,                Shelf::Vehicle,    kRooftopsOnly},
    {"Chimney",             [] { return Chimney(); },                                          kTex,    Surface::Brick,       Shelf::Prop,       kRooftopsOnly},
    {"Vent",                [] { return Vent(); },                                             kTex,    Surface::Metal,       Shelf::Prop,       kSubwaysOnly | kRooftopsOnly},
    {"IBeam",               [] { return IBeam(); },                                            kPal,    kNone,                Shelf::Ride,       kRooftopsOnly},
    {"Clothesline",         [] { return Clothesline(); },                                      kPal,    kNone,                Shelf::Prop,       kRooftopsOnly},
    {"Scaffolding",         [] { return Scaffolding(); },                                      kPal,    kNone,                Shelf::Vehicle,    kRooftopsOnly | kStreetsOnly},
    {"Skyline",             [] { return Skyline(); },                                          kPal,    kNone,                Shelf::Far,        kRooftopsOnly | kStreetsOnly},
    {"SkylineNear",         [] { return Skyline({.length = 90.0f, .minHeight = 5.0f, .maxHeight = 16.0f, .seed = 7, .swatch = Swatch::SkylineNear}); },
                                                                                               kPal,    kNone,                Shelf::Far,        kRooftopsOnly},
    {"Helicopter",          [] { return Helicopter(); },                                       kPal,    kNone,                Shelf::Air,        kRooftopsOnly | kStreetsOnly},
    {"Person",              [] { return Person(); },                                           kPal,    kNone,                Shelf::Item,       kEveryLayer},
    {"Bird",                [] { return Bird(); },                                             kPal,    kNone,                Shelf::Air,        kEveryLayer},
    {"CrateCommon",         [] { return Crate(); },                                            kPal,    kNone,                Shelf::Item,       kEveryLayer},
    {"CrateRare",           [] { return Crate({.rarity = CrateRarity::Rare}); },               kPal,    kNone,                Shelf::Item,       kEveryLayer},
    {"CrateEpic",           [] { return Crate({.rarity = CrateRarity::Epic}); },               kPal,    kNone,                Shelf::Item,       kEveryLayer},
    {"MenuCrateCommonBody",   [] { return MenuCrateBody(CrateRarity::Common); },                 kPal,    kNone,                Shelf::Item,       kStreetsOnly},
    {"MenuCrateCommonLid",    [] { return MenuCrateLid(CrateRarity::Common); },                  kPal,    kNone,                Shelf::Item,       kStreetsOnly},
    {"ShipmentCommonStack",   [] { return ShipmentStack(CrateRarity::Common); },                 kPal,    kNone,                Shelf::Item,       kStreetsOnly},
    {"ShipmentCommonDoor",    [] { return ShipmentDoor(CrateRarity::Common); },                  kPal,    kNone,                Shelf::Item,       kStreetsOnly},
    {"MenuCrateRareBody",   [] { return MenuCrateBody(CrateRarity::Rare); },                 kPal,    kNone,                Shelf::Item,       kStreetsOnly},
    {"MenuCrateRareLid",    [] { return MenuCrateLid(CrateRarity::Rare); },                  kPal,    kNone,                Shelf::Item,       kStreetsOnly},
    {"ShipmentRareStack",   [] { return ShipmentStack(CrateRarity::Rare); },                 kPal,    kNone,                Shelf::Item,       kStreetsOnly},
    {"ShipmentRareDoor",    [] { return ShipmentDoor(CrateRarity::Rare); },                  kPal,    kNone,                Shelf::Item,       kStreetsOnly},
    {"MenuCrateEpicBody",   [] { return MenuCrateBody(CrateRarity::Epic); },                 kPal,    kNone,                Shelf::Item,       kStreetsOnly},
    {"MenuCrateEpicLid",    [] { return MenuCrateLid(CrateRarity::Epic); },                  kPal,    kNone,                Shelf::Item,       kStreetsOnly},
    {"ShipmentEpicStack",   [] { return ShipmentStack(CrateRarity::Epic); },                 kPal,    kNone,                Shelf::Item,       kStreetsOnly},
    {"ShipmentEpicDoor",    [] { return ShipmentDoor(CrateRarity::Epic); },                  kPal,    kNone,                Shelf::Item,       kStreetsOnly},
    {"Coin",                [] { return Coin(); },                                             kPal,    kNone,                Shelf::Item,       kEveryLayer},
    {"DrinkCan",            [] { return DrinkCan(); },                                         kPal,    kNone,                Shelf::Item,       kEveryLayer},
    {"LetterS",             [] { return LetterTile({.letter = 'S'}); },                        kPal,    kNone,                Shelf::Item,       kEveryLayer},
    {"LetterK",             [] { return LetterTile({.letter = 'K'}); },                        kPal,    kNone,                Shelf::Item,       kEveryLayer},
    {"LetterA",             [] { return LetterTile({.letter = 'A'}); },                        kPal,    kNone,                Shelf::Item,       kEveryLayer},
    {"LetterT",             [] { return LetterTile({.letter = 'T'}); },                        kPal,    kNone,                Shelf::Item,       kEveryLayer},
    {"LetterE",             [] { return LetterTile({.letter = 'E'}); },                        kPal,    kNone,                Shelf::Item,       kEveryLayer},
};
// clang-format on

bool Write(const std::string& assetsDir, const std::string& path, std::string_view data,
           std::vector<std::string>& written, std::vector<std::string>& problems) {
    // `path` is relative to the assets folder and may name folders that do not exist yet; they are
    // made first. If that fails, the write is not tried.
    const std::string file = engine::files::Join(assetsDir, path);
    if (!engine::files::CreateDirectories(engine::files::Parent(file)) ||
        !engine::files::WriteAll(file, data)) {
        // The problem names the full file, while `written` takes the relative path. WriteKit
        // ignores the returned flag and relies on these two lists.
        problems.push_back(fmt::format("{}: could not write it", file));
        return false;
    }
    // Only a finished write is listed. The relative form matters, since RemoveStale compares it
    // with the names it puts together from the folder, and the manifest repeats it as it stands.
    written.push_back(path);
    return true;
}

// The same contract as Write, for pictures: WritePng encodes and saves in one step, so there is no
// text to pass to Write. The path already carries its ".png".
bool WriteImage(const std::string& assetsDir, const std::string& path, const Image& image,
                std::vector<std::string>& written, std::vector<std::string>& problems) {
    const std::string file = engine::files::Join(assetsDir, path);
    if (!engine::files::CreateDirectories(engine::files::Parent(file)) || !WritePng(image, file)) {
        problems.push_back(fmt::format("{}: could not write it", file));
        return false;
    }
    written.push_back(path);
    return true;
}

// Files a removed shape or texture left behind would still resolve; take them away.
void RemoveStale(const std::string& assetsDir, const std::string& folder,
                 const std::set<std::string>& keep) {
    // With the error code, a folder that cannot be opened gives an iterator that is already at its
    // end, so a missing folder means nothing to clear and no exception from opening it.
    std::error_code ec;
    const std::filesystem::path dir = std::filesystem::path(assetsDir) / folder;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        // Only files directly in the folder are considered; subfolders and what they hold stay.
        if (!entry.is_regular_file(ec)) continue;
        // Joined with "/" on every platform, so that it equals the entries of `keep`, such as
        // "Models/Kit/Kicker.mesh". The system's own separator could make each file look stale.
        const std::string relative = folder + "/" + entry.path().filename().string();
        // Whatever is not in `keep` goes, whoever put it there, so files made by hand do not
        // belong in the kit folders.
        if (!keep.contains(relative)) std::filesystem::remove(entry.path(), ec);
    }
}

}  // namespace

// A view of the static table, in the order WriteKit writes it. It stays valid as long as the
// program runs, and no mesh is built until a row's build function is called.
std::span<const KitMesh> KitMeshes() {
    return kMeshes;
}

// An exact match on the row's name, with upper and lower case told apart: "RailDown" is found,
// "raildown" gives null. If two rows had the same name, the first would be returned, and both
// would write to the same files. The pointer leads into the static table and is not to be freed.
const KitMesh* FindKitMesh(std::string_view name) {
    const auto it = std::find_if(std::begin(kMeshes), std::end(kMeshes),
                                 [&](const KitMesh& m) { return name == m.name; });
    return it == std::end(kMeshes) ? nullptr : &*it;
}

// Like SurfacePath, this leaves the extension out; WriteKit adds ".png" when it saves the picture.
// The name comes from the layer's palette, so renaming a palette moves its file too, and the next
// WriteKit clears the old one.
std::string PalettePath(Layer layer) {
    return fmt::format("Textures/Kit/Palette{}", PaletteOf(layer).name);
}

// Takes real surfaces only, not the Surface::Count that palette meshes carry. Surface pictures
// share their folder with the palettes, so no surface's name may equal "Palette" followed by a
// palette's name.
std::string SurfacePath(Surface surface) {
    return fmt::format("Textures/Kit/{}", SurfaceName(surface));
}

// A palette mesh changes its picture with the layer. A textured mesh has the same picture in every
// layer and differs only by the tint from TintOf, so the two functions are to be used together.
std::string TexturePath(const KitMesh& mesh, Layer layer) {
    return mesh.palette ? PalettePath(layer) : SurfacePath(mesh.surface);
}

// White for palette meshes, because their colours already come from the layer's own picture. For
// the others the layer's palette picks a tint by surface, so one concrete picture can look
// different from layer to layer.
Rgb TintOf(const KitMesh& mesh, Layer layer) {
    return mesh.palette ? Hex(0xFFFFFF) : PaletteOf(layer).tint(mesh.surface);
}

// Writes everything anew on each call and goes on after a failure, so one run reports all the
// files it could not write. The order matters at the end: first the kit's files, then the
// clearing, then the manifest.
std::vector<std::string> WriteKit(const std::string& assetsDir) {
    std::vector<std::string> written, problems;
    for (const KitMesh& m : kMeshes) {
        // Without an extension, because two files share it: for Kicker the text form
        // "Models/Kit/Kicker.mesh" and the binary one beside it.
        const std::string path = fmt::format("Models/Kit/{}", m.name);
        const std::string text = engine::meshfile::Write(m.build());
        Write(assetsDir, path + ".mesh", text, written, problems);
        // The binary is made from the text just written, not from a second build, so both describe
        // the same mesh. When BinaryOf gives nothing, no binary is written, and one left from an
        // earlier run is cleared below.
        if (const auto binary = engine::meshfile::BinaryOf(text, path))
            Write(assetsDir, path + engine::meshfile::kBinaryExtension, *binary, written, problems);
    }
    // Goes by the enum, not by the table, so a surface gets its picture even if no mesh uses it.
    // Count is the end of the range and not a surface; a new value placed before it is picked up
    // here by itself.
    for (int s = 0; s < static_cast<int>(Surface::Count); ++s) {
        const auto surface = static_cast<Surface>(s);
        WriteImage(assetsDir, SurfacePath(surface) + ".png", MakeSurface(surface), written,
                   problems);
    }
    // Two files for each layer: its palette picture and a scene that shows the kit in that layer.
    // The scene is a ".tpl" text and so goes through Write, the picture through WriteImage.
    for (int l = 0; l < static_cast<int>(Layer::Count); ++l) {
        const auto layer = static_cast<Layer>(l);
        WriteImage(assetsDir, PalettePath(layer) + ".png", MakePalette(PaletteOf(layer)), written,
                   problems);
        Write(assetsDir, ShowcasePath(layer) + ".tpl", ShowcaseScene(layer), written, problems);
    }
    // ShowcasePath without a layer names the one scene that belongs to no single layer.
    Write(assetsDir, ShowcasePath() + ".tpl", ShowcaseOverview(), written, problems);

    // Taken after the last kit file and before the clearing; a file written through another list
    // would be removed again if it lay in one of the two folders. A file whose write failed is not
    // in here either, so an older copy of it goes as well.
    const std::set<std::string> keep(written.begin(), written.end());
    // Only these two folders are cleared. An earlier Manifest.txt is not in `keep`, so it is
    // removed here too, and written again below.
    RemoveStale(assetsDir, "Models/Kit", keep);
    RemoveStale(assetsDir, "Textures/Kit", keep);
    // One relative path a line, each ended by a line break, in the order of writing: meshes,
    // surfaces, then each layer's palette and scene, and the overview scene. The manifest does not
    // list itself.
    std::string manifest;
    for (const std::string& path : written)
        manifest += path + "\n";
    // Has to follow the clearing, which would otherwise delete it. Adding its path to `written`
    // has no effect any more, as `keep` and the text are already made.
    Write(assetsDir, "Models/Kit/Manifest.txt", manifest, written, problems);
    // Empty when no write failed; otherwise one line for each file that could not be written, the
    // manifest included.
    return problems;
}

}  // namespace zandrel::meshkit
