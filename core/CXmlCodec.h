#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace zandrel {

// The stored form of the data documents: the root element holding one
// Base64 text, the AES-256-ECB cipher of the plain root's inner XML. Kept
// apart from the manager so the build's converter and the fuzzer use it
// without the rest of the game.
class CXmlCodec {
public:
    // The documents nest a few levels; deeper, a document is damaged.
    static constexpr int kMaxDepth = 64;
    // True when no node under `node` lies deeper than kMaxDepth (walked
    // without recursion, so any document can be checked).
    static bool WithinDepth(pugi::xml_node node);

    // Base64 of the cipher of `text`; none when the key is not 32 bytes.
    static std::optional<std::string> Encrypt(std::string_view text, std::string_view key);
    // None for text that is not Base64 or does not decrypt under `key`.
    static std::optional<std::string> Decrypt(std::string_view base64, std::string_view key);

    // Stored only when the root holds exactly one node and that is text: a
    // plain root with a single element child stays plain.
    static bool IsStoredForm(const pugi::xml_node& root);

    // Parses a document in either form, decrypting it in memory. Anything
    // unreadable logs one line naming `path` and gives an empty document.
    static std::shared_ptr<pugi::xml_document> Read(std::string_view bytes, std::string_view key,
                                                    std::string_view path);

    // The stored form of a plain document; none (and `error` set) when it
    // does not parse, is already stored, or has root attributes, which the
    // stored form cannot keep.
    static std::optional<std::string> Store(std::string_view plainXml, std::string_view key,
                                            std::string& error);
};

}  // namespace zandrel
