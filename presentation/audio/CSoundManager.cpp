#include "presentation/audio/CSoundManager.h"

#include <string>

#include "core/CGame.h"
#include "engine/CallTrace.h"
#include "skater/CSkater.h"
#include "world/endless/CEndlessManager.h"
#include "world/level/CTriggerSound.h"
#include "world/level/CTriggerTerrainSound.h"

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

int CSoundManager::currentLayer() const {
    return game && game->EndlessManager ? game->EndlessManager->CurrentLayer
                                        : CEndlessManager::STREETS;
}

int CSoundManager::travelDirection() const {
    return game && game->skater ? game->skater->HorizontalDirection() : 0;
}

void CSoundManager::TriggeredSound(CTriggerSound& sound) {
    engine::TraceCall(*this, "CSoundManager::TriggeredSound");
    if (sound.PlaysFor(static_cast<CEndlessManager::eLayer>(currentLayer()), travelDirection()))
        DoSoundTrigger(sound.sound);
}

void CSoundManager::TriggeredTerrainSound(CTriggerTerrainSound& terrainSound) {
    engine::TraceCall(*this, "CSoundManager::TriggeredTerrainSound");
    if (static_cast<int>(terrainSound.layer) != currentLayer()) return;
    doTerrainEvent(terrainSound.SoundFor(travelDirection()), false);
}

// The roll loops arrive with the sound set-up; until then this only reports.
void CSoundManager::doTerrainEvent(eTerrainSound terrainSound, bool isOverride) {
    engine::TraceCall(*this, "CSoundManager::doTerrainEvent({}, {})",
                      static_cast<int>(terrainSound), isOverride);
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

// The ambience beds arrive with the sound player.
void CSoundManager::TriggeredLayer(eAmbienceSound /*ambienceSound*/) {}

}  // namespace zandrel
