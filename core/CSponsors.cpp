/*
 * Reads the numbered link settings from 0 up and stops at the first missing number, so a gap ends
 * the list.
 */
#include "core/CSponsors.h"

#include "engine/Settings.h"

namespace zandrel {

void CSponsors::ReadLinks(const engine::Settings& settings) {
    SponsorLinks.clear();
    for (int i = 0;; ++i) {
        const std::string key = "sponsor.link." + std::to_string(i);
        if (!settings.Has(key)) break;
        SponsorLinks.push_back(settings.GetString(key));
    }
}

}  // namespace zandrel
