#pragma once

#include "components/buttons/next_button_multiple.h"

namespace nuffo {

// Nine pictures that explain the restaurant without words, over a veil that keeps touches from the scene.
class Tutorial : public GameObject {
public:
    struct Params {
        Vec2 at = kContentCentre;
        Callback close_callback{};  // runs however the tutorial ends, with its scene too
    };

    Tutorial(Group& parent, const Params& params);

private:
    void on_destroy() override;
    void add_veil();
    void next();
    void show_page(int step);
    void start_hint(NextButtonMultiple& button);
    void finish();

    Callback close_callback_;
    int current_step_ = 1;
    Group& back_ = add_group();
    Group& middle_ = add_group();
    Group& front_ = add_group();
    Picture& board_;
    Picture& page_;
    Group& shine_;
    NextButtonMultiple& next_button_;
    NextButtonMultiple& back_button_;
};

}  // namespace nuffo
