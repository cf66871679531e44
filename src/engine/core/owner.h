#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/binding.h"
#include "engine/core/time.h"
#include "engine/core/weak.h"
#include "engine/input/events.h"
#include "engine/motion/tween.h"

namespace nuffo {

class Engine;
class Node;

// The base of every node and service. Each tween, timer, listener, sound callback and request is started
// through an owner and ends with it, so a callback may always capture its owner's `this`.
//
// Tweens and timers may be filed under a name. A name in use passes to the newcomer; the earlier one runs on.
class Owner {
public:
    explicit Owner(Engine& engine) : engine_(engine) {}
    Owner(const Owner&) = delete;
    virtual ~Owner();

    Engine& engine() const { return engine_; }
    bool alive() const { return alive_; }

    // A chain of steps that moves `target`; it also ends when the target does.
    Tween animate(Node& target, std::string_view name = {});
    // A chain without a target, for `wait`, `value` and `then` steps.
    Tween sequence(std::string_view name = {});
    void cancel_transition(std::string_view name);
    bool has_transition(std::string_view name) const;

    // A timer of 0 ms fires on the next tick.
    Handle after(Millis delay, Callback callback) { return after({}, delay, std::move(callback)); }
    Handle after(std::string_view name, Millis delay, Callback callback);
    Handle next_tick(Callback callback) { return after(0ms, std::move(callback)); }
    Handle every(std::string_view name, Millis interval, Callback callback, int times = kForever);
    void cancel_timer(std::string_view name);
    bool has_timer(std::string_view name) const;

    Handle each_tick(std::string_view label, Callback callback);
    // Key listeners run oldest first until one returns true.
    Handle on_key(std::string_view label, std::function<bool(const KeyEvent&)> listener,
                  std::string_view name = KeyEvent::kName);
    // Hears the app-wide events of one type; `name` is for a type that serves several event names.
    template <class Event>
    Handle listen(std::string_view label, std::function<void(const Event&)> listener,
                  std::string_view name = Event::kName) {
        return subscribe(name, typeid(Event), label, [listener = std::move(listener)](const void* event) {
            listener(*static_cast<const Event*>(event));
            return false;
        });
    }

    // Gives `target` its touch listener, in place of any it had. The listener returns whether it consumed
    // the touch; one that returns nothing consumes every touch.
    template <class Listener>
    Handle on_touch(Node& target, Listener listener) {
        if constexpr (std::is_void_v<std::invoke_result_t<Listener&, const Touch&>>) {
            return set_touch_listener(target, [listener = std::move(listener)](const Touch& touch) mutable {
                listener(touch);
                return true;
            });
        } else {
            return set_touch_listener(target, std::move(listener));
        }
    }

    // Wraps a callback for code that keeps it outside the engine: once the owner has ended it does nothing.
    template <class Function>
    auto guarded(Function function) {
        return [alive = life(), function = std::move(function)](auto&&... arguments) {
            if (*alive) function(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    // Makes a binding end with this owner.
    Handle adopt(const std::shared_ptr<Binding>& binding);
    // The active bindings, oldest first.
    std::vector<std::shared_ptr<const Binding>> bindings() const;
    // True while the owner lives; what a Weak watches.
    std::shared_ptr<const bool> life() const;

protected:
    // Cancels everything, empties the weak handles, and refuses anything new.
    void end();

private:
    Handle subscribe(std::string_view name, const std::type_info& type, std::string_view label,
                     std::function<bool(const void*)> listener);
    Handle set_touch_listener(Node& target, std::function<bool(const Touch&)> listener);
    std::shared_ptr<Binding> find(Binding::Kind kind, std::string_view name) const;

    Engine& engine_;
    bool alive_ = true;
    mutable std::shared_ptr<bool> life_;
    std::vector<std::weak_ptr<Binding>> bindings_;
};

}  // namespace nuffo
