#pragma once

#include <cstddef>
#include <memory>

namespace nuffo {

// Refers to a node or service that may end first; from then on it is empty.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T& target) : target_(&target), alive_(target.life()) {}
    Weak(T* target) : target_(target), alive_(target ? target->life() : nullptr) {}

    T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T& operator*() const;
    T* operator->() const { return &**this; }
    bool operator==(const T* other) const { return get() == other; }

    // Ends the target, if it is still there.
    void destroy() const {
        if (T* target = get()) target->destroy();
    }

private:
    T* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

[[noreturn]] void throw_empty_handle();

// Using an empty handle is a reported error, not a crash.
template <class T>
T& Weak<T>::operator*() const {
    if (!get()) throw_empty_handle();
    return *target_;
}

}  // namespace nuffo
