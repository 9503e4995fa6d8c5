#include "core/DLoadingSteps.h"

#include "core/CGame.h"

namespace zandrel {

DLoadingSteps::DLoadingSteps() {
    using C = Collect;
    using A = Arm;
    using G = CGame;
    // clang-format off
    steps_ = {
        {&G::saveInitialized,             "Initializing:\n\tSAVE",                  &G::initSave,           C::None,     A::BySaveManager},
        {&G::colorsInitialized,           "Initializing:\n\tCOLOR PROFILES",        &G::initColors,         C::Unforced, A::AfterDelay},
        {&G::endlessInitialized,          "Initializing:\n\tENDLESS",               &G::initEndless,        C::Forced,   A::AfterDelay},
        {&G::inventoryInitialized,        "Initializing:\n\tINVENTORY",             &G::initInventory,      C::Unforced, A::AfterDelay},
        {&G::touchInitialized,            "Initializing:\n\tTOUCH",                 &G::initTouch,          C::Unforced, A::AfterDelay},
        {&G::newsInitialized,             "Initializing:\n\tNEWS",                  &G::initNews,           C::Unforced, A::AfterDelay},
        {&G::goalInitialized,             "Initializing:\n\tGOALS",                 &G::initGoals,          C::Forced,   A::AfterDelay},
        {&G::careerInitialized,           "Initializing:\n\tCAREER",                &G::initCareer,         C::Unforced, A::AfterDelay},
        {&G::dailyChallengeInitialized,   "Initializing:\n\tDAILY CHALLENGE",       &G::initDailyChallenge, C::Unforced, A::AfterDelay},
        {&G::perksInitialized,            "Initializing:\n\tPERKS",                 &G::initPerks,          C::Unforced, A::AfterDelay},
        {&G::casInitialized,              "Initializing:\n\tCREATE A SKATER",       &G::initCas,            C::Forced,   A::AfterDelay},
        {&G::shopInitialized,             "Initializing:\n\tSHOP",                  &G::initShop,           C::Unforced, A::AfterDelay},
        {&G::menuInitialized,             "Initializing:\n\tMENUS",                 &G::initMenus,          C::Forced,   A::AfterDelay},
        {&G::scoreInitialized,            "Initializing:\n\tSCORE",                 &G::initScore,          C::Unforced, A::AfterDelay},
        {&G::skaterActionInitialized,     "Initializing:\n\tTRICKS",                &G::initSkaterActions,  C::Forced,   A::AfterDelay},
        {&G::musicInitialized,            "Initializing:\n\tMUSIC",                 &G::initMusic,          C::Unforced, A::AfterDelay},
        {&G::soundInitialized,            "Initializing:\n\tSOUND",                 &G::initSound,          C::Unforced, A::AfterDelay},
        {&G::fxInitialized,               "Initializing:\n\tEFFECTS",               &G::initFx,             C::Forced,   A::AfterDelay},
        {&G::skaterInitialized,           "Initializing:\n\tSKATER",                &G::initSkater,         C::Forced,   A::AfterDelay},
        {&G::cameraInitialized,           "Initializing:\n\tCAMERA",                &G::initCamera,         C::Forced,   A::AfterDelay},
        {&G::skyboxInitialized,           "Initializing:\n\tSKYBOX",                &G::initSkybox,         C::Unforced, A::AfterDelay},
        {&G::ambienceInitialized,         "Initializing:\n\tAMBIENCE",              &G::initAmbience,       C::Unforced, A::AfterDelay},
        {&G::progressionInitialized,      "Initializing:\n\tPROGRESSION",           &G::initProgression,    C::Forced,   A::AfterDelay},
        {&G::skaterActionPostInitialized, "Post Initializing:\n\tTRICKS",           &G::postSkaterActions,  C::Unforced, A::AfterDelay},
        {&G::skaterPostInitialized,       "Post Initializing:\n\tSKATER",           &G::postSkater,         C::Unforced, A::AfterDelay},
        {&G::casPostInitialized,          "Post Initializing:\n\tCREATE A SKATER",  &G::postCas,            C::Forced,   A::AfterDelay},
        {&G::scorePostInitialized,        "Post Initializing:\n\tSCORE",            &G::postScore,          C::Unforced, A::AfterDelay},
        {&G::skyboxPostInitialized,       "Post Initializing:\n\tSKYBOX",           &G::postSkybox,         C::Forced,   A::AfterDelay},
        {&G::soundPostInitialized,        "Post Initializing:\n\tSOUND",            &G::postSound,          C::Unforced, A::AfterDelay},
        {&G::shopPostInitialized,         "Post Initializing:\n\tSHOP",             &G::postShop,           C::Unforced, A::AfterDelay},
        {&G::musicPostInitialized,        "Post Initializing:\n\tMUSIC",            &G::postMusic,          C::Unforced, A::AfterDelay},
        {&G::inventoryPostInitialized,    "Post Initializing:\n\tINVENTORY",        &G::postInventory,      C::Unforced, A::AfterDelay},
        {&G::careerPostInitialized,       "Post Initializing:\n\tCAREER",           &G::postCareer,         C::Forced,   A::AfterDelay},
        {&G::endlessPostInitialized,      "Post Initializing:\n\tENDLESS",          &G::postEndless,        C::Unforced, A::AfterDelay},
        {&G::menuPostInitialized,         "Post Initializing:\n\tMENUS",            &G::postMenus,          C::Forced,   A::AfterDelay},
        {&G::skateshopLoaded,             "Loading:\n\tSKATESHOP",                  &G::loadSkateshop,      C::Forced,   A::AfterShop},
        {&G::loadingFinished,             "Loading:\n\tFINISHED",                   &G::finishLoading,      C::None,     A::Last},
    };
    // clang-format on
}

}  // namespace zandrel
