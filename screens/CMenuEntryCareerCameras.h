/*
 * Declares a menu component with two nested state machines: the page state, changed only through
 * SetState, and the shot state, which advances while the page is OPEN. Initialize leaves the page
 * OFF, and entering CAREERCAMERAS_OPENING starts the intro or passes it over.
 */
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "presentation/camera/CCameraManager.h"
#include "ui/CMenuPage.h"

namespace engine {
class SceneObject;
class Transform;
class UiText;
}  // namespace engine

namespace zandrel {

class CCareerCamera;
class CGame;

// The career intro cameras before a career run: the camera flies through the
// spot's shots for its goal tier, captioned with the spot's text, the run's
// goals and "Get Ready", then the run begins.
class CMenuEntryCareerCameras : public engine::Component {
public:
    enum eCareerCamerasState : int {
        CAREERCAMERAS_OPENING = 0,
        CAREERCAMERAS_OPEN = 1,
        CAREERCAMERAS_CLOSING = 2,
        CAREERCAMERAS_CLOSED = 3,
        CAREERCAMERAS_OFF = 4
    };
    // Each shot goes from UNINITIALIZED to DELAYING, by way of TRANSITIONING unless it is cut to
    // directly.
    enum eShotState : int { UNINITIALIZED = 0, TRANSITIONING = 1, DELAYING = 2 };

    CMenuPage page;
    engine::Ref<engine::SceneObject> SessionPanel;
    engine::Ref<engine::SceneObject> ShotPanel;
    engine::Ref<engine::UiText> ShotText;
    engine::Ref<engine::SceneObject> SkipPanel;  // its button skips the intro
    engine::Ref<engine::SceneObject> NextButton;

    void Initialize(CGame& game, engine::SceneObject* backdrop);
    void SetState(eCareerCamerasState state);
    eCareerCamerasState CareerCamerasState() const { return careerCamerasState; }
    eCareerCamerasState CareerCamerasStatePrevious() const { return careerCamerasStatePrevious; }
    static float getModifiedPercent(float percent, CCameraManager::efunction function);

    void btnNext();
    void btnSkip();

    void Update() override;

    int ShotIndex() const { return shotIndex; }
    eShotState ShotState() const { return shotState; }

private:
    bool plays() const;
    void open();
    void beginShot();
    void move(const CCareerCamera& shot);
    void hold(const CCareerCamera& shot);
    void nextShot();
    void close();
    std::string shotCaption() const;
    void closed();

    eCareerCamerasState careerCamerasState = CAREERCAMERAS_OFF;
    eCareerCamerasState careerCamerasStatePrevious = CAREERCAMERAS_OFF;
    // Not owned: it points into the spot's TierCameras, so that list must not be changed or freed
    // while the intro plays.
    const std::vector<CCareerCamera>* shots = nullptr;  // the spot's
    int shotIndex = 0;
    eShotState shotState = UNINITIALIZED;
    engine::Ref<engine::Transform> camXform;
    // Where the camera hung before open detached it; close attaches it there again.
    engine::Ref<engine::Transform> cameraPreShotsParent;
    // Seconds since the flight began, compared with the shot's TransitionTime.
    float currentMoveLerpTime = 0.0f;
    engine::Vector3 startPosition{0.0f};
    engine::Vector3 endPosition{0.0f};
    // Once set, move leaves the position alone; the hold begins only when atRotation is set too.
    bool atPosition = true;
    float currentRotationLerpTime = 0.0f;
    engine::Quaternion startRotation = engine::math::kIdentity;
    engine::Quaternion endRotation = engine::math::kIdentity;
    bool atRotation = true;
    float delayTime = 0.0f;  // game time the hold ends
    // Ends the whole intro and makes close reset the game camera, whereas shotSkipped affects only
    // how the next shot begins.
    bool introSkipped = false;
    bool shotSkipped = false;
};

}  // namespace zandrel
