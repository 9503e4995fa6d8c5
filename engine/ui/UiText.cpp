/*
 * Supplies a label's string, either its own or a term's translation cached until the localisation
 * revision changes, and the lower limit for shrinking it.
 */
#include "engine/ui/UiText.h"

#include <algorithm>

#include "engine/Localization.h"
#include "engine/World.h"
#include "engine/ui/TextLayout.h"

namespace engine {

const std::string& UiText::text() const {
    if (term_.empty()) return text_;
    Localization& localization = world().localization();
    if (termRevision_ != localization.revision()) {
        text_ = localization.GetTranslation(term_);
        termRevision_ = localization.revision();
    }
    return text_;
}

void UiText::SetTerm(std::string key) {
    term_ = std::move(key);
    termRevision_ = 0;
}

// Capped at fontSize so the floor never enlarges text: size 32 with fitFloor 0.6 gives 19.2, while
// a minFontSize of 40 gives 32.
float UiText::FloorFontSize() const {
    const float floor = minFontSize > 0.0f ? minFontSize : fontSize * fitFloor;
    return std::max(0.0f, std::min(floor, fontSize));
}

std::string UiText::PlainText() const {
    return richText ? text::Strip(text()) : text();
}

}  // namespace engine
