/*
 * Keeps a typed key-value table in memory and mirrors it to a JSON file. The constructor loads the
 * table, the getters and setters touch memory alone, and changes reach the disk when Save is
 * called. Save wraps each value in an object named after its type, such as {"volume": {"float":
 * 0.5}}, and Reload uses that name to restore the same variant alternative.
 */
#include "engine/Prefs.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/Files.h"
#include "engine/JsonText.h"
#include "engine/Log.h"

namespace engine {

Prefs::Prefs(std::string filePath) : filePath_(std::move(filePath)) {
    Reload();
}

int Prefs::GetInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // Nothing is converted between types: a key stored with SetFloat gives GetInt its default.
    if (const int* v = std::get_if<int>(&it->second)) return *v;
    return defaultValue;
}

float Prefs::GetFloat(const std::string& key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (const float* v = std::get_if<float>(&it->second)) return *v;
    return defaultValue;
}

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (const std::string* v = std::get_if<std::string>(&it->second)) return *v;
    return defaultValue;
}

bool Prefs::Save() const {
    nlohmann::ordered_json doc = nlohmann::ordered_json::object();
    for (const auto& [key, value] : values_) {
        if (const int* i = std::get_if<int>(&value)) {
            doc[key] = {{"int", *i}};
        } else if (const float* f = std::get_if<float>(&value)) {
            doc[key] = {{"float", *f}};
        } else {
            // This branch relies on Value having exactly three alternatives; with a fourth,
            // std::get would throw here.
            doc[key] = {{"string", std::get<std::string>(value)}};
        }
    }
    return files::WriteAtomic(filePath_, doc.dump(1));
}

void Prefs::Reload() {
    // Cleared before reading, so a file that cannot be read or parsed leaves an empty table and
    // the getters return their defaults.
    values_.clear();
    const auto text = files::ReadAll(filePath_, files::FileKind::Preferences);
    if (!text) return;
    const auto doc = jsontext::Parse(*text);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Errorf("Preferences file {} is damaged; starting with none", filePath_);
        return;
    }
    for (auto item = doc.begin(); item != doc.end(); ++item) {
        const std::string& key = item.key();
        const auto& entry = item.value();
        // A malformed entry is skipped and the others still load; exactly one member is required
        // because the first one is taken as the type.
        if (!entry.is_object() || entry.size() != 1) continue;
        const std::string& type = entry.begin().key();
        const auto& v = entry.begin().value();
        if (type == "int" && v.is_number_integer()) {
            values_[key] = v.get<int>();
        } else if (type == "float" && v.is_number() && std::isfinite(v.get<float>())) {
            // Whole numbers pass is_number too, so {"float": 2} loads as 2.0.
            values_[key] = v.get<float>();
        } else if (type == "string" && v.is_string()) {
            values_[key] = v.get<std::string>();
        }
    }
}

}  // namespace engine
