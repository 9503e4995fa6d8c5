/*
 * Plays the sparks, bursts and trails of the skater and the board from instances made once.
 * Initialize loads them and PostInitialize hangs them on the bones, so the two must run in that
 * order and the skater's model must exist by the second. After that, a play looks up its slot by
 * enum value, skips it when it is empty, and otherwise starts the system found there. Plays are
 * ignored while effectsEnabled is off; ToggleEffects sets that flag together with the trails'
 * visibility. Board sparks are chosen from the skater's action through kBoardEffects.
 */
#include "presentation/effects/CFxManager.h"

#include <cmath>

#include "core/CGame.h"
#include "economy/CCasModel.h"
#include "engine/CallTrace.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace zandrel {

namespace {

using engine::Log;
using A = CSkaterActionManager;
using Effects = std::array<CFxManager::eBoardEffect, 2>;

constexpr const char* kEffectsFolder = "Prefabs/Effects/";
constexpr const char* kSkaterReference = "Skater_Reference";

// The pair has a fixed size of two, as no action in the table sparks in more than two places;
// BOARD_NONE fills an unused place and is skipped when played.
constexpr Effects kFront{CFxManager::GRIND_FRONT, CFxManager::BOARD_NONE};
constexpr Effects kBack{CFxManager::GRIND_BACK, CFxManager::BOARD_NONE};
constexpr Effects kCenter{CFxManager::GRIND_CENTER, CFxManager::BOARD_NONE};
constexpr Effects kBoth{CFxManager::GRIND_FRONT, CFxManager::GRIND_BACK};
constexpr Effects kNoEffect{CFxManager::BOARD_NONE, CFxManager::BOARD_NONE};

struct BoardEffectRow {
    A::eSkaterAction action;
    Effects effects;
};

// The sparks of each grind and slide; every other action shows none.
// clang-format off
constexpr std::array<BoardEffectRow, 29> kBoardEffects{{
    {A::ACTION_5050,             kBoth},
    {A::ACTION_50,               kBack},
    {A::ACTION_NOSEGRIND,        kFront},
    {A::ACTION_BSCROOKED,        kFront},
    {A::ACTION_FSCROOKED,        kFront},
    {A::ACTION_BSOVERCROOKED,    kFront},
    {A::ACTION_FSOVERCROOKED,    kFront},
    {A::ACTION_BSSMITH,          kBack},
    {A::ACTION_FSSMITH,          kBack},
    {A::ACTION_BSFEEBLE,         kBack},
    {A::ACTION_FSFEEBLE,         kBack},
    {A::ACTION_BSSALAD,          kBack},
    {A::ACTION_FSSALAD,          kBack},
    {A::ACTION_BSBOARDSLIDE,     kCenter},
    {A::ACTION_FSBOARDSLIDE,     kCenter},
    {A::ACTION_BSTAILSLIDE,      kBack},
    {A::ACTION_FSTAILSLIDE,      kBack},
    {A::ACTION_BSNOSESLIDE,      kFront},
    {A::ACTION_FSNOSESLIDE,      kFront},
    {A::ACTION_BSLIPLIDE,        kCenter},
    {A::ACTION_FSLIPLIDE,        kCenter},
    {A::ACTION_BSBLUNTSLIDE,     kBack},
    {A::ACTION_FSBLUNTSLIDE,     kBack},
    {A::ACTION_BSNOSEBLUNTSLIDE, kFront},
    {A::ACTION_FSNOSEBLUNTSLIDE, kFront},
    {A::ACTION_BSDARKSLIDE,      kCenter},
    {A::ACTION_FSDARKSLIDE,      kCenter},
    {A::ACTION_BSCASPERSLIDE,    kBack},
    {A::ACTION_FSCASPERSLIDE,    kBack},
}};
// clang-format on

// Placed at the bone's world pose, then carried by it.
void AttachTo(engine::Transform& child, engine::Transform& parent) {
    // The parent comes first because local values are relative to it; position and rotation are
    // then zeroed, while scale is not reset here.
    child.SetParent(&parent, true);
    child.SetLocalPosition(engine::math::kZero);
    child.SetLocalRotation(engine::math::kIdentity);
}

// Guards the array lookups: with a count of 3, values 0 to 2 pass, while BOARD_NONE (-1) and the
// count itself are refused.
template <class T>
bool InRange(T value, int count) {
    return static_cast<int>(value) >= 0 && static_cast<int>(value) < count;
}

}  // namespace

// The order must match eEnvironmentEffect, since loadEffects fills the slots by position here and
// DoEnvironmentEffect reads them by enum value. The pointers lead to this object's own strings and
// last only as long as it does.
std::array<const std::string*, CFxManager::NUM_ENVIRONMENT_EFFECTS> CFxManager::environmentNames()
    const {
    return {&OllieConcrete,   &OllieWood,   &LandConcrete,   &LandWood,
            &LandBigConcrete, &LandBigWood, &CrossCheckpoint};
}

std::array<const std::string*, CFxManager::NUM_EFFECTS> CFxManager::skaterNames() const {
    return {&SpeedUp, &SlowDown, &MaxOllieReady, &MaxOllie, &LandCombo, &LandBigCombo, &Bail};
}

void CFxManager::Initialize(CGame& g) {
    game = &g;
    loadEffects();
}

void CFxManager::PostInitialize() {
    engine::TraceCall(*this, "CFxManager::PostInitialize");
    actionManager = game ? game->SkaterActionManager : nullptr;
    linkEffects();
}

void CFxManager::OnBeginRun() {}

void CFxManager::OnEndRun() {}

std::array<CFxManager::eBoardEffect, 2> CFxManager::BoardEffectsFor(
    CSkaterActionManager::eSkaterAction action) {
    // The first match wins. ACTION_5050 gives front and back, ACTION_50 the back alone, and an
    // action that is not listed gives two BOARD_NONE, so that SetBoardEffectsForAction only stops
    // what was playing.
    for (const BoardEffectRow& row : kBoardEffects) {
        if (row.action == action) return row.effects;
    }
    return kNoEffect;
}

engine::SceneObject* CFxManager::loadEffect(const std::string& name, engine::Transform* parent) {
    const std::string path = kEffectsFolder + name;
    engine::Resources& resources = world().resources();
    if (!resources.Exists(path + ".tpl")) {
        Log::Errorf("# # # CAN'T FIND: Resources/{} !!!", path);
        return nullptr;
    }
    // A template that does not read (logged by the reader) makes nothing.
    const auto tmpl = resources.LoadTemplate(path, false);
    engine::SceneObject* object = tmpl ? resources.Instantiate(*tmpl, parent) : nullptr;
    if (!object) Log::Errorf("# # # CAN'T INSTANTIATE: Resources/{} !!!", path);
    return object;
}

// Returns none when the template carries no particle system, after destroying the copy just made
// so that it does not stay in the scene unused.
engine::ParticleSystem* CFxManager::loadParticleSystem(const std::string& name,
                                                       engine::Transform* parent) {
    engine::SceneObject* object = loadEffect(name, parent);
    if (!object) return nullptr;
    auto* particles = object->GetComponent<engine::ParticleSystem>();
    if (!particles) {
        Log::Errorf("# # # CAN'T INSTANTIATE: Resources/{}{} !!! (no particle system)",
                    kEffectsFolder, name);
        world().Destroy(*object);
    }
    return particles;
}

engine::TrailRenderer* CFxManager::loadTrail(const std::string& name) {
    engine::SceneObject* object = loadEffect(name, nullptr);
    if (!object) return nullptr;
    auto* trail = object->GetComponent<engine::TrailRenderer>();
    if (!trail) {
        Log::Errorf("# # # CAN'T INSTANTIATE: Resources/{}{} !!! (no trail renderer)",
                    kEffectsFolder, name);
        world().Destroy(*object);
    }
    return trail;
}

void CFxManager::loadEffects() {
    engine::TraceCall(*this, "CFxManager::loadEffects");
    const auto environment = environmentNames();
    const auto skater = skaterNames();
    const std::array<const std::string*, NUM_BONES> trails{
        &SkaterRootTrail, &HeadTrail,     &HipsTrail,     &LeftHandTrail,
        &RightHandTrail,  &LeftFootTrail, &RightFootTrail};
    // Environment effects stay under this manager and are moved to the skater for each play; the
    // others start at the scene's top and get their bone in linkEffects.
    for (int i = 0; i < NUM_ENVIRONMENT_EFFECTS; ++i) {
        engine::ParticleSystem* p = loadParticleSystem(*environment[i], &transform());
        environmentParticleSystems[i] = p;
        environmentParticleTransforms[i] = p ? &p->transform() : nullptr;
    }
    for (int i = 0; i < NUM_EFFECTS; ++i)
        skaterParticleSystems[i] = loadParticleSystem(*skater[i], nullptr);
    // Three copies of the same sparks, one per slot, so that ACTION_5050 can play the front and
    // the back at once.
    for (int i = 0; i < NUM_BOARD_EFFECTS; ++i)
        boardParticleSystems[i] = loadParticleSystem(Grind, nullptr);
    for (int i = 0; i < NUM_BONES; ++i)
        skaterTrailRenderers[i] = loadTrail(*trails[i]);
    deckTrail = loadTrail(DeckTrail);
    frontTruckTrail = loadTrail(FrontTruckTrail);
    backTruckTrail = loadTrail(BackTruckTrail);
    boardRootTrail = loadTrail(BoardRootTrail);
}

engine::Transform* CFxManager::findTrailTransform(engine::Transform& current,
                                                  const std::string& searchName,
                                                  engine::TrailRenderer* trailToAttach) {
    if (current.gameObject().name() == searchName) {
        if (trailToAttach) AttachTo(trailToAttach->transform(), current);
        return &current;
    }
    // The search ends at the first match, so the trail just attached beneath it is not walked, and
    // a second node of the same name gets nothing.
    for (int i = 0; i < current.childCount(); ++i) {
        if (engine::Transform* bone =
                findTrailTransform(current.GetChild(i), searchName, trailToAttach))
            return bone;
    }
    return nullptr;
}

engine::Transform* CFxManager::findBone(engine::Transform* root, const std::string& searchName,
                                        engine::TrailRenderer* trailToAttach) {
    engine::Transform* bone = root ? findTrailTransform(*root, searchName, trailToAttach) : nullptr;
    if (!bone) Log::Errorf("CFxManager::linkEffects(), bone not found: {}", searchName);
    return bone;
}

void CFxManager::setEffectParent(engine::ParticleSystem* effect, const std::string& name,
                                 engine::Transform* parent) {
    if (!effect) return;  // logged when it failed to load
    if (!parent) {
        Log::Errorf("NO PARENT SET FOR: {}", name);
        return;
    }
    AttachTo(effect->transform(), *parent);
}

// Goes on even without a model: each lookup then fails and is logged, and the bone references end
// up empty. Needs loadEffects to have run, since a trail or effect not yet loaded is passed over
// without being attached.
void CFxManager::linkEffects() {
    CCasModel* model = game && game->skater ? game->skater->CasModel.get() : nullptr;
    if (!model) Log::Error("CFxManager::linkEffects(), no skater model: nothing linked");
    // The wardrobe's made character, else the template's own figure.
    engine::Transform* body =
        model ? (model->SkaterTransform ? model->SkaterTransform.get() : model->SkaterRoot.get())
              : nullptr;
    // Skater bones are searched only beneath this node, not in the whole figure, while board bones
    // are searched from the board's own root.
    engine::Transform* skaterRoot = body ? body->Find(kSkaterReference) : nullptr;
    if (body && !skaterRoot) Log::Errorf("# # # CAN'T FIND: {} !!!", kSkaterReference);
    engine::Transform* boardRoot = model ? model->BoardRoot.get() : nullptr;

    const std::array<const std::string*, NUM_BONES> bones{
        &SkaterRootBone, &HeadBone,     &HipsBone,     &LeftHandBone,
        &RightHandBone,  &LeftFootBone, &RightFootBone};
    std::array<engine::Transform*, NUM_BONES> found{};
    for (int i = 0; i < NUM_BONES; ++i)
        found[i] = findBone(skaterRoot, *bones[i], skaterTrailRenderers[i].get());
    skaterRootXform = found[ROOT];
    hipsXform = found[HIPS];

    boardRootXform = findBone(boardRoot, BoardRootBone, boardRootTrail.get());
    deckXform = findBone(boardRoot, DeckBone, deckTrail.get());
    frontTruckXform = findBone(boardRoot, FrontTruckBone, frontTruckTrail.get());
    backTruckXform = findBone(boardRoot, BackTruckBone, backTruckTrail.get());
    // Its heading is what boardHeading reads; without a board root bone, or a parent above it,
    // this is empty and the heading counts as 0.
    ES_Board = boardRootXform ? boardRootXform->parent() : nullptr;

    setEffectParent(skaterParticleSystems[SPEED_UP].get(), SpeedUp, hipsXform.get());
    setEffectParent(skaterParticleSystems[SLOW_DOWN].get(), SlowDown, hipsXform.get());
    setEffectParent(skaterParticleSystems[MAX_OLLIEREADY].get(), MaxOllieReady,
                    skaterRootXform.get());
    setEffectParent(skaterParticleSystems[MAX_OLLIE].get(), MaxOllie, skaterRootXform.get());
    setEffectParent(skaterParticleSystems[LAND_COMBO].get(), LandCombo, skaterRootXform.get());
    setEffectParent(skaterParticleSystems[LAND_BIGCOMBO].get(), LandBigCombo,
                    skaterRootXform.get());
    setEffectParent(skaterParticleSystems[BAIL].get(), Bail, skaterRootXform.get());
    if (engine::ParticleSystem* ready = skaterParticleSystems[MAX_OLLIEREADY].get())
        maxOllieReadyParticleSystem = &ready->gameObject();

    setEffectParent(boardParticleSystems[GRIND_FRONT].get(), Grind, frontTruckXform.get());
    setEffectParent(boardParticleSystems[GRIND_BACK].get(), Grind, backTruckXform.get());
    setEffectParent(boardParticleSystems[GRIND_CENTER].get(), Grind, deckXform.get());
}

// Switches the trails' objects, while SetTrailsForState switches the skater trails' renderers, so
// a skater trail shows only when both are on. Particle systems are not touched: the flag only
// holds back what is played later.
void CFxManager::ToggleEffects(bool on) {
    effectsEnabled = on;
    for (const auto& trail : skaterTrailRenderers) {
        if (trail) trail->gameObject().SetActive(on);
    }
    for (const auto* trail : {&boardRootTrail, &deckTrail, &frontTruckTrail, &backTruckTrail}) {
        if (*trail) (*trail)->gameObject().SetActive(on);
    }
}

void CFxManager::SetTrailsForState(CSkater::eSkaterState state) {
    // The menu branch runs in full on each call, because trailProfile starts as MENU and a
    // shortcut there would leave the trails as they were loaded.
    if (state == CSkater::SKATER_MENU) {
        trailProfile = MENU;
        for (const auto& trail : skaterTrailRenderers) {
            if (trail) trail->SetEnabled(false);
        }
        return;
    }
    if (trailProfile == SKATING) return;
    trailProfile = SKATING;
    for (const auto& trail : skaterTrailRenderers) {
        if (trail) trail->SetEnabled(true);
    }
}

engine::ParticleSystem* CFxManager::usable(const engine::Ref<engine::ParticleSystem>& slot,
                                           const std::string& name) {
    if (engine::ParticleSystem* p = slot.get()) return p;
    // The insert tells whether the name is new. The three board slots share the name in Grind, so
    // they share one message however many of them are empty.
    if (reportedEmpty_.insert(name).second)
        Log::Errorf("# # # EFFECT NOT LOADED: {}{} !!! (its plays are skipped)", kEffectsFolder,
                    name);
    return nullptr;
}

// Everything stops first, so the sparks of the last action cannot linger: from ACTION_5050 to
// ACTION_NOSEGRIND, front and back stop and the front alone starts again.
void CFxManager::SetBoardEffectsForAction(CSkaterActionManager::eSkaterAction action) {
    StopBoardEffects();
    for (eBoardEffect effect : BoardEffectsFor(action)) {
        if (effect != BOARD_NONE) DoBoardEffect(effect);
    }
}

void CFxManager::StopBoardEffects() {
    StopBoardEffect(GRIND_FRONT);
    StopBoardEffect(GRIND_BACK);
    StopBoardEffect(GRIND_CENTER);
}

float CFxManager::boardHeading() const {
    if (!ES_Board) return 0.0f;
    // The remainder keeps the sign, so a negative angle needs the 360 added: -90 becomes 270, and
    // 450 becomes 90.
    const float yaw = std::fmod(ES_Board->eulerAngles().y, 360.0f);
    return yaw < 0.0f ? yaw + 360.0f : yaw;
}

void CFxManager::DoBoardEffect(eBoardEffect effect) {
    if (!effectsEnabled || !InRange(effect, NUM_BOARD_EFFECTS)) return;
    engine::ParticleSystem* p = usable(boardParticleSystems[effect], Grind);
    if (!p) return;
    // The centre sparks face 0 or 180 degrees in the world, and each later test swaps the two. A
    // heading of 90 gives 180, a positive grindZ makes it 0, and a dark slide turns it back to
    // 180; without an action manager no slide counts as dark.
    if (effect == GRIND_CENTER) {
        float yaw = boardHeading() > 0.0f ? 180.0f : 0.0f;
        if (game && game->skater && game->skater->grindZ > 0.0f) yaw = 180.0f - yaw;
        const A::eSkaterAction action =
            actionManager ? actionManager->currentSkaterActionEnum : A::ACTION_NONE;
        if (action == A::ACTION_BSDARKSLIDE || action == A::ACTION_FSDARKSLIDE) yaw = 180.0f - yaw;
        p->transform().SetRotation(engine::math::Euler(0.0f, yaw, 0.0f));
    } else {
        // Front and back sit at a quarter turn to their truck. This is set on each play, since
        // linking leaves the local rotation at none.
        p->transform().SetLocalRotation(engine::math::Euler(0.0f, 90.0f, 0.0f));
    }
    p->gameObject().SetActive(true);
    p->Play(true);
}

void CFxManager::StopBoardEffect(eBoardEffect effect) {
    if (!InRange(effect, NUM_BOARD_EFFECTS)) return;
    engine::ParticleSystem* p = usable(boardParticleSystems[effect], Grind);
    if (!p) return;
    p->Stop(true);
    p->gameObject().SetActive(false);
}

void CFxManager::DoSkaterEffect(eSkaterEffect effect) {
    engine::TraceCall(*this, "CFxManager::DoSkaterEffect({})", NameOf(effect));
    if (!effectsEnabled || !InRange(effect, NUM_EFFECTS)) return;
    engine::ParticleSystem* p = usable(skaterParticleSystems[effect], *skaterNames()[effect]);
    if (!p) return;
    // Only MAX_OLLIEREADY is hidden by StopSkaterEffect, so it alone has to be shown again before
    // it plays.
    if (effect == MAX_OLLIEREADY) p->gameObject().SetActive(true);
    p->Play(true);
}

void CFxManager::StopSkaterEffect(eSkaterEffect effect) {
    engine::TraceCall(*this, "CFxManager::StopSkaterEffect({})", NameOf(effect));
    if (!effectsEnabled || !InRange(effect, NUM_EFFECTS)) return;
    engine::ParticleSystem* p = usable(skaterParticleSystems[effect], *skaterNames()[effect]);
    if (!p) return;
    p->Stop(true);
    if (effect == MAX_OLLIEREADY) p->gameObject().SetActive(false);
}

void CFxManager::DoEnvironmentEffect(eEnvironmentEffect effect,
                                     const engine::Vector3& groundNormal) {
    if (!effectsEnabled) return;
    engine::TraceCall(*this, "CFxManager::DoEnvironmentEffect({}, {}, {}, {})", NameOf(effect),
                      groundNormal.x, groundNormal.y, groundNormal.z);
    if (!InRange(effect, NUM_ENVIRONMENT_EFFECTS)) return;
    engine::ParticleSystem* p =
        usable(environmentParticleSystems[effect], *environmentNames()[effect]);
    if (!p) return;
    engine::Transform& t = p->transform();
    // Moved to the skater's root for this play; without a linked root it plays where it was last.
    if (skaterRootXform) t.SetPosition(skaterRootXform->position());
    const engine::Vector3 normal = engine::math::SafeNormalize(groundNormal);
    // A zero normal has no direction, so the tilt is left as it was. Otherwise the effect is
    // turned by just the angle between its present up and the normal, on top of its present
    // rotation: with up at (0, 1, 0) and a normal of (1, 0, 0) that is 90 degrees, and a second
    // play on the same slope adds nothing.
    if (glm::length(normal) > 0.0f)
        t.SetRotation(engine::math::FromToRotation(t.up(), normal) * t.rotation());
    p->Play(true);
}

// Takes the system directly instead of through a slot, so nothing is looked up or logged, and a
// null one is ignored.
void CFxManager::PlayParticleSystem(engine::ParticleSystem* particles) {
    if (!effectsEnabled || !particles) return;
    // An effect kept hidden until needed plays only once shown.
    particles->gameObject().SetActive(true);
    particles->Play(true);
}

}  // namespace zandrel
