/*
 * Reads colour swatches out of a UI template into game.ColorProfiles, a map from profile name to
 * named colours. Initialize walks the profiles and finds each name, then ReadSwatches fills that
 * profile's map group by group. Both pass names through Lower, so lookups must use lower case. The
 * template is switched off at the end, also when Profiles is missing.
 */
#include "screens/CMenuColorProfiles.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/CGame.h"
#include "engine/CallTrace.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace zandrel {

namespace {

using ColorMap = std::map<std::string, engine::Vector4>;

std::string Lower(std::string text) {
    // Goes through unsigned char because std::tolower is undefined for negative char values. It
    // works byte by byte.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

const engine::UiText* LabelOf(const engine::SceneObject& object) {
    return object.GetComponent<engine::UiText>();
}

// The swatches of one group: each image named by the label on its first child.
void ReadSwatches(const engine::SceneObject& group, const std::string& profile, ColorMap& colors) {
    for (const auto& swatch : group.children()) {
        const engine::UiImage* image = swatch->GetComponent<engine::UiImage>();
        // Images without a child, or whose first child has no label, have no name to be stored
        // under and are skipped.
        if (!image || swatch->children().empty()) continue;
        const engine::UiText* label = LabelOf(*swatch->children().front());
        if (!label) continue;
        const std::string name = Lower(label->text());
        // A repeated name keeps its first colour: the document was written against that one.
        if (!colors.emplace(name, image->color).second)
            engine::Log::Warningf("# # # COLOUR PROFILES: {} names {} twice; the first kept !!!",
                                  profile, name);
    }
}

}  // namespace

void CMenuColorProfiles::Initialize(CGame& game) {
    game.ColorProfiles.clear();
    if (!Profiles) {
        engine::Log::Error("# # # CAN'T FIND: colour profiles' Profiles !!!");
        gameObject().SetActive(false);
        return;
    }
    for (int p = 0; p < Profiles->childCount(); ++p) {
        const engine::SceneObject& profile = Profiles->GetChild(p).gameObject();
        std::string name;
        for (const auto& child : profile.children()) {
            // The name doubles as the state of the walk: while it is empty, children are searched
            // for a label, and afterwards each child is a swatch group. Children "Summer", A, B
            // give profile "summer" with the swatches of A and B. A label with empty text leaves
            // the search running.
            if (name.empty()) {
                const engine::UiText* label = LabelOf(*child);
                if (!label) continue;
                name = Lower(label->text());
                // A profile met twice is one profile: its colours are merged.
                if (game.ColorProfiles.count(name) > 0)
                    engine::Log::Warningf("# # # COLOUR PROFILES: {} appears twice; merged !!!",
                                          name);
                continue;
            }
            // operator[] creates the profile at its first group, so a profile with a name but no
            // groups gets no entry.
            ReadSwatches(*child, name, game.ColorProfiles[name]);
        }
    }
    engine::TraceCall(*this, "CMenuColorProfiles::Initialize({})", game.ColorProfiles.size());
    gameObject().SetActive(false);
}

}  // namespace zandrel
