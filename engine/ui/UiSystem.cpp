#include "engine/ui/UiSystem.h"

namespace engine {

bool UiSystem::IsPointerOverControl(const Vector2& /*screenPx*/) const { return false; }

}  // namespace engine
