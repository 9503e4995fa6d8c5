#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tools/lint/PlainList.h"

namespace engine {
class Resources;
class Template;
struct TemplateNode;
class UiSystem;
}  // namespace engine

namespace zandrel::tools {

// The localisation contract of the pages: every label that shows a word
// names a term (text="@Key") unless the plain list keeps it; every term
// named is in the table with a text in each of the six languages; and every
// character of those texts has its own glyph in each font a label uses.
// Each problem is one line naming the file and line.
class TermLint {
public:
    // The term table (Localization/Terms.tsv) and the plain list.
    void ReadTable(std::string_view tsv, const std::string& source);
    void ReadPlainList(std::string_view text, const std::string& source);

    // `templatePath` as resources name it ("Prefabs/Menus/MainMenu").
    void LintTemplate(const engine::Template& tpl, const std::string& templatePath);
    // The fonts the linted labels named, and the default one.
    void LintGlyphs(engine::UiSystem& ui, const engine::Resources& resources);

    // True when the text has two letters in a row (colour tags left out).
    static bool IsWord(std::string_view text);

    const std::vector<std::string>& problems() const { return problems_; }
    int labels() const { return labels_; }
    int terms() const { return static_cast<int>(texts_.size()); }

private:
    void lintNode(const engine::TemplateNode& node, const std::string& source,
                  const std::string& templatePath, const std::string& objectPath);
    void lintLabel(const std::string& text, const std::string& where,
                   const std::string& templatePath, const std::string& objectPath);

    std::vector<std::string> languages_;
    std::map<std::string, std::vector<std::string>, std::less<>> texts_;  // key to its texts
    std::string tableSource_;
    PlainList plain_;
    std::set<std::string> fonts_;  // "" for the default
    std::vector<std::string> problems_;
    int labels_ = 0;
};

}  // namespace zandrel::tools
