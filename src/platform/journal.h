#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace nuffo {

// What the game did to the world outside its screen, for `playtest` and the tests to read. The kinds are
// "sound", "analytics", "http", "url", "sdk", "error" and "missing". It keeps nothing until it is opened.
class Journal {
public:
    struct Entry {
        double time = 0;  // game time in ms
        std::string kind;
        std::string name;
        std::string data;  // a JSON object
    };

    void open() { open_ = true; }
    void set_time(double time) { time_ = time; }

    void record(std::string_view kind, std::string_view name);
    void record(std::string_view kind, std::string_view name, const nlohmann::json& data);

    [[nodiscard]] const std::vector<Entry>& entries() const { return entries_; }
    // Gives its memory back too, so that a long run that forgets often holds no more than a short one.
    void clear() { entries_ = {}; }

private:
    bool open_ = false;
    double time_ = 0;
    std::vector<Entry> entries_;
};

}  // namespace nuffo
