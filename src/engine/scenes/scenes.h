#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/display/group.h"

namespace nuffo {

// One screen of the game. Its constructor is "create"; it is built anew for every visit, and destroyed
// right after its `did_hide`.
class Scene : public Group {
public:
    explicit Scene(Group& parent) : Group(parent) {}

    virtual void will_show() {}
    virtual void did_show() {}
    virtual void will_hide() {}
    virtual void did_hide() {}
    virtual void on_back_button_pressed() {}
    virtual void on_application_event(SystemEvent::Type) {}
};

// Sent right after the scene itself has heard of the phase.
struct SceneEvent {
    static constexpr std::string_view kName = "scene";
    enum class Phase { will_show, did_show, will_hide, did_hide };
    Phase phase;
    std::string scene;
};

// Knows the scenes by name and changes between them: old will_hide, new constructor, new will_show, the
// cross-fade, old did_hide, new did_show. Nothing takes touches during the cross-fade.
class Scenes : public Owner {
public:
    using Factory = std::function<Scene&(Group& parent)>;

    explicit Scenes(Engine& engine);

    void add(std::string name, Factory factory);
    bool knows(std::string_view name) const { return factories_.contains(name); }

    // Changes once the current dispatch is over; of several requests the last holds. Throws for an unknown name.
    void go_to(std::string_view name, Millis cross_fade = 0ms);

    Scene* current() const { return current_.get(); }
    // Both are already those of the new scene while its constructor runs.
    const std::string& current_name() const { return current_name_; }
    const std::string& previous_name() const { return previous_name_; }
    bool fading() const { return fade_.active(); }

private:
    friend class Engine;

    struct Request {
        std::string name;
        Millis cross_fade;
    };

    void carry_out_request();
    void finish_change();
    void close();
    void announce(const Weak<Scene>& scene, const std::string& name, SceneEvent::Phase phase);

    Group& layer_;
    std::map<std::string, Factory, std::less<>> factories_;
    std::optional<Request> request_;
    Weak<Scene> current_;
    Weak<Scene> leaving_;
    std::string current_name_;
    std::string previous_name_;
    Handle fade_;
};

}  // namespace nuffo
