/*
 * Turns the piece table, the optional level table and the built-in shop and wardrobe content into
 * template, mesh and texture files under the asset folder. WriteContent first runs the builders
 * that share one MeshStore, so that the store is complete before its meshes are written. The paths
 * of the templates and meshes that reached the disk gather in one list, which tells RemoveStale
 * what to keep and then becomes the manifest. Problems from parsing, building and writing gather
 * in the result and do not stop the run.
 */
#include "tools/content/ContentGenerator.h"

#include <fmt/format.h>

#include <filesystem>
#include <set>

#include "engine/Files.h"
#include "engine/mesh/MeshFile.h"
#include "tools/content/CasContent.h"
#include "tools/content/ContentNames.h"
#include "tools/content/LevelBuilder.h"
#include "tools/content/PieceBuilder.h"
#include "tools/content/PieceTable.h"
#include "tools/content/SharedResources.h"

namespace zandrel::content {

namespace {

// The folders this generator owns: what it did not write there is stale.
constexpr const char* kOwnedFolders[] = {"Prefabs/Endless",
                                         "CareerLevels",
                                         "Prefabs/Items",
                                         "Prefabs/Props",
                                         "Prefabs/Props/Debris",
                                         "Prefabs/Pedestrians",
                                         "Prefabs/Checkpoints",
                                         "Prefabs/Shop",
                                         "Prefabs/Scenery/Streets",
                                         "Prefabs/Scenery/Subways",
                                         "Prefabs/Scenery/Rooftops",
                                         "Models/Content"};

// Creates the parent folders as needed. `relative` joins `written` only on success, so the list
// holds what this run put on the disk, in writing order. A failure adds a problem and returns
// false, and the caller goes on with the next file.
bool WriteFile(const std::string& assetsDir, const std::string& relative, std::string_view data,
               std::vector<std::string>& written, std::vector<std::string>& problems) {
    const std::string file = engine::files::Join(assetsDir, relative);
    if (!engine::files::CreateDirectories(engine::files::Parent(file)) ||
        !engine::files::WriteAll(file, data)) {
        problems.push_back(fmt::format("{}: could not write it", file));
        return false;
    }
    written.push_back(relative);
    return true;
}

// `keep` holds paths relative to the asset folder with forward slashes, exactly as WriteFile
// recorded them. A path spelt differently would not match, and its file would be deleted.
void RemoveStale(const std::string& assetsDir, const std::set<std::string>& keep) {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (const char* folder : kOwnedFolders) {
        // With the error code, opening a folder that does not exist gives an empty loop instead of
        // an exception, as on a first run into an empty asset folder.
        for (const auto& entry : fs::directory_iterator(fs::path(assetsDir) / folder, ec)) {
            // Subfolders are passed over here, which is why a nested folder such as
            // Prefabs/Props/Debris has its own entry in the list.
            if (!entry.is_regular_file(ec)) continue;
            const std::string relative =
                std::string(folder) + "/" + entry.path().filename().string();
            if (!keep.contains(relative)) fs::remove(entry.path(), ec);
        }
    }
    // A piece's own meshes sit in a folder of its name.
    for (const auto& dir : fs::directory_iterator(fs::path(assetsDir) / "Models/Endless", ec)) {
        if (!dir.is_directory(ec)) continue;
        for (const auto& entry : fs::directory_iterator(dir.path(), ec)) {
            const std::string relative = "Models/Endless/" + dir.path().filename().string() + "/" +
                                         entry.path().filename().string();
            if (!keep.contains(relative)) fs::remove(entry.path(), ec);
        }
        // A piece that left the table has all its meshes removed above, so its folder goes too.
        if (fs::is_empty(dir.path(), ec)) fs::remove(dir.path(), ec);
    }
}

// The street in front of the skateshop, as a piece of the streets would be
// but without a piece of its own: the shop's object in the scene is the piece.
PieceRow ShopStreet() {
    // Built in code, so the row has no line in any table; its problems are reported without a
    // source and line in front.
    PieceRow row;
    row.name = "SkateshopStreet";
    row.layer = meshkit::Layer::Streets;
    row.width = 40.0f;
    row.features.push_back({"shop", 0.0f, {}});
    return row;
}

// The practice area west of the shop's street, ridden leftwards from the
// practice node on the street to the wall at its far end and back: half
// pipes to pump through and rails to grind either way.
PieceRow ShopPractice() {
    PieceRow row;
    row.name = "SkateshopPractice";
    row.layer = meshkit::Layer::Streets;
    row.width = 100.0f;
    row.features = {{"rail", 14.0f, {"12"}},
                    {"hp", 34.0f, {"16"}},
                    {"rail", 58.0f, {"14"}},
                    {"hp", 78.0f, {"16"}}};
    return row;
}

}  // namespace

// Only the names come back; the parser's problems are dropped here, and WriteContent reports them
// for the same table.
std::vector<std::string> TableNames(std::string_view table, const std::string& tableSource) {
    std::vector<std::string> names;
    for (const PieceRow& row : ParsePieceTable(table, tableSource).rows)
        names.push_back(row.name);
    return names;
}

ContentResult WriteContent(const std::string& assetsDir, std::string_view table,
                           const std::string& tableSource) {
    // With no level rows nothing is written under CareerLevels, and as that folder is owned,
    // RemoveStale clears the level templates an earlier run left there.
    return WriteContent(assetsDir, table, tableSource, {}, {});
}

ContentResult WriteContent(const std::string& assetsDir, std::string_view table,
                           const std::string& tableSource, std::string_view levels,
                           const std::string& levelsSource) {
    ContentResult result;
    const PieceTable pieces = ParsePieceTable(table, tableSource);
    result.problems = pieces.problems;
    // One store for all builders, so a shape that two pieces ask for under the same key is built
    // and written once.
    MeshStore meshes;
    // Decides both what survives RemoveStale and what the manifest lists, so a new kind of output
    // in an owned folder must be recorded here.
    std::vector<std::string> written;
    auto problem = [&](const std::string& p) { result.problems.push_back(p); };

    for (const PieceRow& row : pieces.rows) {
        // Problems do not hold the template back: it is still written, and the count goes up only
        // when the write succeeds. The caller has to look at the problems to know whether the
        // content is good.
        BuiltPiece piece = BuildPiece(row, meshes);
        for (const std::string& p : piece.problems)
            problem(fmt::format("{}:{}: {}", tableSource, row.sourceLine, p));
        if (WriteFile(assetsDir, std::string(kPieceFolder) + row.name + ".tpl", piece.text, written,
                      result.problems)) {
            ++result.pieces;
        }
    }
    const LevelTable levelRows = ParseLevelTable(levels, levelsSource);
    for (const std::string& p : levelRows.problems)
        problem(p);
    for (const LevelRow& row : levelRows.rows) {
        BuiltPiece level = BuildLevel(row, meshes);
        for (const std::string& p : level.problems)
            problem(fmt::format("{}:{}: {}", levelsSource, row.piece.sourceLine, p));
        if (WriteFile(assetsDir, std::string(kLevelFolder) + row.piece.name + ".tpl", level.text,
                      written, result.problems)) {
            ++result.levels;
        }
    }
    // The shop's pieces go through the same builder as table rows, but into the shop folder and
    // outside the piece count.
    const BuiltPiece street = BuildPiece(ShopStreet(), meshes, {.sceneryOnly = true});
    const BuiltPiece practice = BuildPiece(
        ShopPractice(), meshes, {.sceneryOnly = true, .fixedScenery = true, .endWallHeight = 6.0f});
    for (const BuiltPiece* shop : {&street, &practice}) {
        for (const std::string& p : shop->problems)
            problem(p);
    }
    WriteFile(assetsDir, std::string(kShopFolder) + "SkateshopStreet.tpl", street.text, written,
              result.problems);
    WriteFile(assetsDir, std::string(kShopFolder) + "SkateshopPractice.tpl", practice.text, written,
              result.problems);
    // Takes the store because these templates may add meshes too, so it has to run before the loop
    // over the store's files.
    for (const TemplateFile& f : SharedResources(meshes)) {
        if (WriteFile(assetsDir, f.path + ".tpl", f.text, written, result.problems))
            ++result.templates;
    }
    for (const TemplateFile& f : CasTemplates()) {
        if (WriteFile(assetsDir, f.path + ".tpl", f.text, written, result.problems))
            ++result.templates;
    }
    std::vector<std::string> textures;  // kept out of the manifest of templates and meshes
    for (const auto& [path, png] : CasTextures())
        WriteFile(assetsDir, path, png, textures, result.problems);
    // Has to follow every builder that takes the store: a mesh added after this loop would be
    // named by a template but never written.
    for (const auto& [path, bytes] : meshes.files()) {
        if (!WriteFile(assetsDir, path + ".mesh", bytes, written, result.problems)) continue;
        // Counts meshes, not files: the binary form written below does not add to it.
        ++result.meshes;
        // Written after its text, so the game reads it in place of the text.
        if (const auto binary = engine::meshfile::BinaryOf(bytes, path)) {
            // Recorded in `written` like the text, or RemoveStale would delete it again in this
            // same run.
            WriteFile(assetsDir, path + engine::meshfile::kBinaryExtension, *binary, written,
                      result.problems);
        }
    }
    std::set<std::string> keep(written.begin(), written.end());
    // The manifest lies in an owned folder but is written only after the clean-up, so its path is
    // added by hand.
    keep.insert("Models/Content/Manifest.txt");
    RemoveStale(assetsDir, keep);
    // Put together before the manifest itself is written, so it does not list its own path.
    std::string manifest;
    for (const std::string& path : written)
        manifest += path + "\n";
    WriteFile(assetsDir, "Models/Content/Manifest.txt", manifest, written, result.problems);
    return result;
}

}  // namespace zandrel::content
