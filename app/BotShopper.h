#pragma once

namespace engine {
class SceneObject;
}  // namespace engine

namespace zandrel {

class CGame;

// The rows of the shop's lists the bot picks, as a player picks what they
// can pay for: a shirt on show that is unlocked, not owned and affordable,
// and a bought trick with an unlocked level not bought yet (its list's
// button first, then its row). None when the shop offers no such thing.
class BotShopper {
public:
    static engine::SceneObject* Shirt(const CGame& game);
    static engine::SceneObject* TrickList(const CGame& game);
    static engine::SceneObject* Trick(const CGame& game);
};

}  // namespace zandrel
