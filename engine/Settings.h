#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Resources;

// The game's settings file ("Settings/Game" under the assets): keys, tokens,
// identities and addresses that are configuration rather than code. Values
// are never logged. Tests may override any value.
class Settings {
public:
    // Reads the file; a missing or damaged file logs one line and leaves no values.
    void Load(const Resources& resources, std::string_view path = "Settings/Game");

    bool Has(std::string_view key) const;
    // The value as text ("" when absent; numbers and booleans as written).
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    bool GetBool(std::string_view key, bool defaultValue = false) const;
    // The first key starting with `prefix` whose value is `value`.
    std::optional<std::string> KeyOf(std::string_view value, std::string_view prefix) const;
    void Set(std::string key, std::string value) { values_[std::move(key)] = std::move(value); }

private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace engine
