#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
class UiButton;
class UiText;
}  // namespace engine

namespace zandrel {

class CGame;

// The run statistics sheet, as far as a run needs it to go on: opened on a
// pause it resumes the run; opened at a bail's end it carries out the
// continue chosen on the HUD's bail panel, or offers one.
class CMenuRunStats : public engine::Component {
public:
    // How the run stopped.
    enum eEndContext : int { BAILED = 0, FINISHED = 1, TIMEENDED = 2, QUIT = 3 };
    // What the player chose on the HUD's bail panel.
    enum eBailSkipContext : int { NONE = 0, DRINK = 1, AD = 2 };

    CGame* game = nullptr;
    eEndContext EndContext = BAILED;
    eBailSkipContext BailSkipContext = NONE;

    // The page's title, its continue and resume buttons.
    engine::Ref<engine::UiText> TitleText;
    engine::Ref<engine::UiButton> ContinueButton;
    engine::Ref<engine::UiButton> ResumeButton;

    void Initialize(CGame& game);
    // Opens the sheet for the menu state just entered (pause or end of run).
    void Open();
    void Close();
    bool IsOpen() const { return open; }
    // The header's back and the back key: in a pause the run resumes.
    void Back();
    // Continue with a drink: paid first outside practice; nothing when it cannot be.
    void btnContinue();

private:
    bool open = false;
};

}  // namespace zandrel
