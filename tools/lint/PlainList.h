#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zandrel::tools {

// The labels that stay as they stand in every language, read from
// Localization/Plain.txt: one entry a line, "#" starts a comment.
//
//   text Zandrel 2                          this text, wherever a label shows it
//   label Prefabs/Menus/Ad:OurAd/Skip/Label  this label, whatever it shows
//   label Prefabs/Dev/DevMenu                every label of the template
//
// A label path names the objects below the template's top object and holds
// the objects under it too.
class PlainList {
public:
    // Fills the list; each line it cannot read goes to `problems`.
    void Parse(std::string_view text, const std::string& source,
               std::vector<std::string>& problems);

    bool KeepsText(std::string_view text) const;
    // `templatePath` as resources name it ("Prefabs/Menus/Ad"); `objectPath`
    // below its top object ("OurAd/Skip/Label").
    bool KeepsLabel(std::string_view templatePath, std::string_view objectPath) const;
    // A label of the running game, by its path from the scene's top
    // ("Root/Canvas/Ad(Clone)/OurAd/Skip/Label"): kept when it ends in an
    // entry's object path.
    bool KeepsLiveLabel(std::string_view scenePath) const;

private:
    struct Label {
        std::string templatePath;
        std::string objectPath;  // empty: the whole template
    };
    std::set<std::string, std::less<>> texts_;
    std::vector<Label> labels_;
};

}  // namespace zandrel::tools
