#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace zandrel {

class CSkater;

// The board's trigger collider: turns the level's trigger volumes into game
// events by their tag (exact text) and the data component on the volume's
// object (a checkpoint's sits on the parent). While the skater bails only
// "failsafe" is heard. It also ends a timed slow motion.
class CSkaterColliderBoard : public engine::Component {
public:
    engine::Ref<CSkater> skater;
    // A timed slow motion runs and ends at endSlomoTime (game time).
    bool endSlomo = false;
    float endSlomoTime = 0.0f;

    void Initialize(CSkater& skater);
    // Every placement of the skater (run start, continue, respawn).
    void OnBeginRun() { endSlomo = false; }

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void Update() override;

private:
    bool listening() const;
    void enter(engine::SceneObject& object, std::string_view tag);
    void exit(engine::SceneObject& object, std::string_view tag);
};

}  // namespace zandrel
