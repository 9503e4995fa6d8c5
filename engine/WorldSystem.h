#pragma once

namespace engine {

class World;
class SceneObject;
class Component;

// An engine service that joins the loop (physics, input, animation, audio,
// drawing). The loop calls these at the points written down in World.cpp.
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    virtual void BeginFrame(World&) {}
    // Inside each fixed step, before the components' FixedUpdate.
    virtual void BeforeFixedUpdate(World&) {}
    // Inside each fixed step, after FixedUpdate and the fixed-step routines.
    virtual void AfterFixedUpdate(World&) {}
    // After Update and the frame's routines.
    virtual void AfterUpdate(World&) {}
    virtual void Render(World&) {}
    // Before a destroyed component is deleted (drop any pointer to it).
    virtual void OnComponentDestroyed(Component&) {}
};

}  // namespace engine
