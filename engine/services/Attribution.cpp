/*
 * Takes attribution events with or without revenue, checks the token's length, records the event
 * under its setting's name and keeps it in memory, token included, for Count.
 */
#include "engine/services/Attribution.h"

#include "engine/Log.h"

namespace engine {

namespace {
constexpr std::size_t kTokenLength = 6;
constexpr std::string_view kTokenPrefix = "attribution.";
constexpr std::string_view kTokenSuffix = "Token";
}  // namespace

void LocalAttribution::TrackEvent(std::string_view token) {
    Keep({std::string(token), std::nullopt, ""});
}

void LocalAttribution::TrackRevenue(std::string_view token, double amount,
                                    std::string_view currency) {
    Keep({std::string(token), amount, std::string(currency)});
}

void LocalAttribution::Keep(Event event) {
    // A wrong token would be dropped by the real service; say so without printing it.
    if (event.token.size() != kTokenLength) {
        Log::Error("# # # ATTRIBUTION: an event token is not six characters; event not sent !!!");
        return;
    }
    nlohmann::ordered_json entry = {{"event", NameOf(event.token)}};
    // Plain events carry no revenue, so their entry has neither amount nor currency; an amount of
    // 0 is still written.
    if (event.revenue) {
        entry["revenue"] = *event.revenue;
        entry["currency"] = event.currency;
    }
    record_.Append(entry);
    events_.push_back(std::move(event));
}

// Without settings, or when no key holds the token, the event is recorded as "unnamed".
std::string LocalAttribution::NameOf(std::string_view token) const {
    const auto key = settings_ ? settings_->KeyOf(token, kTokenPrefix) : std::nullopt;
    if (!key) return "unnamed";
    // The key must be at least as long as the 12-character prefix, or substr throws.
    std::string_view name = std::string_view(*key).substr(kTokenPrefix.size());
    // The suffix is optional: "attribution.purchase" gives "purchase".
    if (name.ends_with(kTokenSuffix)) name.remove_suffix(kTokenSuffix.size());
    return std::string(name);
}

int LocalAttribution::Count(std::string_view token) const {
    int n = 0;
    for (const Event& e : events_)
        n += e.token == token ? 1 : 0;
    return n;
}

}  // namespace engine
