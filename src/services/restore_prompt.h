#pragma once

#include "engine/widgets/stock_button.h"
#include "foundation/game_object.h"

namespace nuffo {

// On the first start of an install, a save state that carries the mark of an earlier install was brought back by
// the system's backup. This lets the player keep it or start afresh before anything else of the game starts.
// `proceed` runs exactly once, at once or after the choice.
void check_restored_backup(Context& context, Callback proceed);

// `app_state.json` is missing or has no `first_run`.
bool is_first_run(const Context& context);
void create_first_run_file(const Context& context);
// A debug aid: a button "Create" that writes `app_state.json`, so that the next start counts as a later one.
StockButton& first_run_file_button(const Context& context, Group& parent);

// The question itself, above everything. Each card shows the level of the game it stands for.
class RestorePrompt : public GameObject {
public:
    RestorePrompt(Group& parent, int saved_level, Callback proceed);

private:
    enum class State { scaling_in, choosing, chosen };

    void add_card(double x, const char* picture, int level, const std::string& label, bool keep);
    Text& add_shadowed_text(Group& group, const std::string& text, double size, Vec2 at, Color color);
    void choose(bool keep);

    Callback proceed_;
    State state_ = State::scaling_in;
    Group& back_;
    Group& front_;
    std::vector<Text*> labels_;
};

}  // namespace nuffo
