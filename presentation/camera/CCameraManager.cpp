#include "presentation/camera/CCameraManager.h"

#include "core/CGame.h"
#include "engine/CallTrace.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "skater/CSkater.h"

namespace zandrel {

void CCameraManager::Initialize(CGame& g) {
    game = &g;
    engine::TraceCall(*this, "CCameraManager::Initialize");
}

void CCameraManager::PostInitialize() {}

void CCameraManager::OnBeginRun() {}

void CCameraManager::OnEndRun() {}

void CCameraManager::UpdateCamera() {}

void CCameraManager::MenuCamera(eCameraState state, float /*transitionTime*/) {
    CameraState = state;
}

void CCameraManager::ToggleShadows(bool on) {
    shadowsOn = on;
}

void CCameraManager::SetState(eCameraState cameraState, float transitionTime,
                              bool /*lookAtSkater*/) {
    CameraState = cameraState;
    frozen = false;
    engine::TraceCall(*this, "CCameraManager::SetState({}, {:g})", static_cast<int>(cameraState),
                      transitionTime);
}

void CCameraManager::ChangeProfile(eCameraProfile cameraProfile, eCameraState state,
                                   float transitionTime, bool lookAtSkater) {
    CameraProfile = cameraProfile;
    engine::TraceCall(*this, "CCameraManager::ChangeProfile({})", static_cast<int>(cameraProfile));
    SetState(state, transitionTime, lookAtSkater);
}

void CCameraManager::OnContinue() {
    engine::TraceCall(*this, "CCameraManager::OnContinue");
    if (!game || !game->skater) return;
    frozen = false;
    transform().SetPosition(game->skater->transform().position() + followOffset);
}

void CCameraManager::FreezeCamera() {
    frozen = true;
    engine::TraceCall(*this, "CCameraManager::FreezeCamera");
}

void CCameraManager::UpdatePlatform(const engine::Vector3& position) {
    if (frozen) return;
    const float scale = world().clock().timeScale();
    const engine::Vector3 target = position + followOffset;
    engine::Vector3 p = transform().position();
    p.x = target.x;
    p.y += (target.y - p.y) * engine::math::Clamp01(verticalLag * scale);
    p.z += (target.z - p.z) * engine::math::Clamp01(depthLag * scale);
    transform().SetPositionAndRotation(p, engine::math::LookRotation(position - p));
}

void CCameraManager::TriggeredCamera(eCameraProfile profile, const engine::Vector3& /*position*/,
                                     const engine::Quaternion& /*rotation*/,
                                     float /*transitionTime*/, bool /*lookAtSkater*/) {
    CameraProfile = profile;
    engine::TraceCall(*this, "CCameraManager::TriggeredCamera({})", static_cast<int>(profile));
}

}  // namespace zandrel
