#pragma once

namespace zandrel {

class CGame;

// The reward tables: drink and crate chances, crate limits, daily rewards
// and the advert tuning.
class DRewards {
public:
    // Hands the advert tuning to the game root.
    void loadAdSettings(CGame& game) const;
};

}  // namespace zandrel
