/*
 * Keeps a list of events in memory, each stamped with the time last set.
 */
#include "platform/journal.h"

#include <nlohmann/json.hpp>

namespace nuffo {

void Journal::record(std::string_view kind, std::string_view name) { record(kind, name, nlohmann::json::object()); }

void Journal::record(std::string_view kind, std::string_view name, const nlohmann::json& data) {
    if (!open_) return;
    // Invalid UTF-8 is replaced in the dump, which would otherwise throw.
    entries_.push_back({time_, std::string(kind), std::string(name),
                        data.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)});
}

}  // namespace nuffo
