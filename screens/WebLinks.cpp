/*
 * Both ways of opening an address end in openChecked(), which tests for https before it reaches
 * the browser. Open() starts from a settings key and reads its value, while OpenListed() starts
 * from an address and needs a settings key that holds it. Any failure comes back as false.
 */
#include "screens/WebLinks.h"

#include <cctype>
#include <string>

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/services/Browser.h"

namespace zandrel {

bool WebLinks::IsHttps(std::string_view url) {
    constexpr std::string_view kScheme = "https://";
    // The bare scheme is refused, and the length makes the indexing below stay in range.
    if (url.size() <= kScheme.size()) return false;
    for (std::size_t i = 0; i < kScheme.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(url[i])) != kScheme[i]) return false;
    }
    return engine::DesktopBrowser::IsWebAddress(url);
}

bool WebLinks::openChecked(engine::World& world, std::string_view url, std::string_view what) {
    // Addresses are configuration: the log names the key, never the address.
    if (!IsHttps(url)) {
        engine::Log::Errorf("# # # WEB LINK: {} is not an https address; nothing opened !!!", what);
        return false;
    }
    auto* browser = world.GetSystem<engine::Browser>();
    // A world without a browser system gives false as well.
    return browser && browser->OpenUrl(url);
}

bool WebLinks::Open(engine::World& world, std::string_view settingsKey) {
    const std::string url = world.settings().GetString(settingsKey);
    if (url.empty()) {
        engine::Log::Errorf("# # # WEB LINK: no address for {} in the settings; nothing opened !!!",
                            settingsKey);
        return false;
    }
    return openChecked(world, url, settingsKey);
}

bool WebLinks::OpenListed(engine::World& world, std::string_view url, std::string_view prefix) {
    const auto key = url.empty() ? std::nullopt : world.settings().KeyOf(url, prefix);
    if (!key) {
        engine::Log::Error(
            "# # # WEB LINK: an address the settings file does not list; nothing opened !!!");
        return false;
    }
    return openChecked(world, url, *key);
}

}  // namespace zandrel
