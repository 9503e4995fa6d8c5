/*
 * Turns a tab-separated table of localisation terms into the text of a C++ header with one static
 * accessor per term. Parse splits each key at its first slash into a category and a name, makes
 * the name an identifier and refuses whatever would not compile or would clash. GenerateHeader
 * then writes the stored terms without checking them again, so it relies on a Parse that
 * succeeded. Categories become nested classes, and each accessor passes its full key to the lookup
 * function.
 */
#include "tools/TermTable.h"

#include <algorithm>
#include <map>
#include <set>

namespace zandrel::tools {

namespace {

constexpr std::size_t kMaxNameLength = 50;
constexpr const char* kLookup = "Translate";
constexpr const char* kClass = "ScriptLocalization";

// Plain ranges do not depend on the locale and are false for the bytes of non-ASCII UTF-8
// characters.
bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsKeyword(std::string_view name) {
    static const std::set<std::string_view> kKeywords = {
        "alignas",       "alignof",     "and",
        "and_eq",        "asm",         "auto",
        "bitand",        "bitor",       "bool",
        "break",         "case",        "catch",
        "char",          "char8_t",     "char16_t",
        "char32_t",      "class",       "compl",
        "concept",       "const",       "consteval",
        "constexpr",     "constinit",   "const_cast",
        "continue",      "co_await",    "co_return",
        "co_yield",      "decltype",    "default",
        "delete",        "do",          "double",
        "dynamic_cast",  "else",        "enum",
        "explicit",      "export",      "extern",
        "false",         "float",       "for",
        "friend",        "goto",        "if",
        "inline",        "int",         "long",
        "mutable",       "namespace",   "new",
        "noexcept",      "not",         "not_eq",
        "nullptr",       "operator",    "or",
        "or_eq",         "private",     "protected",
        "public",        "register",    "reinterpret_cast",
        "requires",      "return",      "short",
        "signed",        "sizeof",      "static",
        "static_assert", "static_cast", "struct",
        "switch",        "template",    "this",
        "thread_local",  "throw",       "true",
        "try",           "typedef",     "typeid",
        "typename",      "union",       "unsigned",
        "using",         "virtual",     "void",
        "volatile",      "wchar_t",     "while",
        "xor",           "xor_eq"};
    return kKeywords.count(name) != 0;
}

// Why `name` cannot name a member, or empty when it can.
std::string NameProblem(const std::string& name) {
    // The texts are sentence ends that Parse puts after the name. The digit, character and "__"
    // tests can fail only for a category, since AccessorName has already removed these from an
    // accessor.
    if (name.empty()) return "is empty";
    if (IsAsciiDigit(name[0])) return "begins with a digit";
    for (char c : name) {
        if (!IsAsciiLetter(c) && !IsAsciiDigit(c) && c != '_')
            return "holds a character C++ names cannot";
    }
    if (name.size() > 1 && name[0] == '_' && name[1] >= 'A' && name[1] <= 'Z') {
        return "begins with \"_\" and a capital, which C++ reserves";
    }
    if (name.find("__") != std::string::npos) return "holds \"__\", which C++ reserves";
    // Case matters: the key "Menu/continue" is refused, "Menu/Continue" is not.
    if (IsKeyword(name)) return "is a C++ keyword";
    if (name == kLookup || name == kClass) return "is taken by the generated class";
    return {};
}

std::string Escape(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            static const char* kHex = "0123456789abcdef";
            out += "\\x";
            out += kHex[(c >> 4) & 0xf];
            out += kHex[c & 0xf];
            // The byte 1 before an "a" becomes \x01""a; without the quotes the compiler would read
            // \x01a as one escape.
            out += "\"\"";  // ends the escape before a following hex digit
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

// The order of steps matters: "3 - Go!" becomes "3___Go_", then "_3___Go_", then "_3_Go_". Runs of
// "_" are merged after the cut, so a long name can end up shorter than the limit. Different texts
// can give the same name, which Parse has to catch.
std::string TermTable::AccessorName(std::string_view text) {
    std::string name;
    for (char c : text)
        name += (IsAsciiLetter(c) || IsAsciiDigit(c)) ? c : '_';
    if (!name.empty() && IsAsciiDigit(name[0])) name.insert(name.begin(), '_');
    if (name.size() > kMaxNameLength) name.resize(kMaxNameLength);
    name.erase(
        std::unique(name.begin(), name.end(), [](char a, char b) { return a == '_' && b == '_'; }),
        name.end());
    return name;
}

// Stops at the first problem and describes it in error; terms_ then still holds the rows before
// it. An empty table succeeds with no terms.
bool TermTable::Parse(std::string_view tsv, std::string& error) {
    terms_.clear();
    std::map<std::string, std::set<std::string>> names;  // category to its accessors
    std::map<std::string, std::string> owners;           // category "/" accessor to its key
    int lineNumber = 0;
    bool header = true;
    while (!tsv.empty()) {
        const auto newline = tsv.find('\n');
        std::string_view line = tsv.substr(0, newline);
        tsv = newline == std::string_view::npos ? std::string_view() : tsv.substr(newline + 1);
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Blank lines count towards the line number but are not taken for the header, which is the
        // first line with text.
        if (line.empty()) continue;
        if (header) {
            header = false;
            continue;
        }
        // Only the first column is used; a line without a tab is a key as a whole.
        const std::string key(line.substr(0, line.find('\t')));
        const auto slash = key.find('/');
        Term term;
        term.key = key;
        // "Menu/Sub/Play" gives the category "Menu" and the accessor "Sub_Play".
        if (slash != std::string::npos) term.category = key.substr(0, slash);
        term.accessor =
            AccessorName(slash == std::string::npos ? std::string_view(key)
                                                    : std::string_view(key).substr(slash + 1));
        const std::string where = "line " + std::to_string(lineNumber) + " \"" + key + "\": ";
        if (!term.category.empty()) {
            if (const std::string problem = NameProblem(term.category); !problem.empty()) {
                error = where + "the category " + problem;
                return false;
            }
        }
        if (const std::string problem = NameProblem(term.accessor); !problem.empty()) {
            error = where + "the accessor " + term.accessor + " " + problem;
            return false;
        }
        // A member function named like its class would be read as a constructor.
        if (term.accessor == term.category) {
            error = where + "the accessor would have its category's name";
            return false;
        }
        // Neither part can hold a slash, so the joined id is unambiguous. It catches repeated keys
        // as well as pairs such as "Menu/Go!" and "Menu/Go?", which both give "Menu/Go_".
        const std::string id = term.category + "/" + term.accessor;
        if (const auto it = owners.find(id); it != owners.end()) {
            error =
                where + "its accessor " + term.accessor + " is also that of \"" + it->second + "\"";
            return false;
        }
        owners.emplace(id, key);
        names[term.category].insert(term.accessor);
        terms_.push_back(std::move(term));
    }
    // A nested class and a function of the outer class cannot share a name, as with the keys
    // "Play" and "Play/Now". This waits until the rows are read because either may come first.
    for (const auto& [category, accessors] : names) {
        // names[""] may insert an entry during the loop, which std::map allows without
        // invalidating its iterators.
        if (!category.empty() && names[""].count(category) != 0) {
            error = "the category " + category + " has the name of an accessor without a category";
            return false;
        }
    }
    return true;
}

std::string TermTable::GenerateHeader(std::string_view source) const {
    std::string out;
    out += "// Made by generateTerms from " + std::string(source) +
           "; edit the table, not this file.\n";
    out += "#pragma once\n\n#include <string>\n#include <string_view>\n\nnamespace zandrel {\n\n";
    out += "// One accessor per localisation term, each returning the term's text in\n";
    out += "// the current language afresh.\n";
    out += std::string("class ") + kClass + " {\npublic:\n";
    // The header only declares the lookup; its definition has to be supplied elsewhere.
    out += std::string("    static std::string ") + kLookup + "(std::string_view key);\n";

    auto accessor = [&](const Term& t, const char* indent) {
        out += std::string(indent) + "static std::string " + t.accessor + "() { return " + kClass +
               "::" + kLookup + "(\"" + Escape(t.key) + "\"); }\n";
    };
    // Kept in order of first appearance, so the output follows the table.
    std::vector<std::string> categories;
    bool first = true;
    for (const Term& t : terms_) {
        if (t.category.empty()) {
            if (first) out += "\n";
            first = false;
            accessor(t, "    ");
        } else if (std::find(categories.begin(), categories.end(), t.category) ==
                   categories.end()) {
            categories.push_back(t.category);
        }
    }
    for (const std::string& category : categories) {
        out += "\n    class " + category + " {\n    public:\n";
        // Gathers a category's terms even when its rows are scattered, since a class cannot be
        // opened twice.
        for (const Term& t : terms_) {
            if (t.category == category) accessor(t, "        ");
        }
        out += "    };\n";
    }
    out += "};\n\n}  // namespace zandrel\n";
    return out;
}

}  // namespace zandrel::tools
