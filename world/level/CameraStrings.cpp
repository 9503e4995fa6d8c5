#include "world/level/CameraStrings.h"

#include <array>
#include <cstddef>
#include <vector>

#include "engine/Fields.h"

namespace zandrel::camerastrings {

namespace {

std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma - start));
        if (comma == std::string_view::npos) return parts;
        start = comma + 1;
    }
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// The template reader's numbers read the "C" form whatever the process
// locale, and leave the value alone when the part is no finite number.
void ReadPart(std::string_view part, float& value) {
    engine::fieldparse::Float(Trim(part), value);
}

template <std::size_t N>
bool Read(std::string_view text, std::array<float, N>& values) {
    if (text.empty()) return false;
    const std::vector<std::string_view> parts = Split(text);
    if (parts.size() != N) return false;
    for (std::size_t i = 0; i < N; ++i)
        ReadPart(parts[i], values[i]);
    return true;
}

}  // namespace

engine::Vector3 Position(std::string_view text) {
    std::array<float, 3> v{0.0f, 0.0f, 0.0f};
    Read(text, v);
    return {v[0], v[1], v[2]};
}

engine::Quaternion Rotation(std::string_view text) {
    std::array<float, 4> v{0.0f, 0.0f, 0.0f, 1.0f};  // x, y, z, w
    Read(text, v);
    return engine::Quaternion{v[3], v[0], v[1], v[2]};
}

}  // namespace zandrel::camerastrings
