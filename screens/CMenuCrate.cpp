#include "screens/CMenuCrate.h"

#include "engine/CallTrace.h"
#include "ui/CMenuEnd.h"
#include "ui/CMenuFooter.h"
#include "ui/CMenuHeader.h"
#include "ui/CMenuManager.h"

namespace zandrel {

void CMenuCrate::Initialize(CGame& g, CMenuManager& manager, CMenuFrontEnd* /*menuFrontEnd*/,
                            CMenuEnd* end, CMenuHeader* header, CMenuFooter* footer,
                            engine::SceneObject* backdropObject) {
    game = &g;
    menuManager = &manager;
    menuEnd = end;
    menuHeader = header;
    menuFooter = footer;
    backdrop = backdropObject;
    SetState(OFF);
}

void CMenuCrate::SetState(eState newState) {
    statePrevious = state;
    state = newState;
    engine::TraceCall(*this, "CMenuCrate::SetState({})", static_cast<int>(newState));
}

}  // namespace zandrel
