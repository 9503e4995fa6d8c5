#include "presentation/audio/CSoundManager.h"

#include <string>

#include "core/CGame.h"
#include "engine/CallTrace.h"

namespace zandrel {

void CSoundManager::Initialize(CGame& g) {
    game = &g;
    engine::TraceCall(*this, "CSoundManager::Initialize");
}

void CSoundManager::PostInitialize() {
    engine::TraceCall(*this, "CSoundManager::PostInitialize");
}

void CSoundManager::OnBeginRun() {}

void CSoundManager::OnEndRun() {}

}  // namespace zandrel

namespace zandrel {

// The clips arrive with the sound set-up; until then events play nothing.
void CSoundManager::SoundEvent(eSoundEvent soundEvent) {
    engine::TraceCall(*this, "CSoundManager::SoundEvent({})", static_cast<int>(soundEvent));
}

// The clips arrive with the sound set-up; until then these only report.
void CSoundManager::DoSoundTrigger(eSoundTrigger sound) {
    engine::TraceCall(*this, "CSoundManager::DoSoundTrigger({})", static_cast<int>(sound));
}

int CSoundManager::PlaySound(const std::string& clip, bool /*loop*/, float /*volume*/) {
    engine::TraceCall(*this, "CSoundManager::PlaySound({})", clip);
    return -1;
}

void CSoundManager::TriggeredSound(CTriggerSound& /*sound*/) {
    engine::TraceCall(*this, "CSoundManager::TriggeredSound");
}

void CSoundManager::TriggeredTerrainSound(CTriggerTerrainSound& /*terrainSound*/) {
    engine::TraceCall(*this, "CSoundManager::TriggeredTerrainSound");
}

void CSoundManager::TriggeredTerrainSoundOverride(
    CTriggerTerrainSoundOverride& /*terrainSoundOverride*/, bool isInside) {
    engine::TraceCall(*this, isInside ? "CSoundManager::TriggeredTerrainSoundOverride(true)"
                                      : "CSoundManager::TriggeredTerrainSoundOverride(false)");
}

void CSoundManager::PlayMenuSound(eMenuSound menuSound) {
    engine::TraceCall(*this, "CSoundManager::PlayMenuSound({})", static_cast<int>(menuSound));
}

void CSoundManager::StopAllSkateAudio() {
    engine::TraceCall(*this, "CSoundManager::StopAllSkateAudio");
}

void CSoundManager::TriggeredCheckpoint(eTerrainSound terrainSound, eAmbienceSound ambienceSound) {
    ForceReplayRollSfx = false;
    ForceReplayAmbience = false;
    engine::TraceCall(*this, "CSoundManager::TriggeredCheckpoint({}, {})",
                      static_cast<int>(terrainSound), static_cast<int>(ambienceSound));
}

}  // namespace zandrel
