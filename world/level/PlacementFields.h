#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
class Fields;
}

// Readers of the fields of placement records. Each leaves its target as it
// was when the field is absent and answers false (with a logged line) when a
// value is there but does not fit, so a record reader can drop the record.
namespace zandrel::placement {

bool Text(engine::Fields& f, std::string_view key, std::string& out);
bool Flag(engine::Fields& f, std::string_view key, bool& out);
// x,y,z; "nan" and "inf" are refused, as they would poison the placed transform.
bool Vector(engine::Fields& f, std::string_view key, engine::Vector3& out);
// Euler degrees x,y,z, finite.
bool Rotation(engine::Fields& f, std::string_view key, engine::Quaternion& out);
// "off", "on", "twosided" or "shadowsonly".
bool Shadows(engine::Fields& f, std::string_view key, engine::MeshRenderer::ShadowCasting& out);
// A member's name from `names` (index = value) or its number in range.
bool Member(engine::Fields& f, std::string_view key, std::span<const std::string_view> names,
            int& out);
// A number in [0, count).
bool Number(engine::Fields& f, std::string_view key, int count, int& out);

template <class E>
bool Member(engine::Fields& f, std::string_view key, std::span<const std::string_view> names,
            E& out) {
    int value = static_cast<int>(out);
    if (!Member(f, key, names, value)) return false;
    out = static_cast<E>(value);
    return true;
}

template <class E>
bool Number(engine::Fields& f, std::string_view key, int count, E& out) {
    int value = static_cast<int>(out);
    if (!Number(f, key, count, value)) return false;
    out = static_cast<E>(value);
    return true;
}

// A reader table's way for a member given by name or number (see Member).
struct Named {
    static constexpr std::string_view kind = "name or number";
    std::span<const std::string_view> names;
    template <class E>
    void operator()(engine::Fields& f, std::string_view key, E& out) const {
        Member(f, key, names, out);
    }
};

}  // namespace zandrel::placement
