#pragma once

namespace zandrel {

class CCasItem;
class CSkaterAction;
class CPerk;

// One thing a special crate reward unlocks: a wardrobe item, a trick, the
// next level of a trick or of a perk. The rows it points at live as long as
// the game.
class CCrateUnlock {
public:
    enum eType : int { CAS = 0, PERKUPGRADE = 1, TRICK = 2, TRICKUPGRADE = 3 };

    eType Type = CAS;
    CCasItem* Item = nullptr;         // CAS
    CSkaterAction* Action = nullptr;  // TRICK, TRICKUPGRADE
    CPerk* Perk = nullptr;            // PERKUPGRADE
};

}  // namespace zandrel
