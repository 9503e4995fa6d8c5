#include "ui/CMenuSplash.h"

#include "core/CGame.h"
#include "core/CSaveManager.h"
#include "engine/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"

namespace zandrel {

void CMenuSplash::Initialize(CGame& g) {
    game = &g;
}

namespace {

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (auto* o = object.get()) o->SetActive(active);
}

void SetActive(const engine::Ref<engine::UiButton>& button, bool active) {
    if (auto* b = button.get()) b->gameObject().SetActive(active);
}

void SetText(const engine::Ref<engine::UiText>& label, std::string text) {
    if (auto* l = label.get()) l->SetText(std::move(text));
}

}  // namespace

void CMenuSplash::ShowCloudLoadPopup() {
    wireCloudButtons();
    SetText(PopupHeaderText, "Check for Cloud Save?");
    SetText(PopupDescriptionText, "Zandrel 2 backs up your Game Save to the Cloud");
    SetActive(RequirementsPanel, false);
    SetActive(PrivacyPanel, false);
    SetActive(CloudSavePanel, true);
    SetActive(CreateNewSaveButton, true);
    SetActive(LoadCloudSaveButton, true);
    SetActive(PopupPanel, true);
}

void CMenuSplash::UpdateCloudLoadPopup(const std::string& status, bool showNew, bool showLoad) {
    SetText(PopupDescriptionText, status);
    SetActive(CloudSavePanel, showNew || showLoad);
    SetActive(LoadCloudSaveButton, showLoad);
}

void CMenuSplash::HideCloudLoadPopup() {
    SetActive(PopupPanel, false);
}

void CMenuSplash::wireCloudButtons() {
    if (cloudButtonsWired) return;
    cloudButtonsWired = true;
    if (auto* b = CreateNewSaveButton.get()) b->AddListener([this] { btnCreateNewSave(); });
    if (auto* b = LoadCloudSaveButton.get()) b->AddListener([this] { btnLoadCloudSave(); });
}

void CMenuSplash::ShowPrivacyPopup() {}

void CMenuSplash::ShowRequirmentsPopup() {}

void CMenuSplash::btnCreateNewSave() {
    HideCloudLoadPopup();
    if (game && game->SaveManager) game->SaveManager->CloudPromptResponseCreateNew();
}

void CMenuSplash::btnLoadCloudSave() {
    UpdateCloudLoadPopup("Logging into Google Play...", false, false);
    if (game && game->SaveManager) game->SaveManager->CloudPromptResponseUseSaved();
}

}  // namespace zandrel
