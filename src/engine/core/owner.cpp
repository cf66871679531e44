/*
 * Starts tweens, timers and listeners and ties them to the life of their owner. Each starting
 * method creates a binding, places it with the scheduler, the event bus or a node, and passes it
 * to `adopt`, which keeps a weak reference. `find` looks bindings up by name, and `end` cancels
 * those that remain.
 */
#include "engine/core/owner.h"

#include "engine/engine.h"
#include "engine/input/touch_router.h"
#include "engine/motion/scheduler.h"

namespace nuffo {

using Kind = Binding::Kind;

// A derived class may have called `end` before; the second call then finds no bindings left.
Owner::~Owner() { end(); }

Tween Owner::animate(Node& target, std::string_view name) {
    const auto chain = engine_.scheduler_->add_chain(name, &target);
    adopt(chain);
    return Tween(chain);
}

Tween Owner::sequence(std::string_view name) {
    const auto chain = engine_.scheduler_->add_chain(name, nullptr);
    adopt(chain);
    return Tween(chain);
}

void Owner::cancel_transition(std::string_view name) { Handle(find(Kind::tween, name)).cancel(); }

// False for an empty name, and for a tween that runs on after its name went to a newer one.
bool Owner::has_transition(std::string_view name) const { return find(Kind::tween, name) != nullptr; }

Handle Owner::after(std::string_view name, Millis delay, Callback callback) {
    return every(name, delay, std::move(callback), 1);
}

Handle Owner::every(std::string_view name, Millis interval, Callback callback, int times) {
    return adopt(engine_.scheduler_->add_timer(name, interval, times, std::move(callback)));
}

void Owner::cancel_timer(std::string_view name) { Handle(find(Kind::timer, name)).cancel(); }

bool Owner::has_timer(std::string_view name) const { return find(Kind::timer, name) != nullptr; }

Handle Owner::each_tick(std::string_view label, Callback callback) {
    // A tick is meant for every listener, so this one reports it as not consumed.
    return subscribe(TickEvent::kName, typeid(TickEvent), label, [callback = std::move(callback)](const void*) {
        callback();
        return false;
    });
}

Handle Owner::on_key(std::string_view label, std::function<bool(const KeyEvent&)> listener, std::string_view name) {
    return subscribe(name, typeid(KeyEvent), label, [listener = std::move(listener)](const void* event) {
        // The cast is right only if events under `name` are KeyEvents; the binding carries that
        // type along.
        return listener(*static_cast<const KeyEvent*>(event));
    });
}

Handle Owner::subscribe(std::string_view name, const std::type_info& type, std::string_view label,
                        std::function<bool(const void*)> listener) {
    const auto binding = std::make_shared<EventBus::Listener>(std::string(label), type, std::move(listener), *this);
    // The binding is on the bus before `adopt` sees it, so an owner that has ended must cancel it
    // there and not merely drop it.
    engine_.events().add(name, binding);
    return adopt(binding);
}

Handle Owner::set_touch_listener(Node& target, std::function<bool(const Touch&)> listener) {
    // A node has a single touch listener, and the earlier one may belong to another owner.
    target.remove_touch();
    target.touch_listener_ = std::make_shared<TouchListener>(std::move(listener));
    return adopt(target.touch_listener_);
}

Handle Owner::adopt(const std::shared_ptr<Binding>& binding) {
    if (!alive_) {
        binding->cancel();
        return {};
    }
    if (binding->kind == Kind::tween || binding->kind == Kind::timer) {
        // Must come before the newcomer is stored, or `find` could return the newcomer and clear
        // its own name. Listeners are exempt, so several may share a label.
        if (const auto earlier = find(binding->kind, binding->name)) earlier->name.clear();
    }
    // Sweeps out dead entries only when the next one would make the vector grow. With 8 of 8
    // places used and 3 expired, 5 remain and no new memory is needed. The order, oldest first, is
    // kept.
    if (bindings_.size() == bindings_.capacity()) {
        std::erase_if(bindings_, [](const auto& entry) { return entry.expired(); });
    }
    bindings_.push_back(binding);
    return Handle(binding);
}

std::shared_ptr<Binding> Owner::find(Kind kind, std::string_view name) const {
    if (name.empty()) return nullptr;
    for (const auto& entry : bindings_) {
        auto binding = entry.lock();
        if (binding && binding->active() && binding->kind == kind && binding->name == name) return binding;
    }
    return nullptr;
}

std::vector<std::shared_ptr<const Binding>> Owner::bindings() const {
    std::vector<std::shared_ptr<const Binding>> active;
    for (const auto& entry : bindings_) {
        // The locked pointers keep the bindings in existence while the caller holds the list.
        if (auto binding = entry.lock(); binding && binding->active()) active.push_back(std::move(binding));
    }
    return active;
}

std::shared_ptr<const bool> Owner::life() const {
    // Created on first request and with the current state, so a handle made after the end is empty
    // from the start.
    if (!life_) life_ = std::make_shared<bool>(alive_);
    return life_;
}

void Owner::end() {
    // Cleared first, so that `adopt` refuses whatever a cancellation might start.
    alive_ = false;
    if (life_) *life_ = false;
    // The list is taken out before the loop, so changes to `bindings_` meanwhile cannot disturb
    // it.
    for (const auto& entry : std::exchange(bindings_, {})) Handle(entry).cancel();
}

}  // namespace nuffo
