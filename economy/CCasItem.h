#pragma once

#include <string>

#include "economy/CCasManager.h"
#include "engine/Math.h"
#include "progression/rewards/CProgressionManager.h"

namespace zandrel {

class CGame;
class CSaveCas;

// One wardrobe item, owned by its part list for the life of the game and
// bound to its save record, which keeps its unlocked and purchased flags.
class CCasItem {
public:
    CCasManager::eCasClass Class = CCasManager::CAS_EPIC;
    CCasManager::eCasParts part = CCasManager::CAS_FACE;
    CCasManager::eCasHatSubCategories hatSubCategory = CCasManager::CAS_HAT_FORWARD;
    CCasManager::eCasTorsoSubCategories torsoSubCategory = CCasManager::CAS_TORSO_LONG;
    CCasManager::eCasPantsSubCategories pantsSubCategory = CCasManager::CAS_PANTS_LONG;
    std::string displayName;
    std::string id;                // the save record's key and the value of CSave::CasEquipped
    int hash = 0;                  // of id; for matching in memory only, never stored
    int Index = 0;                 // its place in the part's item list
    std::string model;             // the renderer that shows it; "" is a none item
    std::string texture;           // under the part's texture folder; "" shows nothing
    std::string secondaryTexture;  // face items: the body's skin
    engine::Vector4 color{1.0f, 1.0f, 1.0f, 1.0f};
    CProgressionManager::eUnlockGroup unlockGroup = CProgressionManager::MASS;
    bool IsSponsor = false;
    int SponsorIndex = 0;  // into CSponsors::SponsorSprites; boards and torsos count apart
    bool IsNone = true;
    CGame* game = nullptr;
    CSaveCas* saveCas = nullptr;  // an entry of CSave::Cas, which never moves

    // Binds the item to its save record (made when missing) and sets its
    // flags from the record and its unlock group, and its price in coins.
    void Initialize(CGame& game, int cost);

    bool Unlocked() const { return unlocked; }
    bool Purchased() const { return purchased; }
    int PurchaseCost() const { return purchaseCost; }
    void SetUnlocked(bool value);
    // Owning an owned item again changes nothing.
    void SetPurchased(bool value);

private:
    bool unlocked = false;
    bool purchased = false;
    int purchaseCost = 0;
};

}  // namespace zandrel
