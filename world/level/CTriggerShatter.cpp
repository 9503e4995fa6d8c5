// A breakable prop's hit, chain and reset.
//
// In: the board's hit (DoShatter) and the skater's position and direction.
// Out: the prop hidden, its debris shown, particles played, the chain's
// pieces hidden ring by ring outwards from the one nearest the skater, and,
// with AutoReset, all of it put back. Every delay is taken times the time
// scale at the hit, so it keeps its real-time pace in slow motion.
#include "world/level/CTriggerShatter.h"

#include "core/CGame.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/render/ParticleSystem.h"
#include "progression/achievements/CAchievement.h"
#include "progression/rewards/CRewardManager.h"
#include "skater/CScoreManager.h"
#include "skater/CSkater.h"
#include "skater/CSkaterActionManager.h"
#include "skater/IEffectsPlayer.h"
#include "world/level/CContainer.h"

namespace zandrel {

namespace {

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// The debris container is loaded ahead and kept hidden, so the hit only has to show it.
void CTriggerShatter::Start() {
    game = GameOf(world());
    resetRoutine.reset();
    if (containerToLoad) {
        containerToLoad->Load(true, nullptr);
        containerToLoad->gameObject().SetActive(false);
    }
    if (ObjectsToHide || EffectsToPlay) buildChain();
}

// Pairs child i of ObjectsToHide with child i of EffectsToPlay. Surplus children get an element
// with one half empty: three pieces and five effects make five elements, the last two only playing
// effects.
void CTriggerShatter::buildChain() {
    orderedElements.clear();
    if (ObjectsToHide) {
        for (int i = 0; i < ObjectsToHide->childCount(); ++i) {
            CTriggerEffectElement element;
            element.ObjectToHide = &ObjectsToHide->GetChild(i).gameObject();
            orderedElements.push_back(element);
            hasAdditionalElementsToHide = true;
        }
    }
    if (EffectsToPlay) {
        for (int i = 0; i < EffectsToPlay->childCount(); ++i) {
            const auto index = static_cast<std::size_t>(i);
            if (index >= orderedElements.size()) orderedElements.emplace_back();
            orderedElements[index].EffectsToPlay =
                EffectsToPlay->GetChild(i).gameObject().GetComponent<engine::ParticleSystem>();
        }
    }
    if (orderedElements.empty()) return;
    hasAdditionalElements = true;
    // One handle per element, under the same index; startElement and the reset rely on the two
    // lists having equal length.
    triggerElementRoutines.assign(orderedElements.size(), {});
}

void CTriggerShatter::playEffect(engine::ParticleSystem* particles) const {
    if (IEffectsPlayer* fx = EffectsPlayerOf(game)) fx->PlayParticleSystem(particles);
}

float CTriggerShatter::timeScale() const {
    return world().clock().timeScale();
}

void CTriggerShatter::playSound() const {
    if (ISoundPlayer* sound = SoundPlayerOf(game))
        sound->DoSoundTrigger(triggerSound, transform().position());
}

// Counts the hit towards the achievement for a camera, donut or grate and adds it to the combo as
// a gap. Other types return before either happens.
void CTriggerShatter::trackInteraction() {
    CAchievement::eType counter = CAchievement::CAMERASSMASHED;
    switch (TrackedObjectType) {
        case CAMERA:
            counter = CAchievement::CAMERASSMASHED;
            break;
        case DONUT:
            counter = CAchievement::DONUTSSMASHED;
            break;
        case GRATE:
            counter = CAchievement::GRATESSMASHED;
            break;
        default:
            return;
    }
    if (!game) return;
    if (game->RewardManager) game->RewardManager->IncrementAchievement(counter);
    if (game->ScoreManager && game->SkaterActionManager) {
        game->ScoreManager->AddGap(CSkaterActionManager::GetInteractionText(counter),
                                   game->SkaterActionManager->interactionBaseScore, true);
    }
}

void CTriggerShatter::DoShatter() {
    // A prop with something to hide breaks once until reset; one that only plays effects can be
    // hit again and again. Checked before tracking, so a refused hit counts for nothing.
    if (HasShattered && (ObjectToHide || hasAdditionalElementsToHide)) return;
    trackInteraction();
    const int direction = game && game->skater ? game->skater->HorizontalDirection() : 0;
    engine::ParticleSystem* particles = nullptr;
    if (direction > 0 && particlesRight) {
        particles = particlesRight.get();
    } else if (direction < 0 && particlesLeft) {
        particles = particlesLeft.get();
    }
    // Without particles for this direction and without a chain there is nothing to play, so the
    // prop stays unshattered. A standing skater (direction 0) never selects particles.
    if (!particles && !hasAdditionalElements) return;
    SetShattered();
    // In a chain each element plays the sound itself, the first with no delay, so playing it here
    // as well would double it.
    if (!hasAdditionalElements) playSound();
    playEffect(particles);
    Show(ObjectToHide, false);
    if (containerToLoad) containerToLoad->gameObject().SetActive(true);
    if (hasAdditionalElements) breakChain();
}

void CTriggerShatter::SetShattered() {
    if (AutoReset) {
        // A repeated hit restarts the countdown instead of leaving two resets running.
        StopRoutine(resetRoutine);
        resetRoutine = StartRoutine(autoResetAfterDelay(resetSeconds * timeScale()));
    }
    HasShattered = true;
}

// Picks the piece closest to the skater, or to the prop itself when there is no skater. The first
// of equally near pieces wins, and a chain without pieces starts at index 0.
std::size_t CTriggerShatter::nearestElement() const {
    const engine::Vector3 skater =
        game && game->skater ? game->skater->transform().position() : transform().position();
    std::size_t nearest = 0;
    // Negative means no piece measured yet, as a distance cannot be below zero.
    float best = -1.0f;
    for (std::size_t i = 0; i < orderedElements.size(); ++i) {
        // A piece that only plays an effect has no place to measure from.
        const engine::SceneObject* piece = orderedElements[i].ObjectToHide.get();
        if (!piece) continue;
        const float d = glm::distance(piece->transform().position(), skater);
        if (best < 0.0f || d < best) {
            best = d;
            nearest = i;
        }
    }
    return nearest;
}

// Ring k breaks the pieces k places either side of the first, k chain delays on.
void CTriggerShatter::breakChain() {
    // Signed, because first - k drops below zero on the left side, where an unsigned index would
    // wrap to a huge value.
    const auto count = static_cast<std::ptrdiff_t>(orderedElements.size());
    const auto first = static_cast<std::ptrdiff_t>(nearestElement());
    // A chainDelay of 0.1 hit at time scale 0.5 becomes 0.05 s of game time per ring, still 0.1 s
    // in real time.
    const float ringDelay = chainDelay * timeScale();
    startElement(static_cast<std::size_t>(first), 0.0f);
    // Runs until both sides are used up. With five elements and first = 1, ring 1 breaks 0 and 2,
    // ring 2 only 3, ring 3 only 4, and k = 4 ends the loop.
    for (std::ptrdiff_t k = 1; first - k >= 0 || first + k < count; ++k) {
        const float delay = ringDelay * static_cast<float>(k);
        if (first - k >= 0) startElement(static_cast<std::size_t>(first - k), delay);
        if (first + k < count) startElement(static_cast<std::size_t>(first + k), delay);
    }
}

void CTriggerShatter::startElement(std::size_t index, float delay) {
    // A prop that can be hit again may still have this element waiting from the last hit; the new
    // wait replaces it.
    StopRoutine(triggerElementRoutines[index]);
    triggerElementRoutines[index] = StartRoutine(shatterElement(delay, index));
}

engine::Routine CTriggerShatter::shatterElement(float delay, std::size_t index) {
    co_await engine::WaitForSeconds(delay);
    playSound();
    // Looked up after the wait, so no reference into the list is held while the routine is
    // suspended.
    const CTriggerEffectElement& element = orderedElements[index];
    playEffect(element.EffectsToPlay.get());
    Show(element.ObjectToHide, false);
}

// Returns the prop to its unbroken state: pieces and main object shown, debris hidden, and hits
// accepted again.
engine::Routine CTriggerShatter::autoResetAfterDelay(float delay) {
    co_await engine::WaitForSeconds(delay);
    HasShattered = false;
    for (std::size_t i = 0; i < orderedElements.size(); ++i) {
        // Stopped before the piece is shown, since with a reset shorter than the chain a waiting
        // element would hide it again afterwards.
        StopRoutine(triggerElementRoutines[i]);
        Show(orderedElements[i].ObjectToHide, true);
    }
    Show(ObjectToHide, true);
    if (containerToLoad) containerToLoad->gameObject().SetActive(false);
}

}  // namespace zandrel
