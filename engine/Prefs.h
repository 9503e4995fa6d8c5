#pragma once

#include <map>
#include <string>
#include <variant>

namespace engine {

// Player preferences: typed int, float and text values by key, kept in one
// file of the data folder and written atomically on Save.
class Prefs {
public:
    explicit Prefs(std::string filePath);

    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetInt(const std::string& key, int value) { values_[key] = value; }
    void SetFloat(const std::string& key, float value) { values_[key] = value; }
    void SetString(const std::string& key, const std::string& value) { values_[key] = value; }
    bool HasKey(const std::string& key) const { return values_.count(key) != 0; }
    void DeleteKey(const std::string& key) { values_.erase(key); }
    void DeleteAll() { values_.clear(); }
    bool Save() const;
    // Reads the file again, dropping unsaved changes.
    void Reload();

    const std::string& filePath() const { return filePath_; }

private:
    using Value = std::variant<int, float, std::string>;
    std::string filePath_;
    std::map<std::string, Value> values_;
};

}  // namespace engine
