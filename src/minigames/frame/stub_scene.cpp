/*
 * Shows two buttons that both clear the scene, run their outcome and go back to "scene_main". They
 * differ in what they leave behind: a finished order or a raised failure flag.
 */
#include "minigames/frame/stub_scene.h"

#include "engine/particles/particles.h"
#include "engine/widgets/stock_button.h"
#include "minigames/frame/hand_over.h"

namespace nuffo {

StubScene::StubScene(Group& parent) : GameScene(parent) {
    engine().particles().clean_up();
    // The flag outlives the scene, so a failure from an earlier visit has to be lowered here.
    flags().cooking_failed = false;
    // The order is taken out of the flags as the scene is built, so none is left there whichever
    // button is pressed. Without an order, success changes nothing, and the session is saved only
    // if `finish_order` returns true.
    add_button("success", -100, [this, order_id = std::exchange(flags().current_order_id, std::nullopt)] {
        if (order_id && finish_order(game_data(), *order_id)) context().save_session();
    });
    add_button("failure", 100, [this] { flags().cooking_failed = true; });
}

void StubScene::add_button(std::string label, double y, Callback outcome) {
    add<StockButton>({.size = {100, 40},
                      .at = kContentCentre + Vec2{0, y},
                      .normal = {.fill = {1, 0, 0}, .stroke = {1, 0.4, 0}},
                      .pressed = StockButton::Look{.fill = {1, 0.1, 0.7, 0.4}, .stroke = {0.8, 0.8, 1}},
                      .corner_radius = 2,
                      .stroke_width = 4,
                      .label = std::move(label),
                      .on_release = [this, outcome] {
                          clear();
                          outcome();
                          engine().scenes().go_to("scene_main", kSceneFade);
                      }});
}

}  // namespace nuffo
