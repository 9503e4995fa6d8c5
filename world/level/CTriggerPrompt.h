#pragma once

#include "engine/Component.h"

namespace zandrel {

// A training prompt volume (tag "prompt"): inside it the street training
// spot shows its grind prompt and the airs spot its boost prompt.
class CTriggerPrompt : public engine::Component {};

}  // namespace zandrel
