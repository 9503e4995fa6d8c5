/*
 * Turns the text of a record's fields into typed values, treating a missing key as success so that
 * false means a value was present and refused. Values that parse but break a rule of their own,
 * such as an unknown name or a number out of range, are reported here through Problem.
 */
#include "world/level/PlacementFields.h"

#include "engine/Fields.h"

namespace zandrel::placement {

bool Text(engine::Fields& f, std::string_view key, std::string& out) {
    return !f.Has(key) || f.Get(key, out);
}

bool Flag(engine::Fields& f, std::string_view key, bool& out) {
    return !f.Has(key) || f.Get(key, out);
}

bool Vector(engine::Fields& f, std::string_view key, engine::Vector3& out) {
    if (!f.Has(key)) return true;
    return f.Get(key, out);  // numbers that are not finite do not parse
}

bool Rotation(engine::Fields& f, std::string_view key, engine::Quaternion& out) {
    engine::Vector3 degrees{};
    if (!f.Has(key)) return true;
    // Parsing into a local keeps a refused value from leaving a half-written rotation in the
    // target.
    if (!Vector(f, key, degrees)) return false;
    out = engine::math::Euler(degrees);
    return true;
}

bool Shadows(engine::Fields& f, std::string_view key, engine::MeshRenderer::ShadowCasting& out) {
    std::string text;
    if (!f.Has(key)) return true;
    if (!f.Get(key, text)) return false;
    if (!engine::MeshRenderer::ParseShadowCasting(text, out)) {
        f.Problem(key, "expected off, on, twosided or shadowsonly, got '" + text + "'");
        return false;
    }
    return true;
}

bool Member(engine::Fields& f, std::string_view key, std::span<const std::string_view> names,
            int& out) {
    std::string text;
    if (!f.Has(key)) return true;
    if (!f.Get(key, text)) return false;
    // Names are tried before numbers and must match exactly, case included.
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (text == names[i]) {
            out = static_cast<int>(i);
            return true;
        }
    }
    int value = 0;
    // With three names, "2" yields 2, while "3" and "-1" fall through to the problem below.
    if (engine::fieldparse::Int(text, value) && value >= 0 &&
        value < static_cast<int>(names.size())) {
        out = value;
        return true;
    }
    f.Problem(key, "no such member: '" + text + "'");
    return false;
}

bool Number(engine::Fields& f, std::string_view key, int count, int& out) {
    int value = 0;
    if (!f.Has(key)) return true;
    if (!f.Get(key, value)) return false;
    // A count of 4 accepts 0 to 3; a count of 0 refuses every number.
    if (value < 0 || value >= count) {
        f.Problem(key, "expected 0 to " + std::to_string(count - 1));
        return false;
    }
    out = value;
    return true;
}

}  // namespace zandrel::placement
