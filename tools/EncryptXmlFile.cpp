// encryptXmlFile SETTINGS.json PLAIN.xml STORED.xml: writes the stored form
// of an authored data document under the key the settings file holds.
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "core/CXmlCodec.h"
#include "core/CXmlManager.h"
#include "engine/Crypto.h"
#include "engine/Files.h"

namespace {

constexpr const char* kKeySetting = zandrel::CXmlManager::kKeySetting;

// Returns 1 so that main can report and leave in one statement; bad use exits with 2 instead.
int Fail(const std::string& what) {
    std::fprintf(stderr, "encryptXmlFile: %s\n", what.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: encryptXmlFile SETTINGS.json PLAIN.xml STORED.xml\n", stderr);
        return 2;
    }
    const std::string settingsPath = argv[1], plainPath = argv[2], storedPath = argv[3];
    const auto settingsText = engine::files::ReadAll(settingsPath);
    if (!settingsText) return Fail("cannot read " + settingsPath);
    // With exceptions off, malformed JSON comes back as a discarded value, which is_object() below
    // rejects along with arrays and plain values.
    const auto settings = nlohmann::json::parse(*settingsText, nullptr, false);
    // The order matters: `settings` is const, and operator[] on a const object needs the key to
    // exist, so contains() has to come first.
    if (!settings.is_object() || !settings.contains(kKeySetting) ||
        !settings[kKeySetting].is_string()) {
        return Fail(settingsPath + " has no text " + kKeySetting);
    }
    const std::string key = settings[kKeySetting].get<std::string>();
    // The message names the setting and not its value, which keeps the key out of build logs.
    if (!engine::crypto::IsUsableKey(key))
        return Fail(std::string(kKeySetting) + " must be 32 printable ASCII characters");
    const auto plain = engine::files::ReadAll(plainPath);
    if (!plain) return Fail("cannot read " + plainPath);
    std::string error;
    const auto stored = zandrel::CXmlCodec::Store(*plain, key, error);
    if (!stored) return Fail(plainPath + ": " + error);
    // Nothing is written before this point, so a failure above leaves an existing stored file as
    // it was. The folder comes first, and the write is not tried without it.
    if (!engine::files::CreateDirectories(engine::files::Parent(storedPath)) ||
        !engine::files::WriteAtomic(storedPath, *stored)) {
        return Fail("cannot write " + storedPath);
    }
    return 0;
}
