#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// A text label. Supports the rich-text colour tags "<#RRGGBB>" and "<#RRGGBBAA>".
class UiText : public Component {
public:
    enum class Alignment { Left, Center, Right };

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    Vector4 color{1.0f, 1.0f, 1.0f, 1.0f};
    float fontSize = 32.0f;
    Alignment alignment = Alignment::Center;

private:
    std::string text_;
};

}  // namespace engine
