/*
 * Checks page templates against a table of terms and their texts, and gathers each finding as a
 * line in problems_. ReadTable and ReadPlainList come first, since LintTemplate looks its labels
 * up in what they stored. LintTemplate walks a template's nodes and notes the fonts its labels
 * use; LintGlyphs then holds the table's texts against those fonts, so it comes last. A finding
 * does not end the run: the checks go on and add to the same list.
 */
#include "tools/lint/TermLint.h"

#include <fmt/format.h>

#include "engine/Localization.h"
#include "engine/Template.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiSystem.h"

namespace zandrel::tools {

namespace {

// Keeps empty cells so that the columns stay in place: two tabs in a row give an empty cell
// between them, and a line with no tab gives one cell. The views point into `line`.
std::vector<std::string_view> SplitTabs(std::string_view line) {
    std::vector<std::string_view> cells;
    for (std::size_t start = 0;;) {
        const auto tab = line.find('\t', start);
        cells.push_back(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
        if (tab == std::string_view::npos) return cells;
        start = tab + 1;
    }
}

// Latin letters with and without their marks; the game's six languages
// write nothing else.
bool IsLetter(char32_t c) {
    if ((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z')) return true;
    // The range covers the accented Latin letters; the two codes left out are the multiplication
    // and division signs, which sit among them.
    return c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7;
}

const engine::TemplateField* Field(const engine::TemplateComponent& component,
                                   std::string_view key) {
    for (const auto& f : component.fields)
        if (f.key == key) return &f;
    return nullptr;
}

std::string CodePoint(char32_t c) {
    return fmt::format("U+{:04X}", static_cast<unsigned>(c));
}

}  // namespace

// Any other character breaks the run: "OK" is a word, while "x2" and "A 1" are not.
bool TermLint::IsWord(std::string_view text) {
    int run = 0;
    for (const auto& ch : engine::text::Parse(text, engine::Vector4(1.0f), true)) {
        run = IsLetter(ch.code) ? run + 1 : 0;
        if (run >= 2) return true;
    }
    return false;
}

void TermLint::ReadTable(std::string_view tsv, const std::string& source) {
    tableSource_ = source;
    if (tsv.starts_with("\xEF\xBB\xBF")) tsv.remove_prefix(3);
    int lineNumber = 0;
    while (!tsv.empty()) {
        const auto newline = tsv.find('\n');
        std::string_view line = tsv.substr(0, newline);
        tsv = newline == std::string_view::npos ? std::string_view() : tsv.substr(newline + 1);
        // Counted before blank lines are skipped, so that the number matches the file.
        ++lineNumber;
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.empty()) continue;
        const auto cells = SplitTabs(line);
        const std::string where = fmt::format("{}:{}", source, lineNumber);
        // The first line with content is the header. When its languages differ from the engine's,
        // the rows are still read by the columns found here.
        if (languages_.empty()) {
            languages_.assign(cells.begin() + 1, cells.end());
            if (languages_ != engine::Localization::Languages())
                problems_.push_back(where + ": the columns are not Key and the six languages");
            continue;
        }
        const std::string key(cells[0]);
        // The first row of a key wins; a later one is reported and dropped.
        if (texts_.count(key) != 0) {
            problems_.push_back(fmt::format("{}: '{}' appears twice", where, key));
            continue;
        }
        // One slot per language even for a short row, because LintGlyphs uses the same index for
        // languages_. A gap is reported but the row is still stored, so labels that name the key
        // find it.
        std::vector<std::string> row(languages_.size());
        for (std::size_t i = 0; i < languages_.size(); ++i) {
            if (i + 1 < cells.size()) row[i] = std::string(cells[i + 1]);
            if (row[i].empty())
                problems_.push_back(
                    fmt::format("{}: '{}' has no {} text", where, key, languages_[i]));
        }
        texts_.emplace(key, std::move(row));
    }
}

void TermLint::ReadPlainList(std::string_view text, const std::string& source) {
    plain_.Parse(text, source, problems_);
}

void TermLint::LintTemplate(const engine::Template& tpl, const std::string& templatePath) {
    const engine::TemplateNode& top = tpl.root();
    lintNode(top, tpl.source(), templatePath, std::string());
}

void TermLint::lintNode(const engine::TemplateNode& node, const std::string& source,
                        const std::string& templatePath, const std::string& objectPath) {
    for (const auto& component : node.components) {
        if (component.type != "UiText") continue;
        const engine::TemplateField* font = Field(component, "font");
        // Noted before the text is looked at, so a label with no text still has its font checked.
        fonts_.insert(font ? font->value.text : std::string());
        const engine::TemplateField* text = Field(component, "text");
        if (!text || text->value.text.empty()) continue;
        ++labels_;
        lintLabel(text->value.text, fmt::format("{}:{}", source, text->line), templatePath,
                  objectPath);
    }
    // The top object adds no name: its child OurAd gets the path "OurAd", and Skip below that
    // "OurAd/Skip", the form the plain list uses.
    for (const auto& child : node.children) {
        lintNode(child, source, templatePath,
                 objectPath.empty() ? child.name : objectPath + "/" + child.name);
    }
}

void TermLint::lintLabel(const std::string& text, const std::string& where,
                         const std::string& templatePath, const std::string& objectPath) {
    const std::string label = objectPath.empty() ? "the top object" : objectPath;
    // A lone "@" names no key and goes on as ordinary text.
    if (text.size() > 1 && text.front() == '@') {
        const std::string key = text.substr(1);
        const auto it = texts_.find(key);
        if (it == texts_.end()) {
            problems_.push_back(fmt::format("{}: {} names the term '{}', which {} lacks", where,
                                            label, key, tableSource_));
        }
        return;  // the table's own check reports a missing translation
    }
    if (!IsWord(text) || plain_.KeepsText(text) || plain_.KeepsLabel(templatePath, objectPath))
        return;
    problems_.push_back(
        fmt::format("{}: {} shows the word '{}' but names no term", where, label, text));
}

void TermLint::LintGlyphs(engine::UiSystem& ui, const engine::Resources& resources) {
    std::set<std::string> fonts = fonts_;
    // The default font is checked even when no label fell back to it.
    fonts.insert(std::string());
    for (const std::string& name : fonts) {
        const auto font = ui.LoadFont(resources, name);
        const std::string fontName = name.empty() ? "the default font" : "font " + name;
        if (!font) {
            problems_.push_back(fmt::format("{} cannot be loaded", fontName));
            continue;
        }
        // Starts afresh for each font, so a missing character is reported once per font, with the
        // first key in the map's sorted order.
        std::set<char32_t> reported;
        for (const auto& [key, row] : texts_) {
            for (std::size_t i = 0; i < row.size(); ++i) {
                for (const auto& ch : engine::text::Parse(row[i], engine::Vector4(1.0f), true)) {
                    // The insert stands last so that only characters the font lacks are
                    // remembered. Codes below 0x20, such as line breaks, need no glyph.
                    if (ch.code < 0x20 || font->Has(ch.code) || !reported.insert(ch.code).second)
                        continue;
                    problems_.push_back(fmt::format(
                        "{}: {} has no glyph for {} (first in '{}', {}), which draws as '?'",
                        tableSource_, fontName, CodePoint(ch.code), key, languages_[i]));
                }
            }
        }
    }
}

}  // namespace zandrel::tools
