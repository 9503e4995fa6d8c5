#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/WorldSystem.h"
#include "engine/services/ServiceRecord.h"

namespace engine {

// The attribution SDK: events identified by six-character tokens, some with revenue.
class Attribution : public WorldSystem {
public:
    virtual void TrackEvent(std::string_view token) = 0;
    virtual void TrackRevenue(std::string_view token, double amount, std::string_view currency) = 0;
};

class LocalAttribution : public Attribution {
public:
    struct Event {
        std::string token;
        std::optional<double> revenue;
        std::string currency;
    };

    explicit LocalAttribution(std::string filePath) : record_(std::move(filePath)) {}

    void TrackEvent(std::string_view token) override;
    void TrackRevenue(std::string_view token, double amount, std::string_view currency) override;

    const std::vector<Event>& events() const { return events_; }
    int Count(std::string_view token) const;

private:
    void Keep(Event event);

    ServiceRecord record_;
    std::vector<Event> events_;
};

}  // namespace engine
