/*
 * Chooses who steers the skater in each frame and hands the frame on. BeforeFrame tests for a
 * training level first, then for an endless piece, and otherwise falls back to the free line; the
 * helper it needs is made on first use. AfterFrame passes the end of the frame to the helpers that
 * exist, and Stop releases and drops them all when the run is left.
 */
#include "app/BotRider.h"

#include "core/CGame.h"
#include "engine/Log.h"
#include "progression/career/CCareerManager.h"
#include "skater/CSkater.h"
#include "world/endless/CEndlessManager.h"

namespace zandrel {

namespace {
// Metres from where the skater is when the line starts; it starts again when done.
constexpr const char* kFreeLine =
    "ollie@3 trick:N@3.4 ollie@11 trick:E@11.4 manual:W@17-20 ollie@26 grab:S@26.3-26.9 "
    "ollie@32 grind:S@32.3-36";
}  // namespace

BotRider::BotRider(CGame& game, std::map<std::string, tools::RideLine> endlessLines)
    : game_(game), endlessLines_(std::move(endlessLines)) {
    // The free line is parsed once and reused for every pass. If it fails to parse, the error is
    // logged and freeLine_ stays empty as constructed.
    std::string error;
    if (auto line = tools::RideLine::Parse(kFreeLine, error)) {
        freeLine_ = std::move(*line);
    } else {
        engine::Log::Errorf("bot: its free line does not read: {}", error);
    }
}

BotRider::~BotRider() = default;

bool BotRider::onEndless() const {
    // The mode alone is not enough: until the manager has a current piece, the free line is
    // ridden.
    return game_.GameMode() == CGame::MODE_ENDLESS && game_.EndlessManager &&
           game_.EndlessManager->currentPiece;
}

bool BotRider::inTraining() const {
    return game_.GameMode() == CGame::MODE_CAREER && game_.CareerManager &&
           game_.CareerManager->InTrainingLevel();
}

void BotRider::BeforeFrame() {
    // The riders start from the skater's position, so nothing runs before there is one.
    if (!game_.skater) return;
    if (inTraining()) {
        if (!trainer_) trainer_ = std::make_unique<BotTrainer>(game_);
        trainer_->BeforeFrame();
        return;
    }
    if (onEndless()) {
        // Release comes before the reset so the free rider can let go of the controls before the
        // endless one takes over.
        if (free_) free_->Release();
        free_.reset();
        if (!endless_) endless_ = std::make_unique<tools::EndlessRider>(game_, endlessLines_);
        endless_->BeforeFrame();
        return;
    }
    if (endless_) endless_->Release();
    endless_.reset();
    // A finished line is released and replaced in the same frame, so the skater always has a rider
    // here. The new one starts at the current x, which is what makes ollie@3 fall three metres on
    // from there in each pass.
    if (free_ && free_->Done()) free_->Release();
    if (!free_ || free_->Done())
        free_ = std::make_unique<tools::Rider>(game_, freeLine_,
                                               game_.skater->transform().position().x);
    free_->BeforeFrame();
}

void BotRider::AfterFrame() {
    if (trainer_) trainer_->AfterFrame();
    if (endless_) endless_->AfterFrame();
    if (free_) free_->AfterFrame();
}

void BotRider::Stop() {
    if (trainer_) trainer_->Release();
    trainer_.reset();
    if (endless_) endless_->Release();
    if (free_) free_->Release();
    endless_.reset();
    free_.reset();
}

}  // namespace zandrel
