#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Settings.h"
#include "engine/WorldSystem.h"
#include "engine/services/ServiceRecord.h"

namespace engine {

// The attribution SDK: events identified by six-character tokens, some with revenue.
class Attribution : public WorldSystem {
public:
    virtual void TrackEvent(std::string_view token) = 0;
    virtual void TrackRevenue(std::string_view token, double amount, std::string_view currency) = 0;
};

// Keeps the events in memory and records each by its name: the setting under
// "attribution." that holds its token ("attribution.newSaveToken" is
// "newSave"). The token itself is configuration and never written down.
class LocalAttribution : public Attribution {
public:
    struct Event {
        std::string token;
        std::optional<double> revenue;
        std::string currency;
    };

    explicit LocalAttribution(std::string filePath, const Settings* settings = nullptr)
        : record_(std::move(filePath)), settings_(settings) {}

    void TrackEvent(std::string_view token) override;
    void TrackRevenue(std::string_view token, double amount, std::string_view currency) override;

    const std::vector<Event>& events() const { return events_; }
    int Count(std::string_view token) const;

private:
    void Keep(Event event);
    std::string NameOf(std::string_view token) const;

    ServiceRecord record_;
    const Settings* settings_;
    std::vector<Event> events_;
};

}  // namespace engine
