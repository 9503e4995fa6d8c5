#include "core/CGame.h"

#include "core/CSaveManager.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/services/GameServices.h"
#include "ui/CMenuSplash.h"

namespace zandrel {

CGame* CGame::Instance = nullptr;

CGame::~CGame() {
    if (Instance == this) Instance = nullptr;
}

void CGame::doInitContinue(bool /*forceGarbageCollect*/) {}

void CGame::DoSocialLogin(bool block) {
    engine::Log::Infof("DoSocialLogin({})", block ? "True" : "False");
    blockForCloudLoad = block;
    auto* services = world().GetSystem<engine::GameServices>();
    if (!services) {
        OnSocialLoginResponse(false);
        return;
    }
    engine::Ref<CGame> self(this);
    services->SignIn([self](bool success) {
        if (auto* g = self.get()) g->OnSocialLoginResponse(success);
    });
}

void CGame::OnSocialLoginResponse(bool success) {
    engine::Log::Infof("OnSocialLoginResponse({})", success ? "True" : "False");
    if (blockForCloudLoad && SaveManager) SaveManager->LoginResponse(success);
}

}  // namespace zandrel
