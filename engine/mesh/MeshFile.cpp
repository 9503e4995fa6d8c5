/*
 * Converts meshes between text, vertex and index lists, and a packed binary form that loads
 * without parsing. Parse gathers placed primitives in one mesh and the v and f lines in another,
 * and joins them only at the end, so face indices can count from the file's own first vertex.
 * ReadFile tries the binary beside the text first and parses the text when that gives nothing.
 * WriteBinary and ReadBinary must agree on the order and size of the arrays, since only the two
 * counts in the header describe them.
 */
#include "engine/mesh/MeshFile.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <vector>

#include <fmt/format.h>

#include "engine/Fields.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/mesh/Primitives.h"

namespace engine::meshfile {

namespace {

// Into `out`, which keeps its storage from line to line.
void Words(std::string_view line, std::vector<std::string_view>& out) {
    // The words are views into the line, so they are valid only while the parsed text is.
    out.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t')
            ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
}

// The whole word must be one number: "3/1" stops at the slash, "-1" is refused for an unsigned
// type, and a value too large for 32 bits fails too.
bool Index(std::string_view text, std::uint32_t& out) {
    const auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

MeshData Placed(const MeshData& shape, const Vector3& position, const Vector3& scale,
                const Vector3& euler) {
    // The matrices act from right to left: scale, then rotate, then move. Another order would
    // shear the rotated shape or scale its position.
    const Matrix4 m = glm::translate(Matrix4(1.0f), position) * glm::mat4_cast(math::Euler(euler)) *
                      glm::scale(Matrix4(1.0f), scale);
    // The inverse transpose keeps normals at right angles to their faces under uneven scale. With
    // scale (2,1,1), normal (1,1,0) becomes (0.5,1,0), still perpendicular to the stretched edge
    // (2,-1,0).
    const glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(m)));
    MeshData out = shape;
    for (Vector3& p : out.positions)
        p = Vector3(m * Vector4(p, 1.0f));
    for (Vector3& n : out.normals)
        n = math::SafeNormalize(nm * n);
    // A mirroring scale turns the faces inside out; wind them back.
    if (glm::determinant(glm::mat3(m)) < 0) {
        // Scale (-1,1,1) has determinant -1 and comes here; with two negative axes the determinant
        // is positive and the winding already right.
        for (std::size_t i = 0; i + 2 < out.indices.size(); i += 3)
            std::swap(out.indices[i + 1], out.indices[i + 2]);
    }
    return out;
}

// State carried from line to line. Each handler checks its whole statement before it adds to parts
// or own, so a bad line leaves nothing half added.
struct Parser {
    std::string_view source;
    int line = 0;
    MeshData parts;
    MeshData own;
    // Parallel to own's vertices: true where the v line gave a normal, which FillNormals then
    // leaves alone.
    std::vector<bool> hasNormal;

    void Problem(std::string_view what) const {
        Log::Errorf("# # # MESH ERROR: {}:{}: {}", source, line, what);
    }

    void Part(const std::vector<std::string_view>& w) {
        if (w.size() < 4 || w.size() > 5)
            return Problem("part takes a primitive, a position, a scale and maybe a rotation");
        const auto shape = primitives::ByName(w[1]);
        if (!shape) return Problem(fmt::format("no primitive '{}'", w[1]));
        Vector3 position{}, scale{1.0f}, euler{};
        // Passing the address of x with a count of 3 relies on x, y and z lying side by side in
        // the vector.
        if (!fieldparse::Vec(w[2], &position.x, 3) || !fieldparse::Vec(w[3], &scale.x, 3) ||
            (w.size() == 5 && !fieldparse::Vec(w[4], &euler.x, 3))) {
            return Problem("part vectors are x,y,z");
        }
        parts.Append(Placed(*shape, position, scale, euler));
    }

    void Vertex(const std::vector<std::string_view>& w) {
        const std::size_t n = w.size() - 1;
        if (n != 3 && n != 6 && n != 8)
            return Problem("v takes x y z, then maybe nx ny nz and u v");
        float f[8] = {};
        for (std::size_t i = 0; i < n; ++i) {
            if (!fieldparse::Float(w[i + 1], f[i]))
                return Problem(fmt::format("'{}' is not a number", w[i + 1]));
        }
        own.positions.push_back({f[0], f[1], f[2]});
        // The zero normal only holds the place, so the arrays stay in step until FillNormals
        // replaces it.
        own.normals.push_back(n >= 6 ? math::SafeNormalize({f[3], f[4], f[5]}) : Vector3(0.0f));
        own.uvs.push_back(n == 8 ? Vector2{f[6], f[7]} : Vector2{0.0f, 0.0f});
        hasNormal.push_back(n >= 6);
    }

    void Face(const std::vector<std::string_view>& w) {
        if (w.size() != 4 && w.size() != 5) return Problem("f takes three or four vertex indices");
        std::uint32_t idx[4] = {};
        for (std::size_t i = 1; i < w.size(); ++i) {
            // Checking against the vertices read so far lets FillNormals use the indices without a
            // test of its own.
            if (!Index(w[i], idx[i - 1]) || idx[i - 1] >= own.positions.size()) {
                return Problem(fmt::format(
                    "no vertex {} (vertices come before the faces that use them)", w[i]));
            }
        }
        own.indices.insert(own.indices.end(), {idx[0], idx[1], idx[2]});
        // A quad is cut along its first diagonal: 4 5 6 7 becomes 4 5 6 and 4 6 7.
        if (w.size() == 5) own.indices.insert(own.indices.end(), {idx[0], idx[2], idx[3]});
    }

    // The cross products are summed at full length, twice the face's area, so a large face pulls a
    // shared normal more than a small one. A face of area 3 counts three times as much as one of
    // area 1.
    void FillNormals() {
        std::vector<Vector3> sum(own.positions.size(), Vector3(0.0f));
        for (std::size_t i = 0; i + 2 < own.indices.size(); i += 3) {
            const auto a = own.indices[i], b = own.indices[i + 1], c = own.indices[i + 2];
            const Vector3 n = glm::cross(own.positions[b] - own.positions[a],
                                         own.positions[c] - own.positions[a]);
            sum[a] += n;
            sum[b] += n;
            sum[c] += n;
        }
        for (std::size_t i = 0; i < own.normals.size(); ++i) {
            if (!hasNormal[i]) own.normals[i] = math::SafeNormalize(sum[i]);
        }
    }
};

// The stored form is the machine's own floats and integers copied as they
// are; every platform the game ships on is little-endian.
static_assert(std::endian::native == std::endian::little);
constexpr std::string_view kBinaryTag{"zmeshb1\n", 8};
// Eight tag bytes and two counts of four bytes: 16.
constexpr std::size_t kBinaryHeader = kBinaryTag.size() + 2 * sizeof(std::uint32_t);
// Three position, three normal and two uv floats: 32 bytes.
constexpr std::size_t kBytesPerVertex = 8 * sizeof(float);

// Copies the elements' raw bytes, so T must be free of padding and pointers, and the vectors must
// be bare floats for kBytesPerVertex to hold.
template <class T>
void Put(std::string& out, const std::vector<T>& values) {
    out.append(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T));
}

// Has no length check: the caller must know that `in` holds count elements. It moves `in` past
// them, so calls must follow the order in which the arrays were written.
template <class T>
void Take(std::string_view& in, std::vector<T>& values, std::size_t count) {
    values.resize(count);
    std::memcpy(values.data(), in.data(), count * sizeof(T));
    in.remove_prefix(count * sizeof(T));
}

bool AllFinite(const float* values, std::size_t count) {
    return std::all_of(values, values + count, [](float f) { return std::isfinite(f); });
}

// None means only that the text has to be used. The error_code forms turn file system failures
// into that answer instead of an exception.
std::optional<MeshData> BinaryBeside(const std::string& path) {
    namespace fs = std::filesystem;
    if (!path.ends_with(".mesh")) return std::nullopt;
    const std::string binary = path + "b";
    std::error_code ec;
    if (!fs::is_regular_file(binary, ec)) return std::nullopt;
    const auto written = fs::last_write_time(binary, ec);
    if (ec) return std::nullopt;
    // A text edited after the tools wrote both holds.
    const auto edited = fs::last_write_time(path, ec);
    // Equal times still choose the binary, as file clocks can be too coarse to tell two quick
    // writes apart.
    if (ec || written < edited) return std::nullopt;
    const auto bytes = files::ReadAll(binary, files::FileKind::Mesh);
    return bytes ? ReadBinary(*bytes, binary) : std::nullopt;
}

}  // namespace

std::optional<MeshData> Parse(std::string_view text, std::string_view source) {
    Parser p;
    p.source = source;
    // Most lines are vertices: room for them all at once.
    const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    p.own.positions.reserve(lines);
    p.own.normals.reserve(lines);
    p.own.uvs.reserve(lines);
    p.hasNormal.reserve(lines);
    std::vector<std::string_view> w;
    bool headerSeen = false;
    while (!text.empty()) {
        const auto nl = text.find('\n');
        std::string_view raw = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
        ++p.line;
        if (const auto hash = raw.find('#'); hash != std::string_view::npos)
            raw = raw.substr(0, hash);
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        Words(raw, w);
        // Standing before the header check, this lets blank lines and comments come above 'zmesh
        // 1'; they still count in the line numbers.
        if (w.empty()) continue;
        if (!headerSeen) {
            // A wrong header ends the parse, unlike later bad lines, which are logged and passed
            // over.
            if (w.size() != 2 || w[0] != "zmesh" || w[1] != "1") {
                p.Problem("the first line must be 'zmesh 1'");
                return std::nullopt;
            }
            headerSeen = true;
            continue;
        }
        if (w[0] == "part") {
            p.Part(w);
        } else if (w[0] == "v") {
            p.Vertex(w);
        } else if (w[0] == "f") {
            p.Face(w);
        } else {
            p.Problem(fmt::format("unknown statement '{}'", w[0]));
        }
    }
    if (!headerSeen) {
        p.Problem("empty mesh file");
        return std::nullopt;
    }
    // Waits for the last line, since any later face may add to a vertex's normal, and runs before
    // the join, while the indices still match own.
    p.FillNormals();
    MeshData out = std::move(p.parts);
    // Append moves own's indices past the vertices of the parts: after a single box with its 24
    // vertices, face 0 1 2 becomes 24 25 26.
    out.Append(p.own);
    if (out.indices.empty()) {
        Log::Errorf("# # # MESH ERROR: {}: no faces", source);
        return std::nullopt;
    }
    return out;
}

std::string Write(const MeshData& mesh) {
    std::string out = "zmesh 1\n";
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        const Vector3& p = mesh.positions[i];
        const Vector3 n = i < mesh.normals.size() ? mesh.normals[i] : Vector3(0.0f, 1.0f, 0.0f);
        const Vector2 t = i < mesh.uvs.size() ? mesh.uvs[i] : Vector2(0.0f);
        // {:g} keeps six significant digits, so reading the text back gives rounded numbers:
        // 0.12345678 returns as 0.123457.
        out += fmt::format("v {:g} {:g} {:g}  {:g} {:g} {:g}  {:g} {:g}\n", p.x, p.y, p.z, n.x, n.y,
                           n.z, t.x, t.y);
    }
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        out +=
            fmt::format("f {} {} {}\n", mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]);
    }
    return out;
}

std::string WriteBinary(const MeshData& mesh) {
    const std::size_t n = mesh.positions.size();
    MeshData whole = mesh;
    // The layout has one normal and one uv for each position, so short arrays are padded and
    // longer ones cut to n.
    whole.normals.resize(n, Vector3(0.0f, 1.0f, 0.0f));
    whole.uvs.resize(n, Vector2(0.0f));
    const auto vertices = static_cast<std::uint32_t>(n);
    const auto indices = static_cast<std::uint32_t>(mesh.indices.size());
    std::string out(kBinaryTag);
    out.append(reinterpret_cast<const char*>(&vertices), sizeof vertices);
    out.append(reinterpret_cast<const char*>(&indices), sizeof indices);
    Put(out, whole.positions);
    Put(out, whole.normals);
    Put(out, whole.uvs);
    Put(out, whole.indices);
    return out;
}

std::optional<MeshData> ReadBinary(std::string_view bytes, std::string_view source) {
    const auto problem = [&](std::string_view what) {
        Log::Errorf("# # # MESH ERROR: {}: {}", source, what);
        return std::nullopt;
    };
    if (bytes.size() < kBinaryHeader || bytes.substr(0, kBinaryTag.size()) != kBinaryTag)
        return problem("not a stored mesh (no 'zmeshb1' tag)");
    std::uint32_t vertices = 0, indices = 0;
    std::memcpy(&vertices, bytes.data() + kBinaryTag.size(), sizeof vertices);
    std::memcpy(&indices, bytes.data() + kBinaryTag.size() + sizeof vertices, sizeof indices);
    // Summed in 64 bits, as large counts would wrap in 32. Four vertices and six indices take 16 +
    // 4 * 32 + 6 * 4 = 168 bytes. The match is made before Take, so no array is sized beyond what
    // the bytes hold.
    const std::uint64_t expected = kBinaryHeader + std::uint64_t{vertices} * kBytesPerVertex +
                                   std::uint64_t{indices} * sizeof(std::uint32_t);
    if (expected != bytes.size()) {
        return problem(fmt::format("{} bytes where {} vertices and {} indices take {}",
                                   bytes.size(), vertices, indices, expected));
    }
    // Refusing zero indices also keeps max_element below from returning the end iterator, which
    // must not be read.
    if (indices == 0 || indices % 3 != 0)
        return problem(fmt::format("{} indices are no whole triangles", indices));
    bytes.remove_prefix(kBinaryHeader);
    MeshData mesh;
    Take(bytes, mesh.positions, vertices);
    Take(bytes, mesh.normals, vertices);
    Take(bytes, mesh.uvs, vertices);
    Take(bytes, mesh.indices, indices);
    const auto highest = *std::max_element(mesh.indices.begin(), mesh.indices.end());
    // With at least one index, passing this test means at least one vertex, which the [0] accesses
    // below depend on.
    if (highest >= vertices)
        return problem(fmt::format("index {} past the {} vertices", highest, vertices));
    if (!AllFinite(&mesh.positions[0].x, vertices * 3ull) ||
        !AllFinite(&mesh.normals[0].x, vertices * 3ull) ||
        !AllFinite(&mesh.uvs[0].x, vertices * 2ull)) {
        return problem("a number that is not finite");
    }
    return mesh;
}

// Going through Parse means the stored mesh has its parts placed and its normals filled in, so
// nothing is left to work out on loading.
std::optional<std::string> BinaryOf(std::string_view text, std::string_view source) {
    const auto mesh = Parse(text, source);
    return mesh ? std::optional(WriteBinary(*mesh)) : std::nullopt;
}

// A binary that ReadBinary refuses is logged there, and the text is still tried.
std::optional<MeshData> ReadFile(const std::string& path) {
    if (auto mesh = BinaryBeside(path)) return mesh;
    const auto text = files::ReadAll(path, files::FileKind::Mesh);
    return text ? Parse(*text, path) : std::nullopt;
}

}  // namespace engine::meshfile
