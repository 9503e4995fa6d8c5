#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// What a platform stand-in was told, one JSON line per entry, appended to a
// file of the data folder, never through a link. Secrets (keys and tokens)
// are never handed to it.
class ServiceRecord {
public:
    explicit ServiceRecord(std::string filePath) : filePath_(std::move(filePath)) {}

    void Append(const nlohmann::ordered_json& entry) const;
    const std::string& filePath() const { return filePath_; }

private:
    std::string filePath_;
    mutable bool refused_ = false;
};

}  // namespace engine
