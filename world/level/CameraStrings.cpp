#include "world/level/CameraStrings.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <vector>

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

// from_chars reads the "C" form only, so a decimal comma elsewhere in the
// process cannot shift the numbers.
void ReadPart(std::string_view part, float& value) {
    part = Trim(part);
    if (!part.empty() && part.front() == '+') part.remove_prefix(1);
    float v = 0.0f;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), v);
    if (error != std::errc() || end != part.data() + part.size() || !std::isfinite(v)) return;
    value = v;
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
