/*
 * Both kinds of event go through Keep, which writes them to the record and keeps them in memory
 * for Count and Last.
 */
#include "engine/services/Analytics.h"

namespace engine {

void LocalAnalytics::LogEvent(std::string_view name, const Params& params) {
    Keep("sdk", name, params);
}

void LocalAnalytics::CustomEvent(std::string_view name, const Params& params) {
    Keep("custom", name, params);
}

void LocalAnalytics::Keep(const char* kind, std::string_view name, const Params& params) {
    // Parameters that are not an object, null included, become an empty object.
    Event e{kind, std::string(name), params.is_object() ? params : Params::object()};
    record_.Append({{"kind", e.kind}, {"name", e.name}, {"params", e.params}});
    events_.push_back(std::move(e));
}

int LocalAnalytics::Count(std::string_view name) const {
    int n = 0;
    for (const Event& e : events_)
        n += e.name == name ? 1 : 0;
    return n;
}

// Searches from the newest back. The pointer leads into events_, so logging another event may
// invalidate it.
const LocalAnalytics::Event* LocalAnalytics::Last(std::string_view name) const {
    for (auto it = events_.rbegin(); it != events_.rend(); ++it) {
        if (it->name == name) return &*it;
    }
    return nullptr;
}

}  // namespace engine
