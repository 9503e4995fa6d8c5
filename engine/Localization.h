#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Prefs;
class Resources;

// The translations of the game's terms: one table with a column per
// language ("Localization/Terms": a tab-separated header `Key` and the
// language names, then one row per term; a backslash and "n" in a text
// break the line). The current language is a player preference; the table
// is read on first use.
class Localization {
public:
    static constexpr const char* kDefaultLanguage = "English";
    static constexpr const char* kLanguagePref = "CurrentLanguage";

    Localization(const Resources& resources, Prefs& prefs,
                 std::string tablePath = "Localization/Terms");

    // The languages the game offers, by the names the settings screen shows.
    static const std::vector<std::string>& Languages();
    static bool IsLanguage(std::string_view name);

    // English when nothing or an unknown name is stored.
    std::string CurrentLanguage() const;
    // Stores the choice in the preferences; false (and no change) for an unknown name.
    bool SetCurrentLanguage(std::string_view language);
    // Counts the language changes, so a text made from a term can tell it is stale.
    int revision() const { return revision_; }

    // The term in the current language, fixed for right-to-left scripts.
    // Falls back to English, then to the key itself, logging once per key.
    std::string GetTranslation(std::string_view key);
    // The term's own text in `language`; empty when it has none.
    std::string Find(std::string_view key, std::string_view language) const;
    // Every key, in table order.
    const std::vector<std::string>& Keys() const;
    bool HasTerm(std::string_view key) const;

    static bool IsRightToLeft(std::string_view language);
    // None of the offered languages is written right to left, so text passes
    // through; numbers would stay as they are and lines are never broken.
    static std::string FixRightToLeft(std::string text, std::string_view language);

private:
    void Load() const;
    void LogMissingOnce(std::string_view key, std::string_view line);

    const Resources& resources_;
    Prefs& prefs_;
    std::string tablePath_;
    int revision_ = 1;
    mutable bool loaded_ = false;
    mutable std::vector<std::string> keys_;
    // Key to one text per language, in Languages() order.
    mutable std::map<std::string, std::vector<std::string>, std::less<>> texts_;
    std::set<std::string, std::less<>> loggedKeys_;
};

}  // namespace engine
