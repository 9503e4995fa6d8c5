#include "ui/CMenuHudAction.h"

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/UiText.h"

namespace zandrel {

void CMenuHudAction::Clear() {
    for (engine::UiText* label :
         {SpinText.get(), GapSmashText.get(), LandedScoreText.get(), LandedGradeText.get()}) {
        if (label) label->color = engine::Vector4{1.0f, 1.0f, 1.0f, 1.0f};
    }
    for (engine::SceneObject* kind : {Spin.get(), GapSmash.get(), Landed.get()}) {
        if (kind) kind->SetActive(false);
    }
    playing = false;
}

void CMenuHudAction::Play() {
    playing = true;
    startTime = world().clock().time();
}

}  // namespace zandrel
