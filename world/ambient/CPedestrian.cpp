/*
 * Runs one pooled pedestrian or bird as a state machine that walks between two points or stands on
 * a spot, and jumps away when startled. Initialize comes first, then Reset places the actor and
 * starts it, and Update advances it while the game is in play. SetState performs the entry actions
 * of a state, and the update methods decide when to leave it. A startled actor passes through
 * JUMPING, WATCHING, ROTATING, WALKING and ROTATING again before it resumes. The states share
 * targetPos and targetVector, the current goal and the direction to move or turn.
 */
#include "world/ambient/CPedestrian.h"

#include "core/CGame.h"
#include "core/ISoundPlayer.h"
#include "economy/CCasManager.h"
#include "economy/CCasModel.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/anim/Animator.h"
#include "progression/achievements/CAchievement.h"
#include "progression/rewards/CRewardManager.h"
#include "skater/CSkater.h"
#include "skater/IEffectsPlayer.h"
#include "world/ambient/CBirdAnimator.h"
#include "world/ambient/CBirdModel.h"

namespace zandrel {

namespace {

constexpr float kSnapDegrees = 5.0f;      // a turn this close to its heading is done
// Being a square, this stands for a distance of 0.00001.
constexpr float kSameSpot = 1e-10f;       // squared distance of two coinciding points
constexpr float kWatchSeconds = 1.0f;     // watching the skater after a jump
constexpr float kJumpSpeedFactor = 2.0f;  // jumping runs at twice the walking speed
constexpr float kSpeedSpreadLow = 0.7f;   // a walker's speed, times the template's
constexpr float kSpeedSpreadHigh = 1.3f;  //
constexpr float kBirdFlapSpeed = 3.0f;    // flap clip speed from the first startle on
constexpr float kBirdSideLow = 1.0f;      // a bird's flight off, along z, times jumpDistance
constexpr float kBirdSideHigh = 2.0f;     //
constexpr float kBirdRiseLow = 2.5f;      // and upwards, times jumpDistance
constexpr float kBirdRiseHigh = 6.0f;     //

// Squares keep the order of the lengths and save the root, but may only be compared with other
// squares.
float SquaredDistance(const engine::Vector3& a, const engine::Vector3& b) {
    const engine::Vector3 d = a - b;
    return glm::dot(d, d);
}

}  // namespace

// Meant to run once per actor: Reset overwrites Speed and RotationSpeed, so a second call would
// take already varied values as the base. It ends in NONE, which keeps the actor hidden until
// Reset.
void CPedestrian::Initialize(CGame& g) {
    game = &g;
    xForm = &transform();
    baseSpeed = Speed;
    baseRotationSpeed = RotationSpeed;
    // When both models are present, the CCasModel wins and the bird model is not initialized.
    if (CCasModel* model = GetComponent<CCasModel>()) {
        casModel = model;
        model->Initialize();
    } else if (CBirdModel* bird = GetComponent<CBirdModel>()) {
        birdModel = bird;
        bird->Initialize();
    }
    SetState(NONE);
}

void CPedestrian::Randomize() {
    CCasModel* model = casModel.get();
    CCasManager* wardrobe = game ? game->CasManager.get() : nullptr;
    if (!model || !wardrobe) return;
    model->Reset();
    engine::Random& random = world().random();
    using P = CCasManager;
    wardrobe->DressPedestrianPart(P::CAS_FACE, *model);
    // One draw picks between the two, so a hat and hair are never put on together.
    wardrobe->DressPedestrianPart(random.Value() < 0.333f ? P::CAS_HAT : P::CAS_HAIR, *model);
    // The second draw is made only when the first fails. With even draws from 0 to 1, about 33%
    // get the first part, 22% (0.667 times 0.333) the second and 44% neither.
    if (random.Value() < 0.333f) {
        wardrobe->DressPedestrianPart(P::CAS_FACIALHAIR, *model);
    } else if (random.Value() < 0.333f) {
        wardrobe->DressPedestrianPart(P::CAS_FACIALACC, *model);
    }
    wardrobe->DressPedestrianPart(P::CAS_TORSO, *model);
    wardrobe->DressPedestrianPart(P::CAS_PANTS, *model);
    wardrobe->DressPedestrianPart(P::CAS_SHOES, *model);
}

// Clears what the last use left behind, since actors are reused. The waypoints are copied, so the
// caller's list may change afterwards. A path with two ends takes precedence over the spot, and
// with neither the actor goes back to hidden.
void CPedestrian::Reset(const std::vector<engine::Ref<engine::SceneObject>>* path,
                        engine::SceneObject* spot) {
    engine::Random& random = world().random();
    skater = nullptr;
    reacting = false;
    returnedFromReacting = false;
    node = spot;
    waypoints = path ? *path : std::vector<engine::Ref<engine::SceneObject>>{};
    updateFrameDelay = 2;
    // Starts the frame counter at 2 or 1, so that actors reset together do not all act in the same
    // frame.
    currentFrame = random.Value() > 0.5f ? updateFrameDelay : 1;
    engine::Transform& self = transform();
    eState next = NONE;
    // Only a walk between exactly two ends is walked; any other path stands.
    if (waypoints.size() != 2) waypoints.clear();
    if (!waypoints.empty()) {
        // Scaled from the base, not from the current value, so repeated resets do not drift. A
        // base of 2 gives 1.4 to 2.6.
        Speed = baseSpeed * random.Range(kSpeedSpreadLow, kSpeedSpreadHigh);
        RotationSpeed = baseRotationSpeed * random.Range(kSpeedSpreadLow, kSpeedSpreadHigh);
        // Starts at either end: index 1 with direction -1 heads for 0, index 0 with direction 1
        // heads for 1.
        const bool fromEnd = random.Value() > 0.5f;
        waypointIndex = fromEnd ? 1 : 0;
        direction = fromEnd ? -1 : 1;
        engine::SceneObject* from = waypoints[static_cast<std::size_t>(waypointIndex)].get();
        engine::SceneObject* to =
            waypoints[static_cast<std::size_t>(waypointIndex + direction)].get();
        if (!from || !to) {
            SetState(NONE);
            return;
        }
        // Placed first, because targetVector is measured from the actor's own position.
        self.SetPosition(from->transform().position());
        targetPos = to->transform().position();
        targetVector = engine::math::SafeNormalize(targetPos - self.position());
        // A walking bird is turned against its travel, a person along it. If both ends coincide
        // there is no heading, and the rotation is left alone.
        const engine::Vector3 look = isBird() ? -targetVector : targetVector;
        if (glm::dot(look, look) > 0.0f) self.SetRotation(engine::math::LookRotation(look));
        // From here on waypointIndex names the end being walked to, as arrive expects.
        waypointIndex += direction;
        next = WALKING;
    } else if (spot) {
        self.SetPositionAndRotation(spot->transform().position(), spot->transform().rotation());
        next = STANDING;
    } else {
        SetState(NONE);
        return;
    }
    gameObject().SetActive(true);
    // Comes last because entering WALKING measures the distance to targetPos.
    SetState(next);
}

// Ignored until an earlier reaction is over, which includes the way back. Filling the counter lets
// the next Update in play act at once instead of waiting out the skipped frames.
void CPedestrian::React(CSkater& by) {
    if (reacting) return;
    skater = &by;
    currentFrame = updateFrameDelay;
}

float CPedestrian::levelTime() const {
    return world().clock().time();
}

void CPedestrian::playPerson(const char* state) {
    engine::Animator* animator = casModel ? casModel->SkaterAnimator.get() : nullptr;
    if (!animator) return;
    animator->SetEnabled(true);
    animator->Play(state);
}

void CPedestrian::playBird(bool flap) {
    CBirdAnimator* look = birdModel ? birdModel->BirdAnimator.get() : nullptr;
    if (look) look->PlayClip(flap ? look->FlapAnimName : look->IdleAnimName);
}

void CPedestrian::SetState(eState state) {
    State = state;
    switch (state) {
        case NONE:
            if (casModel && casModel->SkaterAnimator) casModel->SkaterAnimator->SetEnabled(false);
            if (CBirdAnimator* look = birdModel ? birdModel->BirdAnimator.get() : nullptr)
                look->StopClips();
            gameObject().SetActive(false);
            break;
        case ROTATING:
            if (isPerson()) playPerson("Rotating");
            if (isBird()) playBird(true);
            break;
        case WALKING:
            if (isPerson()) playPerson("Walking");
            if (isBird()) playBird(true);
            // Starting value for updateWalking, which detects arrival by this distance growing;
            // each leg needs a fresh one.
            currentWalkingDistance = SquaredDistance(transform().position(), targetPos);
            break;
        case JUMPING:
            enterJumping();
            break;
        case WATCHING:
            if (isPerson()) {
                if (game && game->RewardManager)
                    game->RewardManager->IncrementAchievement(CAchievement::PEDESTRIANSSTOKED);
                if (ISoundPlayer* sound = SoundPlayerOf(game))
                    sound->DoSoundTrigger(ISoundPlayer::PED_CHEER, transform().position());
                playPerson("Watching");
            }
            if (isBird()) playBird(true);
            // An end time rather than a countdown, so the frames Update skips do not lengthen the
            // wait by their number.
            transitionTime = levelTime() + kWatchSeconds;
            break;
        case STANDING:
            if (isPerson()) playPerson("Rotating");
            if (isBird()) playBird(false);
            break;
    }
}

void CPedestrian::enterJumping() {
    engine::Random& random = world().random();
    const engine::Vector3 position = transform().position();
    reacting = true;
    // The point updateWatching sends the actor back to; reacting stays set until it has returned
    // and turned.
    jumpPos = position;
    // Away from the skater's side; a skater level in z sends it towards -z.
    const float side = skater && skater->transform().position().z < position.z ? 1.0f : -1.0f;
    if (isPerson()) {
        if (ISoundPlayer* sound = SoundPlayerOf(game))
            sound->DoSoundTrigger(ISoundPlayer::PED_STARTLE, position);
        playPerson("Jumping");
        targetPos = position + engine::Vector3(0.0f, 0.0f, side * jumpDistance);
    } else if (isBird()) {
        if (game && game->RewardManager)
            game->RewardManager->IncrementAchievement(CAchievement::BIRDSSTARTLED);
        CBirdAnimator* look = birdModel->BirdAnimator.get();
        if (look) {
            if (ISoundPlayer* sound = SoundPlayerOf(game))
                sound->DoSoundTrigger(look->BirdSound, position);
            IEffectsPlayer* fx = EffectsPlayerOf(game);
            if (fx && fx->EffectsOn()) fx->PlayParticleSystem(look->FeatherParticles.get());
            look->FlapSpeed = kBirdFlapSpeed;
            look->PlayClip(look->FlapAnimName);
        }
        const float along = random.Range(kBirdSideLow, kBirdSideHigh);
        const float rise = random.Range(kBirdRiseLow, kBirdRiseHigh);
        // With jumpDistance 2, along 1.5 and rise 4, the bird ends 8 higher and 3 away along z; x
        // does not change.
        targetPos =
            position + engine::Vector3(0.0f, jumpDistance * rise, side * jumpDistance * along);
    }
    targetVector = engine::math::SafeNormalize(targetPos - position);
}

void CPedestrian::Update() {
    if (!game || game->GameState() != CGame::GAME_PLAY || State == NONE) return;
    // With a delay of 2 the counter runs 0, 1, 2, so two frames only count and every third one
    // runs the state.
    if (currentFrame < updateFrameDelay) {
        ++currentFrame;
        return;
    }
    currentFrame = 0;
    const float dt = world().clock().deltaTime();
    switch (State) {
        case NONE:
            break;
        case ROTATING:
            updateRotating(dt);
            break;
        case WALKING:
            updateWalking(dt);
            break;
        case JUMPING:
            updateJumping(dt);
            break;
        case WATCHING:
            updateWatching();
            break;
        case STANDING:
            if (startleDue()) SetState(JUMPING);
            break;
    }
}

void CPedestrian::updateRotating(float dt) {
    if (startleDue()) {
        SetState(JUMPING);
        return;
    }
    engine::Transform& self = transform();
    const engine::Quaternion heading = engine::math::LookRotation(targetVector);
    // Turns by a share of the remaining angle: 0.02 seconds at RotationSpeed 5 covers a tenth of
    // it. The clamp keeps a long frame from turning past the heading. As the steps keep shrinking,
    // the snap below is what ends the turn.
    const engine::Quaternion turned =
        engine::math::Slerp(self.rotation(), heading, engine::math::Clamp01(dt * RotationSpeed));
    if (engine::math::Angle(turned, heading) >= kSnapDegrees) {
        self.SetRotation(turned);
        return;
    }
    self.SetRotation(heading);
    // This turn followed the way back from a startle, so the reaction ends here and React is heard
    // again.
    if (returnedFromReacting) {
        reacting = false;
        returnedFromReacting = false;
        SetState(waypoints.empty() ? STANDING : WALKING);
        return;
    }
    // Undoes the reversal made in arrive or updateWatching for the turn; without it the bird would
    // walk away from targetPos.
    if (isBird()) targetVector = -targetVector;
    SetState(WALKING);
}

void CPedestrian::updateWalking(float dt) {
    if (startleDue()) {
        SetState(JUMPING);
        return;
    }
    engine::Transform& self = transform();
    const engine::Vector3 next = self.position() + targetVector * Speed * dt;
    const float left = SquaredDistance(next, targetPos);
    // With 0.1 left and a step of 0.3, the actor would end 0.2 beyond the target; 0.04 is more
    // than 0.01, so it is put on the target and arrives. With 0.2 left it ends 0.1 beyond, still
    // counts as closer, and is put back on the next step.
    if (left <= currentWalkingDistance) {
        self.SetPosition(next);
        currentWalkingDistance = left;
        return;
    }
    self.SetPosition(targetPos);
    arrive();
}

// Swaps between the two ends: 0 becomes 1, and 1 becomes 0.
void CPedestrian::advanceWaypoint() {
    if (waypointIndex == 0) direction = 1;
    if (waypointIndex == 1) direction = -1;
    waypointIndex += direction;
}

void CPedestrian::arrive() {
    // Tells updateRotating that the coming turn is the last step of the reaction.
    if (reacting) returnedFromReacting = true;
    if (waypoints.empty()) {
        // Back to the node's own heading.
        if (node) targetVector = node->transform().forward();
        SetState(ROTATING);
        return;
    }
    // After a startle the interrupted walk goes on to the same end, so the index is kept.
    if (!reacting) advanceWaypoint();
    auto endAt = [this](int index) -> engine::SceneObject* {
        if (index < 0 || index >= static_cast<int>(waypoints.size())) return nullptr;
        return waypoints[static_cast<std::size_t>(index)].get();
    };
    // An actor already standing on that end would have a leg without length or direction, so it
    // takes the other end.
    if (engine::SceneObject* end = endAt(waypointIndex);
        end && SquaredDistance(targetPos, end->transform().position()) < kSameSpot)
        advanceWaypoint();
    engine::SceneObject* end = endAt(waypointIndex);
    if (!end) {
        SetState(NONE);  // its path went away under it
        return;
    }
    targetPos = end->transform().position();
    targetVector = engine::math::SafeNormalize(targetPos - transform().position());
    // Reversed only when updateRotating will reverse it back. Its branch for a finished reaction
    // does not, so here the vector must already point along the travel.
    if (isBird() && !reacting) targetVector = -targetVector;
    SetState(ROTATING);
}

void CPedestrian::faceSkater() {
    const CSkater* by = skater.get();
    if (!by) return;
    engine::Transform& self = transform();
    const engine::Vector3 at = by->transform().position();
    if (isBird()) {
        const engine::Vector3 look = at - self.position();
        if (glm::dot(look, look) > 0.0f) self.SetRotation(engine::math::LookRotation(look));
        return;
    }
    // A person looks at the skater's position brought to its own height, so it turns without
    // tilting; a bird may tilt up or down.
    const engine::Vector3 flat(at.x, self.position().y, at.z);
    const engine::Vector3 look = flat - self.position();
    if (glm::dot(look, look) > 0.0f) self.SetRotation(engine::math::LookRotation(look));
}

void CPedestrian::updateJumping(float dt) {
    faceSkater();
    engine::Transform& self = transform();
    const engine::Vector3 step = targetVector * kJumpSpeedFactor * Speed * dt;
    // Tested before moving, so the jump never passes its target. At Speed 1.5 and 0.02 seconds the
    // step is 0.06; with 0.05 left, 0.0036 exceeds 0.0025 and the actor lands.
    if (glm::dot(step, step) > SquaredDistance(self.position(), targetPos)) {
        self.SetPosition(targetPos);
        SetState(WATCHING);
        return;
    }
    self.SetPosition(self.position() + step);
}

void CPedestrian::updateWatching() {
    faceSkater();
    if (levelTime() <= transitionTime) return;
    // Forgets the skater, but reacting stays set, so React is still ignored on the way back to
    // jumpPos.
    skater = nullptr;
    targetPos = jumpPos;
    targetVector = engine::math::SafeNormalize(jumpPos - transform().position());
    if (isBird()) targetVector = -targetVector;
    SetState(ROTATING);
}

}  // namespace zandrel
