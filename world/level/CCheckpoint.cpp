#include "world/level/CCheckpoint.h"

#include "core/CGame.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UiText.h"
#include "progression/career/CCareerManager.h"
#include "skater/CSkater.h"
#include "skater/IEffectsPlayer.h"
#include "world/endless/CEndlessManager.h"
#include "world/endless/CEndlessPiece.h"
#include "world/level/CStaticObject.h"
#include "world/level/ILevelView.h"

namespace zandrel {

void CCheckpoint::Initialize(CGame* g, CEndlessPiece* piece, eLocation location,
                             ISoundPlayer::eTerrainSound terrainSound,
                             ISoundPlayer::eAmbienceSound ambienceSound) {
    game = g;
    endlessPiece = piece;
    Location = location;
    TerrainSound = terrainSound;
    AmbienceSound = ambienceSound;
    OffsetY = transform().localPosition().y;
    SkaterEnterDirection = 0;
    SkaterExitDirection = 0;
    xForm = &transform();
    // An endless exit's dressing stays hidden inside a career level.
    if (!g || Type != ENDLESS || g->GameMode() != CGame::MODE_CAREER) return;
    engine::SceneObject* dressing = gameObject().Find("static");
    if (!dressing) dressing = gameObject().Find("Static");
    if (dressing) dressing->SetActive(false);
}

// Crossings, in order: nothing during a bail; only the crossings that count
// for the mode (career: career checkpoints, every one in a test run; endless:
// a LEFT exit moving right or a RIGHT exit moving left, whatever the type);
// entering remembers the direction, leaving the same way crosses. The first
// crossing after the skater was placed brings the HUD up; every crossing
// plays the effect; then the career or endless reports.
void CCheckpoint::HitCheckpoint(bool entering) {
    CGame* g = game ? game : GameOf(world());
    if (!g || !g->skater || g->skater->SkaterState == CSkater::SKATER_BAIL) return;
    const int direction = g->skater->HorizontalDirection();
    if (!counts(*g, direction)) return;
    if (entering) {
        SkaterEnterDirection = direction;
        return;
    }
    if (direction != SkaterEnterDirection) return;  // turned round inside the volume
    SkaterExitDirection = direction;
    if (!g->RespawnPoint) firstCrossing(*g);
    IEffectsPlayer* fx = EffectsPlayerOf(g);
    if (fx && fx->EffectsOn()) {
        const engine::Vector3 left{-1.0f, 0.0f, 0.0f};
        fx->DoEnvironmentEffect(IEffectsPlayer::CROSS_CHECKPOINT,
                                SkaterExitDirection == 1 ? engine::math::kRight : left);
    }
    if (Type == CAREER) {
        crossCareer(*g);
    } else {
        crossEndless(*g);
    }
}

bool CCheckpoint::counts(const CGame& g, int direction) const {
    switch (g.GameMode()) {
        case CGame::MODE_CAREER:
            return Type == CAREER || (g.CareerManager && g.CareerManager->IsTesting());
        case CGame::MODE_ENDLESS:
            return (Location == LEFT && direction > 0) || (Location == RIGHT && direction < 0);
        default:
            return false;
    }
}

void CCheckpoint::firstCrossing(CGame& g) {
    if (ILevelView* view = LevelViewOf(&g)) view->ShowFirstCrossing(g.ScreenShotMode);
    g.SetMinimumTimeForAdStart();
}

void CCheckpoint::playParticles(const CGame& g) {
    const IEffectsPlayer* fx = EffectsPlayerOf(&g);
    if (Particles && fx && fx->EffectsOn()) Particles->Play(true);
}

void CCheckpoint::crossCareer(CGame& g) {
    if (g.GameMode() != CGame::MODE_CAREER) return;
    g.RespawnPoint = this;
    if (ISoundPlayer* sound = SoundPlayerOf(&g))
        sound->TriggeredCheckpoint(TerrainSound, AmbienceSound);
    playParticles(g);
    if (ISoundPlayer* sound = SoundPlayerOf(&g)) sound->DoSoundTrigger(ISoundPlayer::CHECKPOINT);
    if (g.CareerManager) g.CareerManager->OnEnterCheckpoint(*this);
}

void CCheckpoint::crossEndless(CGame& g) {
    g.RespawnPoint = this;
    if (ISoundPlayer* sound = SoundPlayerOf(&g))
        sound->TriggeredCheckpoint(TerrainSound, AmbienceSound);
    CEndlessManager* endless = g.EndlessManager.get();
    if (g.GameMode() == CGame::MODE_ENDLESS) {
        // Being put back here: only the piece changes, quietly.
        if (g.skater->SkaterState == CSkater::SKATER_CONTINUE) {
            if (endless) endless->currentPiece = endlessPiece;
            return;
        }
        playParticles(g);
        if (ISoundPlayer* sound = SoundPlayerOf(&g))
            sound->DoSoundTrigger(ISoundPlayer::CHECKPOINT);
        if (endless) endless->EnteredPiece(endlessPiece.get());
    } else if (g.GameMode() == CGame::MODE_CAREER) {
        // A test run: the piece under test streams as in an endless run.
        if (endless && g.CareerManager && g.CareerManager->TestPiece)
            endless->EnteredPiece(endlessPiece.get());
    }
}

CCheckpoint* CCheckpoint::OfSpawned(engine::SceneObject& spawned, const std::string& path,
                                    const std::string& ownerName) {
    CCheckpoint* checkpoint = spawned.GetComponent<CCheckpoint>();
    if (!checkpoint) {
        engine::Log::Errorf("# # # CAN'T FIND: CCheckpoint on {} in container: {} !!!", path,
                            ownerName);
    }
    return checkpoint;
}

CCheckpoint* CCheckpoint::Spawn(engine::World& world, CStaticObject& record,
                                engine::SceneObject& parent, const std::string& ownerName,
                                std::vector<engine::Ref<engine::SceneObject>>& spawned) {
    engine::Resources& resources = world.resources();
    const std::string path = record.Path + record.ObjectName;
    const auto tmpl = resources.LoadTemplate(path, false);
    if (!tmpl) {
        engine::Log::Errorf("# # # CAN'T FIND: {} in container: {} !!!", path, ownerName);
        return nullptr;
    }
    engine::SceneObject* object = resources.Instantiate(*tmpl, &parent.transform());
    if (!object) {
        engine::Log::Errorf("# # # CAN'T INSTANTIATE: {} in container: {} !!!", path, ownerName);
        return nullptr;
    }
    object->SetActive(true);
    object->transform().SetLocalPosition(record.Position);
    object->transform().SetLocalRotation(record.Rotation);
    // A record saved without a scale would place an invisible, flat checkpoint.
    if (record.Scale.x < 0.001f) record.Scale = engine::math::kOne;
    object->transform().SetLocalScale(record.Scale);
    if (record.Path.find("Models/") != std::string::npos) object->SetTag("model");
    spawned.emplace_back(object);
    return OfSpawned(*object, path, ownerName);
}

}  // namespace zandrel
