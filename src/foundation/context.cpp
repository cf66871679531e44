/*
 * Ties the game's shared state to the engine, saves the session, tracks which views hold the back
 * key, and prints debug output under two separate settings.
 */
#include "foundation/context.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/error_stream.h"

namespace nuffo {
namespace {

void print_tagged(const Engine& engine, std::string_view tag, std::string_view message) {
    print_error("{} ({}): {}\n", tag, engine.unix_time(), message);
}

}  // namespace

Context::Context(Engine& engine, Settings settings) : engine(engine), settings(std::move(settings)) {
    // context_of() finds the context through this host, so the member initialisers, which run
    // earlier, cannot use it.
    engine.set_host(*this);
}

Path Context::session_file() const { return engine.folders().documents / settings.session_data_file; }

bool Context::save_session() const { return write_file(session_file(), encode_session(session)); }

void Context::block_keys(Owner& view) {
    // Dead entries are cleared only here, which keeps the list from growing with each view shown.
    std::erase(key_blockers_, nullptr);
    key_blockers_.emplace_back(view);
}

Owner* Context::key_holder() const {
    // Searches from the newest back and skips views that have died: after A, B and C, with C gone,
    // B holds the keys.
    const auto newest = std::find_if(key_blockers_.rbegin(), key_blockers_.rend(), std::mem_fn(&Weak<Owner>::get));
    return newest == key_blockers_.rend() ? nullptr : newest->get();
}

void Context::log(std::string_view tag, std::string_view message) const {
    if (settings.debug) print_tagged(engine, tag, message);
}

void Context::log_line(std::string_view line) const {
    if (settings.debug) print_error("{}\n", line);
}

void Context::print_debug(std::string_view tag, std::string_view message) const {
    if (settings.print_debug) print_tagged(engine, tag, message);
}

}  // namespace nuffo
