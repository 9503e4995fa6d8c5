/*
 * Flies the camera through a list of shots for the current career spot, then hands over to the
 * HUD. SetState drives the page: open picks the shots and detaches the camera, Update steps a
 * second, per-shot state once a frame (set up, move, hold), and close followed by closed restores
 * the camera and the music. All of these share shots, shotIndex, shotState and camXform, which
 * open must fill before the page becomes OPEN. When there is nothing to play, open goes straight
 * to CLOSED and skips close, because the camera was not detached.
 */
#include "screens/CMenuEntryCareerCameras.h"

#include "core/CGame.h"
#include "engine/CallTrace.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/UiText.h"
#include "presentation/audio/CMusicManager.h"
#include "presentation/audio/CSoundManager.h"
#include "presentation/camera/CCameraManager.h"
#include "progression/career/CCareerManager.h"
#include "progression/goals/CGoalManager.h"
#include "skater/CSkater.h"

namespace zandrel {

namespace {

// Quaternion linear interpolation, normalised, the short way round.
engine::Quaternion Nlerp(const engine::Quaternion& a, engine::Quaternion b, float t) {
    // A quaternion and its negation are the same rotation, so flipping b changes the path and not
    // the target. Without it, a = -b at t = 0.5 would sum to zero, which cannot be normalised.
    if (glm::dot(a, b) < 0.0f) b = -b;
    return glm::normalize(a * (1.0f - t) + b * t);
}

}  // namespace

void CMenuEntryCareerCameras::Initialize(CGame& g, engine::SceneObject* backdrop) {
    page.Bind(g, gameObject(), nullptr, backdrop);
    CMenuPage::Wire(NextButton, *this, &CMenuEntryCareerCameras::btnNext);
    CMenuPage::Wire(SkipPanel, *this, &CMenuEntryCareerCameras::btnSkip);
    SetState(CAREERCAMERAS_OFF);
}

float CMenuEntryCareerCameras::getModifiedPercent(float percent,
                                                  CCameraManager::efunction function) {
    return CCameraManager::getModifiedPercent(percent, function);
}

void CMenuEntryCareerCameras::SetState(eCareerCamerasState state) {
    // Both fields are written before the handlers run, because handlers call SetState again.
    // CLOSING, for example, enters CLOSED from inside its own case, and closed then sees CLOSING
    // as the previous state.
    careerCamerasStatePrevious = careerCamerasState;
    careerCamerasState = state;
    engine::TraceCall(*this, "CMenuEntryCareerCameras::SetState({})", static_cast<int>(state));
    switch (state) {
        case CAREERCAMERAS_OPENING:
            open();
            break;
        case CAREERCAMERAS_OPEN:
            page.Show();
            break;
        case CAREERCAMERAS_CLOSING:
            // The camera must be back under its parent before CLOSED, since closed passes control
            // to the HUD.
            close();
            SetState(CAREERCAMERAS_CLOSED);
            break;
        case CAREERCAMERAS_CLOSED:
            closed();
            break;
        case CAREERCAMERAS_OFF:
            page.Hide();
            break;
    }
}

// Practice, training spots, a tier without shots and runs that bypass the
// entry pages have no intro.
bool CMenuEntryCareerCameras::plays() const {
    // Reads shots, so open has to choose them first; open has also checked page.game, which is
    // dereferenced here without a test.
    const CGame& g = *page.game;
    const CCareerManager* career = g.CareerManager.get();
    return !g.BypassEntryMenus && shots && !shots->empty() && career && !career->InTrainingLevel();
}

void CMenuEntryCareerCameras::open() {
    CGame* g = page.game;
    if (!g) return;
    if (g->skater) g->skater->SetState(CSkater::SKATER_START);
    // Drops the list of an earlier intro, so that plays() fails when the present spot or tier
    // supplies none.
    shots = nullptr;
    CCareerManager* career = g->CareerManager.get();
    CSpot* spot = career && !career->InPractice() ? career->CurrentSpot() : nullptr;
    // With three tier lists, tiers 0 to 2 select one, while -1 or 3 leaves shots null and the
    // intro is passed over.
    if (spot && spot->GoalTier >= 0 && spot->GoalTier < static_cast<int>(spot->TierCameras.size()))
        shots = &spot->TierCameras[static_cast<std::size_t>(spot->GoalTier)];
    CCameraManager* cameras = g->CameraManager.get();
    // Tested before the music, backdrop or camera is touched, so declining leaves nothing to undo.
    if (!plays() || !cameras || !cameras->CameraTransform) {
        SetState(CAREERCAMERAS_CLOSED);
        return;
    }
    if (g->MusicManager) g->MusicManager->PauseGameMusic(true);
    // spot cannot be null here: plays() needs shots, and those are set only from a spot.
    CMenuPage::SetShown(SessionPanel, spot->LevelType == CSpot::SESSION);
    if (page.backdrop) page.backdrop->SetActive(false);
    shotIndex = 0;
    shotState = UNINITIALIZED;
    camXform = cameras->CameraTransform;
    // Read before the camera is detached, as close needs this parent to put it back.
    cameraPreShotsParent = camXform->parent();
    camXform->SetParent(nullptr, true);
    // Flags from an earlier intro must not carry over: introSkipped would snap the camera at the
    // end, and shotSkipped would cut to the first shot.
    introSkipped = shotSkipped = false;
    SetState(CAREERCAMERAS_OPEN);
}

void CMenuEntryCareerCameras::Update() {
    if (careerCamerasState != CAREERCAMERAS_OPEN || !shots || !camXform) return;
    if (shotIndex < 0 || shotIndex >= static_cast<int>(shots->size())) return;
    const CCareerCamera& shot = (*shots)[static_cast<std::size_t>(shotIndex)];
    switch (shotState) {
        // Setting up a shot waits for an Update, so nextShot and btnNext need only change
        // shotIndex and reset shotState.
        case UNINITIALIZED:
            beginShot();
            break;
        case TRANSITIONING:
            move(shot);
            break;
        case DELAYING:
            if (world().clock().time() > delayTime) nextShot();
            break;
    }
}

// The caption: the spot's text first, "Get Ready" on the last two, a goal between.
std::string CMenuEntryCareerCameras::shotCaption() const {
    // With 6 shots, index 0 shows its own text, 4 and 5 show "Get Ready", and 1 to 3 give 1/4, 2/4
    // and 3/4, which pick goals 0, 1 and 2. Any goal count other than three shows the first goal
    // throughout.
    const int n = static_cast<int>(shots->size());
    const CCareerCamera& shot = (*shots)[static_cast<std::size_t>(shotIndex)];
    if (shotIndex == 0) return shot.Text;
    if (shotIndex > n - 3) return page.Term("Goals/Get Ready");
    const CGoalManager* goals = page.game->GoalManager.get();
    if (!goals || goals->activeGoals.empty()) return std::string();
    std::size_t goal = 0;
    if (goals->activeGoals.size() == 3) {
        const float f = static_cast<float>(shotIndex) / static_cast<float>(n - 2);
        goal = f < 0.333f ? 0 : f < 0.666f ? 1 : 2;
    }
    return goals->activeGoals[goal].Description;
}

void CMenuEntryCareerCameras::beginShot() {
    const int n = static_cast<int>(shots->size());
    const CCareerCamera& shot = (*shots)[static_cast<std::size_t>(shotIndex)];
    // Hidden on the last shot, which has none after it: with 4 shots the button shows for indexes
    // 0 to 2.
    CMenuPage::SetShown(NextButton, n >= 2 && shotIndex < n - 1);
    if (ShotText) ShotText->SetText(shotCaption());
    CMenuPage::SetShown(ShotPanel, true);
    // After a press of Next the camera cuts to the new shot instead of flying there. A zero
    // TransitionTime takes the same path, which keeps it out of the division in move.
    if (shotSkipped || shot.TransitionTime == 0.0f) {
        camXform->SetPositionAndRotation(shot.Position, shot.Rotation);
        hold(shot);
    } else {
        // The flight starts wherever the camera is now: for the first shot its pose when detached,
        // later the pose of the shot before.
        startPosition = camXform->position();
        startRotation = camXform->rotation();
        endPosition = shot.Position;
        endRotation = shot.Rotation;
        currentMoveLerpTime = currentRotationLerpTime = 0.0f;
        atPosition = atRotation = false;
        shotState = TRANSITIONING;
    }
    // Cleared after one use, so the shot after the cut is flown normally.
    shotSkipped = false;
}

// Position and rotation each advance by the frame time until they arrive.
void CMenuEntryCareerCameras::move(const CCareerCamera& shot) {
    const float dt = world().clock().deltaTime();
    const float total = shot.TransitionTime;
    if (!atPosition) {
        currentMoveLerpTime += dt;
        // Arrival sets the exact end pose rather than an eased value. With a total of 2 s, 1 s
        // elapsed passes 0.5 to the easing function, and the first frame beyond 2 s lands.
        if (currentMoveLerpTime > total) {
            camXform->SetPosition(endPosition);
            atPosition = true;
        } else {
            const float w = getModifiedPercent(currentMoveLerpTime / total, shot.Function);
            camXform->SetPosition(startPosition + (endPosition - startPosition) * w);
        }
    }
    if (!atRotation) {
        currentRotationLerpTime += dt;
        if (currentRotationLerpTime > total) {
            camXform->SetRotation(endRotation);
            atRotation = true;
        } else {
            const float w = getModifiedPercent(currentRotationLerpTime / total, shot.Function);
            camXform->SetRotation(Nlerp(startRotation, endRotation, w));
        }
    }
    if (atPosition && atRotation) hold(shot);
}

void CMenuEntryCareerCameras::hold(const CCareerCamera& shot) {
    // Stored as an absolute time, so Update only compares it with the clock and needs no running
    // counter.
    delayTime = world().clock().time() + shot.DelayTime;
    shotState = DELAYING;
}

void CMenuEntryCareerCameras::nextShot() {
    ++shotIndex;
    if (shotIndex >= static_cast<int>(shots->size())) {
        SetState(CAREERCAMERAS_CLOSING);
        return;
    }
    shotState = UNINITIALIZED;
}

void CMenuEntryCareerCameras::btnNext() {
    // Accepted during a flight as well as a hold; an unfinished flight is dropped, because the
    // next beginShot sets the camera's pose outright.
    if (careerCamerasState != CAREERCAMERAS_OPEN || !shots) return;
    page.PlayMenuSound(CSoundManager::BTN_ACCEPT);
    shotSkipped = true;
    ++shotIndex;
    if (shotIndex >= static_cast<int>(shots->size())) {
        // Stepping past the last shot counts as a skip, so close also resets the game camera.
        introSkipped = true;
        SetState(CAREERCAMERAS_CLOSING);
        return;
    }
    shotState = UNINITIALIZED;
}

void CMenuEntryCareerCameras::btnSkip() {
    // The first press leaves OPEN at once, so a second one does nothing.
    if (careerCamerasState != CAREERCAMERAS_OPEN) return;
    page.PlayMenuSound(CSoundManager::BTN_ACCEPT);
    introSkipped = true;
    SetState(CAREERCAMERAS_CLOSING);
}

// The camera goes back under its rig keeping its world pose, so the game
// camera takes over from where the last shot left it (or snaps back on a skip).
void CMenuEntryCareerCameras::close() {
    if (camXform) camXform->SetParent(cameraPreShotsParent.get(), true);
    CCameraManager* cameras = page.game ? page.game->CameraManager.get() : nullptr;
    if (introSkipped && cameras) cameras->SetState(cameras->CameraState, 0.0f, false);
}

void CMenuEntryCareerCameras::closed() {
    CGame* g = page.game;
    // Also reached when open declines to play, so the music is resumed whether or not open paused
    // it.
    if (g && g->MusicManager) g->MusicManager->PauseGameMusic(false);
    if (CMenuManager* menus = page.manager()) menus->SetState(CMenuManager::MENU_HUD);
}

}  // namespace zandrel
