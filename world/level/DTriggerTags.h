#pragma once

#include <string_view>
#include <vector>

namespace engine {
class SceneObject;
}

namespace zandrel {

class CGame;
class CSkater;
class CSkaterColliderBoard;

// The trigger volumes' tags: what runs when one of the skater's colliders
// meets a volume (or its ground ray a tagged surface), one row per tag,
// collider and event. A row reads the data component its handler names on the
// volume (a checkpoint's on the volume's parent) and does nothing when the
// volume has none, except "bail", which reports the hit without one.
class DTriggerTags {
public:
    enum eCollider : int { BOARD, PICKUPS, RAY };
    enum eEvent : int { ENTER, STAY, EXIT, HIT };

    // Who met which volume. Transient: do not store.
    struct Contact {
        CGame& game;
        CSkater& skater;
        engine::SceneObject& volume;
        // The board collider that heard it; none for the pickup collider and the ray.
        CSkaterColliderBoard* board = nullptr;
    };
    using Handler = void (*)(const Contact& contact);

    struct Row {
        std::string_view tag;
        eCollider collider;
        eEvent event;
        Handler handler;
    };

    DTriggerTags();
    // The game's one table.
    static const DTriggerTags& Table();

    const std::vector<Row>& Rows() const { return rows_; }
    // The row of that tag (exact text), collider and event; none when there is none.
    const Row* Find(std::string_view tag, eCollider collider, eEvent event) const;
    // Runs the contact's row; false when the tag does not react to it.
    bool Dispatch(eCollider collider, eEvent event, const Contact& contact) const;

private:
    std::vector<Row> rows_;
};

}  // namespace zandrel
