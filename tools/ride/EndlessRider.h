#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tools/ride/RideLine.h"
#include "tools/ride/Rider.h"

namespace zandrel {
class CGame;
class CEndlessPiece;
}  // namespace zandrel

namespace zandrel::tools {

// Plays an endless run as the ride check plays one piece: on each piece the
// skater enters it rides that piece's line (by the piece's catalogue name),
// through the game's input only. A piece without a line is just rolled.
class EndlessRider {
public:
    struct Miss {
        std::string piece;
        Rider::Miss miss;
    };

    EndlessRider(CGame& game, std::map<std::string, RideLine> lines);
    // Every piece's line in the piece table's text, by piece name; rows that
    // do not parse are reported and left out.
    static std::map<std::string, RideLine> Lines(const std::string& tableText,
                                                 const std::string& source);

    // Call around each frame, as with Rider.
    void BeforeFrame();
    void AfterFrame();
    // Lets go of whatever the current piece's line holds.
    void Release();
    // The pieces entered so far, in order.
    const std::vector<std::string>& pieces() const { return pieces_; }
    const std::vector<Miss>& misses() const { return misses_; }

private:
    void follow(const CEndlessPiece& piece);

    CGame& game_;
    std::map<std::string, RideLine> lines_;
    const CEndlessPiece* piece_ = nullptr;
    std::unique_ptr<Rider> rider_;
    std::size_t missesTaken_ = 0;
    std::vector<std::string> pieces_;
    std::vector<Miss> misses_;
};

}  // namespace zandrel::tools
