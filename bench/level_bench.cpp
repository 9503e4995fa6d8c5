// Level loading: the containers of one 200 m endless piece with 150
// placements (ground, buildings, props, coins, special-pickup spots and drawn
// cars) loaded and unloaded again in a booted game, the frame that deletes
// the unloaded objects included.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <fmt/format.h>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "support/GameWorld.h"
#include "world/endless/CEndlessPiece.h"
#include "world/level/CContainer.h"

namespace {

// Takes the path without its extension, in the form in which templates are later asked for, such
// as "Bench/Piece". The parent folders are created first, since the paths are nested and the
// directory starts out empty.
void Write(const std::string& dir, const std::string& path, const std::string& text) {
    const std::string file = dir + "/" + path + ".tpl";
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    engine::files::WriteAll(file, text);
}

// Props as the game's pieces carry them: meshes with colliders, several parts.
void WriteProps(const std::string& dir) {
    Write(dir, "Bench/Ground/Slab", R"(object Slab tag=ground layer=9 scale=10,1,8
  component MeshCollider mesh=box
  component MeshRenderer mesh=box color=#8c8c8c
)");
    Write(dir, "Bench/Buildings/Shop", R"(object Shop
  object Front scale=8,6,1
    component MeshRenderer mesh=box color=#b5651d
  object Roof position=0,3,0 scale=8,0.5,4
    component MeshRenderer mesh=box color=#444444
  object Sign position=0,2,-0.6 scale=3,1,0.1
    component MeshRenderer mesh=box color=#ffffff
)");
    Write(dir, "Bench/Props/Bench", R"(object Bench
  component BoxCollider size=1.6,0.5,0.4
  component MeshRenderer mesh=box color=#6b4f2a
)");
    Write(dir, "Bench/Props/Lamp", R"(object Lamp
  object Pole scale=0.1,4,0.1
    component MeshRenderer mesh=cylinder color=#303030
  object Head position=0,2,0 scale=0.4,0.2,0.4
    component MeshRenderer mesh=box color=#f0e68c
)");
    // The three cars differ only in name, so whichever one a random record draws, the objects and
    // components to build are the same and the choice does not skew the timing.
    for (const char* car : {"CarRed", "CarBlue", "CarGrey"}) {
        Write(dir, std::string("Bench/Vehicles/") + car,
              fmt::format(R"(object {}
  component BoxCollider size=4,1.4,1.8
  component MeshRenderer mesh=box color=#a02020
  object Cabin position=0,1,0 scale=2,0.8,1.6
    component MeshRenderer mesh=box color=#202020
)",
                          car));
    }
}

// 120 fixed placements and 30 drawn cars over 200 m.
void WritePiece(const std::string& dir) {
    std::string records;
    // Appends one fixed placement. The path is the folder with its closing slash and the name is
    // the template in it, so "Bench/Ground/" and "Slab" stand for the file WriteProps wrote as
    // Bench/Ground/Slab.
    auto place = [&](const char* name, const char* path, float x, float y) {
        records += fmt::format("    record StaticData ObjectName={} Path=\"{}\" Position={},{},0\n",
                               name, path, x, y);
    };
    // The spacing of 10 equals the slab's x scale, and the 20 slabs start at x = 0 to 190.
    for (int i = 0; i < 20; ++i)
        place("Slab", "Bench/Ground/", i * 10.0f, -0.5f);
    for (int i = 0; i < 10; ++i)
        place("Shop", "Bench/Buildings/", i * 20.0f, 3.0f);
    // Even indices place a Lamp and odd ones a Bench, 20 of each, one every 5 m.
    for (int i = 0; i < 40; ++i)
        place(i % 2 ? "Bench" : "Lamp", "Bench/Props/", i * 5.0f, 0.0f);
    // The offset of 2.5 puts each coin midway between two neighbouring prop positions.
    for (int i = 0; i < 40; ++i)
        place("CoinPickup", "Prefabs/Items/", i * 5.0f + 2.5f, 1.0f);
    for (int i = 0; i < 10; ++i)
        place("SpecialPickupSlot", "Prefabs/Items/", i * 20.0f + 10.0f, 1.5f);
    // Spacing of 6.5 m puts the last car at 29 * 6.5 = 188.5, still within the 200 m. These 30
    // records and the 120 above (20 + 10 + 40 + 40 + 10) give the 150 that the benchmark checks
    // for.
    for (int i = 0; i < 30; ++i) {
        records += fmt::format(
            "    record RandomData Object0Name=CarRed Object1Name=CarBlue Object2Name=CarGrey "
            "Path=\"Bench/Vehicles/\" ObjectType=PROPS Position={},0,-3\n",
            i * 6.5f);
    }
    // The records are indented by four spaces and must directly follow the CContainer line to
    // belong to that component. The static and random objects after them are children of the
    // piece.
    Write(dir, "Bench/Piece",
          "object Piece\n  component CEndlessPiece\n"
          "  component CContainer\n" +
              records +
              "  object static\n    object buildings\n    object ground\n"
              "    object items\n    object props\n  object random\n"
              "    object props\n");
}

void BM_LoadAndUnloadAPieceOf150Placements(benchmark::State& state) {
    engine::Log::SetConsole(false);
    const zandrel::testing::TempDir assets;
    WriteProps(assets.path());
    WritePiece(assets.path());
    zandrel::testing::GameWorld g;
    if (!g.Boot()) {
        state.SkipWithError("the game did not boot");
        return;
    }
    g->resources().AddRoot(assets.path());
    engine::SceneObject* object = g->resources().Instantiate("Bench/Piece");
    if (!object) {
        state.SkipWithError("no piece");
        return;
    }
    auto* piece = object->GetComponent<zandrel::CEndlessPiece>();
    auto& container = *object->GetComponent<zandrel::CContainer>();
    container.Load(true, piece);  // the templates are read once, as a run streams its pieces
    // An exact count guards the result: a record that placed nothing, for example through a
    // misspelt path, would otherwise make loading look cheaper than it is.
    if (container.spawnedObjects.size() != 150) {
        state.SkipWithError("the piece did not place its 150 records");
        return;
    }
    // Empties the container and lets a frame pass, so the first timed load starts from the same
    // state as the later ones.
    container.Unload();
    g.test().Frames(1);
    for (auto _ : state) {
        container.Load(true, piece);
        container.Unload();
        // Kept inside the timing on purpose, and needed in every iteration so that unloaded
        // objects do not build up.
        g->RunFrame(0.0);  // deletes the unloaded objects
    }
}
BENCHMARK(BM_LoadAndUnloadAPieceOf150Placements)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
