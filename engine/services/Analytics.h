#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/WorldSystem.h"
#include "engine/services/ServiceRecord.h"

namespace engine {

// The analytics SDK's named events and the engine's own custom events, each
// with a parameter object (name to value).
class Analytics : public WorldSystem {
public:
    using Params = nlohmann::ordered_json;

    virtual void LogEvent(std::string_view name, const Params& params) = 0;
    void LogEvent(std::string_view name) { LogEvent(name, Params::object()); }
    virtual void CustomEvent(std::string_view name, const Params& params) = 0;
};

// Keeps every event as one JSON line in the data folder.
class LocalAnalytics : public Analytics {
public:
    struct Event {
        std::string kind;  // "sdk" or "custom"
        std::string name;
        Params params;
    };

    explicit LocalAnalytics(std::string filePath) : record_(std::move(filePath)) {}

    void LogEvent(std::string_view name, const Params& params) override;
    using Analytics::LogEvent;
    void CustomEvent(std::string_view name, const Params& params) override;

    const std::vector<Event>& events() const { return events_; }
    int Count(std::string_view name) const;
    // The last event of that name, or none.
    const Event* Last(std::string_view name) const;

private:
    void Keep(const char* kind, std::string_view name, const Params& params);

    ServiceRecord record_;
    std::vector<Event> events_;
};

}  // namespace engine
