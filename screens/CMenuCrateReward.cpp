/*
 * Fills one reward card, then plays its take effect and hides its button panel after a short
 * delay. Initialize stores the reward, hides what an earlier use left on show and turns on the
 * object that fits the reward type. A special reward goes through setSpecialItemIcon, which picks
 * the icon with IconFor and keeps the unlock in crateUnlock. TakeReward must come after
 * Initialize, since playFx chooses sound and particles from that stored reward and unlock. It also
 * sets hideTime, and Update hides the panel once the game clock has passed it.
 */
#include "screens/CMenuCrateReward.h"

#include <algorithm>
#include <string>

#include "core/CGame.h"
#include "economy/CCasItem.h"
#include "economy/CPerk.h"
#include "engine/CallTrace.h"
#include "engine/Clock.h"
#include "engine/Format.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "presentation/audio/CSoundManager.h"
#include "skater/CSkaterAction.h"
#include "skater/CSkaterActionManager.h"
#include "ui/CMenuPage.h"
#include "ui/UIPopScale.h"

namespace zandrel {

// clang-format off
const std::array<const char*, CMenuCrateReward::NUM_ICONS> CMenuCrateReward::IconFields = {
    "SkaterItemCasFace",        "SkaterItemCasFacialHair",   "SkaterItemCasFacialAcc",
    "SkaterItemCasHatForward",  "SkaterItemCasHatBackward",  "SkaterItemCasHatCrooked",
    "SkaterItemCasHatFun",      "SkaterItemCasHair",         "SkaterItemCasShirtLong",
    "SkaterItemCasShirtLayered", "SkaterItemCasShirtShort",  "SkaterItemCasShirtTank",
    "SkaterItemCasPantsLong",   "SkaterItemCasPantsMedium",  "SkaterItemCasPantsShort",
    "SkaterItemCasShoes",       "SkaterItemCasDeck",         "SkaterItemCasGrip",
    "SkaterItemCasTrucks",      "SkaterItemCasWheels",       "SkaterItemPerkScore",
    "SkaterItemPerkMultiplier", "SkaterItemPerkOllie",       "SkaterItemPerkRotation",
    "SkaterItemPerkCoin",       "SkaterItemPerkDrink",       "SkaterItemPerkCrate",
    "SkaterItemPerkContinue",   "SkaterItemTrickManual",     "SkaterItemTrickGrind",
    "SkaterItemTrickSlide",     "SkaterItemTrickFlipTrick",  "SkaterItemTrickGrab",
    "SkaterItemTrickFlipOrRoll", "SkaterItemTrickTransfer",  "SkaterItemTrickWallplant",
    "SkaterItemTrickWallpush",
};
// clang-format on

namespace {
using Icon = CMenuCrateReward::eIcon;
using Cas = CCasManager;

// Maps a wardrobe item to its icon by body part. Hats, shirts and pants have several icons in a
// row, so the subcategory is added to the first icon of the row and clamped to its length. This
// needs the subcategories to be numbered in the same order as the icons.
Icon casIcon(const CCasItem& item) {
    switch (item.part) {
        case Cas::CAS_FACE:
            return CMenuCrateReward::CAS_FACE_ICON;
        case Cas::CAS_HAT:
            // Subcategory 2 gives 3 + 2 = 5, CAS_HATCROOKED_ICON. A value of 7 is clamped to 3 and
            // gives 6, CAS_HATFUN_ICON, instead of running on into the hair icon.
            return static_cast<Icon>(CMenuCrateReward::CAS_HATFORWARD_ICON +
                                     std::clamp<int>(item.hatSubCategory, 0, 3));
        case Cas::CAS_HAIR:
            return CMenuCrateReward::CAS_HAIR_ICON;
        case Cas::CAS_FACIALHAIR:
            return CMenuCrateReward::CAS_FACIALHAIR_ICON;
        case Cas::CAS_FACIALACC:
            return CMenuCrateReward::CAS_FACIALACC_ICON;
        case Cas::CAS_TORSO:
            return static_cast<Icon>(CMenuCrateReward::CAS_SHIRTLONG_ICON +
                                     std::clamp<int>(item.torsoSubCategory, 0, 3));
        case Cas::CAS_PANTS:
            // Pants have three icons, not four, so the upper limit is 2; a 3 would reach
            // CAS_SHOES_ICON.
            return static_cast<Icon>(CMenuCrateReward::CAS_PANTSLONG_ICON +
                                     std::clamp<int>(item.pantsSubCategory, 0, 2));
        case Cas::CAS_SHOES:
            return CMenuCrateReward::CAS_SHOES_ICON;
        case Cas::CAS_BOARD:
            return CMenuCrateReward::CAS_DECK_ICON;
        case Cas::CAS_GRIP:
            return CMenuCrateReward::CAS_GRIP_ICON;
        case Cas::CAS_TRUCKS:
            return CMenuCrateReward::CAS_TRUCKS_ICON;
        case Cas::CAS_WHEELS:
            return CMenuCrateReward::CAS_WHEELS_ICON;
        default:
            return CMenuCrateReward::NO_ICON;
    }
}

// Sorts a trick into an icon class. The first test that matches wins, so the order decides for an
// action that would satisfy more than one, and an action that matches none gets NO_ICON.
Icon trickIcon(CSkaterActionManager::eSkaterAction a) {
    using M = CSkaterActionManager;
    if (M::IsManualTrick(a)) return CMenuCrateReward::TRICK_MANUAL_ICON;
    if (M::IsGrindTrick(a)) return CMenuCrateReward::TRICK_GRIND_ICON;
    if (M::IsSlideTrick(a)) return CMenuCrateReward::TRICK_SLIDE_ICON;
    if (M::IsFlipTrick(a)) return CMenuCrateReward::TRICK_FLIPTRICK_ICON;
    if (M::IsGrabTrick(a)) return CMenuCrateReward::TRICK_GRAB_ICON;
    if (M::IsFlip(a) || M::IsRoll(a)) return CMenuCrateReward::TRICK_FLIPORROLL_ICON;
    if (a == M::ACTION_WALLPUSH) return CMenuCrateReward::TRICK_WALLPUSH_ICON;
    if (a == M::ACTION_WALLPLANT) return CMenuCrateReward::TRICK_WALLPLANT_ICON;
    if (a == M::ACTION_TRANSFER) return CMenuCrateReward::TRICK_TRANSFER_ICON;
    return CMenuCrateReward::NO_ICON;
}

// A card layout may leave a text out; an empty Ref is passed over.
void setText(const CMenuCrateReward::Text& text, const std::string& value) {
    if (text) text->SetText(value);
}
}  // namespace

// Chooses the icon from the unlock's type and the item, perk or action it carries. An unlock whose
// payload is absent gives NO_ICON, which callers must test before they use the result as an index.
CMenuCrateReward::eIcon CMenuCrateReward::IconFor(const CCrateUnlock& unlock) {
    switch (unlock.Type) {
        case CCrateUnlock::CAS:
            return unlock.Item ? casIcon(*unlock.Item) : NO_ICON;
        case CCrateUnlock::PERKUPGRADE:
            // The range test keeps the sum below inside the perk icons. There are eight of them,
            // so a type of 8 would already give 20 + 8 = 28, which is TRICK_MANUAL_ICON.
            if (!unlock.Perk || unlock.Perk->Type < 0 ||
                unlock.Perk->Type >= CPerksManager::PERK_MAX)
                return NO_ICON;
            // Relies on the perk types being numbered from 0 in the order of the PERK_ icons: type
            // 4 gives 20 + 4 = 24, PERK_COIN_ICON.
            return static_cast<eIcon>(static_cast<int>(PERK_SCORE_ICON) +
                                      static_cast<int>(unlock.Perk->Type));
        case CCrateUnlock::TRICK:
        case CCrateUnlock::TRICKUPGRADE:
            return unlock.Action ? trickIcon(unlock.Action->SkaterActionEnum) : NO_ICON;
    }
    return NO_ICON;
}

// Every reward object of the card must be in this list. One left out would stay visible when the
// card is filled again with another type.
void CMenuCrateReward::hideRewardObjects() {
    for (const Part* object :
         {&RewardCoin, &RewardCoinLarge, &RewardDrink, &RewardDrinkLarge, &RewardGemPortion,
          &RewardCoinPalletPortion, &RewardDrinkPalletPortion, &RewardSpecial, &RewardCrateEpic,
          &RewardCrateRare, &RewardCrateCommon})
        CMenuPage::SetShown(*object, false);
}

// Sets all three variants each time, so at most the one for the current rarity is on show. It
// reads crateType, which Initialize has to store first.
void CMenuCrateReward::showLargeVariants(const Part& common, const Part& rare, const Part& epic) {
    CMenuPage::SetShown(common, crateType == CRewardManager::CRATE_COMMON);
    CMenuPage::SetShown(rare, crateType == CRewardManager::CRATE_RARE);
    CMenuPage::SetShown(epic, crateType == CRewardManager::CRATE_EPIC);
}

// Shows progress towards a whole item as text and fill. A Value of 3 with a max of 5 gives "3/5"
// and a fill of 0.6, while a Value of 0 means the portion was just completed and gives the whole
// text with a full fill.
void CMenuCrateReward::showPortion(const Part& object, const Text& text, const Image& fill, int max,
                                   const std::string& whole) {
    const bool completed = reward.Value == 0;
    setText(text, completed ? whole : std::to_string(reward.Value) + "/" + std::to_string(max));
    // A max of zero or less counts as full here, which avoids a division by zero.
    if (fill)
        fill->fillAmount = completed || max <= 0
                               ? 1.0f
                               : static_cast<float>(reward.Value) / static_cast<float>(max);
    CMenuPage::SetShown(object, true);
}

// Can be called again on a card that was used before: it replaces the stored values and hides
// every reward object before showing one. The stored values come first because the show helpers
// read reward and crateType. crateUnlock is left alone for ordinary rewards, since playFx reads it
// for a special reward only.
void CMenuCrateReward::Initialize(CGame& g, const CReward& shown, int cardIndex,
                                  CRewardManager::eCrateType type) {
    game = &g;
    reward = shown;
    index = cardIndex;
    crateType = type;
    // Cancels a hide still pending from an earlier take, which would otherwise remove the panel of
    // the newly filled card.
    doHide = false;
    hideRewardObjects();
    // Null when the game has no reward manager; the portion cases then fall back on their own
    // limits of 5, 20 and 30.
    const DRewards* tables = g.RewardManager ? &g.RewardManager->data : nullptr;
    switch (reward.Type) {
        case RewardKinds::REWARD_COIN:
            setText(CoinText, engine::format::Thousands(reward.Value));
            CMenuPage::SetShown(RewardCoin, true);
            break;
        case RewardKinds::REWARD_COINLARGE:
            setText(CoinLargeText, engine::format::Thousands(reward.Value));
            showLargeVariants(CoinLargeCommon, CoinLargeRare, CoinLargeEpic);
            CMenuPage::SetShown(RewardCoinLarge, true);
            break;
        case RewardKinds::REWARD_DRINK:
            setText(DrinkText, std::to_string(reward.Value));
            CMenuPage::SetShown(RewardDrink, true);
            break;
        case RewardKinds::REWARD_DRINKLARGE:
            setText(DrinkLargeText, std::to_string(reward.Value));
            showLargeVariants(DrinkLargeCommon, DrinkLargeRare, DrinkLargeEpic);
            CMenuPage::SetShown(RewardDrinkLarge, true);
            break;
        case RewardKinds::REWARD_COMMONCRATE:
            setText(CrateCommonText, std::to_string(reward.Value));
            CMenuPage::SetShown(RewardCrateCommon, true);
            break;
        case RewardKinds::REWARD_RARECRATE:
            setText(CrateRareText, std::to_string(reward.Value));
            CMenuPage::SetShown(RewardCrateRare, true);
            break;
        case RewardKinds::REWARD_EPICCRATE:
            setText(CrateEpicText, std::to_string(reward.Value));
            CMenuPage::SetShown(RewardCrateEpic, true);
            break;
        case RewardKinds::REWARD_SPECIAL:
            setText(TypeText, reward.SpecialTitle);
            setText(SpecialText, reward.SpecialText);
            setText(LevelText, reward.SpecialLevel);
            setSpecialItemIcon();
            CMenuPage::SetShown(RewardSpecial, true);
            break;
        // Value 0 stands for a finished portion in these three cases. The gem writes a fixed "x1"
        // then, whereas the pallets write the amount held in SpecialLevel.
        case RewardKinds::REWARD_GEMPORTION:
            showPortion(RewardGemPortion, GemPortionText, GemPortionImage,
                        tables ? tables->GemPortionMax : 5, "x1");
            break;
        case RewardKinds::REWARD_COINPALLETPORTION:
            showPortion(RewardCoinPalletPortion, CoinPalletPortionText, CoinPalletPortionImage,
                        tables ? tables->CoinPalletPortionMax : 20, reward.SpecialLevel);
            break;
        case RewardKinds::REWARD_DRINKPALLETPORTION:
            showPortion(RewardDrinkPalletPortion, DrinkPalletPortionText, DrinkPalletPortionImage,
                        tables ? tables->DrinkPalletPortionMax : 30, reward.SpecialLevel);
            break;
        // An unknown type leaves every reward object hidden, yet the button panel below is still
        // shown.
        default:
            break;
    }
    CMenuPage::SetShown(ButtonPanel, true);
    if (ButtonPop) ButtonPop->Stop();
}

// Rebuilds the special part of the card from nothing: band, swatch, upgrade mark and all icons are
// hidden first, so a return without an unlock leaves none of them from the previous reward.
void CMenuCrateReward::setSpecialItemIcon() {
    if (SpecialClassBand) SpecialClassBand->gameObject().SetActive(false);
    if (SkaterItemSwatch) SkaterItemSwatch->gameObject().SetActive(false);
    CMenuPage::SetShown(SkaterItemUpgrade, false);
    for (const Part& icon : Icons)
        CMenuPage::SetShown(icon, false);
    // The card's own unlock: another crate filled before this card is paid
    // cannot change the icon it shows.
    crateUnlock = reward.Unlock;
    // A reward that carries no unlock takes the manager's current one instead. The result stays in
    // crateUnlock, where playFx finds it at the take.
    if (!crateUnlock && game && game->RewardManager)
        crateUnlock = game->RewardManager->GetCurrentCrateUnlock();
    if (!crateUnlock) return;
    const eIcon icon = IconFor(*crateUnlock);
    // NO_ICON is -1 and must not reach the array index.
    if (icon != NO_ICON) CMenuPage::SetShown(Icons[icon], true);
    if (crateUnlock->Type == CCrateUnlock::CAS && crateUnlock->Item) {
        const CCasItem& item = *crateUnlock->Item;
        if (SpecialClassBand) {
            // Any class other than rare or epic gets the common colour.
            SpecialClassBand->color = item.Class == CCasManager::CAS_RARE   ? SpecialClassRare
                                      : item.Class == CCasManager::CAS_EPIC ? SpecialClassEpic
                                                                            : SpecialClassCommon;
            SpecialClassBand->gameObject().SetActive(true);
        }
        if (SkaterItemSwatch) {
            SkaterItemSwatch->color = item.color;
            SkaterItemSwatch->gameObject().SetActive(true);
        }
    }
    // Marks an upgrade of something already owned; a plain TRICK unlock shows its icon without the
    // mark.
    CMenuPage::SetShown(SkaterItemUpgrade, crateUnlock->Type == CCrateUnlock::PERKUPGRADE ||
                                               crateUnlock->Type == CCrateUnlock::TRICKUPGRADE);
}

// Starts the visible side of a take. With the default delay of 0.3 s, a take at 10.0 s leaves the
// panel up until the first Update after 10.3 s. Another call before then moves the hide time back.
void CMenuCrateReward::TakeReward() {
    engine::TraceCall(*this, "CMenuCrateReward::TakeReward({})", index);
    if (ButtonPop) ButtonPop->Pop();
    playFx();
    doHide = true;
    hideTime = world().clock().time() + hideDelay;
}

// Picks a sound and a particle object by reward type, and for a special reward by the kind of
// unlock. fx points at the member Ref, so two cases differ: a null fx means nothing was matched,
// while an fx whose Ref is empty means the layout has no such object.
void CMenuCrateReward::playFx() {
    using S = CSoundManager;
    S::eMenuSound sound = S::BTN_ACCEPT;
    const Part* fx = nullptr;
    switch (reward.Type) {
        case RewardKinds::REWARD_COIN:
        case RewardKinds::REWARD_COINLARGE:
        case RewardKinds::REWARD_COINPALLETPORTION:
            sound = S::TAKE_COINS, fx = &fxCoin;
            break;
        case RewardKinds::REWARD_DRINK:
        case RewardKinds::REWARD_DRINKLARGE:
        case RewardKinds::REWARD_DRINKPALLETPORTION:
            sound = S::TAKE_DRINKS, fx = &fxDrink;
            break;
        case RewardKinds::REWARD_COMMONCRATE:
            sound = S::CRATE_COMMONOPEN, fx = &fxCrateCommon;
            break;
        case RewardKinds::REWARD_RARECRATE:
            sound = S::CRATE_RAREOPEN, fx = &fxCrateRare;
            break;
        case RewardKinds::REWARD_EPICCRATE:
            sound = S::CRATE_EPICOPEN, fx = &fxCrateEpic;
            break;
        case RewardKinds::REWARD_GEMPORTION:
            sound = S::TAKE_ENDLESSTIER, fx = &fxGem;
            break;
        case RewardKinds::REWARD_SPECIAL:
            // Without an unlock fx stays null, so a special card is taken in silence.
            if (!crateUnlock) break;
            switch (crateUnlock->Type) {
                case CCrateUnlock::CAS: {
                    // A wardrobe unlock with no item counts as class 0 here, so the pointer is not
                    // followed.
                    const int cls = crateUnlock->Item ? crateUnlock->Item->Class : 0;
                    sound = cls == CCasManager::CAS_EPIC   ? S::TAKE_GEAREPIC
                            : cls == CCasManager::CAS_RARE ? S::TAKE_GEARRARE
                                                           : S::TAKE_GEARCOMMON;
                    fx = cls == CCasManager::CAS_EPIC   ? &fxClothingEpic
                         : cls == CCasManager::CAS_RARE ? &fxClothingRare
                                                        : &fxClothingCommon;
                    break;
                }
                case CCrateUnlock::TRICK:
                    sound = S::TAKE_TRICK, fx = &fxTrickUnlock;
                    break;
                case CCrateUnlock::TRICKUPGRADE:
                    sound = S::TAKE_TRICK, fx = &fxTrickUpgrade;
                    break;
                case CCrateUnlock::PERKUPGRADE:
                    sound = S::TAKE_PERK, fx = &fxPerkUpgrade;
                    break;
            }
            break;
        default:
            break;
    }
    // Leaves before the sound as well, so an unmatched reward plays neither.
    if (!fx) return;
    if (game && game->SoundManager) game->SoundManager->PlayMenuSound(sound);
    // The sound has already been started at this point, so a card with no particle object is still
    // heard.
    if (*fx) {
        (*fx)->SetActive(true);
        if (auto* particles = (*fx)->GetComponent<engine::ParticleSystem>()) particles->Play(true);
    }
}

// Waits for the time set by TakeReward. Clearing doHide makes the hide run once for each take, and
// the pop is stopped before its panel disappears.
void CMenuCrateReward::Update() {
    if (!doHide || world().clock().time() <= hideTime) return;
    doHide = false;
    if (ButtonPop) ButtonPop->Stop();
    CMenuPage::SetShown(ButtonPanel, false);
}

}  // namespace zandrel
