#pragma once

#include <string>
#include <utility>

namespace zandrel {

// One line of the end-of-run unlock reveal.
class CUnlock {
public:
    enum eUnlockType : int {
        UNLOCK_ADCOINSMALL = 0,
        UNLOCK_ADCOINMEDIUM = 1,
        UNLOCK_ADCOINLARGE = 2,
        UNLOCK_ADCOINXLARGE = 3,
        UNLOCK_ADCOINXXLARGE = 4,
        UNLOCK_ADCOINXXXLARGE = 5,
        UNLOCK_ADDRINKSINGLE = 6,
        UNLOCK_ADDRINKSMALL = 7,
        UNLOCK_ADDRINKMEDIUM = 8,
        UNLOCK_ADCRATECOMMON = 9,
        UNLOCK_ADCRATERARE = 10,
        UNLOCK_ADCRATEEPIC = 11,
        UNLOCK_HIGHSCORE = 12,
        UNLOCK_HIGHCOMBO = 13,
        UNLOCK_HIGHDISTANCE = 14,
        UNLOCK_ENDLESSTIERREACHED = 15,
        UNLOCK_COIN = 16,
        UNLOCK_DRINK = 17,
        UNLOCK_FOUNDCOMMONCRATE = 18,
        UNLOCK_FOUNDRARECRATE = 19,
        UNLOCK_FOUNDEPICCRATE = 20,
        UNLOCK_BEATDAILYCHALLENGE = 21,
        UNLOCK_BEATCAREERGOALS = 22,
        UNLOCK_BEATCAREERGOALTIER = 23,
        UNLOCK_CAREERSPOT = 24,
        UNLOCK_ENDLESSLAYER = 25,
        UNLOCK_ENDLESSPIECE = 26,
        UNLOCK_BEATENDLESSGOALS = 27,
        UNLOCK_EARNEDEPICCRATE = 28,
        UNLOCK_GOTNEWGOALS = 29,
        UNLOCK_NUMUNLOCKS = 30
    };

    CUnlock() = default;
    CUnlock(eUnlockType type, std::string text) : UnlockType(type), Text(std::move(text)) {}

    eUnlockType UnlockType = UNLOCK_ADCOINSMALL;
    int TierIndex = 0;
    int LayerIndex = 0;
    int TierNumber = 0;
    std::string Id;
    std::string Text;
    int Requirement = 0;
    int Cost = 0;
    bool Unlocked = false;
    bool Purchased = false;
};

}  // namespace zandrel
