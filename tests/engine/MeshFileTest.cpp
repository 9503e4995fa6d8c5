// Authored mesh files: parts and hand-made faces, bad lines, the round trip.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <limits>

#include "engine/BuildPaths.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/mesh/MeshFile.h"
#include "engine/mesh/Primitives.h"
#include "support/TestWorld.h"

namespace {

using engine::meshfile::BinaryOf;
using engine::meshfile::Parse;
using engine::meshfile::ReadBinary;
using engine::meshfile::Write;

// Compares with == and without tolerance, so a float that changed by one bit of rounding fails.
// The arrays are checked with EXPECT, so one call can report a difference in more than one of
// them.
void ExpectSame(const engine::MeshData& a, const engine::MeshData& b) {
    EXPECT_EQ(a.positions, b.positions);
    EXPECT_EQ(a.normals, b.normals);
    EXPECT_EQ(a.uvs, b.uvs);
    EXPECT_EQ(a.indices, b.indices);
}

// A text with parts, vertices without normals and a quad: what the stored
// form must keep is what parsing made of it.
constexpr const char* kAuthored =
    "zmesh 1\n"
    "part cylinder 0,1,0 1,2,1 0,0,90\n"
    "v 0 0 0\nv 1 0 0  0 1 0  1 0\nv 1 0 1\nv 0 0 1\n"
    "f 0 3 2 1\n";

TEST(MeshFile, PartsAndFacesBuildOneMeshWithOutwardNormals) {
    // The part line gives position 0,1,0 and scale 2,2,2. The quad's corners run 0 3 2 1 rather
    // than 0 1 2 3, because the order decides which way the face looks.
    const auto mesh = Parse(
        "zmesh 1\n"
        "# a box and a square\n"
        "part box 0,1,0 2,2,2\n"
        "v 0 0 0\nv 1 0 0\nv 1 0 1\nv 0 0 1\n"
        "f 0 3 2 1\n",
        "square.mesh");
    ASSERT_TRUE(mesh);
    // The quad 0 3 2 1 is split into two triangles, hence the + 2 on top of the box's own count.
    EXPECT_EQ(mesh->triangleCount(), engine::primitives::Box().triangleCount() + 2);
    // For the square a = (0,0,0), b = vertex 3 = (0,0,1) and c = vertex 2 = (1,0,1), so the cross
    // product is (0,1,0). None of its vertices gives a normal, so this one is worked out from the
    // face.
    EXPECT_NEAR(mesh->normals.back().y, 1.0f, 1e-5);  // cross(b - a, c - a) faces up
    // Starts far below the mesh so that the first vertex replaces it. The box is centred at y = 1
    // and 2 high, so its top is 1 + 1 = 2; unscaled it would be 1.5, and unplaced 1.
    float top = -1e9f;
    for (const auto& p : mesh->positions)
        top = std::max(top, p.y);
    EXPECT_NEAR(top, 2.0f, 1e-5);  // the part is placed and scaled

    // The authored test model parses cleanly.
    engine::LogCapture log;
    const auto bench =
        engine::files::ReadAll(engine::build::AssetsDir() + "/Models/Test/Bench.mesh");
    ASSERT_TRUE(bench);
    EXPECT_TRUE(Parse(*bench, "Bench.mesh"));
    // A mesh coming back is not enough to call the file clean, since Parse logs a bad line, skips
    // it and can still succeed. Only the empty log shows that no line was dropped.
    EXPECT_TRUE(log.Lines().empty());
}

TEST(MeshFile, BadLinesAreLoggedWithTheirLineAndSkipped) {
    engine::LogCapture log;
    const auto mesh = Parse(
        "zmesh 1\n"
        "part sphere 0,0,0 1,1,1\n"  // 2: no such primitive
        "v 0 0 0\nv 1 0 0\nv 0 1 0\n"
        "v 1 x 0\n"  // 6: not a number
        "f 0 1 9\n"  // 7: no vertex 9
        "f 0 2 1\n"
        "spline 1 2 3\n",  // 9: unknown
        "bad.mesh");
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->triangleCount(), 1u);
    // Exactly four entries: each bad line is reported once and the good lines say nothing.
    ASSERT_EQ(log.Lines().size(), 4u);
    EXPECT_TRUE(log.Contains("bad.mesh:2:"));
    EXPECT_TRUE(log.Contains("bad.mesh:6:"));
    EXPECT_TRUE(log.Contains("bad.mesh:7:"));
    EXPECT_TRUE(log.Contains("bad.mesh:9:"));

    // Unlike a bad line, these fail the whole parse: a text without the header, a header with a
    // vertex but no face, and an empty text.
    EXPECT_FALSE(Parse("v 0 0 0\n", "noheader.mesh"));
    EXPECT_FALSE(Parse("zmesh 1\nv 0 0 0\n", "nofaces.mesh"));
    EXPECT_FALSE(Parse("", "empty.mesh"));
}

TEST(MeshFile, WrittenMeshesReadBackTheSame) {
    const engine::MeshData original = engine::primitives::QuarterPipe(6);
    const auto back = Parse(Write(original), "pipe.mesh");
    ASSERT_TRUE(back);
    // Indices must match exactly, while the floats below get a tolerance because they pass through
    // decimal text. The sizes are asserted first because the loop indexes both meshes with the
    // same i.
    ASSERT_EQ(back->indices, original.indices);
    ASSERT_EQ(back->positions.size(), original.positions.size());
    for (std::size_t i = 0; i < original.positions.size(); ++i) {
        EXPECT_NEAR(glm::distance(back->positions[i], original.positions[i]), 0.0f, 1e-5);
        EXPECT_NEAR(glm::distance(back->normals[i], original.normals[i]), 0.0f, 1e-5);
        EXPECT_NEAR(glm::distance(back->uvs[i], original.uvs[i]), 0.0f, 1e-5);
    }
}

TEST(MeshFile, TheStoredFormReadsBackExactlyWhatTheTextParsesTo) {
    const auto parsed = Parse(kAuthored, "authored.mesh");
    const auto stored = BinaryOf(kAuthored, "authored.mesh");
    ASSERT_TRUE(parsed && stored);
    // Capturing starts after both forms are built, so the empty log checked below speaks for
    // ReadBinary alone.
    engine::LogCapture log;
    const auto back = ReadBinary(*stored, "authored.meshb");
    ASSERT_TRUE(back);
    ExpectSame(*back, *parsed);
    EXPECT_TRUE(log.Lines().empty());
    // BinaryOf parses the text first, so a text that Parse refuses has no stored form either.
    EXPECT_FALSE(BinaryOf("v 0 0 0\n", "noheader.mesh"));
}

TEST(MeshFile, AStoredFormThatIsNotWholeAndSoundIsRefusedWithItsReason) {
    const std::string good = *BinaryOf("zmesh 1\nv 0 0 0\nv 1 0 0\nv 0 1 0\nf 0 1 2\n", "t");
    // Byte offsets in the stored form of this one triangle. The tag fills bytes 0 to 7, then come
    // the vertex count at 8 and the index count at 12, 4 bytes each. Three vertices take 72 bytes
    // of positions and normals from 16, 24 bytes of uvs from 88 and 12 bytes of indices from 112,
    // 124 in all. A change to the layout must change these too.
    constexpr std::size_t kCounts = 8, kPositions = 16, kUvs = kPositions + 72,
                          kIndices = kUvs + 24;
    // Patches a fresh copy of the good bytes, so each case has just its own damage. The type of
    // the value sets how many bytes are overwritten, which is why the counts and indices are
    // spelled std::uint32_t.
    auto with = [&](std::size_t at, const auto& value) {
        std::string bytes = good;
        std::memcpy(bytes.data() + at, &value, sizeof value);
        return bytes;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Each row must get past the checks before the one it aims at. Setting the index count to 0
    // would leave 12 bytes too many and fail on length, so that row also cuts the bytes at
    // kIndices. Index 3 is the first one out of range for three vertices.
    const struct {
        const char* what;
        std::string bytes;
        const char* logged;
    } cases[] = {
        {"empty", "", "no 'zmeshb1' tag"},
        {"a text mesh", "zmesh 1\nv 0 0 0\n", "no 'zmeshb1' tag"},
        {"cut short", good.substr(0, good.size() - 1), "bytes where 3 vertices"},
        {"a byte after", good + "x", "bytes where 3 vertices"},
        {"counts past the bytes", with(kCounts, std::uint32_t{0xFFFFFFFFu}), "bytes where"},
        {"no whole triangle", with(kCounts + 4, std::uint32_t{0}).substr(0, kIndices), "0 indices"},
        {"an index past the vertices", with(kIndices + 4, std::uint32_t{3}), "index 3 past"},
        {"a position not a number", with(kPositions + 4, nan), "not finite"},
        {"an infinite uv", with(kUvs, inf), "not finite"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::LogCapture log;
        EXPECT_FALSE(ReadBinary(c.bytes, "bad.meshb"));
        // One refusal gives one log line, so reading stops at the first fault found.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains("bad.meshb: ")) << log.Lines()[0];
        EXPECT_TRUE(log.Contains(c.logged)) << log.Lines()[0];
    }
    // The unpatched bytes are accepted, which shows that the refusals above come from the damage
    // and not from the base data.
    EXPECT_TRUE(ReadBinary(good, "good.meshb"));
}

TEST(MeshFile, AFileReadsItsStoredFormUnlessTheTextIsNewerOrTheFormIsDamaged) {
    namespace fs = std::filesystem;
    const zandrel::testing::TempDir dir;
    // The stored form lies beside the text under the same name with a b added: ramp.mesh and
    // ramp.meshb.
    const std::string text = dir.File("ramp.mesh"), stored = text + "b";
    const std::string triangle = "zmesh 1\nv 0 0 0\nv 1 0 0\nv 0 1 0\nf 0 1 2\n";
    ASSERT_TRUE(engine::files::WriteAll(text, triangle));
    const auto fromText = Parse(triangle, "ramp.mesh");
    // The stored form of another mesh shows which of the two was read.
    const auto other = Parse(kAuthored, "other.mesh");
    ASSERT_TRUE(engine::files::WriteAll(stored, *BinaryOf(kAuthored, "other.mesh")));
    const auto now = fs::last_write_time(text);

    const struct {
        const char* what;
        fs::file_time_type textTime;
        // Bytes given here overwrite the stored file and stay there for later rows, so the damaged
        // row has to come last.
        const char* storedBytes;  // nullptr: the other mesh's stored form
        bool readsStored;
        bool logs;
    } cases[] = {
        {"written with the text", now, nullptr, true, false},
        {"the text edited since", now + std::chrono::seconds(5), nullptr, false, false},
        {"damaged", now, "zmeshb1\n", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.storedBytes) {
            ASSERT_TRUE(engine::files::WriteAll(stored, c.storedBytes));
        }
        // Both times are set after the write, which would otherwise leave its own time on the
        // stored file. Equal times count as up to date; a text 5 seconds newer wins.
        fs::last_write_time(stored, now);
        fs::last_write_time(text, c.textTime);
        engine::LogCapture log;
        const auto mesh = engine::meshfile::ReadFile(text);
        ASSERT_TRUE(mesh);
        ExpectSame(*mesh, c.readsStored ? *other : *fromText);
        // Damage is logged yet the read still succeeds from the text, while a merely outdated
        // stored form is passed over without an error.
        EXPECT_EQ(log.Contains("MESH ERROR"), c.logs);
    }
    // With no stored form at all, the text is read by itself.
    fs::remove(stored);
    const auto alone = engine::meshfile::ReadFile(text);
    ASSERT_TRUE(alone);
    ExpectSame(*alone, *fromText);
}

}  // namespace
