/*
 * Owns the scene tree and takes its components from Awake through the update lists to deletion.
 * AwakeAndEnable queues a new component in pendingStart_, RunStarts starts it and joins it to the
 * lists, and RunFrame and FixedStep walk those. Destroy only marks and queues; FlushDestroyed,
 * last in the frame, raises the closing callbacks, clears the pointers held here and then frees
 * the memory. Raw pointers in the queues and batches rely on nothing being deleted earlier in the
 * frame.
 */
#include "engine/World.h"

#include <algorithm>
#include <exception>

#include "engine/Files.h"
#include "engine/Guarded.h"
#include "engine/Log.h"

namespace engine {

// The order of one frame, written down once:
//
//   1. clocks advance by the frame's real time (clamped to 0.25 s), scaled
//      by the time scale for the game clock;
//   2. systems' BeginFrame (window and input events);
//   3. fixed steps, one per 0.02 s of accumulated real time, each:
//        Start of new components; systems' BeforeFixedUpdate (input actions);
//        every FixedUpdate (of the live components that override it, in
//        creation order: UpdateList); routines waiting on a fixed step;
//        systems' AfterFixedUpdate (physics step, then trigger and contact events);
//   4. Start of new components; every Update; the frame's routines;
//   5. systems' AfterUpdate (animation, particles, audio), then Render;
//   6. destroyed objects and components are deleted; handles to them go none.

World::World(Options options) : options_(std::move(options)) {
    if (options_.seed) {
        random_.Seed(*options_.seed);
    }
    if (!options_.dataDir.empty()) files::CreateDirectories(options_.dataDir);
    resources_ = std::make_unique<Resources>(*this, options_.assetsDir);
    if (!options_.generatedAssetsDir.empty()) resources_->AddRoot(options_.generatedAssetsDir);
    prefs_ = std::make_unique<Prefs>(DataPath("prefs.json"));
    // Built from the resources and the preferences, so both must be made before it.
    localization_ = std::make_unique<Localization>(*resources_, *prefs_);
    settings_.Load(*resources_);
}

World::~World() {
    // Delete the scene while the services it may call still exist.
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it)
        (*it)->MarkDestroyPending();
    // DeleteObject takes the object out of roots_, which is what ends this loop; a root created by
    // a callback meanwhile is deleted too.
    while (!roots_.empty()) {
        DeleteObject(*roots_.back());
    }
    routines_.Compact();
    // ForgetComponent calls every system for each component deleted, so the systems must outlive
    // the last object.
    systems_.clear();
}

std::string World::DataPath(std::string_view fileName) const {
    return files::Join(options_.dataDir, fileName);
}

SceneObject& World::CreateObject(std::string name, Transform* parent) {
    auto owned = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject& object = *owned;
    if (parent) {
        SceneObject& p = parent->gameObject();
        object.parent_ = &p;
        // Taken from the parent at once: under an inactive parent, AwakeAndEnable must hold back
        // the Awake of components added here.
        object.activeInHierarchy_ = p.activeInHierarchy();
        p.children_.push_back(std::move(owned));
    } else {
        roots_.push_back(std::move(owned));
    }
    return object;
}

void World::Destroy(SceneObject& object) {
    // An object may be queued only once, since a second entry would have FlushDestroyed delete it
    // again after it was freed.
    if (object.destroyPending_) return;
    object.MarkDestroyPending();
    destroyObjects_.push_back(&object);
}

void World::DestroyLastFirst(std::vector<Ref<SceneObject>>& objects) {
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        SceneObject* object = it->get();
        if (!object) continue;
        // Deletion waits for the end of the frame; switching the object off now keeps its
        // components out of the walks until then.
        object->SetActive(false);
        Destroy(*object);
    }
    objects.clear();
}

void World::Destroy(Component& component) {
    if (component.destroyPending_) return;
    component.destroyPending_ = true;
    destroyComponents_.push_back(&component);
}

SceneObject* World::Find(std::string_view path) const {
    if (path.empty()) return nullptr;
    const auto slash = path.find('/');
    // "Root/Canvas" splits into "Root" and "Canvas"; a path without a slash leaves the rest empty.
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    // A path from the top first; then the path below any active object
    // named like its first part, searched breadth-first.
    for (const auto& root : roots_) {
        if (root->name() != first || root->destroyPending()) continue;
        // A lone name matches only an active root, while a longer path is followed below an
        // inactive root as well.
        if (rest.empty() && root->activeInHierarchy()) return root.get();
        if (!rest.empty()) {
            if (SceneObject* found = root->Find(rest)) return found;
        }
    }
    std::vector<SceneObject*> queue;
    for (const auto& root : roots_) {
        if (root->activeInHierarchy() && !root->destroyPending()) queue.push_back(root.get());
    }
    // The queue grows while it is read, so it is walked by index. Roots only seed it, as their own
    // names were tried above. Skipping an inactive child also leaves out everything below it.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (const auto& c : queue[i]->children()) {
            if (!c->activeInHierarchy() || c->destroyPending()) continue;
            if (c->name() == first) {
                if (rest.empty()) return c.get();
                if (SceneObject* found = c->Find(rest)) return found;
            }
            queue.push_back(c.get());
        }
    }
    return nullptr;
}

void World::RegisterComponent(Component& component) {
    // The slot lets ForgetComponent find the entry without a search, and is rewritten when the
    // list is compacted. The order number stays fixed, as the update lists sort by it.
    component.index_ = components_.size();
    component.order_ = nextComponentOrder_++;
    components_.push_back(&component);
}

void World::AwakeAndEnable(Component& c) {
    c.deferred_ = false;
    if (!c.object_->activeInHierarchy() || c.destroyPending_) return;
    if (!c.awoken_) {
        // Set before the call, so that a switch off and on inside Awake does not run Awake again.
        c.awoken_ = true;
        Guarded(c, "Awake", [&] { c.Awake(); });
    }
    // Checked afresh because Awake may have disabled or destroyed the component or deactivated its
    // object.
    if (c.enabled_ && !c.enableRaised_ && c.object_->activeInHierarchy() && !c.destroyPending_) {
        c.enableRaised_ = true;
        Guarded(c, "OnEnable", [&] { c.OnEnable(); });
        // Before its Start a component must not be updated, so it waits in pendingStart_; one that
        // has started goes straight back to the lists.
        if (!c.started_)
            pendingStart_.push_back(&c);
        else
            JoinUpdates(c);
    }
}

void World::JoinUpdates(Component& c) {
    updates_.Join(c);
    fixedUpdates_.Join(c);
}

void World::RaiseEnabled(Component& c, bool enabled, bool objectChange) {
    // A deferred component ignores switches for now; AwakeAndEnable clears the mark and reads the
    // state as it is then.
    if (c.deferred_) return;
    if (enabled) {
        AwakeAndEnable(c);
        return;
    }
    if (objectChange) routines_.StopOwner(&c);
    updates_.Leave();
    fixedUpdates_.Leave();
    // Pairs the callbacks: OnDisable follows only an OnEnable that was raised, and only once for
    // each.
    if (c.enableRaised_) {
        c.enableRaised_ = false;
        Guarded(c, "OnDisable", [&] { c.OnDisable(); });
    }
}

void World::RunStarts() {
    // A Start may create components that need starting too, so batches are taken until none is
    // left. Swapping the batch out keeps the loop below clear of those additions.
    while (!pendingStart_.empty()) {
        std::vector<Component*> batch;
        batch.swap(pendingStart_);
        for (Component* c : batch) {
            // A component switched off and on before its Start is queued twice, and the second
            // entry stops here. One that is off now is queued again when it is next enabled.
            if (c->started_ || !c->isActiveAndEnabled()) continue;
            c->started_ = true;
            Guarded(*c, "Start", [&] { c->Start(); });
            // Start may have switched its own component off.
            if (c->isActiveAndEnabled()) JoinUpdates(*c);
        }
    }
}

template <class F>
void World::ForEachLive(F&& f) {
    // Components added meanwhile join in the next pass.
    const std::size_t count = components_.size();
    // Walked by index because a callback may add components and make the vector reallocate.
    // Forgotten components leave null slots until the next compaction.
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (!c || !c->started_ || !c->isActiveAndEnabled()) continue;
        f(*c);
    }
}

void World::FixedStep() {
    clock_.inFixedStep_ = true;
    // Game time per step follows the time scale: at 0.5, a step of 0.02 s adds 0.01 s.
    clock_.fixedTime_ += Clock::kFixedStepSeconds * clock_.timeScale_;
    ++clock_.fixedStepCount_;
    RunStarts();
    for (auto& s : systems_)
        s->BeforeFixedUpdate(*this);
    fixedUpdates_.Walk([](Component& c) { Guarded(c, "FixedUpdate", [&] { c.FixedUpdate(); }); });
    routines_.ResumeFixed(clock_);
    for (auto& s : systems_)
        s->AfterFixedUpdate(*this);
    clock_.inFixedStep_ = false;
}

void World::RunFrame(double realSeconds) {
    realSeconds = std::clamp(realSeconds, 0.0, Clock::kMaxFrameSeconds);
    clock_.unscaledDeltaTime_ = static_cast<float>(realSeconds);
    clock_.deltaTime_ = static_cast<float>(realSeconds * clock_.timeScale_);
    clock_.unscaledTime_ += realSeconds;
    clock_.time_ += realSeconds * clock_.timeScale_;
    ++clock_.frameCount_;

    for (auto& s : systems_)
        s->BeginFrame(*this);

    clock_.fixedAccumulator_ += realSeconds;
    // The accumulator takes real time, so steps go on at a time scale of 0. A frame of 0.05 s from
    // empty runs two steps and carries 0.01 s over. The small tolerance keeps rounding in the
    // repeated subtraction from putting a due step off to the next frame.
    while (clock_.fixedAccumulator_ >= Clock::kFixedStepSeconds - 1e-9) {
        clock_.fixedAccumulator_ -= Clock::kFixedStepSeconds;
        FixedStep();
    }

    RunStarts();
    updates_.Walk([](Component& c) { Guarded(c, "Update", [&] { c.Update(); }); });
    routines_.ResumeFrame(clock_);

    for (auto& s : systems_)
        s->AfterUpdate(*this);
    // A loop of its own, so every system has finished AfterUpdate before the first one draws.
    for (auto& s : systems_)
        s->Render(*this);

    FlushDestroyed();
}

void World::SendApplicationPause(bool paused) {
    ForEachLive([paused](Component& c) {
        Guarded(c, "OnApplicationPause", [&] { c.OnApplicationPause(paused); });
    });
}

void World::SendApplicationFocus(bool focused) {
    ForEachLive([focused](Component& c) {
        Guarded(c, "OnApplicationFocus", [&] { c.OnApplicationFocus(focused); });
    });
}

void World::SendApplicationQuit() {
    ForEachLive(
        [](Component& c) { Guarded(c, "OnApplicationQuit", [&] { c.OnApplicationQuit(); }); });
}

void World::ForgetComponent(Component& c) {
    for (auto& s : systems_)
        s->OnComponentDestroyed(c);
    routines_.StopOwner(&c);
    updates_.Forget(c);
    fixedUpdates_.Forget(c);
    // The slot is blanked, not erased, so the index_ of the other components stays right until
    // FlushDestroyed compacts the list.
    if (c.index_ < components_.size() && components_[c.index_] == &c)
        components_[c.index_] = nullptr;
    std::erase(pendingStart_, &c);
    sweepComponents_ = true;
}

void World::DeleteObject(SceneObject& object) {
    // Callbacks for the whole subtree first, while every part still exists.
    std::vector<SceneObject*> subtree{&object};
    // Collects parents before their children; the vector grows during the loop, hence the index.
    for (std::size_t i = 0; i < subtree.size(); ++i) {
        for (const auto& child : subtree[i]->children())
            subtree.push_back(child.get());
    }
    for (SceneObject* o : subtree) {
        for (const auto& comp : o->components()) {
            Component& c = *comp;
            if (c.enableRaised_) {
                c.enableRaised_ = false;
                Guarded(c, "OnDisable", [&] { c.OnDisable(); });
            }
            // A component that never awoke, such as one on an object that was never active, gets
            // no OnDestroy.
            if (c.awoken_) Guarded(c, "OnDestroy", [&] { c.OnDestroy(); });
        }
    }
    // A second pass, because callbacks in the first may still use any component of the subtree.
    for (SceneObject* o : subtree) {
        for (const auto& comp : o->components())
            ForgetComponent(*comp);
    }
    auto& siblings = object.parent_ ? object.parent_->children_ : roots_;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [&](const auto& p) { return p.get() == &object; });
    if (it != siblings.end()) siblings.erase(it);  // deletes the subtree
}

void World::FlushDestroyed() {
    // OnDestroy may destroy more; keep going until nothing is left.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        std::vector<Component*> comps;
        comps.swap(destroyComponents_);
        for (Component* c : comps) {
            if (c->object_->destroyPending()) continue;  // goes with its object
            if (c->enableRaised_) {
                c->enableRaised_ = false;
                Guarded(*c, "OnDisable", [&] { c->OnDisable(); });
            }
            if (c->awoken_) Guarded(*c, "OnDestroy", [&] { c->OnDestroy(); });
            // Must come before the erase below, which frees the component.
            ForgetComponent(*c);
            auto& list = c->object_->components_;
            std::erase_if(list, [&](const auto& p) { return p.get() == c; });
        }
        std::vector<SceneObject*> objects;
        objects.swap(destroyObjects_);
        // Only the topmost of each destroyed subtree is deleted explicitly;
        // find them all before deleting any.
        std::vector<SceneObject*> tops;
        // If A and its child B are both queued, B finds A pending above it and is left out;
        // deleting A frees B. Checking B after A's deletion would read freed memory.
        for (SceneObject* o : objects) {
            bool underAnother = false;
            for (SceneObject* p = o->parent_; p && !underAnother; p = p->parent_) {
                underAnother = p->destroyPending_;
            }
            if (!underAnother) tops.push_back(o);
        }
        for (SceneObject* o : tops)
            DeleteObject(*o);
    }
    routines_.Compact();
    updates_.Sweep();
    fixedUpdates_.Sweep();
    if (sweepComponents_) {
        std::erase(components_, nullptr);
        // Erasing null slots shifts the rest: with slot 3 gone, the component from slot 5 sits in
        // 4 and needs its index_ renewed.
        for (std::size_t i = 0; i < components_.size(); ++i)
            components_[i]->index_ = i;
        sweepComponents_ = false;
    }
}

}  // namespace engine
