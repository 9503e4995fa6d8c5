/*
 * Hands the engine's component registry a name for each UI component class listed here and, for
 * most of them, a table of the fields a template can fill. RegisterUiComponents is the way in and
 * calls four helpers, one for each group of classes. A table row pairs a key with a pointer to
 * member, and some rows add engine::required or a reader object that does the parsing. The Ease
 * and Loop readers both go through GetNamed. The compiler can't compare a key string with its
 * member's name, so renaming a member means checking its key by hand.
 */
#include "ui/UiComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/Tween.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiToggle.h"
#include "screens/CMenuCrate.h"
#include "ui/CMenuEnd.h"
#include "ui/CMenuEndUnlock.h"
#include "ui/CMenuEntry.h"
#include "ui/CMenuFooter.h"
#include "ui/CMenuFrontEnd.h"
#include "ui/CMenuGoalsItem.h"
#include "ui/CMenuHeader.h"
#include "ui/CMenuHud.h"
#include "ui/CMenuHudAction.h"
#include "ui/CMenuHudTraining.h"
#include "ui/CMenuManager.h"
#include "ui/CMenuPause.h"
#include "ui/CMenuRunStats.h"
#include "ui/CMenuSplash.h"
#include "ui/CanvasSafeAreaScaler.h"
#include "ui/UIHide.h"
#include "ui/UIPopScale.h"
#include "ui/UIPulse.h"
#include "ui/UISpin.h"
#include "ui/UITween.h"
#include "ui/UIWobble.h"

namespace zandrel {

namespace {

// An ease or loop by its name ("easeOutBack") or its number.
template <class E>
void GetNamed(engine::Fields& f, std::string_view key, E& out, auto fromName) {
    std::string name;
    // An absent key leaves out untouched, so the member keeps its initializer: a Move entry with
    // no EaseType stays at easeOutExpo, and one with no LoopType stays at none. Has is asked
    // first, so Get runs only for a key that is present. When Get returns false, the function ends
    // without writing out.
    if (f.Has(key) && f.Get(key, name)) {
        // Names come before numbers, so the text is tried as a number only when fromName gives
        // nothing back. The result is tested and then dereferenced, so fromName must return
        // something like std::optional. Testing a bare enum instead would drop the value 0, which
        // is easeInQuad for an ease and none for a loop.
        if (auto value = fromName(name)) {
            // Goes through int because the engine's value and E are separate types tied by number
            // alone. The name easeOutBack has to come back from the engine as 27 to land on
            // UITween::easeOutBack, and pingPong as 2 to land on UITween::pingPong. Reordering one
            // side would pick another curve with no compile error.
            out = static_cast<E>(static_cast<int>(*value));
            // Without this return a matched name such as spring would go on to be parsed as a
            // number and be reported as a problem.
            return;
        }
        int number = 0;
        // The text 27 gives easeOutBack, and 1 gives loop. Text that is neither a known name nor
        // an int, such as a misspelt name, is reported under its key, and out keeps the value it
        // came in with because the parse writes to a local.
        if (engine::fieldparse::Int(name, number))
            out = static_cast<E>(number);
        else
            f.Problem(key, "no such name");
    }
}

// An ease by its name ("easeOutBack") or its number.
struct Ease {
    // States in words what operator() takes. The string is separate from the parsing, so a change
    // to the forms GetNamed accepts needs this changed as well.
    static constexpr std::string_view kind = "name or number";
    template <class E>
    void operator()(engine::Fields& f, std::string_view key, E& out) const {
        // The number found here ends up as an index: UITween::Init looks it up in EaseTypeStrings,
        // which the UITween constructor fills from engine::kEaseNames in order. easeOutBack thus
        // goes from name to 27 and back to the name at kEaseNames[27], and the trip holds only
        // while eEaseType, EaseFromName and kEaseNames share one numbering.
        GetNamed(f, key, out, [](std::string_view n) { return engine::EaseFromName(n); });
    }
};

// A loop by its name ("pingPong") or its number.
struct Loop {
    static constexpr std::string_view kind = "name or number";
    template <class E>
    void operator()(engine::Fields& f, std::string_view key, E& out) const {
        // Works as in Ease, but with the engine's loop names. The number then selects from
        // LoopTypeStrings, which the UITween constructor writes out by hand as none, loop and
        // pingPong, so a new loop type needs an enum value, a string at the same position and a
        // larger array. Punch entries use this reader too, though they have no ease.
        GetNamed(f, key, out, [](std::string_view n) { return engine::LoopFromName(n); });
    }
};

// The tween records hold values only: an element may move as the list grows.
const engine::FieldTable<UITween> kTweenFields{
    engine::Records("Move", &UITween::Move,
                    engine::FieldTable<UITween::CTweenMove>{
                        {"Description", &UITween::CTweenMove::Description},
                        {"MoveType", &UITween::CTweenMove::MoveType},
                        {"From", &UITween::CTweenMove::From},
                        {"Time", &UITween::CTweenMove::Time},
                        {"Delay", &UITween::CTweenMove::Delay},
                        {"EaseType", &UITween::CTweenMove::EaseType, Ease{}},
                        {"LoopType", &UITween::CTweenMove::LoopType, Loop{}},
                        {"PlaysWhen", &UITween::CTweenMove::PlaysWhen},
                        {"Is3DModel", &UITween::CTweenMove::Is3DModel},
                    }),
    engine::Records("Punch", &UITween::Punch,
                    engine::FieldTable<UITween::CTweenPunch>{
                        {"Description", &UITween::CTweenPunch::Description},
                        {"punchType", &UITween::CTweenPunch::punchType},
                        {"Amount", &UITween::CTweenPunch::Amount},
                        {"Time", &UITween::CTweenPunch::Time},
                        {"Delay", &UITween::CTweenPunch::Delay},
                        {"LoopType", &UITween::CTweenPunch::LoopType, Loop{}},
                        {"PlaysWhen", &UITween::CTweenPunch::PlaysWhen},
                    }),
    engine::Records("Rotate", &UITween::Rotate,
                    engine::FieldTable<UITween::CTweenRotate>{
                        {"Description", &UITween::CTweenRotate::Description},
                        {"RotateType", &UITween::CTweenRotate::RotateType},
                        {"From", &UITween::CTweenRotate::From},
                        {"Time", &UITween::CTweenRotate::Time},
                        {"Delay", &UITween::CTweenRotate::Delay},
                        {"EaseType", &UITween::CTweenRotate::EaseType, Ease{}},
                        {"LoopType", &UITween::CTweenRotate::LoopType, Loop{}},
                        {"PlaysWhen", &UITween::CTweenRotate::PlaysWhen},
                    }),
};

// Groups the manager with the front end, entry, pause and end menus. The tables share a pattern: a
// pfb row follows the xForm row of the same name, and the pfb row carries no engine::required
// while the xForm row usually does.
void RegisterMenus(engine::ComponentRegistry& registry) {
    // xFormColorProfiles is the one xForm row in this table without engine::required. The five
    // links to other menus, menuFrontEnd to menuEnd, are required too. The pfb and Canvas rows,
    // DebugPanel, memoryAmountText and heapAmountText are not, so this table gives code that uses
    // those members no promise that they are set.
    registry.Register<CMenuManager>(
        "CMenuManager",
        {
            {"xFormColorProfiles", &CMenuManager::xFormColorProfiles},
            {"pfbColorProfiles", &CMenuManager::pfbColorProfiles},
            {"xFormBgBackdrop", &CMenuManager::xFormBgBackdrop, engine::required},
            {"pfbBgBackdrop", &CMenuManager::pfbBgBackdrop},
            {"CanvasHud", &CMenuManager::CanvasHud},
            {"xFormHud", &CMenuManager::xFormHud, engine::required},
            {"pfbHud", &CMenuManager::pfbHud},
            {"CanvasHeader", &CMenuManager::CanvasHeader},
            {"xFormHeader", &CMenuManager::xFormHeader, engine::required},
            {"pfbHeader", &CMenuManager::pfbHeader},
            {"xFormFooter", &CMenuManager::xFormFooter, engine::required},
            {"pfbFooter", &CMenuManager::pfbFooter},
            {"xFormSettings", &CMenuManager::xFormSettings, engine::required},
            {"pfbSettings", &CMenuManager::pfbSettings},
            {"CanvasShop", &CMenuManager::CanvasShop},
            {"xFormShop", &CMenuManager::xFormShop, engine::required},
            {"pfbShop", &CMenuManager::pfbShop},
            {"xFormDailyChallenge", &CMenuManager::xFormDailyChallenge, engine::required},
            {"pfbDailyChallenge", &CMenuManager::pfbDailyChallenge},
            {"xFormAd", &CMenuManager::xFormAd, engine::required},
            {"pfbAd", &CMenuManager::pfbAd},
            {"xFormRunStats", &CMenuManager::xFormRunStats, engine::required},
            {"pfbRunStats", &CMenuManager::pfbRunStats},
            {"CanvasControls", &CMenuManager::CanvasControls},
            {"xFormControls", &CMenuManager::xFormControls, engine::required},
            {"pfbControls", &CMenuManager::pfbControls},
            {"CanvasIAP", &CMenuManager::CanvasIAP},
            {"xFormIapDetail", &CMenuManager::xFormIapDetail, engine::required},
            {"pfbIapDetail", &CMenuManager::pfbIapDetail},
            {"menuFrontEnd", &CMenuManager::menuFrontEnd, engine::required},
            {"menuCrate", &CMenuManager::menuCrate, engine::required},
            {"menuEntry", &CMenuManager::menuEntry, engine::required},
            {"menuPause", &CMenuManager::menuPause, engine::required},
            {"menuEnd", &CMenuManager::menuEnd, engine::required},
            {"DebugPanel", &CMenuManager::DebugPanel},
            {"memoryAmountText", &CMenuManager::memoryAmountText},
            {"heapAmountText", &CMenuManager::heapAmountText},
        });
    // xFormMainMenu and xFormRecords are required, their pfb partners are not. Leaving out a pfb
    // key breaks no rule of this table, so whether a missing one matters is for CMenuFrontEnd to
    // decide.
    registry.Register<CMenuFrontEnd>(
        "CMenuFrontEnd", {
                             {"xFormMainMenu", &CMenuFrontEnd::xFormMainMenu, engine::required},
                             {"pfbMainMenu", &CMenuFrontEnd::pfbMainMenu},
                             {"xFormRecords", &CMenuFrontEnd::xFormRecords, engine::required},
                             {"pfbRecords", &CMenuFrontEnd::pfbRecords},
                         });
    // Four xForm and pfb pairs. A pair copied to make a fifth has to change both the key and the
    // member pointer in each row, since two keys that point at one member would still compile.
    registry.Register<CMenuEntry>(
        "CMenuEntry", {
                          {"xFormSelectSpot", &CMenuEntry::xFormSelectSpot, engine::required},
                          {"pfbSelectSpot", &CMenuEntry::pfbSelectSpot},
                          {"xFormPerksUpsell", &CMenuEntry::xFormPerksUpsell, engine::required},
                          {"pfbPerksUpsell", &CMenuEntry::pfbPerksUpsell},
                          {"xFormLoading", &CMenuEntry::xFormLoading, engine::required},
                          {"pfbLoading", &CMenuEntry::pfbLoading},
                          {"xFormCareerCameras", &CMenuEntry::xFormCareerCameras, engine::required},
                          {"pfbCareerCameras", &CMenuEntry::pfbCareerCameras},
                      });
    // Registered by name alone. No row names a CMenuPause member, so a value it should take from a
    // template needs a table here first.
    registry.Register<CMenuPause>("CMenuPause");
    registry.Register<CMenuEnd>("CMenuEnd",
                                {
                                    {"xFormUnlock", &CMenuEnd::xFormUnlock, engine::required},
                                    {"pfbUnlock", &CMenuEnd::pfbUnlock},
                                });
}

// Registers the header and the footer. These tables name the parts of one bar, not slots paired
// with a pfb row as in RegisterMenus, and nearly all rows are required. A part taken out of a
// template has to lose its row or its engine::required mark here as well.
void RegisterBars(engine::ComponentRegistry& registry) {
    // 24 of the 27 rows are required. The three left open are cloudActivitySaving,
    // cloudActivitySuccess and cloudActivityFailed, although panelCloudActivity and
    // imgCloudActivity beside them are required. Capitals vary from row to row, as in Score and
    // txtLevel, and each key matches its member letter for letter.
    registry.Register<CMenuHeader>(
        "CMenuHeader",
        {
            {"panelCloudActivity", &CMenuHeader::panelCloudActivity, engine::required},
            {"imgCloudActivity", &CMenuHeader::imgCloudActivity, engine::required},
            {"cloudActivitySaving", &CMenuHeader::cloudActivitySaving},
            {"cloudActivitySuccess", &CMenuHeader::cloudActivitySuccess},
            {"cloudActivityFailed", &CMenuHeader::cloudActivityFailed},
            {"panelScore", &CMenuHeader::panelScore, engine::required},
            {"Score", &CMenuHeader::Score, engine::required},
            {"Distance", &CMenuHeader::Distance, engine::required},
            {"panelEndlessChecks", &CMenuHeader::panelEndlessChecks, engine::required},
            {"txtLevel", &CMenuHeader::txtLevel, engine::required},
            {"txtTokens", &CMenuHeader::txtTokens, engine::required},
            {"txtCoins", &CMenuHeader::txtCoins, engine::required},
            {"txtDrinks", &CMenuHeader::txtDrinks, engine::required},
            {"CoinPalletPortion", &CMenuHeader::CoinPalletPortion, engine::required},
            {"DrinkPalletPortion", &CMenuHeader::DrinkPalletPortion, engine::required},
            {"GemPortion", &CMenuHeader::GemPortion, engine::required},
            {"imgGems", &CMenuHeader::imgGems, engine::required},
            {"txtGems", &CMenuHeader::txtGems, engine::required},
            {"panelBack", &CMenuHeader::panelBack, engine::required},
            {"panelBackPlay", &CMenuHeader::panelBackPlay, engine::required},
            {"panelPause", &CMenuHeader::panelPause, engine::required},
            {"panelSettings", &CMenuHeader::panelSettings, engine::required},
            {"imgMenu", &CMenuHeader::imgMenu, engine::required},
            {"imgStreets", &CMenuHeader::imgStreets, engine::required},
            {"imgSubways", &CMenuHeader::imgSubways, engine::required},
            {"imgRooftops", &CMenuHeader::imgRooftops, engine::required},
            {"txtMenuTitle", &CMenuHeader::txtMenuTitle, engine::required},
        });
    // All five rows are required, the two upsell rows included, so a footer that has no use for an
    // upsell must still supply them. okButtonOkText and okButtonGoText are separate rows, so each
    // label needs its own value.
    registry.Register<CMenuFooter>(
        "CMenuFooter", {
                           {"okButton", &CMenuFooter::okButton, engine::required},
                           {"okButtonOkText", &CMenuFooter::okButtonOkText, engine::required},
                           {"okButtonGoText", &CMenuFooter::okButtonGoText, engine::required},
                           {"upsellPanel", &CMenuFooter::upsellPanel, engine::required},
                           {"upsellRespinCost", &CMenuFooter::upsellRespinCost, engine::required},
                       });
}

// Holds the largest tables, and their use of engine::required differs: CMenuSplash, CMenuRunStats
// and CMenuEndUnlock mark most rows, while CMenuHud, CMenuHudAction and CMenuGoalsItem mark none.
// Check which kind of table a class has before copying a row across, since a row without the mark
// doesn't promise that its member is set.
void RegisterPages(engine::ComponentRegistry& registry) {
    // PrivacyContinueColor is the only one of the 20 rows without engine::required, so the class's
    // own initial value stands when a template gives no colour. The popup, privacy and cloud save
    // rows are otherwise required together, so a splash template needs the parts of all three.
    registry.Register<CMenuSplash>(
        "CMenuSplash",
        {
            {"SplashText", &CMenuSplash::SplashText, engine::required},
            {"BuildVersionText", &CMenuSplash::BuildVersionText, engine::required},
            {"DCDayPanel", &CMenuSplash::DCDayPanel, engine::required},
            {"DCDaySoon", &CMenuSplash::DCDaySoon, engine::required},
            {"DCDayToday", &CMenuSplash::DCDayToday, engine::required},
            {"PopupPanel", &CMenuSplash::PopupPanel, engine::required},
            {"PopupHeaderText", &CMenuSplash::PopupHeaderText, engine::required},
            {"PopupDescriptionText", &CMenuSplash::PopupDescriptionText, engine::required},
            {"RequirementsPanel", &CMenuSplash::RequirementsPanel, engine::required},
            {"QuitButton", &CMenuSplash::QuitButton, engine::required},
            {"GetZandrel1Button", &CMenuSplash::GetZandrel1Button, engine::required},
            {"PrivacyPanel", &CMenuSplash::PrivacyPanel, engine::required},
            {"PrivacyToggle", &CMenuSplash::PrivacyToggle, engine::required},
            {"PrivacyContinueButton", &CMenuSplash::PrivacyContinueButton, engine::required},
            {"PrivacyContinueImage", &CMenuSplash::PrivacyContinueImage, engine::required},
            {"PrivacyContinueColor", &CMenuSplash::PrivacyContinueColor},
            {"PrivacyPolicyButton", &CMenuSplash::PrivacyPolicyButton, engine::required},
            {"CloudSavePanel", &CMenuSplash::CloudSavePanel, engine::required},
            {"CloudSaveLoadButton", &CMenuSplash::CloudSaveLoadButton, engine::required},
            {"CloudSaveNewButton", &CMenuSplash::CloudSaveNewButton, engine::required},
        });
    // No row is marked, so a HUD template may fill just some of them, and CMenuHud gets no promise
    // from this table that a given member is set. The key BailContinuAdRewardIcons is spelled like
    // its member, and a template must use that same spelling; correcting one place alone would
    // break the match.
    registry.Register<CMenuHud>(
        "CMenuHud",
        {
            {"TrainingPanel", &CMenuHud::TrainingPanel},
            {"GameplayPanel", &CMenuHud::GameplayPanel},
            {"FinishPanel", &CMenuHud::FinishPanel},
            {"FinishLinePanel", &CMenuHud::FinishLinePanel},
            {"FinishTimePanel", &CMenuHud::FinishTimePanel},
            {"DevPanel", &CMenuHud::DevPanel},
            {"DevPiece", &CMenuHud::DevPiece},
            {"DevActiveCamera", &CMenuHud::DevActiveCamera},
            {"TimeRemainingPanel", &CMenuHud::TimeRemainingPanel},
            {"TimeRemaining", &CMenuHud::TimeRemaining},
            {"PlusTimeRemaining", &CMenuHud::PlusTimeRemaining},
            {"PlusTimeRemainingPop", &CMenuHud::PlusTimeRemainingPop},
            {"PlusTimeRemainingFx", &CMenuHud::PlusTimeRemainingFx},
            {"LevelTypeFinishLine", &CMenuHud::LevelTypeFinishLine},
            {"LevelTypeSession", &CMenuHud::LevelTypeSession},
            {"Multiplier", &CMenuHud::Multiplier},
            {"MultiplierX", &CMenuHud::MultiplierX},
            {"BaseScore", &CMenuHud::BaseScore},
            {"ActiveTrick", &CMenuHud::ActiveTrick},
            {"TrickLog", &CMenuHud::TrickLog},
            {"HudActions", &CMenuHud::HudActions},
            {"BalanceMeterPanel", &CMenuHud::BalanceMeterPanel},
            {"BalanceMeterLeftImage", &CMenuHud::BalanceMeterLeftImage},
            {"BalanceMeterRightImage", &CMenuHud::BalanceMeterRightImage},
            {"BalanceMeterPegImage", &CMenuHud::BalanceMeterPegImage},
            {"BalanceMeterPegRoot", &CMenuHud::BalanceMeterPegRoot},
            {"BalanceInitialTouch", &CMenuHud::BalanceInitialTouch},
            {"BalanceCurrentTouch", &CMenuHud::BalanceCurrentTouch},
            {"OllieBar", &CMenuHud::OllieBar},
            {"HudOllieBarFx", &CMenuHud::HudOllieBarFx},
            {"HudSwipeArrowXform", &CMenuHud::HudSwipeArrowXform},
            {"HudTurnaroundCooldownTimer", &CMenuHud::HudTurnaroundCooldownTimer},
            {"TurnaroundCooldownPanel", &CMenuHud::TurnaroundCooldownPanel},
            {"TransferButton", &CMenuHud::TransferButton},
            {"TransferPop", &CMenuHud::TransferPop},
            {"TransferImage", &CMenuHud::TransferImage},
            {"TurnaroundImage", &CMenuHud::TurnaroundImage},
            {"SpinButton", &CMenuHud::SpinButton},
            {"SpinPop", &CMenuHud::SpinPop},
            {"GrabButton", &CMenuHud::GrabButton},
            {"GrabPop", &CMenuHud::GrabPop},
            {"ObjectivesPanel", &CMenuHud::ObjectivesPanel},
            {"DailyChallengePanel", &CMenuHud::DailyChallengePanel},
            {"CareerStokensPanel", &CMenuHud::CareerStokensPanel},
            {"CareerStokenImagesOff", &CMenuHud::CareerStokenImagesOff},
            {"CareerStokenImagesOn", &CMenuHud::CareerStokenImagesOn},
            {"DrinkPickupOff", &CMenuHud::DrinkPickupOff},
            {"DrinkPickupOn", &CMenuHud::DrinkPickupOn},
            {"DrinkPickupAmount", &CMenuHud::DrinkPickupAmount},
            {"CratePickupOff", &CMenuHud::CratePickupOff},
            {"CratePickupCommon", &CMenuHud::CratePickupCommon},
            {"CratePickupRare", &CMenuHud::CratePickupRare},
            {"CratePickupEpic", &CMenuHud::CratePickupEpic},
            {"CratePickupAmount", &CMenuHud::CratePickupAmount},
            {"GoalsPanel", &CMenuHud::GoalsPanel},
            {"GoalItems", &CMenuHud::GoalItems},
            {"RecordsPanel", &CMenuHud::RecordsPanel},
            {"HighScore", &CMenuHud::HighScore},
            {"HighCombo", &CMenuHud::HighCombo},
            {"GetRewardsButton", &CMenuHud::GetRewardsButton},
            {"GetRewardsCrateCommon", &CMenuHud::GetRewardsCrateCommon},
            {"GetRewardsCrateRare", &CMenuHud::GetRewardsCrateRare},
            {"GetRewardsCrateEpic", &CMenuHud::GetRewardsCrateEpic},
            {"GetRewardsSparkles", &CMenuHud::GetRewardsSparkles},
            {"GotObjectivePanel", &CMenuHud::GotObjectivePanel},
            {"GotGoalPanel", &CMenuHud::GotGoalPanel},
            {"GotGoalText", &CMenuHud::GotGoalText},
            {"GotGoalFx", &CMenuHud::GotGoalFx},
            {"GotLetterPanel", &CMenuHud::GotLetterPanel},
            {"GotLetterLetters", &CMenuHud::GotLetterLetters},
            {"GotLetterFx", &CMenuHud::GotLetterFx},
            {"UsedPerks", &CMenuHud::UsedPerks},
            {"UsedPerkLevels", &CMenuHud::UsedPerkLevels},
            {"BailPanel", &CMenuHud::BailPanel},
            {"BailText", &CMenuHud::BailText},
            {"BailComboPanel", &CMenuHud::BailComboPanel},
            {"BailComboText", &CMenuHud::BailComboText},
            {"BailContinueFreePanel", &CMenuHud::BailContinueFreePanel},
            {"BailContinueFreeTrainingPanel", &CMenuHud::BailContinueFreeTrainingPanel},
            {"BailContinueFreePerkPanel", &CMenuHud::BailContinueFreePerkPanel},
            {"BailContinuePerkAmount", &CMenuHud::BailContinuePerkAmount},
            {"BailContinuePanel", &CMenuHud::BailContinuePanel},
            {"BailContinueDrinkButton", &CMenuHud::BailContinueDrinkButton},
            {"BailContinueCostText", &CMenuHud::BailContinueCostText},
            {"BailCountdownText", &CMenuHud::BailCountdownText},
            {"BailContinueCareerPlusTimePanel", &CMenuHud::BailContinueCareerPlusTimePanel},
            {"BailContinueAdButton", &CMenuHud::BailContinueAdButton},
            {"BailContinueNoInternetPanel", &CMenuHud::BailContinueNoInternetPanel},
            {"BailContinueAdRewardPanel", &CMenuHud::BailContinueAdRewardPanel},
            {"BailContinuAdRewardIcons", &CMenuHud::BailContinuAdRewardIcons},
            {"BailSkipButton", &CMenuHud::BailSkipButton},
            {"HudActionMoveTime", &CMenuHud::HudActionMoveTime},
            {"HudActionMoveHeight", &CMenuHud::HudActionMoveHeight},
        });
    // IncludeBackdrop belongs to CMenuPage and is reached through the page member. One pointer to
    // member can't name a member of a member, so engine::Part is given both steps. Eight rows are
    // not required: IncludeBackdrop, OpenTweenDuration, goalItems, BuyGoalItemsFx, NewGoalItemFx,
    // DailyChallengeLetters, SetCareerTierButtons and CareerTierButtons. The last two differ only
    // by a prefix and fill different members. goalItems has a small first letter here, while
    // CMenuHud has GoalItems, and HighScore is required here but not there, so rows can't be
    // copied between the two tables unchanged.
    registry.Register<CMenuRunStats>(
        "CMenuRunStats",
        {
            {"IncludeBackdrop", engine::Part(&CMenuRunStats::page, &CMenuPage::IncludeBackdrop)},
            {"OpenTweenDuration", &CMenuRunStats::OpenTweenDuration},
            {"Title", &CMenuRunStats::Title, engine::required},
            {"ScorePanel", &CMenuRunStats::ScorePanel, engine::required},
            {"PreScore", &CMenuRunStats::PreScore, engine::required},
            {"Score", &CMenuRunStats::Score, engine::required},
            {"PostScore", &CMenuRunStats::PostScore, engine::required},
            {"GoalsPanel", &CMenuRunStats::GoalsPanel, engine::required},
            {"GoalTierPanel", &CMenuRunStats::GoalTierPanel, engine::required},
            {"GoalTierText", &CMenuRunStats::GoalTierText, engine::required},
            {"goalItems", &CMenuRunStats::goalItems},
            {"GoalsCompletePanel", &CMenuRunStats::GoalsCompletePanel, engine::required},
            {"GoalsHiddenPanel", &CMenuRunStats::GoalsHiddenPanel, engine::required},
            {"BuyGoalItemsFx", &CMenuRunStats::BuyGoalItemsFx},
            {"NewGoalItemFx", &CMenuRunStats::NewGoalItemFx},
            {"CollectsPanel", &CMenuRunStats::CollectsPanel, engine::required},
            {"CoinsFound", &CMenuRunStats::CoinsFound, engine::required},
            {"DrinkOff", &CMenuRunStats::DrinkOff, engine::required},
            {"DrinkOn", &CMenuRunStats::DrinkOn, engine::required},
            {"DrinksAmount", &CMenuRunStats::DrinksAmount, engine::required},
            {"CrateOff", &CMenuRunStats::CrateOff, engine::required},
            {"CrateCommon", &CMenuRunStats::CrateCommon, engine::required},
            {"CrateRare", &CMenuRunStats::CrateRare, engine::required},
            {"CrateEpic", &CMenuRunStats::CrateEpic, engine::required},
            {"CratesAmount", &CMenuRunStats::CratesAmount, engine::required},
            {"DailyChallengePanel", &CMenuRunStats::DailyChallengePanel, engine::required},
            {"DailyChallengeLetters", &CMenuRunStats::DailyChallengeLetters},
            {"TokensToNextEpicCratePanel", &CMenuRunStats::TokensToNextEpicCratePanel,
             engine::required},
            {"TokensToNextEpicCrateText", &CMenuRunStats::TokensToNextEpicCrateText,
             engine::required},
            {"TimeRemainingPanel", &CMenuRunStats::TimeRemainingPanel, engine::required},
            {"TimeRemaining", &CMenuRunStats::TimeRemaining, engine::required},
            {"LevelType", &CMenuRunStats::LevelType, engine::required},
            {"LevelTypeFinishLine", &CMenuRunStats::LevelTypeFinishLine, engine::required},
            {"LevelTypeSession", &CMenuRunStats::LevelTypeSession, engine::required},
            {"TrainingPanel", &CMenuRunStats::TrainingPanel, engine::required},
            {"RecordsPanel", &CMenuRunStats::RecordsPanel, engine::required},
            {"HighScore", &CMenuRunStats::HighScore, engine::required},
            {"CurrentScore", &CMenuRunStats::CurrentScore, engine::required},
            {"HighCombo", &CMenuRunStats::HighCombo, engine::required},
            {"CurrentCombo", &CMenuRunStats::CurrentCombo, engine::required},
            {"RecordsDistancePanel", &CMenuRunStats::RecordsDistancePanel, engine::required},
            {"HighDistance", &CMenuRunStats::HighDistance, engine::required},
            {"CurrentDistance", &CMenuRunStats::CurrentDistance, engine::required},
            {"ButtonsEntry", &CMenuRunStats::ButtonsEntry, engine::required},
            {"ButtonsPause", &CMenuRunStats::ButtonsPause, engine::required},
            {"ButtonsPauseRetry", &CMenuRunStats::ButtonsPauseRetry, engine::required},
            {"ConfirmQuit", &CMenuRunStats::ConfirmQuit, engine::required},
            {"ButtonsBail", &CMenuRunStats::ButtonsBail, engine::required},
            {"ButtonsFinish", &CMenuRunStats::ButtonsFinish, engine::required},
            {"ButtonsFinishRetry", &CMenuRunStats::ButtonsFinishRetry, engine::required},
            {"ButtonsFinishTraining", &CMenuRunStats::ButtonsFinishTraining, engine::required},
            {"RegenGoalsPanel", &CMenuRunStats::RegenGoalsPanel, engine::required},
            {"RegenGoalsCostText", &CMenuRunStats::RegenGoalsCostText, engine::required},
            {"RegenGoalsButton", &CMenuRunStats::RegenGoalsButton, engine::required},
            {"RegenGoalsNoInternet", &CMenuRunStats::RegenGoalsNoInternet, engine::required},
            {"SetCareerTierButtons", &CMenuRunStats::SetCareerTierButtons},
            {"OkButton", &CMenuRunStats::OkButton, engine::required},
            {"BackButton", &CMenuRunStats::BackButton, engine::required},
            {"ResumeButton", &CMenuRunStats::ResumeButton, engine::required},
            {"SettingsButton", &CMenuRunStats::SettingsButton, engine::required},
            {"ControlsButton", &CMenuRunStats::ControlsButton, engine::required},
            {"EndRunButton", &CMenuRunStats::EndRunButton, engine::required},
            {"RetryButton", &CMenuRunStats::RetryButton, engine::required},
            {"ConfirmEndRunButton", &CMenuRunStats::ConfirmEndRunButton, engine::required},
            {"CancelEndRunButton", &CMenuRunStats::CancelEndRunButton, engine::required},
            {"ContinueButton", &CMenuRunStats::ContinueButton, engine::required},
            {"WatchAdButton", &CMenuRunStats::WatchAdButton, engine::required},
            {"NextButton", &CMenuRunStats::NextButton, engine::required},
            {"BailNextButton", &CMenuRunStats::BailNextButton, engine::required},
            {"FinishRetryButton", &CMenuRunStats::FinishRetryButton, engine::required},
            {"TrainingNextButton", &CMenuRunStats::TrainingNextButton, engine::required},
            {"BuyRegenGoalsButton", &CMenuRunStats::BuyRegenGoalsButton, engine::required},
            {"CareerTierButtons", &CMenuRunStats::CareerTierButtons},
        });
    // IncludeBackdrop goes through page as in CMenuRunStats and is the one row without
    // engine::required. Adding a required button for a new kind of unlock therefore touches the
    // existing templates of this class too, since each has to gain the key. The goals have fixed
    // rows, newGoal01 to newGoal03, so a fourth needs a new member and a new row, not a longer
    // list in the data.
    registry.Register<CMenuEndUnlock>(
        "CMenuEndUnlock",
        {
            {"IncludeBackdrop", engine::Part(&CMenuEndUnlock::page, &CMenuPage::IncludeBackdrop)},
            {"UnlockTypeName", &CMenuEndUnlock::UnlockTypeName, engine::required},
            {"UnlockItemName", &CMenuEndUnlock::UnlockItemName, engine::required},
            {"UnlockPop", &CMenuEndUnlock::UnlockPop, engine::required},
            {"UnlockFx", &CMenuEndUnlock::UnlockFx, engine::required},
            {"UnlockPanel", &CMenuEndUnlock::UnlockPanel, engine::required},
            {"UnlockButton", &CMenuEndUnlock::UnlockButton, engine::required},
            {"highScoreButton", &CMenuEndUnlock::highScoreButton, engine::required},
            {"highComboButton", &CMenuEndUnlock::highComboButton, engine::required},
            {"highDistanceButton", &CMenuEndUnlock::highDistanceButton, engine::required},
            {"coinsButton", &CMenuEndUnlock::coinsButton, engine::required},
            {"doubledCoinsPanel", &CMenuEndUnlock::doubledCoinsPanel, engine::required},
            {"DCDayPanel", &CMenuEndUnlock::DCDayPanel, engine::required},
            {"adCoinsMediumButton", &CMenuEndUnlock::adCoinsMediumButton, engine::required},
            {"adCoinsLargeButton", &CMenuEndUnlock::adCoinsLargeButton, engine::required},
            {"adCoinsXLargeButton", &CMenuEndUnlock::adCoinsXLargeButton, engine::required},
            {"adCoinsXXLargeButton", &CMenuEndUnlock::adCoinsXXLargeButton, engine::required},
            {"adCoinsXXXLargeButton", &CMenuEndUnlock::adCoinsXXXLargeButton, engine::required},
            {"drinksButton", &CMenuEndUnlock::drinksButton, engine::required},
            {"adDrinksSmallButton", &CMenuEndUnlock::adDrinksSmallButton, engine::required},
            {"adDrinksMediumButton", &CMenuEndUnlock::adDrinksMediumButton, engine::required},
            {"commonCrateButton", &CMenuEndUnlock::commonCrateButton, engine::required},
            {"rareCrateButton", &CMenuEndUnlock::rareCrateButton, engine::required},
            {"dailyChallengeButton", &CMenuEndUnlock::dailyChallengeButton, engine::required},
            {"beatCareerGoalsButton", &CMenuEndUnlock::beatCareerGoalsButton, engine::required},
            {"beatCareerGoalTierButton", &CMenuEndUnlock::beatCareerGoalTierButton,
             engine::required},
            {"unlockedBonusGoalsButton", &CMenuEndUnlock::unlockedBonusGoalsButton,
             engine::required},
            {"unlockedCareerSpotButton", &CMenuEndUnlock::unlockedCareerSpotButton,
             engine::required},
            {"unlockedEndlessTierButton", &CMenuEndUnlock::unlockedEndlessTierButton,
             engine::required},
            {"unlockedEndlessLayerButton", &CMenuEndUnlock::unlockedEndlessLayerButton,
             engine::required},
            {"unlockedEndlessPieceButton", &CMenuEndUnlock::unlockedEndlessPieceButton,
             engine::required},
            {"beatEndlessGoalsButton", &CMenuEndUnlock::beatEndlessGoalsButton, engine::required},
            {"earnedEpicCrateButton", &CMenuEndUnlock::earnedEpicCrateButton, engine::required},
            {"gotNewGoalsButton", &CMenuEndUnlock::gotNewGoalsButton, engine::required},
            {"newGoal01", &CMenuEndUnlock::newGoal01, engine::required},
            {"newGoal02", &CMenuEndUnlock::newGoal02, engine::required},
            {"newGoal03", &CMenuEndUnlock::newGoal03, engine::required},
            {"unlocksDoneContinuingPanel", &CMenuEndUnlock::unlocksDoneContinuingPanel,
             engine::required},
            {"TokensToNextEpicCrateText", &CMenuEndUnlock::TokensToNextEpicCrateText,
             engine::required},
        });
    // None of the seven rows is required. SpinText and Spin are different members, as are
    // GapSmashText and GapSmash, and Landed has two texts beside it, one for the score and one for
    // the grade. The suffix in a key has to agree with the member it points at.
    registry.Register<CMenuHudAction>("CMenuHudAction",
                                      {
                                          {"SpinText", &CMenuHudAction::SpinText},
                                          {"GapSmashText", &CMenuHudAction::GapSmashText},
                                          {"LandedScoreText", &CMenuHudAction::LandedScoreText},
                                          {"LandedGradeText", &CMenuHudAction::LandedGradeText},
                                          {"Spin", &CMenuHudAction::Spin},
                                          {"GapSmash", &CMenuHudAction::GapSmash},
                                          {"Landed", &CMenuHudAction::Landed},
                                      });
    // Registered by name alone, so no CMenuHudTraining member is filled by key. It is a class of
    // its own, and rows for it don't belong in the CMenuHud table.
    registry.Register<CMenuHudTraining>("CMenuHudTraining");
    // None of the six rows is required, so an item may come without, say, Cost and BuyButton.
    // CareerCheckMark and EndlessCheckMark fill separate members, and a template can set one, both
    // or neither.
    registry.Register<CMenuGoalsItem>("CMenuGoalsItem",
                                      {
                                          {"CareerCheckMark", &CMenuGoalsItem::CareerCheckMark},
                                          {"EndlessCheckMark", &CMenuGoalsItem::EndlessCheckMark},
                                          {"Description", &CMenuGoalsItem::Description},
                                          {"Progress", &CMenuGoalsItem::Progress},
                                          {"Cost", &CMenuGoalsItem::Cost},
                                          {"BuyButton", &CMenuGoalsItem::BuyButton},
                                      });
}

// The tables here leave out members that the classes fill for themselves, such as xForm in UISpin
// and UIWobble or the hash tables in UITween. Working state added to one of these classes should
// stay out of its table too, or a template could set it before the class does.
void RegisterBehaviours(engine::ComponentRegistry& registry) {
    registry.Register<UIPopScale>("UIPopScale", {
                                                    {"amplitude", &UIPopScale::amplitude},
                                                    {"frequency", &UIPopScale::frequency},
                                                    {"duration", &UIPopScale::duration},
                                                });
    // Uses the three keys of UIPopScale and adds pulseOnStart. The rows point into UIPulse, so the
    // shared key names don't link the two classes, and a default changed in one leaves the other
    // alone.
    registry.Register<UIPulse>("UIPulse", {
                                              {"amplitude", &UIPulse::amplitude},
                                              {"frequency", &UIPulse::frequency},
                                              {"duration", &UIPulse::duration},
                                              {"pulseOnStart", &UIPulse::pulseOnStart},
                                          });
    // At the default of 80 degrees per second a full turn takes 360 / 80 = 4.5 seconds, and a
    // negative value turns the other way. xForm has no row, so a template can't aim the spin at
    // another transform by key; OnEnable falls back to the component's own unless code has set
    // one.
    registry.Register<UISpin>("UISpin", {
                                            {"RotationSpeed", &UISpin::RotationSpeed},
                                        });
    // rotateSpeed is in radians per second but rotateRange in degrees. With the defaults the angle
    // is sin(3t) * 10, which first reaches +10 degrees when the clock stands at about 0.52
    // seconds. Setting rotate to false holds the angle where it is, since Update then returns
    // before it writes. xForm is left out as in UISpin.
    registry.Register<UIWobble>("UIWobble", {
                                                {"rotate", &UIWobble::rotate},
                                                {"rotateSpeed", &UIWobble::rotateSpeed},
                                                {"rotateRange", &UIWobble::rotateRange},
                                            });
    registry.Register<UIHide>("UIHide");
    // The table has one nested record table each for Move, Punch and Rotate. It leaves out hash,
    // originalScale and playTrigger, which UITween::Init works out, so Init has to run after the
    // fields are filled. A From or Time changed later reaches no tween until Init builds the
    // tables again. Description and Is3DModel are read but play no part in the tweens.
    registry.Register<UITween>("UITween", kTweenFields);
    // canvas is the one required row among the behaviours. subMenuTransforms isn't marked, so a
    // scaler may come with no transforms listed.
    registry.Register<CanvasSafeAreaScaler>(
        "CanvasSafeAreaScaler", {
                                    {"canvas", &CanvasSafeAreaScaler::canvas, engine::required},
                                    {"subMenuTransforms", &CanvasSafeAreaScaler::subMenuTransforms},
                                });
}

}  // namespace

// The one function here that other files can call, since the tables and the four helpers sit in an
// unnamed namespace. A new UI component needs its header included above and a Register call in the
// helper that fits. The 21 names handed over are all different, and they must stay so for a name
// to pick out one class. No helper reads what another has registered, and a second call would hand
// over the same names again.
void RegisterUiComponents(engine::ComponentRegistry& registry) {
    RegisterMenus(registry);
    RegisterBars(registry);
    RegisterPages(registry);
    RegisterBehaviours(registry);
}

}  // namespace zandrel
