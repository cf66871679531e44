#pragma once

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/json.h"

namespace nuffo {

class EventBus;
class Owner;
struct Member;

// A live value as a developer looks at it: its text form and, for a value with members, a way to list them as they
// are at that moment. It refers to what it shows only through weak handles or copies, so it stays harmless after its
// value has ended: the text is what it was, and there are no members any more.
struct Inspected {
    enum class Kind { table, function, value };

    Kind kind = Kind::value;
    std::string text;
    std::function<std::vector<Member>()> members{};  // only for a table

    bool opens() const { return kind == Kind::table && members; }
};

struct Member {
    std::string key;
    Inspected value;
};

// A node or service: its children, if it has any, and its timers, transitions and listeners by name.
Inspected inspect(const Owner& owner);
// Each event's listeners by label, each with the owner that it ends with.
Inspected inspect(const EventBus& events);
// A copy of the value. The members of an object whose key names a secret show only that there is a value.
Inspected inspect(const Json& value);
// Read afresh whenever its members are listed.
Inspected inspect(std::function<Json()> read);

// Whether a member of that name holds a key, a secret or the like, which no developer tool shows.
bool names_a_secret(std::string_view key);

// What a value of this type is called: "Teapot" for nuffo::Teapot.
std::string type_name(const std::type_info& type);

}  // namespace nuffo
