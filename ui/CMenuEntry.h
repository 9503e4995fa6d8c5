#pragma once

#include "engine/Component.h"

namespace zandrel {

// The screens before a run. Until they are built only the state the level
// props read is here: the career intro cameras keep moving props going.
class CMenuEntry : public engine::Component {
public:
    enum eEntryState : int { ENTRY_CAREERCAMERAS = 4 };

    eEntryState EntryState = ENTRY_CAREERCAMERAS;
};

}  // namespace zandrel
