#pragma once

#include <string>
#include <vector>

namespace engine {
class Settings;
}

namespace zandrel {

// The sponsors' art the outfits show and the web addresses the settings page opens.
class CSponsors {
public:
    std::vector<std::string> SponsorSprites;  // by an item's SponsorIndex
    std::vector<std::string> SponsorLinks;    // "sponsor.link.0", "sponsor.link.1" ...

    void ReadLinks(const engine::Settings& settings);
};

}  // namespace zandrel
