#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace nuffo {

using Callback = std::function<void()>;

// Something that will call back later: a tween, timer, listener, sound or request. It belongs to one Owner
// and is cancelled when that ends.
class Binding {
public:
    enum class Kind { tween, timer, listener, sound, request };

    Binding(Kind kind, std::string name) : kind(kind), name(std::move(name)) {}
    Binding(const Binding&) = delete;
    virtual ~Binding() = default;

    bool active() const { return active_; }
    void cancel() {
        if (std::exchange(active_, false)) on_cancel();
    }

    const Kind kind;
    std::string name;  // what it is filed under; a listener's label

protected:
    // Ends it as done, without `on_cancel`.
    void finish() { active_ = false; }
    virtual void on_cancel() {}

private:
    bool active_ = true;
};

// Lets one cancel a binding early. Dropping the handle changes nothing, and an empty or stale one is harmless.
class Handle {
public:
    Handle() = default;
    explicit Handle(std::weak_ptr<Binding> binding) : binding_(std::move(binding)) {}

    bool active() const;
    void cancel() const;

protected:
    std::weak_ptr<Binding> binding_;
};

// Bindings in the order of their creation. The list may change while it is walked.
template <class T>
class BindingList {
public:
    void add(std::shared_ptr<T> binding) { bindings_.push_back(std::move(binding)); }

    // Visits those that were there when the walk began and are still active at their turn.
    template <class Visit>
    void walk(Visit visit) const {
        for (std::size_t i = 0, count = bindings_.size(); i < count; ++i) {
            if (T& binding = *bindings_[i]; binding.active()) visit(binding);
        }
    }

    int count() const {
        int active = 0;
        walk([&](const T&) { ++active; });
        return active;
    }

    // Frees those that have ended. Not to be called during a walk.
    void sweep() {
        std::erase_if(bindings_, [](const auto& binding) { return !binding->active(); });
    }

private:
    std::vector<std::shared_ptr<T>> bindings_;
};

}  // namespace nuffo
