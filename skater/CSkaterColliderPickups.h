#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace zandrel {

class CGame;
class CSkater;
class CTriggerPickup;
class ISkaterView;

// The skater's pickup collider: hands the volumes it enters (coins, drinks,
// letters, crates and career tokens, pedestrians to startle) to their rows of
// the tag table. Heard in every skater state.
class CSkaterColliderPickups : public engine::Component {
public:
    engine::Ref<CSkater> skater;

    void Initialize(CSkater& skater);
    void OnTriggerEnter(engine::Collider& other) override;

    // The reward of a pickup just collected, by its type: a sound, then its effect.
    static void Reward(CGame& game, ISkaterView* view, CTriggerPickup& pickup);
};

}  // namespace zandrel
