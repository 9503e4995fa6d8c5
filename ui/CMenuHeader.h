#pragma once

#include "engine/Component.h"

namespace zandrel {

class CGame;

// The header bar over the pages: title, currencies, pause and back buttons.
class CMenuHeader : public engine::Component {
public:
    enum eHeaderState { HEADER_OPENING = 0, HEADER_ON = 1, HEADER_CLOSING = 2, HEADER_OFF = 3 };

    CGame* game = nullptr;
    eHeaderState HeaderState = HEADER_OFF;
    eHeaderState HeaderStatePrevious = HEADER_OFF;

    void Initialize(CGame& game);
    void SetState(eHeaderState state);
};

}  // namespace zandrel
