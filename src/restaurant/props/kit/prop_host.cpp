/*
 * Climbs from a node's parent to the nearest PropHost, so a host passed in does not find itself.
 */
#include "restaurant/props/kit/prop_host.h"

#include <stdexcept>

#include "engine/display/group.h"

namespace nuffo {

PropHost& host_of(const Node& node) {
    for (Group* above = node.parent(); above; above = above->parent()) {
        if (auto* host = dynamic_cast<PropHost*>(above)) return *host;
    }
    throw std::logic_error("a prop stands outside the restaurant");
}

}  // namespace nuffo
