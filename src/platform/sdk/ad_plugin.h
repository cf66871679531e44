#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json.h"
#include "platform/sdk/sdk_event.h"

namespace nuffo {

class Journal;

// One native plugin of the maker over an advert network's SDK, or the native bridge object: functions called by
// name with positional arguments. A query answers at once, or later through a callback that comes last in its
// arguments; loads and shows answer later, as SdkEvents.
class AdPlugin {
public:
    using Answer = std::function<void(const Json&)>;

    virtual ~AdPlugin() = default;

    virtual bool has(std::string_view function) const = 0;
    // The answer of a query, else null. `arguments` is a JSON array.
    virtual Json call(std::string_view function, const Json& arguments) = 0;
    // A query that answers on a later tick, by calling `answer`, and not by what the call returns.
    virtual void call(std::string_view function, const Json& arguments, Answer answer) = 0;
};

// What the desktop's stand-in of a plugin knows of its network: the names its news travels under, and which
// calls load, query and show each unit.
struct AdPluginProfile {
    struct Unit {
        std::string type;
        std::vector<std::string> loads{};
        std::vector<std::string> queries{};  // "is one loaded?"
        std::vector<std::string> shows{};
        std::vector<std::string> course{};  // the statuses of a show, in order
    };

    std::string name;  // the journal's "plugin" in "plugin.call"
    std::string event_name;
    std::string provider;
    std::string fill = "loaded";
    std::string no_fill = "noads";
    // The bridge's functions take a command first, and a plugin may name its unit there: such a call is known by
    // "function.command".
    bool commands = false;
    std::vector<Unit> units{};
    // Queries that answer only through their callback: called without one, they return nothing.
    std::set<std::string> answered_later{};
};

// How a test makes the stand-in of one plugin behave.
struct AdPluginScript {
    bool fills = false;                          // loads find an advert, and shows play it through
    bool silent = false;                         // loads are never answered
    std::set<std::string> missing{};             // functions that the plugin lacks
    std::map<std::string, bool> answers{};       // fixed answers of queries, by call
    std::map<std::string, std::string> texts{};  // the same, for queries that answer a text
};

// The plugins of this machine. No vendor SDK exists on the desktop, so each plugin is a stand-in that journals
// every call as "<plugin>.<function>" (kind "sdk"; a call with a callback also says `"callback": true`) and, on a
// later tick, answers a load with its network's "no advert", unless a test has scripted it to fill. A callback
// gets the query's answer on a later tick. The bridge's stand-in knows of no installed apps.
class AdPluginDesk {
public:
    using Later = std::function<void(std::function<void()>)>;
    using Report = std::function<void(const SdkEvent&)>;

    explicit AdPluginDesk(Journal& journal) : journal_(journal) {}
    AdPluginDesk(const AdPluginDesk&) = delete;

    AdPluginScript& script(const std::string& plugin) { return scripts_[plugin]; }

    // `later` runs a callback on a later tick, and `report` raises the plugin's news.
    std::unique_ptr<AdPlugin> open(AdPluginProfile profile, Later later, Report report);

private:
    Journal& journal_;
    std::map<std::string, AdPluginScript> scripts_;
};

}  // namespace nuffo
