#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace zandrel {

class CGame;
class UITween;

// One crate display in the skateshop: a crate opens its lid, a shipment its
// two doors; each step has its effect and sound.
class CMenuCrateObject : public engine::Component {
public:
    enum eState : int { OFF = 0, ENTERING = 1, IDLE = 2, OPENING = 3, OPEN = 4, TAKE = 5 };
    using Effect = engine::Ref<engine::SceneObject>;

    CGame* game = nullptr;
    int crateType = 0;
    Effect fxEntering, fxIdle, fxOpening, fxOpen, fxTake;
    // Template parts: a crate has Top and Bottom, a shipment Left, Right and Main.
    engine::Ref<engine::SceneObject> Top, Bottom, Left, Right, Main;
    bool isCrate = false;

    void Initialize(CGame& game, int crateType, Effect entering, Effect idle, Effect opening,
                    Effect open, Effect take);
    void SetState(eState state);
    eState State() const { return state; }

private:
    void close();
    void place(bool shown);
    void openPose();
    void playOpeningTweens();
    static void play(const Effect& fx);
    static void stop(const Effect& fx);
    static UITween* tweenOf(engine::SceneObject* part);

    eState state = OFF;
    engine::Ref<UITween> uiTween, topUiTween, leftUiTween, rightUiTween;
    engine::Ref<engine::Transform> top, left, right;
};

}  // namespace zandrel
