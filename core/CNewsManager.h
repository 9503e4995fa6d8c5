#pragma once

#include <memory>
#include <string>

#include "core/DNews.h"
#include "engine/Component.h"
#include "engine/DateTime.h"

namespace zandrel {

class CGame;

// The game's one "today" and the loading tips.
class CNewsManager : public engine::Component {
public:
    CGame* game = nullptr;
    // Today as last taken from the device's local clock; it stands still
    // between GetDate calls.
    engine::DateTime todaysDate;
    std::unique_ptr<DNews> Data;

    void Initialize(CGame& game);
    void PostInitialize();
    void OnBeginRun();
    void OnEndRun();

    const engine::DateTime& TodaysDate() const { return todaysDate; }
    void GetDate();
    // One tip drawn at random; empty before Initialize.
    std::string GetLoadingTip();
};

}  // namespace zandrel
