#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "progression/achievements/CAchievement.h"

namespace zandrel {

class CGame;
class ISkaterView;
class CCasModel;
class CScoreManager;
class CSkater;
class CSkaterAction;
class DActions;

// The trick manager: owns the trick table and performs actions for the skater.
//
// What the skater calls, from its physics step and state changes:
//   DoAction(a)          perform a: picks the frontside or lip variant from the
//                        skater's pose (IsFrontside, IsLipslide), starts the
//                        row's animator state on the skater and board animators
//                        (an _AIR flip 15 % in), scores it through
//                        CScoreManager::AddTrick, and banks the combo
//                        (CScoreManager::Land) for ACTION_LAND and
//                        ACTION_LANDCROUCH while the HUD is up.
//                        ACTION_LANDMANUAL / ACTION_LANDNOSEMANUAL play the
//                        land-into state and leave the manual as current.
//   SetAction(a)         make a current (variant applied) without animating or scoring;
//                        PlayCurrentActionAnim() then animates it.
//   Reset()              current = ACTION_NONE (teleport).
//   UpdateActionScore(a) every step a balance trick or grab is held: held points.
//   GetAction(a)         the row of a: Purchased, FlipRollSpeed, AirTrickDuration.
//   GetSpinAction(deg)   the spin row for a rotation.
//   Assigned*Tricks[s]   the trick of swipe slot s (0 north, clockwise).
//   Is*/Was* and Get*Variant / GetGrab* the category tests and variant rules.
// Actions are addressed by value; the value is the row's index in the table.
class CSkaterActionManager : public engine::Component {
public:
    enum eSkaterAction : int {
        ACTION_NONE = -1,
        ACTION_SHOPLOOP01 = 0,
        ACTION_SHOPIDLE = 1,
        ACTION_SHOPBOARD = 2,
        ACTION_SHOPGRIP = 3,
        ACTION_SHOPINFO = 4,
        ACTION_SHOPRANDOMDEFAULT = 5,
        ACTION_SHOPRANDOMBOARD = 6,
        ACTION_SHOPRANDOMGRIP = 7,
        ACTION_RUNSTART = 8,
        ACTION_HEADSTART = 9,
        ACTION_HEADSTARTOUT = 10,
        ACTION_FINISHTIME = 11,
        ACTION_FINISHLINESTART = 12,
        ACTION_FINISHLINEEND = 13,
        ACTION_IDLE = 14,
        ACTION_CROUCH = 15,
        ACTION_OLLIE = 16,
        ACTION_OLLIEIDLE = 17,
        ACTION_LAND = 18,
        ACTION_LANDCROUCH = 19,
        ACTION_TRANSFER = 20,
        ACTION_TURNAROUND = 21,
        ACTION_CROUCHTURNAROUND = 22,
        ACTION_PLANTTRICKS = 23,
        ACTION_WALLPLANT = 24,
        ACTION_WALLPLANT_OUT = 25,
        ACTION_WALLPUSH = 26,
        ACTION_BALANCETRICKS = 27,
        ACTION_LANDMANUAL = 28,
        ACTION_MANUAL = 29,
        ACTION_LANDNOSEMANUAL = 30,
        ACTION_NOSEMANUAL = 31,
        ACTION_GRINDTRICKS = 32,
        ACTION_5050 = 33,
        ACTION_50 = 34,
        ACTION_NOSEGRIND = 35,
        ACTION_BSCROOKED = 36,
        ACTION_FSCROOKED = 37,
        ACTION_BSOVERCROOKED = 38,
        ACTION_FSOVERCROOKED = 39,
        ACTION_BSSMITH = 40,
        ACTION_FSSMITH = 41,
        ACTION_BSFEEBLE = 42,
        ACTION_FSFEEBLE = 43,
        ACTION_BSSALAD = 44,
        ACTION_FSSALAD = 45,
        ACTION_SLIDETRICKS = 46,
        ACTION_BSBOARDSLIDE = 47,
        ACTION_FSBOARDSLIDE = 48,
        ACTION_BSTAILSLIDE = 49,
        ACTION_FSTAILSLIDE = 50,
        ACTION_BSNOSESLIDE = 51,
        ACTION_FSNOSESLIDE = 52,
        ACTION_BSLIPLIDE = 53,
        ACTION_FSLIPLIDE = 54,
        ACTION_BSBLUNTSLIDE = 55,
        ACTION_FSBLUNTSLIDE = 56,
        ACTION_BSNOSEBLUNTSLIDE = 57,
        ACTION_FSNOSEBLUNTSLIDE = 58,
        ACTION_BSDARKSLIDE = 59,
        ACTION_FSDARKSLIDE = 60,
        ACTION_BSCASPERSLIDE = 61,
        ACTION_FSCASPERSLIDE = 62,
        ACTION_FLIPTRICKS = 63,
        ACTION_POPSHOVEIT = 64,
        ACTION_POPSHOVEIT_AIR = 65,
        ACTION_KICKFLIP = 66,
        ACTION_KICKFLIP_AIR = 67,
        ACTION_HEELFLIP = 68,
        ACTION_HEELFLIP_AIR = 69,
        ACTION_VARIALKICKFLIP = 70,
        ACTION_VARIALKICKFLIP_AIR = 71,
        ACTION_VARIALHEELFLIP = 72,
        ACTION_VARIALHEELFLIP_AIR = 73,
        ACTION_360FLIP = 74,
        ACTION_360FLIP_AIR = 75,
        ACTION_HARDFLIP = 76,
        ACTION_HARDFLIP_AIR = 77,
        ACTION_IMPOSSIBLE = 78,
        ACTION_IMPOSSIBLE_AIR = 79,
        ACTION_GRABTRICKS_IN = 80,
        ACTION_INDY = 81,
        ACTION_NOSEGRAB = 82,
        ACTION_TAILGRAB = 83,
        ACTION_MELON = 84,
        ACTION_JAPAN = 85,
        ACTION_METHOD = 86,
        ACTION_BENIHANA = 87,
        ACTION_MADONNA = 88,
        ACTION_GRABTRICKS_IDLE = 89,
        ACTION_INDY_IDLE = 90,
        ACTION_NOSEGRAB_IDLE = 91,
        ACTION_TAILGRAB_IDLE = 92,
        ACTION_MELON_IDLE = 93,
        ACTION_JAPAN_IDLE = 94,
        ACTION_METHOD_IDLE = 95,
        ACTION_BENIHANA_IDLE = 96,
        ACTION_MADONNA_IDLE = 97,
        ACTION_GRABTRICKS_OUT = 98,
        ACTION_INDY_OUT = 99,
        ACTION_NOSEGRAB_OUT = 100,
        ACTION_TAILGRAB_OUT = 101,
        ACTION_MELON_OUT = 102,
        ACTION_JAPAN_OUT = 103,
        ACTION_METHOD_OUT = 104,
        ACTION_BENIHANA_OUT = 105,
        ACTION_MADONNA_OUT = 106,
        ACTION_ROTATIONTRICKS = 107,
        ACTION_180 = 108,
        ACTION_360 = 109,
        ACTION_540 = 110,
        ACTION_720 = 111,
        ACTION_900 = 112,
        ACTION_1080 = 113,
        ACTION_FRONTFLIP = 114,
        ACTION_BACKFLIP = 115,
        ACTION_FRONTROLL = 116,
        ACTION_BACKROLL = 117,
        ACTION_END = 118
    };

    static constexpr int kSlots = 8;
    using SlotTable = std::array<eSkaterAction, kSlots>;

    CSkaterActionManager();
    ~CSkaterActionManager() override;

    eSkaterAction currentSkaterActionEnum = ACTION_NONE;
    eSkaterAction previousSkaterActionEnum = ACTION_NONE;
    eSkaterAction DefaultGrindAction = ACTION_5050;
    eSkaterAction DefaultSlideAction = ACTION_BSBOARDSLIDE;
    const SlotTable AssignedFlipTricks{ACTION_POPSHOVEIT, ACTION_VARIALKICKFLIP, ACTION_KICKFLIP,
                                       ACTION_HARDFLIP,   ACTION_IMPOSSIBLE,     ACTION_360FLIP,
                                       ACTION_HEELFLIP,   ACTION_VARIALHEELFLIP};
    const SlotTable AssignedGrabTricks{ACTION_INDY,     ACTION_JAPAN,  ACTION_NOSEGRAB,
                                       ACTION_MADONNA,  ACTION_METHOD, ACTION_BENIHANA,
                                       ACTION_TAILGRAB, ACTION_MELON};
    const SlotTable AssignedGrindTricks{ACTION_BSSALAD,   ACTION_BSOVERCROOKED, ACTION_NOSEGRIND,
                                        ACTION_BSCROOKED, ACTION_5050,          ACTION_BSSMITH,
                                        ACTION_50,        ACTION_BSFEEBLE};
    const SlotTable AssignedSlideTricks{
        ACTION_BSBOARDSLIDE, ACTION_BSNOSEBLUNTSLIDE, ACTION_BSNOSESLIDE, ACTION_BSCASPERSLIDE,
        ACTION_BSBOARDSLIDE, ACTION_BSDARKSLIDE,      ACTION_BSTAILSLIDE, ACTION_BSBLUNTSLIDE};
    CGame* game = nullptr;
    // The menus, asked whether the HUD is up when a landing scores; set by the root.
    ISkaterView* view = nullptr;
    engine::Ref<CScoreManager> scoreManager;
    engine::Ref<CCasModel> casModel;
    std::string gapTextColor = "<#00FFFFFF>";
    std::string interactionTextColor = "<#DC00FF>";
    // A smashed prop's interaction gap is worth this; the props read it.
    int interactionBaseScore = 1000;
    float poseBlendSeconds = 0.08f;  // a new pose blends in over this long: no snapping
    engine::Ref<CSkater> skater;

    // Loading step TRICKS: builds the table and binds the rows to the save record.
    void Initialize(CGame& game);
    // After the skater exists: references, and the twin rows take their twins' levels.
    void PostInitialize();
    void OnBeginRun() {}
    void OnEndRun() {}

    // --- performing ---
    void DoAction(eSkaterAction action);
    void SetAction(eSkaterAction action);
    void Reset() { currentSkaterActionEnum = ACTION_NONE; }
    void UpdateActionScore(eSkaterAction action);
    void PlayCurrentActionAnim();

    // --- lookups ---
    bool IsRow(int action) const;
    CSkaterAction& GetAction(eSkaterAction action);
    const CSkaterAction& GetAction(eSkaterAction action) const;
    // First row with that state hash ("Spin" gives the 180 row); none when no row has it.
    CSkaterAction* GetActionByHash(int animStateHash);
    int GetAnimStateHash(eSkaterAction action) const;
    CSkaterAction& GetSpinAction(int spin);
    // The swipe slot holding `action` in the table of `category`
    // (ACTION_GRINDTRICKS, ACTION_SLIDETRICKS, ACTION_FLIPTRICKS, ACTION_GRABTRICKS_IN); -1 if
    // none.
    int GetAssignedIndexForAction(eSkaterAction category, eSkaterAction action) const;
    // The display name of a random row strictly between two bounds (goal texts).
    std::string GetRandomActionFromRange(eSkaterAction start, eSkaterAction end);
    static std::string GetInteractionText(CAchievement::eType interactionType);
    const std::string& GapTextColor() const { return gapTextColor; }
    const std::string& InteractionTextColor() const { return interactionTextColor; }
    int InteractionBaseScore() const { return interactionBaseScore; }
    float AverageTrickUpgrade() const { return averageTrickUpgrade; }
    DActions& Data() { return *data; }
    const DActions& Data() const { return *data; }

    // --- variant rules ---
    static eSkaterAction GetFrontSideVariant(eSkaterAction action);
    static eSkaterAction GetBackSideVariant(eSkaterAction action);
    static eSkaterAction GetAirVariant(eSkaterAction action);
    static eSkaterAction GetNonAirVariant(eSkaterAction action);
    static eSkaterAction GetGrab(eSkaterAction action);
    static eSkaterAction GetGrabIdle(eSkaterAction action);
    static eSkaterAction GetGrabOut(eSkaterAction action);

    // --- category tests ---
    static bool IsManualTrick(eSkaterAction action) { return between(action, 28, 31); }
    static bool IsGrindTrick(eSkaterAction action) { return between(action, 33, 45); }
    static bool IsSlideTrick(eSkaterAction action) { return between(action, 47, 62); }
    static bool IsBalanceTrick(eSkaterAction action) {
        return IsManualTrick(action) || IsGrindTrick(action) || IsSlideTrick(action);
    }
    static bool IsFlipTrick(eSkaterAction action) { return between(action, 64, 79); }
    static bool IsGrabTrick(eSkaterAction action) { return between(action, 81, 106); }
    static bool IsSpin(eSkaterAction action) { return between(action, 108, 113); }
    static bool IsFlip(eSkaterAction action) { return between(action, 114, 115); }
    static bool IsRoll(eSkaterAction action) { return between(action, 116, 117); }
    bool IsInManual() const { return IsManualTrick(currentSkaterActionEnum); }
    bool IsGrinding() const { return IsGrindTrick(currentSkaterActionEnum); }
    bool WasGrinding() const { return IsGrindTrick(previousSkaterActionEnum); }
    bool IsSliding() const { return IsSlideTrick(currentSkaterActionEnum); }
    bool WasSliding() const { return IsSlideTrick(previousSkaterActionEnum); }
    bool IsBalancing() const { return IsBalanceTrick(currentSkaterActionEnum); }
    bool IsGrabbing() const { return between(currentSkaterActionEnum, 81, 97); }

    // --- upgrades ---
    // Copies the row's upgrade levels to its FS or _AIR twin (the shop calls it after a purchase).
    void SyncActionVariantUpgrades(const CSkaterAction& action);
    void UpdateAverageTrickUpgrade();
    void UnlockAction(eSkaterAction action);
    void UnlockActionUpgrade(eSkaterAction action, int upgradeIndex);

    bool displayNameAlreadyAdded(const std::string& displayName) const;
    static float interpolate(float x, float x1, float x2, float y1, float y2);
    // Rounds to a multiple of `nearest`, which must be a positive multiple of 10.
    static int round(int i, int nearest);

private:
    static constexpr bool between(int action, int first, int last) {
        return action >= first && action <= last;
    }
    eSkaterAction checkAndSetFsVariation(eSkaterAction action) const;
    void playState(int stateHash, bool airFlip);

    std::unique_ptr<DActions> data;
    float averageTrickUpgrade = 1.0f;
};

}  // namespace zandrel
