#pragma once

#include <string>

#include "core/CSaveCas.h"
#include "economy/CCasManager.h"
#include "progression/rewards/CProgressionManager.h"

namespace zandrel {

// One wardrobe item as the document lists it. The least form: what the
// pedestrians' dressing and the crate pools read.
class CCasItem {
public:
    std::string id;
    std::string displayName;
    int part = 0;   // CCasManager::eCasParts
    int Index = 0;  // its place in the part's item list
    std::string model;
    std::string texture;
    bool IsNone = true;  // no model: the part shows nothing
    CCasManager::eCasClass Class = CCasManager::CAS_COMMON;
    CProgressionManager::eUnlockGroup unlockGroup = CProgressionManager::MASS;
    bool unlocked = false;
    CSaveCas* saveCas = nullptr;  // the item's save record, once bound

    bool Unlocked() const { return unlocked; }
    // The flag and the save record's.
    void SetUnlocked(bool value) {
        unlocked = value;
        if (saveCas) saveCas->Unlocked = value;
    }
};

}  // namespace zandrel
