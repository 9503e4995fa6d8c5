/*
 * Plays each endless piece's line by giving every newly entered piece a Rider of its own.
 * BeforeFrame notices the change of piece and starts the rider, and AfterFrame gathers its misses
 * under that piece's name.
 */
#include "tools/ride/EndlessRider.h"

#include "core/CGame.h"
#include "tools/content/PieceTable.h"
#include "world/endless/CEndlessManager.h"
#include "world/endless/CEndlessPiece.h"

namespace zandrel::tools {

EndlessRider::EndlessRider(CGame& game, std::map<std::string, RideLine> lines)
    : game_(game), lines_(std::move(lines)) {}

std::map<std::string, RideLine> EndlessRider::Lines(const std::string& tableText,
                                                    const std::string& source) {
    std::map<std::string, RideLine> lines;
    // emplace keeps the first row when two share a name.
    for (auto& row : content::ParsePieceTable(tableText, source).rows)
        lines.emplace(row.name, std::move(row.ride));
    return lines;
}

void EndlessRider::follow(const CEndlessPiece& piece) {
    piece_ = &piece;
    const std::string name = CEndlessPiece::stripName(piece.gameObject().name());
    pieces_.push_back(name);
    const auto line = lines_.find(name);
    // The last piece's steps still running are dropped: its fingers lift.
    Release();
    // The old rider is destroyed before the new one is built, so two never exist at once.
    rider_.reset();
    rider_ = std::make_unique<Rider>(game_, line == lines_.end() ? RideLine{} : line->second,
                                     piece.transform().position().x);
    missesTaken_ = 0;
}

void EndlessRider::BeforeFrame() {
    const CEndlessPiece* current =
        game_.EndlessManager ? game_.EndlessManager->currentPiece.get() : nullptr;
    if (current && current != piece_) follow(*current);
    if (rider_) rider_->BeforeFrame();
}

void EndlessRider::Release() {
    if (rider_) rider_->Release();
}

void EndlessRider::AfterFrame() {
    if (!rider_) return;
    rider_->AfterFrame();
    // missesTaken_ indexes the current rider's list, so only new misses are copied; pieces_ cannot
    // be empty here, because follow() fills it before making a rider.
    for (; missesTaken_ < rider_->misses().size(); ++missesTaken_)
        misses_.push_back({pieces_.back(), rider_->misses()[missesTaken_]});
}

}  // namespace zandrel::tools
