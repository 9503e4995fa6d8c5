#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/BuildPaths.h"
#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/Device.h"
#include "engine/Localization.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "engine/UpdateList.h"
#include "engine/WorldSystem.h"

namespace engine {

// The one scene and its loop: objects, components, the clocks, timed
// routines, resources, preferences, random numbers and the engine systems.
class World {
public:
    struct Options {
        std::string assetsDir = build::AssetsDir();
        // What the build makes from the authored assets (the stored data
        // documents); searched before assetsDir. Empty: none.
        std::string generatedAssetsDir = build::GeneratedAssetsDir();
        std::string dataDir;                // player data folder; created if missing
        std::optional<std::uint32_t> seed;  // none: seeded from the millisecond tick count
        bool headless = true;
    };

    explicit World(Options options);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    const Options& options() const { return options_; }
    bool headless() const { return options_.headless; }
    const std::string& dataDir() const { return options_.dataDir; }
    // Full path of a file in the data folder.
    std::string DataPath(std::string_view fileName) const;

    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    RoutineScheduler& routines() { return routines_; }
    Resources& resources() { return *resources_; }
    Prefs& prefs() { return *prefs_; }
    // The term translations and the current language.
    Localization& localization() { return *localization_; }
    Random& random() { return random_; }
    Device& device() { return device_; }
    // The settings file, read when the world is made.
    Settings& settings() { return settings_; }
    const Device& device() const { return device_; }
    // Facts a run reports at exit (--report); any component may add to it.
    nlohmann::ordered_json& report() { return report_; }

    // --- scene ---
    SceneObject& CreateObject(std::string name, Transform* parent = nullptr);
    // Deferred to the end of the frame; handles read as none afterwards.
    void Destroy(SceneObject& object);
    void Destroy(Component& component);
    // Deactivates and destroys each object still there, the last first, and
    // empties the list (what a level object spawned).
    void DestroyLastFirst(std::vector<Ref<SceneObject>>& objects);
    // Top-level object by name, or a path from the top ("Root/Canvas").
    SceneObject* Find(std::string_view path) const;
    const std::vector<std::unique_ptr<SceneObject>>& roots() const { return roots_; }
    std::size_t objectCount() const { return objectCount_; }
    // Components the frame's Update walk reaches (as of the last frame's end).
    std::size_t updatingComponents() const { return updates_.size(); }

    // --- loop ---
    // One frame of `realSeconds` (simulated or measured by the caller).
    void RunFrame(double realSeconds);
    int targetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // --- application events, delivered to every active component ---
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();

    // --- engine systems ---
    template <class T, class... Args>
    T& AddSystem(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        systemIndex_[std::type_index(typeid(T))] = owned.get();
        systems_.push_back(std::move(owned));
        return ref;
    }
    // Registers an implementation under its interface as well, so that
    // GetSystem<Interface>() finds it (the platform service stand-ins).
    template <class Interface, class Impl, class... Args>
    requires std::is_base_of_v<Interface, Impl> Impl& AddSystemAs(Args&&... args) {
        Impl& impl = AddSystem<Impl>(std::forward<Args>(args)...);
        systemIndex_[std::type_index(typeid(Interface))] = &impl;
        return impl;
    }
    template <class T>
    T* GetSystem() const {
        auto it = systemIndex_.find(std::type_index(typeid(T)));
        return it == systemIndex_.end() ? nullptr : static_cast<T*>(it->second);
    }

    // Internal: called by SceneObject and Component.
    void RegisterComponent(Component& component);
    void AwakeAndEnable(Component& component);
    // The component became active and enabled, or stopped being so; an object
    // change (not a component switch) also stops its routines.
    void RaiseEnabled(Component& component, bool enabled, bool objectChange);
    void ObjectCreated() { ++objectCount_; }
    void ObjectDeleted() { --objectCount_; }
    std::vector<std::unique_ptr<SceneObject>>& MutableRoots() { return roots_; }

private:
    template <class F>
    void ForEachLive(F&& f);
    void JoinUpdates(Component& component);
    void RunStarts();
    void FixedStep();
    void FlushDestroyed();
    void DeleteObject(SceneObject& object);
    void ForgetComponent(Component& component);

    Options options_;
    Clock clock_;
    RoutineScheduler routines_;
    Random random_;
    Device device_;
    Settings settings_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<Prefs> prefs_;
    std::unique_ptr<Localization> localization_;
    nlohmann::ordered_json report_ = nlohmann::ordered_json::object();

    std::vector<std::unique_ptr<SceneObject>> roots_;
    std::vector<Component*> components_;  // every live component, in creation order
    std::vector<Component*> pendingStart_;
    UpdateList updates_{UpdateList::kUpdate};
    UpdateList fixedUpdates_{UpdateList::kFixedUpdate};
    std::uint64_t nextComponentOrder_ = 0;
    std::vector<SceneObject*> destroyObjects_;
    std::vector<Component*> destroyComponents_;
    std::size_t objectCount_ = 0;
    bool sweepComponents_ = false;

    std::vector<std::unique_ptr<WorldSystem>> systems_;
    std::unordered_map<std::type_index, WorldSystem*> systemIndex_;
    int targetFrameRate_ = 60;
    bool quitRequested_ = false;
};

}  // namespace engine
