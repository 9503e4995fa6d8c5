#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
class UiImage;
class UiText;
}  // namespace engine

namespace zandrel {

class CGame;

// The header bar over the pages: title, currencies, score and distance, pause
// and back buttons, and the cloud-save indicator.
class CMenuHeader : public engine::Component {
public:
    enum eHeaderState : int {
        HEADER_OPENING = 0,
        HEADER_ON = 1,
        HEADER_CLOSING = 2,
        HEADER_OFF = 3
    };
    enum eCloudActivity : int { OFF = 0, SAVING = 1, SUCCESS = 2, FAILED = 3 };

    CGame* game = nullptr;
    eHeaderState HeaderState = HEADER_OFF;
    eHeaderState HeaderStatePrevious = HEADER_OFF;

    void Initialize(CGame& game);
    void SetState(eHeaderState state);
    // The location icon: the endless layer's during a run, else the menu's.
    void UpdateLocation();

    // The run's score and distance, written by the scorer.
    engine::Ref<engine::UiText> Score;
    engine::Ref<engine::UiText> Distance;

    engine::Ref<engine::SceneObject> CloudActivityPanel;
    engine::Ref<engine::UiImage> CloudActivityImage;
    engine::Vector4 CloudSavingColor{1.0f, 0.85f, 0.2f, 1.0f};
    engine::Vector4 CloudSuccessColor{0.3f, 0.9f, 0.3f, 1.0f};
    engine::Vector4 CloudFailedColor{0.95f, 0.25f, 0.2f, 1.0f};

    // OFF hides the indicator; the others tint it with their colour and show it.
    void UpdateCloudActivity(eCloudActivity activity);
    eCloudActivity CloudActivity() const { return cloudActivity; }

private:
    eCloudActivity cloudActivity = OFF;
};

}  // namespace zandrel
