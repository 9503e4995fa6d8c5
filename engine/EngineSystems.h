#pragma once

namespace engine {
class World;
// The systems a game world runs on, after its window (if any), in the order a
// frame needs them: input before its mapping, the UI, the platform services,
// physics before animation, then drawing (no backend: nothing is drawn) and
// sound (`soundDevice` false: the null device).
void AddEngineSystems(World& world, bool soundDevice);
}  // namespace engine
