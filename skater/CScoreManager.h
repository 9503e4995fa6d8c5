#pragma once

#include <array>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/ISoundPlayer.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "skater/CTrickScore.h"
#include "skater/IEffectsPlayer.h"

namespace engine {
class Transform;
}

namespace zandrel {

class CGame;
class IScoreView;
class CSkaterAction;

// The run scorer. Every scored event adds to the base of the combo in
// progress and usually raises its multiplier; a landing banks base times
// multiplier into the run score. A trick repeated within a few seconds is
// worth less (32 repetition slots that heal on the game clock).
//
// What the skater and the trick manager call:
//   AddTrick(row)        a scored trick (the trick manager's DoAction, completed
//                        body flips and rolls, the spin at landing).
//   IncrementTrick(row)  every physics step a manual, grind, slide (per metre
//                        moved) or held grab idle row (per 0.08 s) is held.
//   Land()               bank the combo: run score, grade text, stinger, best
//                        combo, goals; in a career run whose time is up, the finish.
//   ClearCombo()         drop the combo without banking it (practice respawn).
//   UpdateDistance(x)    every physics step with the skater's x.
// Other subsystems call AddGap (gaps, smashed props), the perk hooks, and
// ClearAll (the HUD opening a new run); the game root fans out OnBeginRun
// and OnEndRun. Score, Multiplier, BaseScore, HighRunCombo and the records
// are read by the HUD, the run statistics and the records screen.
class CScoreManager : public engine::Component {
public:
    static constexpr int kTrickSlots = 32;
    static constexpr int kHealthFactors = 5;

    // What a landed combo shows and plays, by its multiplier.
    struct Grade {
        std::string prefix;  // before the multiplier; unused for multiplier 1
        ISoundPlayer::eSoundEvent sound = ISoundPlayer::NONE;
        IEffectsPlayer::eSkaterEffect effect = IEffectsPlayer::NONE;
    };
    static Grade GradeForMultiplier(int multiplier);

    CScoreManager();

    // The score tuning the trick table hands over; zero until it does.
    struct ScoreSettings {
        int grindSlideScorePerMeter = 0;  // points per metre of manual, grind or slide
        float grabScoreDelay = 0.0f;      // seconds between two awards of a held grab
        int grabScorePerDelay = 0;        // points per award of a held grab
        float healTime = 0.0f;            // seconds between two heal steps of a repetition slot
        // Score factor of a trick by how often it was repeated (a slot's HealthIndex).
        std::array<float, kHealthFactors> healthFactors{};
    };

    void Initialize(CGame& game);
    // The healing runs from here on.
    void SetScoreSettings(const ScoreSettings& settings);
    void PostInitialize();
    void OnBeginRun();
    void OnEndRun();

    // Perk hooks, after OnBeginRun.
    void SetScoreBuffMultiplier(float val) { scoreBuffMultiplier = val; }
    void SetStartMultiplierBuff(int val) { startMultiplier = val; }

    void AddTrick(const CSkaterAction& skaterAction);
    void IncrementTrick(const CSkaterAction& action);
    void AddGap(const std::string& gapName, int gapScore, bool isInteraction);
    void Land();
    void ClearCombo();
    void ClearBalanceCounters();
    void ClearAll();
    void UpdateDistance(float xPos);
    // Rounds to a multiple of `nearest`, which must be a positive multiple of 10.
    static int round(int i, int nearest);

    // --- properties; the setters also write the HUD and header texts ---
    int Score() const { return score; }
    void SetScore(int value);
    int Distance() const { return distance; }
    void SetDistance(int value);
    int Multiplier() const { return multiplier; }
    void SetMultiplier(int value);
    int BaseScore() const { return baseScore; }
    void SetBaseScore(int value);
    const std::string& ActiveTrick() const { return activeTrick; }
    // Pushes the current active text to the front of the log first.
    void SetActiveTrick(const std::string& value);
    const std::string& TrickLog() const { return trickLog; }
    void SetTrickLog(const std::string& value);
    int NumManuals() const { return numManuals; }
    int NumGrinds() const { return numGrinds; }
    int RecordScore() const { return recordScore; }
    int RecordCombo() const { return recordCombo; }
    int HighRunCombo() const { return highRunCombo; }
    int RecordDistance() const { return recordDistance; }
    int RecordScorePro() const { return recordScorePro; }
    int RecordComboPro() const { return recordComboPro; }
    int RecordDistancePro() const { return recordDistancePro; }
    const std::vector<CTrickScore>& TrickScores() const { return healingTrickScores; }

    // What the combo in progress is made of, in the order it was scored: each
    // trick or gap with the points it added (a held trick with all its steps).
    struct ComboPart {
        std::string name;
        int points = 0;
        CSkaterActionManager::eSkaterAction key = CSkaterActionManager::ACTION_NONE;
    };
    struct ComboRecord {
        int baseScore = 0;
        int multiplier = 1;
        int points = 0;  // base times multiplier, as banked
        std::vector<ComboPart> parts;
    };
    const ComboRecord& CurrentCombo() const { return currentCombo; }
    // Development reports hear of every banked combo here; the game sets none.
    std::function<void(const ComboRecord&)> OnComboBanked;

    // Heals the repetition slots while a run is played.
    void Update() override;

    int score = 0;
    int distance = 0;
    float actualDistance = 0.0f;
    int multiplier = 0;
    int baseScore = 0;
    std::string activeTrick;
    std::string trickLog;
    int numManuals = 0;
    int numGrinds = 0;
    int recordScore = 0;
    int recordCombo = 0;
    int highRunCombo = 0;
    int recordDistance = 0;
    int recordScorePro = 0;
    int recordComboPro = 0;
    int recordDistancePro = 0;
    float scoreBuffMultiplier = 0.0f;
    int startMultiplier = 0;
    bool usedStartMultiplier = false;
    int grindSlideScorePerMeter = 0;
    float grabScoreDelay = 0.0f;
    int grabScorePerDelay = 0;
    float healTime = 0.0f;
    std::array<float, kHealthFactors> healthFactors{};
    std::vector<CTrickScore> healingTrickScores;
    float previousGrabScoreTime = 0.0f;
    engine::Vector3 previousSkaterPos{0.0f};
    engine::Ref<engine::Transform> skaterXForm;
    CGame* game = nullptr;
    // The HUD, header and menu texts, set by the root before Initialize.
    IScoreView* view = nullptr;
    // The finish of a career finish-line level; negative infinity when there is none.
    engine::Vector3 careerEndPos{-std::numeric_limits<float>::infinity()};
    bool initialized = false;
    ComboRecord currentCombo;

private:
    void recordHeld(CSkaterActionManager::eSkaterAction key, int points);
    void clearActiveTrick();
    // A combo runs while its latest text is shown.
    bool comboRunning() const { return !activeTrick.empty(); }
    std::string classify(const CSkaterAction& action);
    CTrickScore* slotFor(CSkaterActionManager::eSkaterAction key);
    const CTrickScore* heldSlot(CSkaterActionManager::eSkaterAction key) const;
    engine::Vector3 skaterPosition() const;
    bool hasCareerEnd() const { return careerEndPos.x != -std::numeric_limits<float>::infinity(); }
    void endlessRecords();
    float now() const;
};

}  // namespace zandrel
