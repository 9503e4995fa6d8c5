/*
 * Describes one earned item and the kinds it can have. A single macro table produces both the enum
 * and its names, so the two cannot drift apart. The numbers also set the reveal order, because
 * CUnlockList::Sort walks the types upwards from 0 and stops before UNLOCK_NUMUNLOCKS.
 */
#pragma once

#include <string>
#include <utility>

#include "engine/EnumNames.h"

namespace zandrel {

// CUnlock::eUnlockType
// clang-format off
#define ZANDREL_UNLOCK_TYPES(X) \
    X(UNLOCK_ADCOINSMALL,        0) \
    X(UNLOCK_ADCOINMEDIUM,       1) \
    X(UNLOCK_ADCOINLARGE,        2) \
    X(UNLOCK_ADCOINXLARGE,       3) \
    X(UNLOCK_ADCOINXXLARGE,      4) \
    X(UNLOCK_ADCOINXXXLARGE,     5) \
    X(UNLOCK_ADDRINKSINGLE,      6) \
    X(UNLOCK_ADDRINKSMALL,       7) \
    X(UNLOCK_ADDRINKMEDIUM,      8) \
    X(UNLOCK_ADCRATECOMMON,      9) \
    X(UNLOCK_ADCRATERARE,        10) \
    X(UNLOCK_ADCRATEEPIC,        11) \
    X(UNLOCK_HIGHSCORE,          12) \
    X(UNLOCK_HIGHCOMBO,          13) \
    X(UNLOCK_HIGHDISTANCE,       14) \
    X(UNLOCK_ENDLESSTIERREACHED, 15) \
    X(UNLOCK_COIN,               16) \
    X(UNLOCK_DRINK,              17) \
    X(UNLOCK_FOUNDCOMMONCRATE,   18) \
    X(UNLOCK_FOUNDRARECRATE,     19) \
    X(UNLOCK_FOUNDEPICCRATE,     20) \
    X(UNLOCK_BEATDAILYCHALLENGE, 21) \
    X(UNLOCK_BEATCAREERGOALS,    22) \
    X(UNLOCK_BEATCAREERGOALTIER, 23) \
    X(UNLOCK_CAREERSPOT,         24) \
    X(UNLOCK_ENDLESSLAYER,       25) \
    X(UNLOCK_ENDLESSPIECE,       26) \
    X(UNLOCK_BEATENDLESSGOALS,   27) \
    X(UNLOCK_EARNEDEPICCRATE,    28) \
    X(UNLOCK_GOTNEWGOALS,        29) \
    X(UNLOCK_NUMUNLOCKS,         30)
// clang-format on

// One line of the end-of-run unlock reveal.
class CUnlock {
public:
    // UNLOCK_NUMUNLOCKS must stay above every real type: adding a type as 30 means moving it to
    // 31, or Sort would leave the new type unsorted.
    enum eUnlockType : int { ZANDREL_UNLOCK_TYPES(ZANDREL_ENUM_MEMBER) };
    // Its name for call records and logs; "?" for a number without one.
    static constexpr std::string_view NameOf(eUnlockType value) {
        constexpr engine::EnumName kNames[] = {ZANDREL_UNLOCK_TYPES(ZANDREL_ENUM_NAME)};
        return engine::NameIn(kNames, value);
    }

    CUnlock() = default;
    // Sets only type and text; the other fields keep their defaults until the caller fills them,
    // as openSpot does with LayerIndex and TierIndex.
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
