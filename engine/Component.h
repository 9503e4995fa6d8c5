#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/UpdateList.h"

namespace engine {

class SceneObject;
class Transform;
class World;
class Collider;
struct Collision;

// Base of every component. The engine calls the virtual callbacks; game
// components override the ones they need and define no virtuals of their own.
class Component {
public:
    Component();
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& gameObject() const { return *object_; }
    Transform& transform() const;
    World& world() const;
    const std::shared_ptr<const Lifetime>& LifetimeToken() const { return life_; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool destroyPending() const { return destroyPending_; }

    // Another component on the same object (SceneObject.h must be included to use it).
    template <class T, class Object = SceneObject>
    T* GetComponent() const {
        return static_cast<Object*>(object_)->template GetComponent<T>();
    }

    // Timed routines run on the main thread until they finish, are stopped,
    // or this component is destroyed or its object deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // Left as they are, the loop stops calling them (UpdateList).
    virtual void FixedUpdate() { overrides_[UpdateList::kFixedUpdate] = false; }
    virtual void Update() { overrides_[UpdateList::kUpdate] = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class SceneObject;
    friend class World;
    friend class UpdateList;

    SceneObject* object_ = nullptr;
    std::shared_ptr<const Lifetime> life_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableRaised_ = false;  // OnEnable seen without a matching OnDisable
    bool destroyPending_ = false;
    bool deferred_ = false;             // attached by an instantiation that has not finished
    std::size_t index_ = 0;             // slot in the world's component list
    std::uint64_t order_ = 0;           // creation order
    bool overrides_[2] = {true, true};  // Update, FixedUpdate: not known otherwise yet
    bool listed_[2] = {false, false};   // in the world's Update, FixedUpdate lists
};

}  // namespace engine
