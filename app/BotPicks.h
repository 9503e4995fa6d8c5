#pragma once

#include <string_view>

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace zandrel {

class CGame;

// The buttons of the pages' lists the bot picks, as a player picks what
// they can pay for or play: a shirt on show that is unlocked, not owned and
// affordable; a bought trick with an unlocked level not bought yet (its
// list's button first, then its row); the first city past training and its
// first bought spot; the training city and its first spot not played; today's day of the daily
// challenge, the only way on from its page at a run's end. None when the page offers no such thing.
class BotPicks {
public:
    static engine::SceneObject* CareerCity(const CGame& game);
    static engine::SceneObject* CareerSpot(const CGame& game);
    // The training city's tab, and its first spot with no goal tier done.
    static engine::SceneObject* TrainingCity(const CGame& game);
    static engine::SceneObject* TrainingSpot(const CGame& game);
    static engine::SceneObject* Shirt(const CGame& game);
    static engine::SceneObject* TrickList(const CGame& game);
    static engine::SceneObject* Trick(const CGame& game);
    static engine::SceneObject* DailyToday(const CGame& game);
    // A button by its name in a button table: a pick ("@city", "@spot",
    // "@shirt", "@trickList", "@trick", "@today") or a path as World::Find takes it.
    static engine::SceneObject* Resolve(const engine::World& world, const CGame& game,
                                        std::string_view name);
    // A click on the button or toggle of `object`; false when it takes none.
    static bool Click(engine::SceneObject* object);
};

}  // namespace zandrel
