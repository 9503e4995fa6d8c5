/*
 * Declares a reward card together with the icon numbering that its special rewards use. The public
 * Refs are the parts of the card's layout, and many of them come in parallel sets: one object,
 * text or effect for a reward type. Initialize picks from these sets by the stored reward, and
 * TakeReward later picks the matching effect. The private fields carry that choice from one call
 * to the next, along with the pending hide that Update completes.
 */
#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "progression/rewards/CCrateUnlock.h"
#include "progression/rewards/CRewardManager.h"

namespace engine {
class SceneObject;
class UiImage;
class UiText;
}  // namespace engine

namespace zandrel {

class CGame;
class UIPopScale;

// One reward card of the crate reveal: shows a reward, pops and hides when taken.
class CMenuCrateReward : public engine::Component {
public:
    // The icons of a special reward: wardrobe parts, perks, trick classes.
    enum eIcon : int {
        // The values index both IconFields and Icons, so a new icon needs its name at the same
        // position in IconFields. A name left out shifts those after it and leaves a null pointer
        // at the end of the array.
        CAS_FACE_ICON,
        CAS_FACIALHAIR_ICON,
        CAS_FACIALACC_ICON,
        // The four hat icons must stay together and in order, because the icon is found by adding
        // a subcategory to this one. The same holds for the shirts and the pants.
        CAS_HATFORWARD_ICON,
        CAS_HATBACKWARD_ICON,
        CAS_HATCROOKED_ICON,
        CAS_HATFUN_ICON,
        CAS_HAIR_ICON,
        CAS_SHIRTLONG_ICON,
        CAS_SHIRTLAYERED_ICON,
        CAS_SHIRTSHORT_ICON,
        CAS_SHIRTTANK_ICON,
        CAS_PANTSLONG_ICON,
        CAS_PANTSMEDIUM_ICON,
        CAS_PANTSSHORT_ICON,
        CAS_SHOES_ICON,
        CAS_DECK_ICON,
        CAS_GRIP_ICON,
        CAS_TRUCKS_ICON,
        CAS_WHEELS_ICON,
        // First of eight perk icons, reached by adding the perk type to this value.
        PERK_SCORE_ICON,
        PERK_MULTIPLIER_ICON,
        PERK_OLLIE_ICON,
        PERK_ROTATION_ICON,
        PERK_COIN_ICON,
        PERK_DRINK_ICON,
        PERK_CRATE_ICON,
        PERK_CONTINUE_ICON,
        TRICK_MANUAL_ICON,
        TRICK_GRIND_ICON,
        TRICK_SLIDE_ICON,
        TRICK_FLIPTRICK_ICON,
        TRICK_GRAB_ICON,
        TRICK_FLIPORROLL_ICON,
        TRICK_TRANSFER_ICON,
        TRICK_WALLPLANT_ICON,
        TRICK_WALLPUSH_ICON,
        // Counts the icons above and sizes both arrays, so new icons go before it.
        NUM_ICONS,
        NO_ICON = -1
    };
    // The template field of each icon, index = eIcon.
    static const std::array<const char*, NUM_ICONS> IconFields;

    using Part = engine::Ref<engine::SceneObject>;
    using Text = engine::Ref<engine::UiText>;
    using Image = engine::Ref<engine::UiImage>;

    // Hiding this panel is how a taken card disappears.
    Part ButtonPanel;
    engine::Ref<UIPopScale> ButtonPop;
    Part fxCoin, fxDrink, fxGem, fxClothingCommon, fxClothingRare, fxClothingEpic, fxTrickUnlock,
        fxTrickUpgrade, fxPerkUpgrade, fxCrateCommon, fxCrateRare, fxCrateEpic;
    Part RewardCoin, RewardCoinLarge, RewardDrink, RewardDrinkLarge, RewardGemPortion,
        RewardCoinPalletPortion, RewardDrinkPalletPortion, RewardSpecial, RewardCrateEpic,
        RewardCrateRare, RewardCrateCommon;
    Text CoinText, CoinLargeText, DrinkText, DrinkLargeText, GemPortionText, CoinPalletPortionText,
        DrinkPalletPortionText, SpecialText, TypeText, LevelText, CrateEpicText, CrateRareText,
        CrateCommonText;
    // Rarity variants inside the large coin and drink objects; the crate's type decides which one
    // shows.
    Part CoinLargeCommon, CoinLargeRare, CoinLargeEpic, DrinkLargeCommon, DrinkLargeRare,
        DrinkLargeEpic;
    Image GemPortionImage, CoinPalletPortionImage, DrinkPalletPortionImage;
    Image SpecialClassBand, SkaterItemSwatch;
    Part SkaterItemUpgrade;
    // Band colours for wardrobe items by class, as red, green, blue and alpha.
    engine::Vector4 SpecialClassCommon{0.6f, 0.6f, 0.6f, 1.0f};
    engine::Vector4 SpecialClassRare{0.2f, 0.5f, 1.0f, 1.0f};
    engine::Vector4 SpecialClassEpic{0.7f, 0.3f, 0.9f, 1.0f};
    std::array<Part, NUM_ICONS> Icons;

    float hideDelay = 0.3f;  // s from the take to the card hiding

    void Initialize(CGame& game, const CReward& reward, int index,
                    CRewardManager::eCrateType crateType);
    void TakeReward();
    void setSpecialItemIcon();
    void playFx();

    int Index() const { return index; }
    const CReward& Reward() const { return reward; }
    // The icon shown for an unlock; NO_ICON for a trick of no class.
    static eIcon IconFor(const CCrateUnlock& unlock);

    void Update() override;

private:
    void hideRewardObjects();
    void showPortion(const Part& object, const Text& text, const Image& fill, int max,
                     const std::string& whole);
    void showLargeVariants(const Part& common, const Part& rare, const Part& epic);

    CGame* game = nullptr;
    // A copy, so the card does not depend on the caller's reward after Initialize.
    CReward reward;
    // Empty until a special reward is shown; playFx reads it for the same card at the take.
    std::optional<CCrateUnlock> crateUnlock;
    int index = 0;
    CRewardManager::eCrateType crateType = CRewardManager::CRATE_COMMON;
    // True between a take and the hide; hideTime has meaning only during that span.
    bool doHide = false;
    float hideTime = 0.0f;  // game time
};

}  // namespace zandrel
