/*
 * Start shifts and turns the object once by random amounts added to its authored placement, with
 * each axis drawn separately.
 */
#include "world/ambient/SpawnOffset.h"

#include "engine/Transform.h"
#include "engine/World.h"

namespace zandrel {

namespace {

engine::Vector3 Jitter(engine::Random& random, const engine::Vector3& range) {
    // The range is the full width, so 4 gives offsets from -2 to 2.
    const engine::Vector3 half = range * 0.5f;
    const float x = random.Range(-half.x, half.x);
    const float y = random.Range(-half.y, half.y);
    const float z = random.Range(-half.z, half.z);
    return {x, y, z};
}

}  // namespace

void SpawnOffset::Start() {
    engine::Random& random = world().random();
    engine::Transform& self = transform();
    self.SetPosition(self.position() + Jitter(random, PositionOffsetRange));
    const engine::Vector3 turn = Jitter(random, RotationOffsetRange);
    // Without a range the orientation stays exactly as authored.
    if (turn != engine::math::kZero) self.SetEulerAngles(self.eulerAngles() + turn);
}

}  // namespace zandrel
