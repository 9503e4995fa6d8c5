#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace zandrel {

class CSkater;
class CTriggerPickup;

// The skater's pickup collider: coins, drinks, letters, crates and career
// tokens, and pedestrians to startle. Heard in every skater state.
class CSkaterColliderPickups : public engine::Component {
public:
    engine::Ref<CSkater> skater;

    void Initialize(CSkater& skater);
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void collect(CTriggerPickup& pickup);
};

}  // namespace zandrel
