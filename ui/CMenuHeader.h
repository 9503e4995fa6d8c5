#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class UiText;
}

namespace zandrel {

class CGame;

// The header bar over the pages: title, currencies, score and distance.
class CMenuHeader : public engine::Component {
public:
    CGame* game = nullptr;
    // The run's score and distance, written by the scorer.
    engine::Ref<engine::UiText> Score;
    engine::Ref<engine::UiText> Distance;
};

}  // namespace zandrel
