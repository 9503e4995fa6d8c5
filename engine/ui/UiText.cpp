#include "engine/ui/UiText.h"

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

std::string UiText::PlainText() const {
    return richText ? text::Strip(text()) : text();
}

}  // namespace engine
