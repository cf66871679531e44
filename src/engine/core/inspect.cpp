/*
 * Describes live owners, the event bus and JSON values as trees that can be opened one step at a
 * time. Each `inspect` fixes a line of text at once and, for a table, supplies a function that
 * lists the members when called. Those members are mostly built by `inspect` again, so a child's
 * own members wait until somebody asks for them. What is listed later comes through a weak handle,
 * a shared copy, a fresh read or the bus itself.
 */
#include "engine/core/inspect.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/event_bus.h"
#include "engine/display/group.h"

namespace nuffo {
namespace {

// One fixed length, so the mask does not give away how long the value is.
constexpr auto kMasked = "********";

// The address tells two objects of the same type apart.
std::string identity(const void* object, const std::type_info& type) {
    return fmt::format("{} {}", type_name(type), object);
}

// The kind stays at its default and there is no member function, so `opens()` is false.
Inspected value(std::string text) { return {.text = std::move(text)}; }

// "3 of them", or "3 listeners", and the members as they were listed.
Inspected table(std::vector<Member> members, std::string_view one = "of them", std::string_view many = "of them") {
    // Braced initialisers run in order, so the size is read for the text before the list is moved
    // into the lambda. The lambda hands out a copy, so the table can be listed again.
    return {.kind = Inspected::Kind::table,
            .text = fmt::format("{} {}", members.size(), members.size() == 1 ? one : many),
            .members = [members = std::move(members)] { return members; }};
}

// The bindings of one kind, by name; the unnamed ones by their place.
Inspected bindings_of(const Owner& owner, Binding::Kind kind) {
    std::vector<Member> members;
    for (const auto& binding : owner.bindings()) {
        if (binding->kind != kind) continue;
        // The place counts the named bindings of this kind too: an unnamed timer that follows one
        // named timer gets the key "2".
        const auto key = binding->name.empty() ? std::to_string(members.size() + 1) : binding->name;
        members.push_back(
            {key, {.kind = Inspected::Kind::function, .text = identity(binding.get(), typeid(*binding))}});
    }
    return table(std::move(members));
}

std::vector<Member> members_of(const Owner& owner) {
    std::vector<Member> members;
    // An owner that is not a node skips all this and shows only its timers, transitions and
    // listeners.
    if (const auto* node = dynamic_cast<const Node*>(&owner)) {
        members.push_back({"position", value(fmt::format("{:g}, {:g}", node->position.x, node->position.y))});
        members.push_back({"visible", value(node->visible ? "true" : "false")});
        members.push_back({"alpha", value(fmt::format("{:g}", node->alpha))});
        if (const auto* picture = dynamic_cast<const Picture*>(node))
            members.push_back({"file", value(picture->file())});
        if (const auto* text = dynamic_cast<const Text*>(node)) members.push_back({"text", value(text->text())});
        if (const Group* group = node->as_group()) {
            std::vector<Member> items;
            // Inspecting a child only names it and takes a weak handle, so listing a group does
            // not walk the whole tree below it.
            for (const Node* child : group->children())
                items.push_back({std::to_string(items.size() + 1), inspect(*child)});
            members.push_back({"items", table(std::move(items))});
        }
    }
    members.push_back({"timers", bindings_of(owner, Binding::Kind::timer)});
    members.push_back({"transitions", bindings_of(owner, Binding::Kind::tween)});
    members.push_back({"listeners", bindings_of(owner, Binding::Kind::listener)});
    return members;
}

// The label and owner are gathered now, not when the table is opened. An owner that has already
// ended is left out; one that ends later stays listed, but opens to nothing.
Inspected listener(const EventBus::Listener& listener) {
    std::vector<Member> members{{"label", value(listener.name)}};
    if (const Owner* owner = listener.owner.get()) members.push_back({"owner", inspect(*owner)});
    return {.kind = Inspected::Kind::table, .text = listener.name, .members = [members = std::move(members)] {
                return members;
            }};
}

std::vector<Member> members_of(const Json& json) {
    std::vector<Member> members;
    if (json.is_object()) {
        for (const auto& [key, item] : json.items()) {
            // The mask replaces the whole item, so an object or array under such a key cannot be
            // opened either.
            members.push_back({key, names_a_secret(key) ? value(kMasked) : inspect(item)});
        }
    } else if (json.is_array()) {
        for (const auto& item : json) members.push_back({std::to_string(members.size() + 1), inspect(item)});
    }
    return members;
}

}  // namespace

std::string type_name(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence `free` as the deleter. When it fails,
    // the pointer is null and the raw name is used instead.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                           &std::free);
    std::string text = status == 0 ? name.get() : type.name();
    for (std::string_view prefix : {"nuffo::", "(anonymous namespace)::"}) {
        // Every occurrence goes, not just a leading one: "nuffo::Weak<nuffo::Node>" becomes
        // "Weak<Node>".
        for (auto at = text.find(prefix); at != std::string::npos; at = text.find(prefix))
            text.erase(at, prefix.size());
    }
    return text;
}

Inspected inspect(const Owner& owner) {
    // Owner has virtual methods, so `typeid` yields the derived class. The handle is checked at
    // each listing, which gives an empty list once the owner has ended.
    return {.kind = Inspected::Kind::table,
            .text = identity(&owner, typeid(owner)),
            .members = [weak = Weak<const Owner>(owner)]() -> std::vector<Member> {
                const Owner* alive = weak.get();
                return alive ? members_of(*alive) : std::vector<Member>{};
            }};
}

// The bus lives as long as the engine, and so longer than anything that shows it.
Inspected inspect(const EventBus& events) {
    return {.kind = Inspected::Kind::table, .text = identity(&events, typeid(events)), .members = [&events] {
                std::vector<Member> members;
                // Runs at each opening, so listeners added since the table was made appear as
                // well.
                for (const auto& [name, listeners] : events.listeners()) {
                    std::vector<Member> heard;
                    listeners.walk([&](const EventBus::Listener& one) {
                        heard.push_back({std::to_string(heard.size() + 1), listener(one)});
                    });
                    // An event name whose walk meets no listener is left out.
                    if (!heard.empty()) {
                        members.push_back({name, table(std::move(heard), "listener", "listeners")});
                    }
                }
                return members;
            }};
}

Inspected inspect(const Json& json) {
    // A string is shown as it is, without the quotes of its JSON form.
    if (!json.is_object() && !json.is_array()) return value(json.is_string() ? json.get<std::string>() : to_text(json));
    // Shared, because copying an Inspected copies its function; this way the copies refer to one
    // JSON value instead of duplicating it.
    const auto copy = std::make_shared<const Json>(json);
    // Doubled braces print as single ones: an object with three entries reads "{3 members}", an
    // array with two "[2 items]".
    const auto text =
        json.is_object() ? fmt::format("{{{} members}}", json.size()) : fmt::format("[{} items]", json.size());
    return {.kind = Inspected::Kind::table, .text = text, .members = [copy] { return members_of(*copy); }};
}

Inspected inspect(std::function<Json()> read) {
    Inspected now = inspect(read());
    // Replaces the listing of the first copy with one that reads again. The text stays as first
    // read, so it may say "{2 members}" while the list already has three. If a later read gives a
    // plain value, the list is empty.
    if (now.opens()) now.members = [read = std::move(read)] { return members_of(read()); };
    return now;
}

bool names_a_secret(std::string_view key) {
    std::string lower(key);
    // `tolower` is undefined for negative values, which a plain char may hold, so the characters
    // pass through unsigned char.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    const auto has = [&](std::string_view part) { return lower.find(part) != std::string::npos; };
    // "key" counts only at the end of the name: "apiKey" is masked, "keyboard" is not.
    return has("secret") || has("password") || has("token") || has("account_id") || lower.ends_with("key");
}

}  // namespace nuffo
