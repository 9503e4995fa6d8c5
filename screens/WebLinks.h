#pragma once

#include <string_view>

namespace engine {
class World;
}

namespace zandrel {

// The web pages the front end opens. Every address is a value of the
// settings file; only https addresses are opened, through the engine's
// browser, and an address from elsewhere (a promotion document) is opened
// only when the settings file lists it.
class WebLinks {
public:
    // Opens the address under `settingsKey`; false (logged) when there is
    // none, it is not https or the browser refuses it.
    static bool Open(engine::World& world, std::string_view settingsKey);
    // Opens `url` when it is an https address the settings file lists
    // under a key starting with `prefix`; false (logged) otherwise.
    static bool OpenListed(engine::World& world, std::string_view url, std::string_view prefix);
    // An https address with a host and no blanks or control characters.
    static bool IsHttps(std::string_view url);

private:
    static bool openChecked(engine::World& world, std::string_view url, std::string_view what);
};

}  // namespace zandrel
