#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "progression/CUnlock.h"

namespace zandrel {

class CGame;

// The endless catalogue and the streaming of its pieces.
class CEndlessManager : public engine::Component {
public:
    CGame* game = nullptr;

    void Initialize(CGame& game);
    void PostInitialize();
    void OnBeginRun();
    void OnEndRun();

    // Appends to this run's unlock list, which the end-of-run reveal drains.
    void AddUnlockUnlockedThisRun(std::shared_ptr<CUnlock> unlock);
    void ResetUnlocksUnlockedThisRun() { unlocksUnlockedThisRun.clear(); }
    const std::vector<std::shared_ptr<CUnlock>>& UnlocksUnlockedThisRun() const { return unlocksUnlockedThisRun; }

private:
    std::vector<std::shared_ptr<CUnlock>> unlocksUnlockedThisRun;
};

}  // namespace zandrel
