#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "engine/Component.h"

namespace zandrel {

class CGame;

// The data documents shipped among the text resources ("Managers/<name>"),
// stored encrypted. A reader is a document decrypted in memory; nothing of it
// is written to disk.
class CXmlManager : public engine::Component {
public:
    enum eFile : int {
        Actions = 0,
        Camera = 1,
        Career = 2,
        CAS = 3,
        Endless = 4,
        News = 5,
        Perks = 6,
        Presets = 7,
        Rewards = 8,
        Shop = 9,
        NUM_FILES = 10
    };
    using Reader = std::shared_ptr<const pugi::xml_document>;

    // The settings key holding the documents' 32-character cipher key.
    static constexpr const char* kKeySetting = "DataDocumentKey";
    static constexpr const char* kFolder = "Managers/";

    CGame* game = nullptr;

    void Initialize(CGame& game);
    void PostInitialize();
    void OnBeginRun();
    void OnEndRun();

    // The plain document `file`, decrypted when stored. A missing or damaged
    // document logs one line and reads as an empty document. The manager
    // holds it until DisposeTempDoc; the caller may hold it longer.
    Reader GetXmlReader(eFile file);
    // Releases the document of the last GetXmlReader.
    void DisposeTempDoc();
    bool HoldsTempDoc() const { return tempDoc_ != nullptr; }

    // Under the documents' key from the settings; none without a valid key.
    std::optional<std::string> Encrypt(std::string_view text) const;
    std::optional<std::string> Decrypt(std::string_view base64) const;

    // The resource name of a document: the member's name, empty from NUM_FILES on.
    static std::string getFile(eFile file);

private:
    std::string Key() const;

    Reader tempDoc_;
    mutable bool keyReported_ = false;
};

}  // namespace zandrel
