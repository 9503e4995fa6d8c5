/*
 * Looks up the game's texts by key in a tab-separated table and falls back step by step when one
 * is missing. The table is parsed once, on the first lookup, into one row per key with a slot for
 * each language; the position in Languages() is the slot number throughout. The current language
 * is not kept here but read from the preferences on each call. Changing it raises the revision, by
 * which holders of translated text can notice.
 */
#include "engine/Localization.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"

namespace engine {

namespace {

// Empty cells are kept, so a cell's position always matches its column: "a", two tabs and "b" give
// three cells, the middle one empty. The cells are views into `line` and live no longer than its
// text.
std::vector<std::string_view> SplitTabs(std::string_view line) {
    std::vector<std::string_view> cells;
    std::size_t start = 0;
    while (true) {
        const auto tab = line.find('\t', start);
        cells.push_back(line.substr(
            start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) return cells;
        start = tab + 1;
    }
}

// A cell holds one line of the table: a backslash and "n" in it stand for a line break.
std::string Unescape(std::string_view cell) {
    std::string out;
    out.reserve(cell.size());
    for (std::size_t i = 0; i < cell.size(); ++i) {
        // A backslash before any other character, or at the very end of the cell, stays as it is.
        if (cell[i] == '\\' && i + 1 < cell.size() && cell[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += cell[i];
        }
    }
    return out;
}

// The match is exact, including case; -1 means the language is not offered.
int LanguageIndex(std::string_view name) {
    const auto& languages = Localization::Languages();
    const auto it = std::find(languages.begin(), languages.end(), name);
    return it == languages.end() ? -1 : static_cast<int>(it - languages.begin());
}

}  // namespace

// Keeps references to `resources` and `prefs`, so both must outlive this object.
Localization::Localization(const Resources& resources, Prefs& prefs, std::string tablePath)
    : resources_(resources), prefs_(prefs), tablePath_(std::move(tablePath)) {}

const std::vector<std::string>& Localization::Languages() {
    static const std::vector<std::string> kLanguages = {"English", "French",  "Italian",
                                                        "German",  "Spanish", "Portuguese"};
    return kLanguages;
}

bool Localization::IsLanguage(std::string_view name) {
    return LanguageIndex(name) >= 0;
}

// An unknown stored name is passed over, not corrected in the preferences.
std::string Localization::CurrentLanguage() const {
    const std::string stored = prefs_.GetString(kLanguagePref, kDefaultLanguage);
    return IsLanguage(stored) ? stored : kDefaultLanguage;
}

bool Localization::SetCurrentLanguage(std::string_view language) {
    if (!IsLanguage(language)) {
        Log::Errorf("# # # UNKNOWN LANGUAGE: {} !!!", language);
        return false;
    }
    prefs_.SetString(kLanguagePref, std::string(language));
    ++revision_;
    // A failed save is only logged: the choice has already been set and the revision raised, so
    // the call still returns true.
    if (!prefs_.Save()) Log::Error("# # # Could not save the language choice !!!");
    return true;
}

// An unknown key, an unknown language and an empty cell all give an empty text; GetTranslation
// looks into the table itself to tell a missing key from a missing translation.
std::string Localization::Find(std::string_view key, std::string_view language) const {
    Load();
    const int index = LanguageIndex(language);
    const auto it = texts_.find(key);
    if (index < 0 || it == texts_.end()) return {};
    return it->second[static_cast<std::size_t>(index)];
}

const std::vector<std::string>& Localization::Keys() const {
    Load();
    return keys_;
}

bool Localization::HasTerm(std::string_view key) const {
    Load();
    return texts_.find(key) != texts_.end();
}

std::string Localization::GetTranslation(std::string_view key) {
    const std::string language = CurrentLanguage();
    std::string text = Find(key, language);
    if (!text.empty()) return FixRightToLeft(std::move(text), language);
    if (texts_.find(key) == texts_.end()) {
        LogMissingOnce(key, fmt::format("# # # MISSING TERM: {} !!!", key));
        return std::string(key);
    }
    LogMissingOnce(key, fmt::format("# # # MISSING TRANSLATION: {} ({}) !!!", key, language));
    text = Find(key, kDefaultLanguage);
    return text.empty() ? std::string(key) : FixRightToLeft(std::move(text), language);
}

bool Localization::IsRightToLeft(std::string_view /*language*/) {
    return false;
}

std::string Localization::FixRightToLeft(std::string text, std::string_view /*language*/) {
    // Only a right-to-left language would have its text reordered here.
    return text;
}

// Both kinds of warning share one set of keys, so a key reported for one language is not reported
// again after a change of language.
void Localization::LogMissingOnce(std::string_view key, std::string_view line) {
    if (loggedKeys_.find(key) != loggedKeys_.end()) return;
    loggedKeys_.emplace(key);
    Log::Warning(line);
}

void Localization::Load() const {
    if (loaded_) return;
    // Set before the read, so a table that cannot be loaded is tried only once; after that every
    // key counts as missing.
    loaded_ = true;
    const auto text = resources_.LoadText(tablePath_);
    if (!text) return;
    std::string_view rest(*text);
    // Drops a UTF-8 byte order mark so that it does not become part of the first cell.
    if (rest.substr(0, 3) == "\xEF\xBB\xBF") rest.remove_prefix(3);

    std::vector<int> columns;  // table column to language index, -1 for none
    int lineNumber = 0;
    while (!rest.empty()) {
        const auto newline = rest.find('\n');
        std::string_view line = rest.substr(0, newline);
        rest = newline == std::string_view::npos ? std::string_view() : rest.substr(newline + 1);
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        const auto cells = SplitTabs(line);
        // The first line that is not empty is the header. Columns are matched by name, so the
        // table may order them freely: Key, German, English gives {-1, 3, 0}, and a row's second
        // cell lands in slot 3.
        if (columns.empty()) {
            for (std::size_t c = 1; c < cells.size(); ++c) {
                columns.push_back(LanguageIndex(cells[c]));
                if (columns.back() < 0) {
                    Log::Warningf("# # # LOCALIZATION ERROR: {}:{}: unknown language '{}' ignored",
                                  tablePath_, lineNumber, cells[c]);
                }
            }
            // The entry for the key column lines the indices up with `cells`, and it also leaves
            // `columns` non-empty, which marks the header as read.
            columns.insert(columns.begin(), -1);
            continue;
        }
        const std::string key(cells[0]);
        if (key.empty()) continue;
        if (texts_.count(key) != 0) {
            Log::Warningf(
                "# # # LOCALIZATION ERROR: {}:{}: '{}' appears twice; the first row stays",
                tablePath_, lineNumber, key);
            continue;
        }
        // Each slot starts empty, so a row with too few cells has missing translations at its end;
        // cells beyond the header's columns are ignored.
        std::vector<std::string> row(Languages().size());
        for (std::size_t c = 1; c < cells.size() && c < columns.size(); ++c) {
            if (columns[c] >= 0) row[static_cast<std::size_t>(columns[c])] = Unescape(cells[c]);
        }
        // The map sorts its keys, so the table's order is kept separately.
        keys_.push_back(key);
        texts_.emplace(key, std::move(row));
    }
}

}  // namespace engine
