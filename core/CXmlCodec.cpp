/*
 * Reads and writes documents whose root content is either plain XML or one encrypted text. Read
 * parses the outer document and, for the stored form, swaps the root's text for the decrypted
 * inner XML, so callers get the same kind of tree from both. Each failure there is logged and
 * resets the document, so the returned pointer is not null. Store goes the other way and refuses a
 * document whose content Read could not give back.
 */
#include "core/CXmlCodec.h"

#include <sstream>

#include "engine/Crypto.h"
#include "engine/Log.h"

namespace zandrel {

namespace {

std::string_view TrimSpace(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    // The + 1 counts both ends: for a space, AB and a newline the length is 2 - 1 + 1 = 2.
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

struct DepthCheck : pugi::xml_tree_walker {
    // depth() is 0 for the direct children of the starting node, so depths 0 to 63 pass and a node
    // at 64 ends the walk with false.
    bool for_each(pugi::xml_node&) override { return depth() < CXmlCodec::kMaxDepth; }
};

std::string TooDeep() {
    return "it nests deeper than " + std::to_string(CXmlCodec::kMaxDepth) + " levels";
}

std::string InnerXml(const pugi::xml_node& node) {
    std::ostringstream out;
    // The node's own attributes are not printed, which is why Store refuses a root that has them.
    for (const pugi::xml_node& child : node.children())
        child.print(out, "", pugi::format_raw);
    return out.str();
}

}  // namespace

std::optional<std::string> CXmlCodec::Encrypt(std::string_view text, std::string_view key) {
    return engine::crypto::EncryptToBase64(text, key);
}

std::optional<std::string> CXmlCodec::Decrypt(std::string_view base64, std::string_view key) {
    return engine::crypto::DecryptFromBase64(base64, key);
}

bool CXmlCodec::WithinDepth(pugi::xml_node node) {
    DepthCheck check;
    return node.traverse(check);
}

bool CXmlCodec::IsStoredForm(const pugi::xml_node& root) {
    const pugi::xml_node only = root.first_child();
    // An empty root has no child and counts as plain. pugixml's default parse drops comments and
    // whitespace-only text, so indentation around a single child adds no nodes.
    if (!only || only != root.last_child()) return false;
    return only.type() == pugi::node_pcdata || only.type() == pugi::node_cdata;
}

std::shared_ptr<pugi::xml_document> CXmlCodec::Read(std::string_view bytes, std::string_view key,
                                                    std::string_view path) {
    auto doc = std::make_shared<pugi::xml_document>();
    const pugi::xml_parse_result parsed = doc->load_buffer(bytes.data(), bytes.size());
    if (!parsed) {
        engine::Log::Errorf("# # # CAN'T PARSE: {} ({} at byte {}) !!!", path, parsed.description(),
                            parsed.offset);
        doc->reset();
        return doc;
    }
    if (!WithinDepth(*doc)) {
        engine::Log::Errorf("# # # CAN'T PARSE: {} ({}) !!!", path, TooDeep());
        doc->reset();
        return doc;
    }
    pugi::xml_node root = doc->document_element();
    if (!IsStoredForm(root)) return doc;

    pugi::xml_node text = root.first_child();
    // The default parse keeps spaces and line breaks around the text, and they are not part of the
    // Base64.
    const auto plain = Decrypt(TrimSpace(text.value()), key);
    if (!plain) {
        engine::Log::Errorf("# # # CAN'T DECRYPT: {} !!!", path);
        doc->reset();
        return doc;
    }
    // The cipher text has to go first, or it would stay in front of the decrypted nodes.
    // append_buffer parses its own copy, so plain may end with this function.
    root.remove_child(text);
    const pugi::xml_parse_result inner =
        root.append_buffer(plain->data(), plain->size(), pugi::parse_default, pugi::encoding_utf8);
    if (!inner) {
        engine::Log::Errorf("# # # CAN'T PARSE: {} once decrypted ({}) !!!", path,
                            inner.description());
        doc->reset();
    } else if (!WithinDepth(*doc)) {
        // The first depth check saw the content as one text node, so its nesting is known only
        // now.
        engine::Log::Errorf("# # # CAN'T PARSE: {} once decrypted ({}) !!!", path, TooDeep());
        doc->reset();
    }
    return doc;
}

std::optional<std::string> CXmlCodec::Store(std::string_view plainXml, std::string_view key,
                                            std::string& error) {
    pugi::xml_document plain;
    const pugi::xml_parse_result parsed = plain.load_buffer(plainXml.data(), plainXml.size());
    if (!parsed) {
        error = std::string("does not parse: ") + parsed.description() + " at byte " +
                std::to_string(parsed.offset);
        return std::nullopt;
    }
    if (!WithinDepth(plain)) {
        error = TooDeep();
        return std::nullopt;
    }
    const pugi::xml_node root = plain.document_element();
    if (IsStoredForm(root)) {
        error = "its root holds only text, which reads as the stored form already";
        return std::nullopt;
    }
    if (root.first_attribute()) {
        error = "the root element has attributes, which the stored form drops";
        return std::nullopt;
    }
    const auto cipher = Encrypt(InnerXml(root), key);
    if (!cipher) {
        error = "the key is not 32 bytes";
        return std::nullopt;
    }
    pugi::xml_document stored;
    stored.append_child(root.name()).append_child(pugi::node_pcdata).set_value(cipher->c_str());
    std::ostringstream out;
    stored.save(out, "", pugi::format_raw);
    return out.str() + "\n";
}

}  // namespace zandrel
