#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace engine {

class World;

// One object of the scene: a name, a tag, a physics layer, an active flag,
// a transform, its components and its children (which it owns).
class SceneObject {
public:
    SceneObject(World& world, std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    World& world() const { return world_; }
    const std::shared_ptr<const Lifetime>& LifetimeToken() const { return life_; }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // Tags compare exactly and case-sensitively.
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    // Physics layer, 0 to 31.
    int layer() const { return layer_; }
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // True from Destroy until the object is deleted at the end of the frame.
    bool destroyPending() const { return destroyPending_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    SceneObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
    // Descendant by path of child names ("a/b/c"); inactive ones too.
    SceneObject* Find(std::string_view path) const;
    // Depth-first search of every descendant by name.
    SceneObject* FindDescendant(std::string_view name) const;
    // Path from the top of the scene ("Root/Canvas/Button").
    std::string Path() const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        AttachComponent(std::move(owned));
        return ref;
    }
    // Attaches without Awake or OnEnable; the caller starts it (instantiation).
    Component& AttachComponentDeferred(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending()) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending()) out.push_back(t);
        }
        return out;
    }
    // This object first, then its parents.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const SceneObject* o = this; o; o = o->parent_) {
            if (!includeInactive && !o->activeInHierarchy_) continue;
            if (T* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    // This object first, then its descendants depth-first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& child : children_) {
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class World;
    friend class Transform;

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (T* t : GetComponents<T>())
            out.push_back(t);
        for (const auto& child : children_)
            child->CollectInChildren<T>(out, includeInactive);
    }

    void AttachComponent(std::unique_ptr<Component> component);
    // Recomputes activeInHierarchy below a change and raises enable/disable.
    void RefreshActive(bool parentActive);
    void MarkDestroyPending();

    World& world_;
    std::shared_ptr<const Lifetime> life_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
    Transform transform_;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
