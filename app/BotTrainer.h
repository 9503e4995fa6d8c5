#pragma once

#include <memory>
#include <optional>

#include "tools/ride/Rider.h"

namespace zandrel {

class CGame;
class CMenuHudTraining;

// The bot's fingers in a training spot: it does what the training HUD's
// current step asks, as a player following the instructions would, through
// the game's input only: ollies, flips, a charged ollie, grinds and slides
// on the rails ahead, a transfer off the ramp ahead, turnarounds, manuals,
// spins, and grabs and flips off the boosts. It turns around where the
// ground ends ahead, or where nothing the step needs lies ahead.
class BotTrainer {
public:
    struct Tuning {
        float leadMetres = 7.0f;     // a rail or ramp this close ahead is too close to set up for
        float lookMetres = 14.0f;    // no ground this far ahead: turn around
        int settleFrames = 40;       // on the ground this long between two moves
        float chargeSeconds = 1.7f;  // a charged ollie's crouch
    };

    explicit BotTrainer(CGame& game);
    BotTrainer(CGame& game, Tuning tuning);
    ~BotTrainer();

    void BeforeFrame();
    void AfterFrame();
    void Release();

private:
    struct Span {
        float from = 0.0f;  // along the way the skater faces, from its x
        float to = 0.0f;
    };
    void startMove(int step);
    bool onGround() const;
    bool groundAhead() const;
    void turnAround();
    void tap(const char* key);
    void ride(const std::string& line);
    std::optional<Span> railAhead() const;
    std::optional<float> rampAhead() const;
    bool boostAhead() const;
    void airMoves(const CMenuHudTraining& training);

    CGame& game_;
    Tuning tuning_;
    std::unique_ptr<tools::Rider> rider_;
    const char* keyDown_ = nullptr;
    int groundFrames_ = 0;
    bool airMoveDone_ = false;
};

}  // namespace zandrel
