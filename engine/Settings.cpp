/*
 * Loads a flat JSON object into a sorted map of strings and answers typed lookups from it. Numbers
 * and booleans are kept as text and parsed again on each GetInt or GetBool call.
 */
#include "engine/Settings.h"

#include "engine/Fields.h"
#include "engine/JsonText.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {

void Settings::Load(const Resources& resources, std::string_view path) {
    const auto text = resources.LoadText(path);
    if (!text) return;
    // Used for text that parses but is something else, such as an array.
    std::string problem = "it holds no object";
    const auto doc = jsontext::Parse(*text, &problem);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Errorf("# # # SETTINGS ERROR: {} is not a JSON object ({}); no settings loaded", path,
                    problem);
        return;
    }
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const auto& v = it.value();
        // Strings are taken directly because dump would wrap them in quotes. Other values keep
        // their JSON form, such as 12 or true; nulls, arrays and nested objects are skipped.
        if (v.is_string()) {
            values_[it.key()] = v.get<std::string>();
        } else if (v.is_primitive() && !v.is_null()) {
            values_[it.key()] = v.dump();
        }
    }
}

bool Settings::Has(std::string_view key) const {
    return values_.find(key) != values_.end();
}

std::string Settings::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = values_.find(key);
    return it == values_.end() ? std::string(defaultValue) : it->second;
}

int Settings::GetInt(std::string_view key, int defaultValue) const {
    int v = defaultValue;
    auto it = values_.find(key);
    // Returns the default itself, so the result does not depend on what a failed parse leaves in
    // v.
    if (it != values_.end() && !fieldparse::Int(it->second, v)) return defaultValue;
    return v;
}

std::optional<std::string> Settings::KeyOf(std::string_view value, std::string_view prefix) const {
    // Keys sharing a prefix are adjacent in the sorted map, so the scan starts at the first
    // candidate and ends at the first key without it.
    for (auto it = values_.lower_bound(prefix); it != values_.end(); ++it) {
        if (!it->first.starts_with(prefix)) break;
        if (it->second == value) return it->first;
    }
    return std::nullopt;
}

bool Settings::GetBool(std::string_view key, bool defaultValue) const {
    bool v = defaultValue;
    auto it = values_.find(key);
    if (it != values_.end() && !fieldparse::Bool(it->second, v)) return defaultValue;
    return v;
}

}  // namespace engine
