#include "ui/CMenuManager.h"

#include "core/CGame.h"
#include "engine/CallTrace.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "screens/CMenuSettings.h"
#include "skater/CSkater.h"
#include "ui/CMenuHeader.h"
#include "ui/CMenuHud.h"
#include "ui/CMenuRunStats.h"

namespace zandrel {

engine::SceneObject* CMenuManager::CreateMenu(engine::World& world, const engine::Template& page,
                                              engine::Transform& parent) {
    engine::SceneObject* object = world.resources().Instantiate(page, &parent);
    if (!object) return nullptr;
    object->transform().SetLocalRotation(engine::math::kIdentity);
    object->transform().SetLocalScale(engine::math::kOne);
    if (auto* rect = object->GetComponent<engine::RectTransform>()) {
        rect->anchoredPosition = {0.0f, 0.0f};
        rect->SetOffsetMin({0.0f, 0.0f});
        rect->SetOffsetMax({0.0f, 0.0f});
    }
    return object;
}

template <class T>
T* CMenuManager::createPage(const std::shared_ptr<const engine::Template>& page,
                            const engine::Ref<engine::Transform>& parent, const char* name) {
    engine::SceneObject* object = page && parent ? CreateMenu(world(), *page, *parent) : nullptr;
    T* component = object ? object->GetComponent<T>() : nullptr;
    if (!component) engine::Log::Errorf("# # # CAN'T INSTANTIATE: {} page !!!", name);
    return component;
}

void CMenuManager::InitColorProfiles(CGame& g) {
    game = &g;
    engine::TraceCall(*this, "CMenuManager::InitColorProfiles");
}

void CMenuManager::Initialize(CGame& g, engine::SceneObject* splashObject) {
    game = &g;
    splash = splashObject;
    menuHeader = createPage<CMenuHeader>(pfbHeader, xFormHeader, "header");
    if (menuHeader) menuHeader->Initialize(g);
    menuSettings = createPage<CMenuSettings>(pfbSettings, xFormSettings, "settings");
    if (menuSettings) menuSettings->Initialize(g);
    menuRunStats = createPage<CMenuRunStats>(pfbRunStats, xFormRunStats, "run statistics");
    if (menuRunStats) menuRunStats->Initialize(g);
    menuHud = createPage<CMenuHud>(pfbHud, xFormHud, "HUD");
    if (menuHud) {
        // The HUD shows and hides the header's distance and hands its bails over.
        menuHud->menuHeader = menuHeader;
        menuHud->menuRunStats = menuRunStats;
        menuHud->Initialize(g);
    }
    Initialized = true;
    SetState(MENU_LOADING);
    engine::TraceCall(*this, "CMenuManager::Initialize");
}

void CMenuManager::PostInitialize() {
    engine::TraceCall(*this, "CMenuManager::PostInitialize");
}

void CMenuManager::OnBeginRun() {}

void CMenuManager::OnEndRun() {}

void CMenuManager::SetState(eMenuState state) {
    menuStatePrevious = menuState;
    menuState = state;
    engine::TraceCall(*this, "CMenuManager::SetState({})", static_cast<int>(state));
    if (!game) return;
    CSkater* skater = game->skater.get();
    switch (state) {
        case MENU_FRONTEND:
            // The first front end after loading ends the splash.
            if (splash) world().Destroy(*splash);
            break;
        case MENU_HUD:
            if (menuRunStats && menuRunStats->IsOpen()) menuRunStats->Close();
            if (menuStatePrevious == MENU_PAUSE && prePauseTimeSlowed && skater) skater->SlowTime();
            if (menuHud) menuHud->SetState(CMenuHud::HUD_OPENING);
            game->SetState(CGame::GAME_PLAY);
            break;
        case MENU_PAUSE:
            if (menuStatePrevious == MENU_HUD && skater) {
                prePauseTimeSlowed = skater->TimeSlowed();
                skater->RestoreTime();
            }
            game->SetState(CGame::GAME_MENU);
            if (menuState == MENU_PAUSE && menuRunStats) menuRunStats->Open();
            break;
        case MENU_END:
            game->SetState(CGame::GAME_MENU);
            // The sheet may continue the run at once, so the state is asked again.
            if (menuState == MENU_END && menuRunStats) menuRunStats->Open();
            break;
        default:
            break;
    }
}

}  // namespace zandrel
