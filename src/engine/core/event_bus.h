#pragma once

#include <map>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/binding.h"
#include "engine/core/weak.h"

namespace nuffo {

class Engine;
class Owner;

// The app-wide events. An event is any struct with a `static constexpr std::string_view kName`; it is heard
// through Owner::listen. Delivery is synchronous, oldest listener first, and listeners may emit in turn.
class EventBus {
public:
    struct Listener : Binding {
        Listener(std::string label, const std::type_info& type, std::function<bool(const void*)> hear,
                 Weak<const Owner> owner = {})
            : Binding(Kind::listener, std::move(label)), type(type), hear(std::move(hear)), owner(owner) {}

        const std::type_info& type;
        std::function<bool(const void*)> hear;  // true stops the event
        Weak<const Owner> owner;                // what it ends with
    };
    using Listeners = std::map<std::string, BindingList<Listener>, std::less<>>;

    explicit EventBus(Engine& engine) : engine_(engine) {}

    // Returns whether a listener consumed it, which only key listeners do.
    template <class Event>
    bool emit(const Event& event, std::string_view name = Event::kName) {
        return deliver(name, typeid(Event), &event);
    }

    void add(std::string_view name, std::shared_ptr<Listener> listener);
    const Listeners& listeners() const { return listeners_; }
    int count() const;
    void sweep();

private:
    bool deliver(std::string_view name, const std::type_info& type, const void* event);

    Engine& engine_;
    Listeners listeners_;
};

}  // namespace nuffo
