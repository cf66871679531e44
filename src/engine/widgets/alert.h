#pragma once

#include <string>
#include <vector>

#include "engine/display/group.h"

namespace nuffo {

// Sent after an alert's own listener has run.
struct AlertClosedEvent {
    static constexpr std::string_view kName = "alert_closed";
};

// A message with buttons, in front of everything; nothing behind it takes touches or keys. `on_close` gets the
// number of the button, from 1, or 0 for the back key. The alert goes, unanswered, when its owner ends.
void show_alert(Owner& owner, const std::string& title, const std::string& message,
                const std::vector<std::string>& buttons, std::function<void(int)> on_close = {});

}  // namespace nuffo
