/*
 * Declares the switcher for the screens before a run. It holds the current and the previous state,
 * the templates it makes four pages from, and references to all six pages it switches between.
 * Initialize has to run before SetState can show anything, because the page references are filled
 * there.
 */
#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
class Template;
class Transform;
}  // namespace engine

namespace zandrel {

class CGame;
class CMenuAd;
class CMenuEntryCareerCameras;
class CMenuEntryLoading;
class CMenuEntrySpot;
class CMenuEntryUpsell;
class CMenuFooter;
class CMenuHeader;
class CMenuManager;
class CMenuRunStats;

// CMenuEntry::eEntryState
// clang-format off
#define ZANDREL_ENTRY_STATES(X) \
    X(ENTRY_SPOT,          0) \
    X(ENTRY_RUNSTATS,      1) \
    X(ENTRY_UPSELL,        2) \
    X(ENTRY_AD,            3) \
    X(ENTRY_CAREERCAMERAS, 4) \
    X(ENTRY_LOADING,       5) \
    X(ENTRY_OFF,           6)
// clang-format on

// The screens before a run: shows one of its pages at a time.
class CMenuEntry : public engine::Component {
public:
    // Members and their names come from the one list above, so the two cannot drift apart. A state
    // added to the list also needs its page handled in turnOffAllBut and SetState.
    enum eEntryState : int { ZANDREL_ENTRY_STATES(ZANDREL_ENUM_MEMBER) };
    // Its name for call records and logs; "?" for a number without one.
    static std::string_view NameOf(eEntryState value);

    CGame* game = nullptr;
    engine::Ref<CMenuManager> menuManager;
    engine::Ref<CMenuHeader> menuHeader;
    engine::Ref<CMenuFooter> menuFooter;
    engine::Ref<engine::SceneObject> backdrop;
    // Each template goes with the transform named like it. Both must be set before Initialize,
    // which reads them once to make the page.
    engine::Ref<engine::Transform> xFormSelectSpot;
    std::shared_ptr<const engine::Template> pfbSelectSpot;
    engine::Ref<engine::Transform> xFormPerksUpsell;
    std::shared_ptr<const engine::Template> pfbPerksUpsell;
    engine::Ref<engine::Transform> xFormLoading;
    std::shared_ptr<const engine::Template> pfbLoading;
    engine::Ref<engine::Transform> xFormCareerCameras;
    std::shared_ptr<const engine::Template> pfbCareerCameras;
    engine::Ref<CMenuEntrySpot> menuEntrySpot;
    engine::Ref<CMenuEntryUpsell> menuEntryUpsell;
    engine::Ref<CMenuEntryLoading> menuEntryLoading;
    engine::Ref<CMenuEntryCareerCameras> menuEntryCareerCameras;
    // Handed to Initialize, not made by it; CMenuFrontEnd is given an ad page in the same way.
    engine::Ref<CMenuAd> menuAd;
    engine::Ref<CMenuRunStats> menuRunStats;

    // Makes spot selection, perk upsell, loading and career cameras, then turns everything off.
    void Initialize(CGame& game, CMenuManager& menuManager, CMenuHeader* menuHeader,
                    CMenuFooter* menuFooter, engine::SceneObject* backdrop, CMenuAd* menuAd,
                    CMenuRunStats* menuRunStats);
    void SetState(eEntryState state);
    eEntryState EntryState() const { return entryState; }
    eEntryState EntryStatePrevious() const { return entryStatePrevious; }

private:
    void turnOffAllBut(eEntryState keep);

    eEntryState entryState = ENTRY_OFF;
    // The state before the latest SetState call. The upsell uses it to tell whether it was reached
    // from the run statistics.
    eEntryState entryStatePrevious = ENTRY_OFF;
};

}  // namespace zandrel
