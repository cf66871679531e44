#pragma once

#include "engine/scenes/scenes.h"
#include "foundation/context.h"
#include "foundation/ui_effects.h"

namespace nuffo {

// Gives one of the engine's node kinds its way to the game around it.
template <class Kind>
class InGame : public Kind {
public:
    template <class... Arguments>
    explicit InGame(Group& parent, Arguments... arguments) : Kind(parent, arguments...) {}

    Context& context() const { return context_of(*this); }
    const Settings& settings() const { return context().settings; }
    Session& session() const { return context().session; }
    GameData& game_data() const { return session().game_data; }
    Flags& flags() const { return context().flags; }
    Sounds& sounds() const { return context().sounds; }
    Analytics& analytics() const { return context().analytics; }
    Random& random() const { return this->engine().random(); }
    // The edges of the screen that layouts keep to.
    const Rect& screen() const { return this->engine().screen().area; }

    // A loop started here, and a completion callback, end with this object; a single sound plays out.
    Sound play_sound(std::string_view id, PlayOptions options = {}) {
        options.owner = this;
        return sounds().play_sound(id, std::move(options));
    }
};

// The base of every visible thing in the game. Its layers and pictures are typed members, made back to front; they
// end with it, and so does every tween, timer and listener that it started.
class GameObject : public InGame<Group> {
public:
    explicit GameObject(Group& parent, Vec2 at = {}) : InGame(parent, at) {}
};

// The base of the game's scenes.
class GameScene : public InGame<Scene> {
public:
    explicit GameScene(Group& parent) : InGame(parent) {}

    // Reports the screen view; an override calls it first.
    void did_show() override { analytics().log_screen(engine().scenes().current_name()); }
};

}  // namespace nuffo
