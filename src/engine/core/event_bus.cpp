/*
 * Files listeners under the name of their event and passes an emitted event along them until one
 * consumes it.
 */
#include "engine/core/event_bus.h"

#include "engine/engine.h"

namespace nuffo {

void EventBus::add(std::string_view name, std::shared_ptr<Listener> listener) {
    listeners_[std::string(name)].add(std::move(listener));
}

bool EventBus::deliver(std::string_view name, const std::type_info& type, const void* event) {
    const auto found = listeners_.find(name);
    if (found == listeners_.end()) return false;
    bool consumed = false;
    found->second.walk([&](const Listener& listener) {
        // `hear` gets an untyped pointer, so the types must match before it is called. The walk
        // can't be broken off; once the event is consumed, the remaining listeners are skipped
        // here.
        if (consumed || listener.type != type) return;
        engine_.dispatch(listener.name, [&] { consumed = listener.hear(event); });
    });
    return consumed;
}

int EventBus::count() const {
    int count = 0;
    for (const auto& [name, listeners] : listeners_) count += listeners.count();
    return count;
}

void EventBus::sweep() {
    for (auto& [name, listeners] : listeners_) listeners.sweep();
}

}  // namespace nuffo
