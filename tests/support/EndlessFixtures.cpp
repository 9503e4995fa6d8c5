/*
 * Writes endless piece templates as text files for tests to load. Text turns a Piece description
 * into a template, Write stores it after the shared checkpoint and prop templates it refers to,
 * and WriteCatalog does so for the names in the game's piece catalog. Indentation in the text
 * decides which object a line belongs to, so the order in which Text appends its parts matters.
 * The write methods report success by their return value.
 */
#include "support/EndlessFixtures.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>

#include "engine/Files.h"
#include "tools/ParkGenerator.h"
#include "world/endless/DEndless.h"

namespace zandrel::testing {

namespace {

constexpr const char* kCheckpointPath = "Prefabs/Fixtures/";
constexpr const char* kCheckpointName = "Checkpoint";

// The trigger is 3 high and centred at 1.5, so it stands on the checkpoint's own height.
constexpr const char* kCheckpointText =
    "# A fixture checkpoint: its crossing volume is the child tagged checkpoint.\n"
    "object Checkpoint\n"
    "  component CCheckpoint\n"
    "  object Trigger tag=checkpoint position=0,1.5,0\n"
    "    component BoxCollider isTrigger=true size=0.5,3,8\n";

constexpr const char* kPropText =
    "# A fixture prop of a layer's scenery.\n"
    "object Prop\n"
    "  component MeshRenderer mesh=box color=#a0a0a0\n";

// One exit as a record line. Its four-space indent puts it under the CEndlessPiece component, so
// it must directly follow that component's line.
std::string Record(const EndlessFixtures::Exit& exit) {
    return fmt::format(
        "    record CheckpointsData ObjectName={} Path=\"{}\" Position={},{},0 "
        "CheckpointLocation={}\n",
        kCheckpointName, kCheckpointPath, exit.x, exit.y, exit.location);
}

// The park's objects without its root line, to go under the piece's root.
std::string ParkBody(const EndlessFixtures::Piece& p) {
    // Problems found by the generator fail the running test but do not stop it, so the remaining
    // text is still produced.
    const tools::ParkResult park = tools::GeneratePark(p.park, p.name);
    for (const std::string& problem : park.problems)
        ADD_FAILURE() << problem;
    // The newline in front makes the search match only an unindented root line. What follows that
    // line is already indented as children, so it fits under the piece's root unchanged. Without a
    // match the body is empty.
    const std::string root = "\nobject Park\n";
    const auto at = park.templateText.find(root);
    return at == std::string::npos ? std::string() : park.templateText.substr(at + root.size());
}

}  // namespace

EndlessFixtures::EndlessFixtures(std::string dir) : dir_(std::move(dir)) {}

std::string EndlessFixtures::Text(const Piece& p) {
    std::string t =
        fmt::format("# Fixture endless piece {}, {} wide.\nobject {}\n", p.name, p.width, p.name);
    std::string containers;
    // These references name the Upper and Lower objects appended at the end of the template.
    if (p.layerContainers) containers = " UpperLayerContainer=@Upper LowerLayerContainer=@Lower";
    t += fmt::format("  component CEndlessPiece layer={} width={}{}\n", p.layer, p.width,
                     containers);
    if (p.checkpoints) {
        std::vector<Exit> exits = p.exits;
        // Without listed exits a piece gets one at each end: for a width of 60, LEFT at 0,0 and
        // RIGHT at 60,rightY.
        if (exits.empty()) exits = {{"LEFT", 0.0f, 0.0f}, {"RIGHT", p.width, p.rightY}};
        for (const Exit& exit : exits)
            t += Record(exit);
    }
    if (p.specialPickupSpots > 0) {
        // The game's special-pickup slot as an item: the container registers each as a spot.
        t += "  component CContainer\n";
        // Slots stand 4 apart starting at x = 4, so three of them are at 4, 8 and 12. The piece's
        // width is not considered.
        for (int i = 0; i < p.specialPickupSpots; ++i) {
            t += fmt::format(
                "    record StaticData ObjectName=SpecialPickupSlot Path=\"Prefabs/Items/\" "
                "Position={},1,0\n",
                4.0f * static_cast<float>(i + 1));
        }
        t += "  object static\n    object items\n";
    }
    // Written even when the piece has no checkpoint records.
    t += "  object checkpoints\n";
    if (p.park.empty()) {
        // The floor's centre is at half the width and its scale is the full width, so a 60 wide
        // piece is covered from 0 to 60. With a height of 1 centred at -0.5, its top lies at 0.
        t += fmt::format(
            "  object Floor tag=ground layer=9 position={},-0.5,0 scale={},1,8\n"
            "    component MeshCollider mesh=box\n"
            "    component MeshRenderer mesh=box color=#8c8c8c\n",
            p.width / 2.0f, p.width);
    } else {
        t += ParkBody(p);
    }
    // A negative tierDivision means no trigger. Otherwise it stands 4 before the right end, at x =
    // 56 for a width of 60.
    if (p.tierDivision >= 0) {
        t += fmt::format(
            "  object TierTrigger tag=tier position={},1.5,0\n"
            "    component BoxCollider isTrigger=true size=0.5,3,8\n"
            "    component CTriggerTierTransition tierDivision={}\n",
            p.width - 4.0f, p.tierDivision);
    }
    if (!p.pedestrianNodes.empty()) {
        t += "  object peds\n";
        // Nodes are placed 1 apart from x = 2, and the index in the name keeps them distinct.
        for (std::size_t i = 0; i < p.pedestrianNodes.size(); ++i) {
            t += fmt::format(
                "    object Ped{} position={},0,2\n"
                "      component CPedestrianNode PedestrianType={}\n",
                i, 2.0f + static_cast<float>(i), p.pedestrianNodes[i]);
        }
    }
    if (p.layerContainers) {
        // The object names must match the @Upper and @Lower references above. Each half holds one
        // Prop, whose template writeCheckpoint puts into the same folder as the checkpoint.
        for (const char* half : {"Upper", "Lower"}) {
            t += fmt::format(
                "  object {}\n"
                "    component CContainer\n"
                "      record StaticData ObjectName=Prop Path=\"{}\" ObjectType=PROPS "
                "Position=1,0,0\n"
                "    object static\n"
                "      object props\n",
                half, kCheckpointPath);
        }
    }
    return t;
}

// Touches the disk on the first call only; later calls on the same object return true at once. The
// chain ends at the first step that fails.
bool EndlessFixtures::writeCheckpoint() const {
    if (checkpointWritten_) return true;
    checkpointWritten_ = true;
    const std::string folder = engine::files::Join(dir_, kCheckpointPath);
    return engine::files::CreateDirectories(folder) &&
           engine::files::WriteAll(engine::files::Join(folder, "Checkpoint.tpl"),
                                   kCheckpointText) &&
           engine::files::WriteAll(engine::files::Join(folder, "Prop.tpl"), kPropText);
}

// Stores any text as a piece template, without the shared templates, so a test can supply content
// that Text would not produce.
bool EndlessFixtures::WriteRaw(const std::string& name, const std::string& text) const {
    const std::string folder = engine::files::Join(dir_, "Prefabs/Endless");
    return engine::files::CreateDirectories(folder) &&
           engine::files::WriteAll(engine::files::Join(folder, name + ".tpl"), text);
}

// The shared templates go first, and if they cannot be written the piece is not written either.
bool EndlessFixtures::Write(const Piece& piece) const {
    return writeCheckpoint() && WriteRaw(piece.name, Text(piece));
}

int EndlessFixtures::WriteCatalog(float width) const {
    DEndless catalog;
    std::map<std::string, bool> none;
    // Gives the catalog an empty reward map for the duration of the call below. The pointer is
    // reset afterwards because `none` is destroyed before `catalog`, which was declared earlier.
    catalog.purchasedSpotRewards = &none;
    catalog.endlessPieces();
    catalog.purchasedSpotRewards = nullptr;
    int written = 0;
    for (std::size_t layer = 0; layer < catalog.PiecePrefabLayers.size(); ++layer) {
        const auto& tiers = catalog.PiecePrefabLayers[layer].Tiers;
        for (std::size_t tier = 0; tier < tiers.size(); ++tier) {
            // `closing` gives the piece a tier trigger that carries the index of its tier. The
            // layer index also selects the layer's name, so both lists must have the same order.
            auto write = [&](const std::string& name, bool closing) {
                Piece piece;
                piece.name = name;
                piece.layer = std::string(CEndlessManager::kLayerNames[layer]);
                piece.width = width;
                if (closing) piece.tierDivision = static_cast<int>(tier);
                written += Write(piece) ? 1 : 0;
            };
            for (std::size_t type = 0; type < tiers[tier].Types.size(); ++type) {
                // Only pieces of the TIER_TRANSITION type close a tier; the others, and the locked
                // pieces below, get no trigger.
                for (const std::string& name : tiers[tier].Types[type])
                    write(name, type == CEndlessManager::TIER_TRANSITION);
            }
            for (const std::string& name : tiers[tier].LockedPieces)
                write(name, false);
        }
    }
    // Counts successful writes, so a name listed twice in the catalog counts twice.
    return written;
}

}  // namespace zandrel::testing
