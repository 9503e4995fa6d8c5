// The mesh and texture kit: every builder gives a closed, outward-facing,
// sensibly sized mesh within its triangle budget; what the generator
// writes parses back; the showcase loads through the game's own loader.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <tuple>

#include <stb/stb_image.h>

#include "engine/EngineComponents.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/mesh/MeshFile.h"
#include "engine/render/MeshRenderer.h"
#include "support/TestWorld.h"
#include "tools/meshkit/KitActors.h"
#include "tools/meshkit/KitCatalog.h"
#include "tools/meshkit/KitRamps.h"
#include "tools/meshkit/KitRooftops.h"
#include "tools/meshkit/KitShowcase.h"
#include "tools/meshkit/KitStreets.h"
#include "tools/meshkit/KitSubways.h"
#include "tools/meshkit/KitTextures.h"
#include "tools/meshkit/MeshBuilder.h"

namespace {

using engine::MeshData;
using engine::Vector3;
namespace kit = zandrel::meshkit;

// One row of the table: a builder and what its mesh is held to. The first test applies the same
// checks to each row, so a new builder needs only a row here to get them. The builder is a
// function, so nothing is built before the loop reaches it.
struct Case {
    const char* name;
    std::function<MeshData()> build;
    Vector3 size;  // the bounding box's expected extent, metres
    std::size_t maxTriangles;
};

// clang-format off
const Case kCases[] = {
    {"Kicker",           [] { return kit::Kicker(); },                                  {2.5f, 1.0f, 3.0f},     40},
    {"KickerFlat",       [] { return kit::Kicker({.curved = false}); },                 {2.5f, 1.0f, 3.0f},     12},
    {"QuarterPipe",      [] { return kit::QuarterPipe(); },                             {3.0f, 2.0f, 4.0f},     60},
    {"QuarterPipeLow",   [] { return kit::QuarterPipe({.height = 1.2f, .radius = 2.5f}); }, {3.135f, 1.2f, 4.0f}, 60},
    {"QuarterPipeVert",  [] { return kit::QuarterPipe({.height = 3.0f}); },             {3.0f, 3.0f, 4.0f},     60},
    {"HalfPipe",         [] { return kit::HalfPipe(); },                                {11.4f, 2.5f, 5.0f},    120},
    {"Bank",             [] { return kit::Bank(); },                                    {4.0f, 1.2f, 4.0f},     12},
    {"Coping",           [] { return kit::Coping(); },                                  {0.1f, 0.1f, 4.0f},     40},
    {"Rail",             [] { return kit::Rail(); },                                    {4.0f, 0.53f, 0.16f},   120},
    {"RailSquareDown",   [] { return kit::Rail({.drop = 1.0f, .square = true}); },      {4.0f, 1.47f, 0.16f},   120},
    {"Handrail",         [] { return kit::Handrail(); },                                {4.0f, 2.875f, 0.05f},  120},
    {"Ledge",            [] { return kit::Ledge(); },                                   {4.0f, 0.5f, 0.6f},     20},
    {"Stairs",           [] { return kit::Stairs(); },                                  {1.88f, 0.85f, 3.0f},   60},
    {"StairSet",         [] { return kit::StairSet({.flights = 3}); },                  {6.68f, 2.04f, 3.0f},   120},
    {"Slab",             [] { return kit::Slab(); },                                    {10.0f, 0.5f, 8.0f},    12},
    {"Road",             [] { return kit::Road(); },                                    {12.0f, 0.3f, 7.0f},    12},
    {"Sidewalk",         [] { return kit::Sidewalk(); },                                {12.0f, 0.4f, 3.0f},    12},
    {"Crosswalk",        [] { return kit::Crosswalk(); },                               {3.0f, 0.01f, 7.0f},    12},
    {"Bench",            [] { return kit::Bench(); },                                   {1.8f, 0.87f, 0.46f},   140},
    {"Planter",          [] { return kit::Planter(); },                                 {1.6f, 1.2f, 0.8f},     250},
    {"Bin",              [] { return kit::Bin(); },                                     {0.64f, 0.9f, 0.64f},   140},
    {"Lamp",             [] { return kit::Lamp(); },                                    {1.63f, 5.0f, 0.36f},   120},
    {"Car",              [] { return kit::Car(); },                                     {4.28f, 1.45f, 1.82f},  500},
    {"Bus",              [] { return kit::Bus(); },                                     {11.0f, 3.35f, 2.54f},  500},
    {"BuildingFront",    [] { return kit::BuildingFront(); },                           {12.3f, 12.95f, 8.25f}, 80},
    {"ShopFront",        [] { return kit::ShopFront(); },                               {6.0f, 3.6f, 1.52f},    40},
    {"ShopSign",         [] { return kit::ShopSign(); },                                {4.0f, 0.7f, 0.12f},    12},
    {"TunnelWall",       [] { return kit::TunnelWall(); },                              {12.0f, 6.5f, 7.4f},    120},
    {"Pillar",           [] { return kit::Pillar(); },                                  {0.6f, 4.5f, 0.6f},     120},
    {"Platform",         [] { return kit::Platform(); },                                {12.0f, 1.45f, 3.0f},   12},
    {"PlatformEdge",     [] { return kit::PlatformEdge(); },                            {12.0f, 0.012f, 0.5f},  12},
    {"Tracks",           [] { return kit::Tracks(); },                                  {12.0f, 0.45f, 3.24f},  250},
    {"TrainCar",         [] { return kit::TrainCar(); },                                {16.04f, 3.9f, 2.86f},  600},
    {"Escalator",        [] { return kit::Escalator(); },                               {10.0f, 5.85f, 1.34f},  350},
    {"Roof",             [] { return kit::Roof({.parapetFront = true, .parapetEnds = true}); }, {12.0f, 1.2f, 8.0f}, 120},
    {"ACUnit",           [] { return kit::ACUnit(); },                                  {1.6f, 1.19f, 1.03f},   200},
    {"WaterTower",       [] { return kit::WaterTower(); },                              {3.6f, 6.88f, 3.6f},    500},
    {"Chimney",          [] { return kit::Chimney(); },                                 {0.92f, 2.87f, 0.92f},  100},
    {"Vent",             [] { return kit::Vent(); },                                    {0.9f, 0.7f, 0.73f},    24},
    {"IBeam",            [] { return kit::IBeam(); },                                   {6.0f, 0.4f, 0.25f},    60},
    {"Clothesline",      [] { return kit::Clothesline(); },                             {6.06f, 2.2f, 0.7f},    240},
    {"Scaffolding",      [] { return kit::Scaffolding(); },                             {6.05f, 5.03f, 1.25f},  700},
    {"Helicopter",       [] { return kit::Helicopter(); },                              {9.0f, 3.2f, 11.35f},   500},
    {"Person",           [] { return kit::Person(); },                                  {0.64f, 1.77f, 0.3f},   300},
    {"Bird",             [] { return kit::Bird(); },                                    {0.6f, 0.2f, 0.5f},     200},
    {"CrateEpic",        [] { return kit::Crate({.rarity = kit::CrateRarity::Epic}); }, {0.82f, 0.82f, 0.82f}, 200},
    {"Coin",             [] { return kit::Coin(); },                                    {0.7f, 0.7f, 0.104f},   200},
    {"DrinkCan",         [] { return kit::DrinkCan(); },                                {0.4f, 0.59f, 0.4f},    250},
    {"LetterK",          [] { return kit::LetterTile({.letter = 'K'}); },               {0.8f, 0.8f, 0.18f},    250},
    {"LetterBlank",      [] { return kit::LetterTile({.letter = 'Q'}); },               {0.8f, 0.8f, 0.12f},    12},
};
// clang-format on

// Corners welded by position, to a tenth of a millimetre.
std::tuple<long, long, long> Key(const Vector3& p) {
    // Rounding to whole steps absorbs float noise: 0.99999 and 1.0 both give 10000 and count as
    // one corner. Corners meant to meet but a whole step or more apart stay two, and the edges
    // between their faces then show as open.
    return {std::lround(p.x * 1e4), std::lround(p.y * 1e4), std::lround(p.z * 1e4)};
}

// Every edge a triangle runs one way is run the other way as often: no
// holes, no folds; shells may overlap each other.
std::string OpenEdges(const MeshData& m) {
    // Numbers the welded corners in the order they are first met. Vertices that share a place but
    // differ in normal or uv, as at a hard edge, get one number, so a split there is no hole.
    std::map<std::tuple<long, long, long>, int> ids;
    auto id = [&](std::uint32_t i) {
        // emplace leaves an existing entry alone and returns it, so a repeated corner gets its old
        // number back. The size is read before the insertion, so numbering starts at 0.
        return ids.emplace(Key(m.positions[i]), static_cast<int>(ids.size())).first->second;
    };
    // Counted by direction. Triangle 0, 1, 2 adds 0 to 1, 1 to 2 and 2 to 0; a neighbour wound the
    // same way round runs the shared edge from 1 to 0.
    std::map<std::pair<int, int>, int> edges;
    for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const int v[3] = {id(m.indices[t]), id(m.indices[t + 1]), id(m.indices[t + 2])};
        for (int e = 0; e < 3; ++e)
            ++edges[{v[e], v[(e + 1) % 3]}];
    }
    // A missing reverse means a hole, and unequal counts mean a face turned round or doubled. Two
    // closed shells touching along an edge give 2 one way and 2 the other, which passes.
    for (const auto& [edge, count] : edges) {
        const auto back = edges.find({edge.second, edge.first});
        if (back == edges.end() || back->second != count)
            return "an open or folded edge between welded corners " + std::to_string(edge.first) +
                   " and " + std::to_string(edge.second);
    }
    return {};
}

// Shows first that OpenEdges can fail, then takes each mesh's checks in an order where later ones
// lean on earlier ones: array sizes, index range, geometry, extent. An ASSERT ends the whole test,
// so the rows after one that breaks it are not looked at.
TEST(MeshKit, EveryBuilderGivesAClosedOutwardSensiblySizedMesh) {
    // The closed check itself: an open sheet and a face turned round are caught.
    kit::MeshBuilder sheet;
    sheet.Face({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}}, kit::Paint::Of(kit::Swatch::Paint));
    EXPECT_NE(OpenEdges(sheet.Take()), "");
    MeshData turned = kit::Slab();
    // Swapping two corners reverses one triangle: its edges now run the same way as its
    // neighbours', so they count twice one way and not at all the other.
    std::swap(turned.indices[1], turned.indices[2]);
    EXPECT_NE(OpenEdges(turned), "");

    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const MeshData m = c.build();
        ASSERT_FALSE(m.indices.empty());
        // The loops step by three and stop at the last whole triangle, so one or two stray indices
        // would otherwise go unread.
        ASSERT_EQ(m.indices.size() % 3, 0u);
        ASSERT_EQ(m.normals.size(), m.positions.size());
        ASSERT_EQ(m.uvs.size(), m.positions.size());
        EXPECT_LE(m.triangleCount(), c.maxTriangles);
        EXPECT_EQ(OpenEdges(m), "");

        // Signed volume, summed over the tetrahedra from the origin to each triangle. In a closed
        // mesh the parts outside it cancel, so the place of the origin doesn't matter. The
        // triangle (1,0,0), (0,1,0), (0,0,1) has the cross product (1,1,1); its dot with the first
        // corner is 1, and a sixth of that is the tetrahedron's volume.
        double volume = 0;
        int againstNormals = 0;
        for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
            const std::uint32_t a = m.indices[t], b = m.indices[t + 1], cc = m.indices[t + 2];
            ASSERT_LT(std::max({a, b, cc}), m.positions.size());
            // Points to the side the winding faces and is twice the triangle's area long, so one
            // product serves the area, volume and normal checks.
            const Vector3 face =
                glm::cross(m.positions[b] - m.positions[a], m.positions[cc] - m.positions[a]);
            EXPECT_GT(glm::length(face), 1e-9f) << "a degenerate triangle at " << t / 3;
            volume += glm::dot(m.positions[a], face) / 6.0;
            // A smoothed normal may lean away from its face, but by less than a right angle; a dot
            // product of zero already counts against it. The three corners are tested one by one,
            // since they may carry different normals.
            for (const std::uint32_t v : {a, b, cc})
                againstNormals += glm::dot(face, m.normals[v]) <= 0;
        }
        EXPECT_GT(volume, 0.0) << "winds inwards";
        EXPECT_EQ(againstNormals, 0) << "vertex normals against their faces' winding";
        for (std::size_t i = 0; i < m.positions.size(); ++i) {
            EXPECT_NEAR(glm::length(m.normals[i]), 1.0f, 1e-3f);
            EXPECT_TRUE(std::isfinite(m.uvs[i].x) && std::isfinite(m.uvs[i].y));
        }

        Vector3 lo(1e30f), hi(-1e30f);
        for (const Vector3& p : m.positions) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        const Vector3 size = hi - lo;
        // The slack is 3 cm plus 3 per cent of the expected extent: 0.15 m on a 4 m ramp, but
        // still 3 cm on the crosswalk's 1 cm height, where anything from flat to about 4 cm
        // passes.
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_NEAR(size[axis], c.size[axis], 0.03f + 0.03f * c.size[axis]) << "axis " << axis;
    }
}

// Position matters here, where the table's checks see only extents: a mesh shifted as a whole has
// the right size and still fails.
TEST(MeshKit, RidingSurfacesStartAtTheOriginAndShapesStandOnTheGround) {
    // The ramps meet the ground at x = 0 and rise along +x; props stand on y = 0.
    const MeshData kicker = kit::Kicker();
    for (std::size_t i = 0; i < kicker.positions.size(); ++i) {
        const Vector3& p = kicker.positions[i];
        if (std::fabs(p.x) < 1e-4f) {
            EXPECT_NEAR(p.y, 0.0f, 1e-4f) << "the toe of the kicker";
        }
    }
    // The curve is an arc that is level at x = 0, so its centre stands 2.5 m above the ground. At
    // the lip, 1.2 m up, the centre is 1.3 m higher, which leaves sqrt(6.25 - 1.69), about 2.135
    // m. The QuarterPipeLow row's length of 3.135 is this plus a metre.
    const float lip = kit::QuarterPipeLipX({.height = 1.2f, .radius = 2.5f});
    EXPECT_NEAR(lip, std::sqrt(2.5f * 2.5f - 1.3f * 1.3f), 1e-4f);
    for (const auto& [name, mesh] : {std::pair{"Bench", kit::Bench()},
                                     {"Person", kit::Person()},
                                     {"Lamp", kit::Lamp()},
                                     {"Car", kit::Car()}}) {
        float bottom = 1e30f;
        for (const Vector3& p : mesh.positions)
            bottom = std::min(bottom, p.y);
        EXPECT_NEAR(bottom, 0.0f, 1e-4f) << name;
    }
}

TEST(MeshKit, TheSwatchesAndBandsPointIntoTheirTextures) {
    // A face on a swatch samples that swatch's colour in every layer's palette.
    for (const kit::LayerPalette* palette : kit::kPalettes) {
        const kit::Image image = kit::MakePalette(*palette);
        for (int s = 0; s < static_cast<int>(kit::Swatch::Count); ++s) {
            const auto swatch = static_cast<kit::Swatch>(s);
            const engine::Vector2 uv = kit::SwatchUv(swatch);
            // Turns the uv into a pixel: x scales by the width and is cut to a whole column, while
            // Row finds the line for v.
            const kit::Rgb c = image.Get(static_cast<int>(uv.x * image.width), image.Row(uv.y));
            const kit::Rgb want = palette->swatch(swatch);
            EXPECT_TRUE(c.r == want.r && c.g == want.g && c.b == want.b)
                << palette->name << " " << s;
        }
    }
    // Strip atlas rows stay apart and inside the image.
    const std::vector<std::vector<kit::Band>> atlases = {
        {kit::band::kShopBay, kit::band::kAwning, kit::band::kWall, kit::band::kWindowBay},
        {kit::band::kDado, kit::band::kStripe, kit::band::kTiles},
        {kit::band::kHazard, kit::band::kSign, kit::band::kTactile, kit::band::kCrosswalk},
        {kit::band::kAsphalt, kit::band::kRoad},
        {kit::band::kGravel, kit::band::kParapet}};
    // Each inner list runs in order of rising v, which the comparison with the row before relies
    // on; a new band goes in at its place by height.
    for (const auto& rows : atlases) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_LT(rows[i].v0, rows[i].v1);
            EXPECT_GT(rows[i].v0, 0.0f);
            EXPECT_LT(rows[i].v1, 1.0f);
            // The first row has nothing before it, and i - 1 would wrap round at 0.
            if (i > 0) {
                EXPECT_GT(rows[i].v0, rows[i - 1].v1);
            }
        }
    }
}

// Follows the kit from the generator to the game's loader in one temporary folder: the meshes are
// compared as text, as binary and as built, then come the images, the manifest and the scenes. The
// later steps read what WriteKit leaves there.
TEST(MeshKit, TheWrittenKitParsesBackAndItsShowcaseLoads) {
    zandrel::testing::TempDir dir;
    const auto problems = kit::WriteKit(dir.path());
    ASSERT_TRUE(problems.empty()) << problems.front();

    std::set<std::string> names;
    for (const kit::KitMesh& m : kit::KitMeshes()) {
        SCOPED_TRACE(m.name);
        EXPECT_TRUE(names.insert(m.name).second) << "named twice";
        // Compares addresses, so the lookup has to return the catalogue's own entry and not a
        // copy.
        EXPECT_EQ(kit::FindKitMesh(m.name), &m);
        engine::LogCapture log;
        const auto text =
            engine::files::ReadAll(dir.File(std::string("Models/Kit/") + m.name + ".mesh"));
        ASSERT_TRUE(text);
        const auto parsed = engine::meshfile::Parse(*text, m.name);
        ASSERT_TRUE(parsed);
        // Beside the text, its parsed form as the game reads it.
        const auto stored =
            engine::files::ReadAll(dir.File(std::string("Models/Kit/") + m.name + ".meshb"),
                                   engine::files::FileKind::Mesh);
        ASSERT_TRUE(stored);
        const auto read = engine::meshfile::ReadBinary(*stored, m.name);
        ASSERT_TRUE(read);
        // Exact, though the builder's floats are only matched closely below: the binary has to
        // hold the text's rounded numbers, not the builder's.
        EXPECT_EQ(read->positions, parsed->positions);
        EXPECT_EQ(read->normals, parsed->normals);
        EXPECT_EQ(read->indices, parsed->indices);
        EXPECT_TRUE(log.Lines().empty());
        const MeshData built = m.build();
        ASSERT_EQ(parsed->positions.size(), built.positions.size());
        EXPECT_EQ(parsed->indices, built.indices);
        // Six significant digits: a millimetre at a hundred metres.
        for (std::size_t i = 0; i < built.positions.size(); ++i)
            ASSERT_NEAR(glm::distance(parsed->positions[i], built.positions[i]), 0.0f, 2e-3f);
        EXPECT_EQ(OpenEdges(*parsed), "");
        // Surface::Count does duty as no surface: a mesh uses either a palette or one surface
        // texture.
        EXPECT_EQ(m.palette, m.surface == kit::Surface::Count);
    }

    // Reports with EXPECT, so after a failed load it still reaches the free, which takes null, and
    // the size checks. The 4 asks for four channels whatever the file has; n receives the file's
    // own count.
    auto decodes = [&](const std::string& path, int width, int height) {
        int w = 0, h = 0, n = 0;
        stbi_uc* pixels = stbi_load(dir.File(path).c_str(), &w, &h, &n, 4);
        EXPECT_NE(pixels, nullptr) << path;
        stbi_image_free(pixels);
        EXPECT_EQ(w, width) << path;
        EXPECT_EQ(h, height) << path;
    };
    for (int s = 0; s < static_cast<int>(kit::Surface::Count); ++s) {
        const auto surface = static_cast<kit::Surface>(s);
        decodes(kit::SurfacePath(surface) + ".png", kit::ImageWidth(surface),
                kit::ImageHeight(surface));
    }
    for (int l = 0; l < static_cast<int>(kit::Layer::Count); ++l)
        decodes(kit::PalettePath(static_cast<kit::Layer>(l)) + ".png", 64, 32);

    // The manifest names every file written, and a file from an older kit is gone.
    ASSERT_TRUE(engine::files::WriteAll(dir.File("Models/Kit/Gone.mesh"), "zmesh 1\n"));
    ASSERT_TRUE(kit::WriteKit(dir.path()).empty());
    EXPECT_FALSE(engine::files::Exists(dir.File("Models/Kit/Gone.mesh")));
    const auto manifest = engine::files::ReadAll(dir.File("Models/Kit/Manifest.txt"));
    ASSERT_TRUE(manifest);
    for (const kit::KitMesh& m : kit::KitMeshes()) {
        // The line break is part of the search: without it ".mesh" would also be found in the
        // ".meshb" entry.
        for (const char* extension : {".mesh\n", ".meshb\n"})
            EXPECT_NE(manifest->find(std::string("Models/Kit/") + m.name + extension),
                      std::string::npos);
    }

    // Each showcase scene loads through the game's loader, every renderer with its mesh and
    // texture, nothing missing.
    zandrel::testing::TestWorld w;
    // The folder just written becomes a root and the component types are registered before
    // Instantiate, which needs both to resolve what a scene names.
    w->resources().AddRoot(dir.path());
    engine::RegisterEngineComponents(w->resources().registry());
    for (const std::string& scene :
         {kit::ShowcasePath(), kit::ShowcasePath(kit::Layer::Streets),
          kit::ShowcasePath(kit::Layer::Subways), kit::ShowcasePath(kit::Layer::Rooftops)}) {
        SCOPED_TRACE(scene);
        engine::LogCapture log;
        engine::SceneObject* root = w->resources().Instantiate(scene);
        ASSERT_NE(root, nullptr);
        EXPECT_FALSE(log.Contains("CAN'T FIND"));
        EXPECT_FALSE(log.Contains("MESH ERROR"));
        const auto renderers = root->GetComponentsInChildren<engine::MeshRenderer>();
        // Without a floor on the count, a scene that came out empty would pass the loop below.
        EXPECT_GT(renderers.size(), 40u);
        for (const engine::MeshRenderer* r : renderers) {
            // rfind from position 0 can match only at the start, so this skips names outside the
            // kit's folder.
            if (r->meshName().rfind("Models/Kit/", 0) != 0) continue;  // the skater's own boxes
            EXPECT_TRUE(r->mesh && r->texture) << r->gameObject().Path();
        }
        // One world serves the four scenes in turn, so each is destroyed and a frame run before
        // the next is loaded.
        w->Destroy(*root);
        w.Frames(1);
    }
}

}  // namespace
