/*
 * Turns an eFile number into a resource path, loads the text and passes it with the settings key
 * to CXmlCodec. The last document stays shared in tempDoc_, so another GetXmlReader replaces the
 * manager's hold while earlier readers keep theirs.
 */
#include "core/CXmlManager.h"

#include "core/CGame.h"
#include "core/CXmlCodec.h"
#include "engine/Crypto.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace zandrel {

namespace {
// Indexed by eFile, so index 2 must be Career. A new member without a name here would leave a null
// entry, which getFile cannot turn into a string.
constexpr const char* kFileNames[CXmlManager::NUM_FILES] = {
    "Actions", "Camera", "Career", "CAS", "Endless", "News", "Perks", "Presets", "Rewards", "Shop"};
using engine::crypto::kKeyLength;
}  // namespace

void CXmlManager::Initialize(CGame& g) {
    game = &g;
}

void CXmlManager::PostInitialize() {}

void CXmlManager::OnBeginRun() {}

void CXmlManager::OnEndRun() {}

std::string CXmlManager::getFile(eFile file) {
    const int index = static_cast<int>(file);
    if (index < 0 || index >= NUM_FILES) return {};
    return kFileNames[index];
}

std::string CXmlManager::Key() const {
    std::string key = world().settings().GetString(kKeySetting);
    // Reported once per manager, however often the key is read. A key of the wrong length is still
    // returned, and Encrypt then gives none.
    if (key.size() != kKeyLength && !keyReported_) {
        keyReported_ = true;
        engine::Log::Errorf("# # # DATA DOCUMENT KEY: the setting {} is not {} characters !!!",
                            kKeySetting, kKeyLength);
    }
    return key;
}

CXmlManager::Reader CXmlManager::GetXmlReader(eFile file) {
    const std::string path = kFolder + getFile(file);
    const auto bytes = world().resources().LoadText(path);
    if (!bytes) {
        tempDoc_ = std::make_shared<pugi::xml_document>();
    } else {
        tempDoc_ = CXmlCodec::Read(*bytes, Key(), path);
    }
    return tempDoc_;
}

void CXmlManager::DisposeTempDoc() {
    tempDoc_.reset();
}

std::optional<std::string> CXmlManager::Encrypt(std::string_view text) const {
    return CXmlCodec::Encrypt(text, Key());
}

std::optional<std::string> CXmlManager::Decrypt(std::string_view base64) const {
    return CXmlCodec::Decrypt(base64, Key());
}

}  // namespace zandrel
