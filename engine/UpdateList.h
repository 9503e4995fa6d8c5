#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

// The components one callback of the loop reaches (Update, or FixedUpdate):
// those that override it and are started, active and enabled, in the order
// they were made. A component joins as it starts or is enabled again; one
// that stops, or turns out not to override the callback, is dropped at the
// end of the frame. So a frame costs what updates, not what exists: static
// scenery is never visited. A walk sees the list as it began; components
// that join meanwhile are reached from the next walk on.
class UpdateList {
public:
    enum Callback { kUpdate = 0, kFixedUpdate = 1 };

    explicit UpdateList(Callback callback) : callback_(callback) {}

    // `component` is started, active and enabled (again).
    void Join(Component& component);
    // It stopped being so; dropped at the next Sweep unless it joins again first.
    void Leave() { stale_ = true; }
    // It is about to be deleted.
    void Forget(Component& component);
    // Drops the components that stopped or do not override the callback.
    void Sweep();
    std::size_t size() const { return entries_.size(); }

    template <class F>
    void Walk(F&& f) {
        walking_ = true;
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            Component* c = entries_[i].component;
            if (!c || !Live(*c)) continue;
            f(*c);
            if (!Overrides(*c)) stale_ = true;
        }
        walking_ = false;
        MergeJoining();
    }

private:
    struct Entry {
        std::uint64_t order;  // creation order
        Component* component;
    };

    static bool Live(const Component& c);
    bool Overrides(const Component& c) const;
    bool& Listed(Component& c) const;
    void Insert(const Entry& entry);
    void MergeJoining();

    Callback callback_;
    std::vector<Entry> entries_;  // by creation order
    std::vector<Entry> joining_;  // joined during a walk
    bool walking_ = false;
    bool stale_ = false;
};

}  // namespace engine
