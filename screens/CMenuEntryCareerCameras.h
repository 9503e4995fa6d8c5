#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/CMenuPage.h"

namespace engine {
class SceneObject;
}

namespace zandrel {

class CGame;

// The career intro cameras before a career run. Until its screen is built it is a page
// of the pattern with nothing on it, so the menus route through it.
class CMenuEntryCareerCameras : public engine::Component {
public:
    enum eCareerCamerasState : int {
        CAREERCAMERAS_OPENING = 0,
        CAREERCAMERAS_OPEN = 1,
        CAREERCAMERAS_CLOSING = 2,
        CAREERCAMERAS_CLOSED = 3,
        CAREERCAMERAS_OFF = 4
    };

    CMenuPage page;

    void Initialize(CGame& game, engine::SceneObject* backdrop);
    void SetState(eCareerCamerasState state);
    eCareerCamerasState CareerCamerasState() const { return careerCamerasState; }
    eCareerCamerasState CareerCamerasStatePrevious() const { return careerCamerasStatePrevious; }

private:
    eCareerCamerasState careerCamerasState = CAREERCAMERAS_OFF;
    eCareerCamerasState careerCamerasStatePrevious = CAREERCAMERAS_OFF;
};

}  // namespace zandrel
