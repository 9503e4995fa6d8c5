#include "engine/ui/UiText.h"

#include "engine/ui/TextLayout.h"

namespace engine {

std::string UiText::PlainText() const {
    return richText ? text::Strip(text_) : text_;
}

}  // namespace engine
