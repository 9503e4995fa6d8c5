#pragma once

#include "engine/Component.h"

namespace engine {

// Where the player hears from (on the camera): spatial sources are panned by
// where they are beside it and softened with their distance from it. The
// last one enabled is the one heard through.
class AudioListener : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
