#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class UiText;
}

namespace zandrel {

class CGame;

// The header bar over the pages: title, currencies, score and distance, pause and back buttons.
class CMenuHeader : public engine::Component {
public:
    enum eHeaderState { HEADER_OPENING = 0, HEADER_ON = 1, HEADER_CLOSING = 2, HEADER_OFF = 3 };

    CGame* game = nullptr;
    eHeaderState HeaderState = HEADER_OFF;
    eHeaderState HeaderStatePrevious = HEADER_OFF;

    void Initialize(CGame& game);
    void SetState(eHeaderState state);

    // The run's score and distance, written by the scorer.
    engine::Ref<engine::UiText> Score;
    engine::Ref<engine::UiText> Distance;
};

}  // namespace zandrel
