#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace pellvane {

/// A shared reference to a display object. The object stays readable and settable through it after its removal.
/// The count lives in the object, so `Ref(this)` is fine anywhere, constructors included.
/// Two objects must not hold Refs to each other in their members: point back with a Weak.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object) {
        if (object_) object_->retain();
    }
    Ref(const Ref& other) : Ref(other.object_) {}
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() {
        if (object_) object_->let_go();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    /// Set, and not yet removed.
    bool alive() const { return object_ && !object_->removed(); }

    /// Removes the object, if there is one, and forgets it.
    void discard() {
        if (const Ref gone = std::move(*this)) gone->remove();
    }

    friend bool operator==(const Ref& ref, const T* object) { return ref.object_ == object; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.object_ == b.object_; }

private:
    T* object_ = nullptr;
};

/// A Ref that removes its object when it is destroyed or given another. A plain class keeps the root of what it shows
/// in one, so that listeners and tweens on those objects cannot outlive it.
template <class T>
class Owned : public Ref<T> {
public:
    Owned() = default;
    Owned(std::nullptr_t) {}
    template <class U>
    Owned(const Ref<U>& object) : Ref<T>(object) {}
    Owned(Owned&&) noexcept = default;
    ~Owned() { this->discard(); }

    Owned& operator=(Owned other) noexcept {
        std::swap<Ref<T>>(*this, other);
        return *this;
    }
};

/// Points at a display object without keeping it, and is empty once the object has been removed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* object) : object_(object) {
        if (object) life_ = object->life();
    }
    template <class U>
    Weak(const Ref<U>& object) : Weak(object.get()) {}

    T* get() const { return life_.expired() ? nullptr : object_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* object_ = nullptr;
    std::weak_ptr<void> life_;
};

}  // namespace pellvane
