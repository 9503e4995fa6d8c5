#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/CMenuPage.h"

namespace engine {
class ParticleSystem;
class SceneObject;
class Template;
class Transform;
class UiImage;
class UiText;
}  // namespace engine

namespace zandrel {

class CGame;
class CMenuEntryUpsellItemButton;
class UIPopScale;

// CMenuEntryUpsell::eUpsellState
// clang-format off
#define ZANDREL_UPSELL_STATES(X) \
    X(UPSELL_OPENING, 0) \
    X(UPSELL_OPEN,    1) \
    X(UPSELL_CLOSING, 2) \
    X(UPSELL_CLOSED,  3) \
    X(UPSELL_OFF,     4)
// clang-format on

// The perk offer before a run: three perks revealed one after another with a
// spin, bought for coins and activated for this run, a paid respin of the
// unbought ones and, in an endless run, the start layer and the head starts.
// It opens after the get-ready sheet has started the run, so what it
// activates is not reset before the level loads.
class CMenuEntryUpsell : public engine::Component {
public:
    enum eUpsellState : int { ZANDREL_UPSELL_STATES(ZANDREL_ENUM_MEMBER) };
    // Its name for call records and logs; "?" for a number without one.
    static std::string_view NameOf(eUpsellState value);
    // The permanent perks by index: three start layers, then the two head starts.
    enum ePermanentPerk : int {
        START_STREETS = 0,
        START_SUBWAYS = 1,
        START_ROOFTOPS = 2,
        HEADSTART = 3,
        DOUBLE_HEADSTART = 4
    };
    static constexpr int kPermanentPerks = 5;
    static constexpr int kStartLayers = 3;

    CMenuPage page;
    engine::Ref<engine::SceneObject> CareerPerksHeader;
    engine::Ref<engine::SceneObject> PermanentPerksPanel;
    std::vector<engine::Ref<engine::ParticleSystem>> PermanentPerkFx;  // by permanent perk
    std::vector<engine::Ref<UIPopScale>> PermanentPerkPops;            // by permanent perk
    // The start layers' backgrounds, each on the layer's button.
    std::vector<engine::Ref<engine::UiImage>> PermanentPerkBgs;
    engine::Vector4 PermanentPerkBgSelected{1.0f, 0.85f, 0.2f, 1.0f};
    engine::Vector4 PermanentPerkBgUnselected{0.25f, 0.27f, 0.3f, 1.0f};
    // The head start's and the double head start's buy buttons, panels and prices.
    std::vector<engine::Ref<engine::SceneObject>> PermanentPerkPurchaseButtons;
    std::vector<engine::Ref<engine::SceneObject>> PermanentPerkPurchasedPanels;
    std::vector<engine::Ref<engine::UiText>> PermanentPerkUseCosts;
    engine::Ref<engine::Transform> perksPanel;
    std::shared_ptr<const engine::Template> perkPrefab;

    float displayPerkDelay = 0.3f;   // s between two reveals
    float autoContinueDelay = 0.5f;  // s from the last purchase to the page going on by itself
    int maxDisplayedPerks = 3;       // offers at an opening; no more than the run's perk slots
    float offerInsetPx = 12.0f;      // px between an offer and its column's edges

    void Initialize(CGame& game, CMenuEntry& menuEntry, CMenuHeader* menuHeader,
                    CMenuFooter* menuFooter, engine::SceneObject* backdrop);
    void SetState(eUpsellState state);
    eUpsellState UpsellState() const { return upsellState; }
    eUpsellState UpsellStatePrevious() const { return upsellStatePrevious; }

    // The footer's GO: on to loading.
    void btnOk();
    // The footer's respin: the unbought offers spin again, for coins.
    void BuyRespin();
    // An offer's purchase button; true when paid and activated.
    bool BuyPerk(CMenuEntryUpsellItemButton& button);
    // A start layer or a head start by ePermanentPerk index.
    void btnBuyPermanentPerk(int perkIndex);

    // The offers spinning or revealed, and the bought ones kept across respins.
    const std::vector<engine::Ref<CMenuEntryUpsellItemButton>>& Perks() const { return perks; }
    const std::vector<engine::Ref<CMenuEntryUpsellItemButton>>& UsedPerks() const {
        return usedPerks;
    }
    const std::vector<int>& AvailablePerkIndices() const { return availablePerkIndices; }
    bool RandomizingFinished() const { return randomizingFinished; }
    int RemainingDisplayedPerks() const { return remainingDisplayedPerks; }
    bool SaveOnExit() const { return saveOnExit; }

    // The reveal loop and the automatic continue.
    void Update() override;

private:
    void open();
    bool skipped();
    void showPermanentPerks();
    void loadLeaderboard();
    void initPerkTypes();
    void resetPerks(bool isRespin);
    void spin();
    void reveal();
    void usePerk();
    void useRespin();
    void usePermanentPerk();
    void selectLayer(int layer);
    void takeHeadStart(int speedIndex, int panel);
    bool shouldAutoContinue() const;
    void holdAutoContinue();
    void destroyOffers(std::vector<engine::Ref<CMenuEntryUpsellItemButton>>& offers);
    CMenuEntryUpsellItemButton* makeOffer(int slot);
    void showFooterButtons(bool shown);
    void showRespin(bool shown);
    void closed();
    void wirePermanentPerks();
    double now() const;

    eUpsellState upsellState = UPSELL_OFF;
    eUpsellState upsellStatePrevious = UPSELL_OFF;
    engine::Ref<CMenuEntry> menuEntry;
    std::vector<engine::Ref<CMenuEntryUpsellItemButton>> perks;
    std::vector<engine::Ref<CMenuEntryUpsellItemButton>> usedPerks;
    int adPerkIndex = -1;
    engine::Ref<CMenuEntryUpsellItemButton> perkButton;
    bool usedTierPerk = false;
    bool randomizingFinished = false;
    bool saveOnExit = false;
    int remainingDisplayedPerks = 0;
    int displayedPerkIndex = 0;
    std::vector<bool> displayedPerks;
    double transitionTime = 0.0;  // game time of the next reveal or automatic continue
    std::vector<int> availablePerkIndices;
};

}  // namespace zandrel
