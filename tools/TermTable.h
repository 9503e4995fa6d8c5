#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zandrel::tools {

// The term keys of the localisation table and the C++ accessors made from
// them: `ScriptLocalization::<Category>::<Name>()`, or
// `ScriptLocalization::<Name>()` for keys without a category.
class TermTable {
public:
    struct Term {
        std::string key;
        std::string category;  // empty for a bare key
        std::string accessor;
    };

    // The accessor name of a key's text: every character but a letter or a
    // digit becomes "_", a leading digit gets "_" in front, the result is cut
    // to 50 characters, and runs of "_" collapse to one (C++ reserves names
    // with two in a row).
    static std::string AccessorName(std::string_view text);

    // Reads the keys (first column, header skipped) of the tab-separated table.
    // Fails on names that clash or are no C++ names, with `error` saying why.
    bool Parse(std::string_view tsv, std::string& error);
    const std::vector<Term>& terms() const { return terms_; }

    // The ScriptLocalization header.
    std::string GenerateHeader(std::string_view source) const;

private:
    std::vector<Term> terms_;
};

}  // namespace zandrel::tools
