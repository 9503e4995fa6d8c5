#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

// Shared by an object or component and every handle to it; gone when the
// owner is deleted at the end of the frame it was destroyed in.
struct Lifetime {};

// A weak handle to a scene object, transform or component: reads as none
// once its target has been destroyed, like the engine the game expects.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target) {
        if (target) life_ = target->LifetimeToken();
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : ptr_(other.get()) {
        if (ptr_) life_ = ptr_->LifetimeToken();
    }

    T* get() const { return life_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() {
        ptr_ = nullptr;
        life_.reset();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<const Lifetime> life_;
};

}  // namespace engine
