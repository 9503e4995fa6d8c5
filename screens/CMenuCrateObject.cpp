/*
 * Drives one crate model through its states: it closes or opens the moving parts, plays the
 * tweens, and switches effects and sounds. Initialize() must come first, since it finds the parts,
 * decides between lid and doors, and ends in OFF. After that SetState() is called from outside;
 * nothing here moves on by itself or checks the order. The main page takes a display through
 * ENTERING and IDLE, the reveal page through OPENING, OPEN and TAKE.
 */
#include "screens/CMenuCrateObject.h"

#include "core/CGame.h"
#include "engine/CallTrace.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "presentation/audio/CSoundManager.h"
#include "progression/rewards/CRewardManager.h"
#include "ui/UITween.h"
#include "world/level/CContainer.h"

namespace zandrel {

namespace {
using S = CSoundManager::eMenuSound;
// The three sounds of one crate type: drop and idle are played on ENTERING, open on OPENING.
struct CrateSounds {
    S drop, idle, open;
};
// clang-format off
// Index = crate type.
constexpr CrateSounds kSounds[] = {
    {CSoundManager::SHIPMENT_EPICDROP,   CSoundManager::CRATE_EPICIDLE,   CSoundManager::SHIPMENT_OPEN},
    {CSoundManager::SHIPMENT_RAREDROP,   CSoundManager::CRATE_RAREIDLE,   CSoundManager::SHIPMENT_OPEN},
    {CSoundManager::SHIPMENT_COMMONDROP, CSoundManager::CRATE_COMMONIDLE, CSoundManager::SHIPMENT_OPEN},
    {CSoundManager::CRATE_EPICDROP,      CSoundManager::CRATE_EPICIDLE,   CSoundManager::CRATE_EPICOPEN},
    {CSoundManager::CRATE_RAREDROP,      CSoundManager::CRATE_RAREIDLE,   CSoundManager::CRATE_RAREOPEN},
    {CSoundManager::CRATE_COMMONDROP,    CSoundManager::CRATE_COMMONIDLE, CSoundManager::CRATE_COMMONOPEN},
};
// clang-format on
constexpr int kTypes = static_cast<int>(std::size(kSounds));

// A part that is missing or has no container is skipped.
void loadPart(engine::SceneObject* part) {
    if (CContainer* container = part ? part->GetComponent<CContainer>() : nullptr)
        container->Load(true, nullptr);
}
}  // namespace

// Returns null when the part or its tween is missing, and the animation is then left out. Init()
// runs here, ahead of the Play() calls.
UITween* CMenuCrateObject::tweenOf(engine::SceneObject* part) {
    UITween* tween = part ? part->GetComponent<UITween>() : nullptr;
    if (tween) tween->Init();
    return tween;
}

void CMenuCrateObject::Initialize(CGame& g, int type, Effect entering, Effect idle, Effect opening,
                                  Effect open, Effect take) {
    uiTween = tweenOf(&gameObject());
    crateType = type;
    game = &g;
    fxEntering = std::move(entering);
    fxIdle = std::move(idle);
    fxOpening = std::move(opening);
    fxOpen = std::move(open);
    fxTake = std::move(take);
    // The presence of Top decides the kind, and isCrate later selects which parts open. With
    // neither Top nor Main the display has no moving parts.
    if (Top) {
        isCrate = true;
        loadPart(Top.get());
        top = &Top->transform();
        topUiTween = tweenOf(Top.get());
        loadPart(Bottom.get());
    } else if (Main) {
        isCrate = false;
        loadPart(Left.get());
        left = Left ? &Left->transform() : nullptr;
        leftUiTween = tweenOf(Left.get());
        loadPart(Right.get());
        right = Right ? &Right->transform() : nullptr;
        rightUiTween = tweenOf(Right.get());
        loadPart(Main.get());
    }
    engine::TraceCall(*this, "CMenuCrateObject::Initialize({})", type);
    // Comes last, because OFF stops the effects and closes the parts stored above.
    SetState(OFF);
}

void CMenuCrateObject::play(const Effect& fx) {
    if (!fx) return;
    // Activate first, then play; stop() goes the reverse way.
    fx->SetActive(true);
    if (auto* particles = fx->GetComponent<engine::ParticleSystem>()) particles->Play(true);
}

void CMenuCrateObject::stop(const Effect& fx) {
    if (!fx) return;
    if (auto* particles = fx->GetComponent<engine::ParticleSystem>()) particles->Stop(true);
    fx->SetActive(false);
}

void CMenuCrateObject::close() {
    if (top) top->SetLocalRotation(engine::math::kIdentity);
    if (left) left->SetLocalRotation(engine::math::kIdentity);
    if (right) right->SetLocalRotation(engine::math::kIdentity);
}

void CMenuCrateObject::place(bool shown) {
    // Clears any offset or scale left on the object, so each showing starts from the same place.
    transform().SetLocalPosition(engine::math::kZero);
    transform().SetLocalScale(engine::math::kOne);
    gameObject().SetActive(shown);
}

void CMenuCrateObject::openPose() {
    if (isCrate) {
        // This is the world rotation, whereas close() resets the local one.
        if (top) top->SetRotation(engine::math::Euler(120.0f, 0.0f, 0.0f));
        return;
    }
    if (left) left->SetRotation(engine::math::Euler(0.0f, 150.0f, 0.0f));
    if (right) right->SetRotation(engine::math::Euler(0.0f, -150.0f, 0.0f));
}

void CMenuCrateObject::playOpeningTweens() {
    if (isCrate) {
        if (topUiTween) topUiTween->Play(UITween::isCalled);
        return;
    }
    if (leftUiTween) leftUiTween->Play(UITween::isCalled);
    if (rightUiTween) rightUiTween->Play(UITween::isCalled);
}

void CMenuCrateObject::SetState(eState newState) {
    state = newState;
    engine::TraceCall(*this, "CMenuCrateObject::SetState({}, {})", crateType,
                      static_cast<int>(newState));
    CSoundManager* sound = game ? game->SoundManager.get() : nullptr;
    // Guards the table index: a type outside 0 to 5 still animates, but silently.
    const bool known = crateType >= 0 && crateType < kTypes;
    switch (newState) {
        case OFF:
            close();
            // Only OFF stops the entering, opening and take effects; the other states leave them
            // active.
            for (const Effect* fx : {&fxEntering, &fxIdle, &fxOpening, &fxOpen, &fxTake})
                stop(*fx);
            place(false);
            break;
        case ENTERING:
            close();
            play(fxEntering);
            place(true);
            if (uiTween) uiTween->Play(UITween::isCalled);
            if (sound && known) {
                sound->PlayMenuSound(kSounds[crateType].drop);
                sound->PlayMenuSound(kSounds[crateType].idle);
            }
            break;
        case IDLE:
            close();
            play(fxIdle);
            place(true);
            break;
        case OPENING:
            place(true);
            // There is no close() in this state: the parts go straight to the open pose, and the
            // tweens start afterwards.
            openPose();
            stop(fxIdle);
            play(fxOpening);
            playOpeningTweens();
            if (sound && known) sound->PlayMenuSound(kSounds[crateType].open);
            break;
        case OPEN:
            play(fxOpen);
            break;
        case TAKE:
            // The reveal page asks for TAKE once per card taken, so fxTake is played again each
            // time.
            stop(fxOpen);
            play(fxTake);
            break;
    }
}

}  // namespace zandrel
