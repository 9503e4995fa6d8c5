#pragma once

#include "engine/Component.h"

namespace zandrel {

class CEndlessPiece;

// Fills its scene object with children loaded by resource path.
class CContainer : public engine::Component {
public:
    void Load(bool unloadUntracked, CEndlessPiece* endlessPiece);
    // Deactivates and destroys every object the container spawned.
    void Unload();
};

}  // namespace zandrel
