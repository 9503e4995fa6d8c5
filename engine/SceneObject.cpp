/*
 * Keeps one node of the scene tree: its lifetime, its active state, lookups by name and the
 * attaching of components. Changes of state travel downwards, with RefreshActive and
 * MarkDestroyPending recursing through the children, while Path climbs through the parents. The
 * world is told of each creation, deletion, new component and change of enabled state.
 */
#include "engine/SceneObject.h"

#include "engine/World.h"

namespace engine {

SceneObject::SceneObject(World& world, std::string name)
    : world_(world),
      life_(std::make_shared<const Lifetime>()),
      name_(std::move(name)),
      transform_(*this) {
    world_.ObjectCreated();
}

SceneObject::~SceneObject() {
    // Children first, so nothing below outlives what it hangs from.
    children_.clear();
    // Left to themselves, members are destroyed in reverse order of declaration, components_
    // before children_; the explicit clears turn that round.
    components_.clear();
    world_.ObjectDeleted();
}

void SceneObject::SetLayer(int layer) {
    layer_ = layer < 0 ? 0 : (layer > 31 ? 31 : layer);
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // An object without a parent counts as being under an active one.
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void SceneObject::RefreshActive(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    // If a child is switched off itself, its result stays false when the parent changes, so its
    // whole subtree is skipped.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        world_.RaiseEnabled(*components_[i], now, true);
    }
    for (std::size_t i = 0; i < children_.size(); ++i)
        children_[i]->RefreshActive(now);
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* current = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Empty parts are ignored, so "/a//b" finds the same object as "a/b", and an empty path
        // returns this object.
        if (part.empty()) continue;
        const SceneObject* next = nullptr;
        for (const auto& child : current->children_) {
            if (child->name_ == part && !child->destroyPending_) {
                next = child.get();
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<SceneObject*>(current);
}

SceneObject* SceneObject::FindDescendant(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name && !child->destroyPending_) return child.get();
    }
    // All direct children are compared before any deeper level, so a near match wins over one
    // nested in an earlier sibling.
    for (const auto& child : children_) {
        if (SceneObject* found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

std::string SceneObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

Component& SceneObject::AttachComponentDeferred(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.object_ = this;
    c.deferred_ = true;
    components_.push_back(std::move(component));
    world_.RegisterComponent(c);
    return c;
}

void SceneObject::AttachComponent(std::unique_ptr<Component> component) {
    Component& c = AttachComponentDeferred(std::move(component));
    world_.AwakeAndEnable(c);
}

// Marks the whole subtree, which hides it from Find and GetComponent while the objects still
// exist.
void SceneObject::MarkDestroyPending() {
    destroyPending_ = true;
    for (auto& c : components_)
        c->destroyPending_ = true;
    for (auto& child : children_)
        child->MarkDestroyPending();
}

}  // namespace engine
