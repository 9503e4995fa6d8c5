#pragma once

#include "engine/Component.h"

namespace zandrel {

class CGame;

// The encrypted XML data documents.
class CXmlManager : public engine::Component {
public:
    CGame* game = nullptr;

    void Initialize(CGame& game);
    void PostInitialize();
    void OnBeginRun();
    void OnEndRun();
};

}  // namespace zandrel
