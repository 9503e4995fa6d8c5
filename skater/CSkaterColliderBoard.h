#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "world/level/DTriggerTags.h"

namespace zandrel {

class CSkater;

// The board's trigger collider: hands the level's trigger volumes it enters,
// stays in and leaves to their rows of the tag table. While the skater bails
// only entering "failsafe" is heard. It also ends a timed slow motion.
class CSkaterColliderBoard : public engine::Component {
public:
    engine::Ref<CSkater> skater;
    // A timed slow motion runs and ends at endSlomoTime (game time).
    bool endSlomo = false;
    float endSlomoTime = 0.0f;

    void Initialize(CSkater& skater);
    // Every placement of the skater (run start, continue, respawn).
    void OnBeginRun() { endSlomo = false; }
    // The slow motion just begun ends after about `realSeconds` of real time.
    void EndSlomoAfter(float realSeconds);

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void Update() override;

private:
    void hear(engine::SceneObject& volume, DTriggerTags::eEvent event);
};

}  // namespace zandrel
