#pragma once

#include <map>
#include <memory>
#include <string>

#include "app/BotTrainer.h"
#include "tools/ride/EndlessRider.h"
#include "tools/ride/RideLine.h"
#include "tools/ride/Rider.h"

namespace zandrel {

class CGame;

// The bot's fingers in a run. On an endless piece it rides the piece's line
// from the piece table, as the ride check does, so a run goes on tier after
// tier; in a training spot it does what the training HUD asks (BotTrainer);
// anywhere else it plays one free line over and over from where the skater
// is (ollies, flips, a manual, a grab, a grind where it meets a rail), and
// whatever bails, bails.
class BotRider {
public:
    BotRider(CGame& game, std::map<std::string, tools::RideLine> endlessLines);
    ~BotRider();

    // Around each frame of a run; call Stop when the run is left.
    void BeforeFrame();
    void AfterFrame();
    void Stop();

private:
    bool onEndless() const;
    bool inTraining() const;

    CGame& game_;
    std::map<std::string, tools::RideLine> endlessLines_;
    tools::RideLine freeLine_;
    std::unique_ptr<tools::EndlessRider> endless_;
    std::unique_ptr<tools::Rider> free_;
    std::unique_ptr<BotTrainer> trainer_;
};

}  // namespace zandrel
