/*
 * Gives each button its icon and touch behaviour, and leaves pressing, bouncing and calling back
 * to RoundButton.
 */
#pragma once

#include "components/buttons/round_button.h"

// The round buttons that are no more than an icon and a touch behaviour.

namespace nuffo {

// The callback waits for the release bounce, a little over 290ms after the finger lifts, and a new
// press in that time puts it off.
class HomeButton : public RoundButton {
public:
    HomeButton(Group& parent, const Params& params) : RoundButton(parent, params, TouchBehaviour::bounce_release) {
        add_icon("home.png");
    }
};

class BackButton : public RoundButton {
public:
    BackButton(Group& parent, const Params& params) : RoundButton(parent, params, TouchBehaviour::bounce_release) {
        add_icon("backward.png");
    }
};

class XButton : public RoundButton {
public:
    XButton(Group& parent, const Params& params) : RoundButton(parent, params, TouchBehaviour::bounce_release) {
        add_icon("x.png");
    }
};

// Calls back during the release itself, with no bounce to wait for.
class OrdersCloud : public RoundButton {
public:
    OrdersCloud(Group& parent, const Params& params) : RoundButton(parent, params, TouchBehaviour::instant_release) {
        add_icon("cloud.png");
    }
};

class ChefButton : public RoundButton {
public:
    ChefButton(Group& parent, const Params& params) : RoundButton(parent, params, TouchBehaviour::instant_release) {
        add_icon("bar.png");
    }
};

// Works once, unless it is given another behaviour.
class NextButton : public RoundButton {
public:
    // A one_shot button with a callback stops listening to touches just before that callback runs.
    // Where the same button must work again, pass another behaviour.
    NextButton(Group& parent, const Params& params, TouchBehaviour behaviour = TouchBehaviour::one_shot)
        : RoundButton(parent, params, behaviour) {
        add_icon("forward.png");
    }
};

}  // namespace nuffo
