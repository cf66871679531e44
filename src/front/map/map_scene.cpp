/*
 * Puts the level map on the screen, with its music and a back button, and takes the player to
 * "scene_main" when he leaves. The restaurant picture, the end of a ceremony and the platform's
 * back press all tap that button, so they share one way out through `leave`. The wrapper does the
 * scrolling, and the content decides where it opens.
 */
#include "front/map/map_scene.h"

#include "components/buttons/icon_buttons.h"
#include "components/loading.h"
#include "engine/audio/audio.h"
#include "engine/particles/particles.h"
#include "engine/widgets/stock_button.h"
#include "foundation/layout.h"
#include "front/map/map_content.h"
#include "front/map/map_wrapper.h"

namespace nuffo {

MapScene::MapScene(Group& parent)
    : GameScene(parent),
      map_wrapper_(add<MapWrapper>()),
      back_button_(add<BackButton>(
          {.at = screen().top_left() + Vec2{27 + get_safe_offset(engine()), 27}, .callback = [this] { leave(); }})) {
    const auto& map = map_wrapper_.back().add<MapContent>(map_wrapper_, [this] { back_button_.tap(); });
    // This has to follow the building of the content, since the present of the current level puts
    // the mascot in his place. After a level-up the map therefore opens on the node before.
    map_wrapper_.open_on(map.mascot().position.x);
    sounds().bg_music("music_loop_map", kMusicFadeIn);
    if (settings().debug) {
        add_zoom_button("-", 1, -0.05);
        add_zoom_button("+", 24, 0.05);
    }
}

void MapScene::did_show() {
    context().adverts->show_panel();
    engine().particles().clean_up();
    GameScene::did_show();
}

void MapScene::will_hide() { context().adverts->hide_panel(); }

void MapScene::leave() {
    // The music changes and the radio loop restarts unheard while the cover is up, 200 ms before
    // the scene changes.
    sounds().bg_music("bg_music", kMusicFadeIn);
    engine().audio().stop(channel::kRadio);
    sounds().start_silent_loop("radio_rythm", channel::kRadio);
    add<LoadingCover>();
    after(200ms, [this] { engine().scenes().go_to("scene_main"); });
}

void MapScene::add_zoom_button(const std::string& label, double left, double step) {
    constexpr Color kYellow{1, 1, 0};
    constexpr Vec2 kSize{20, 20};
    constexpr double kWidestView = 1470;
    add<StockButton>({.size = kSize,
                      .at = Vec2{screen().left + left, screen().bottom - 23} + kSize / 2,
                      .normal = {.fill = kYellow, .stroke = kBlack},
                      .pressed = StockButton::Look{.fill = kBlack, .stroke = kBlack, .label = kYellow},
                      .stroke_width = 2,
                      .label = label,
                      .label_style = {Font::bold, 18, kBlack},
                      .on_release = [this, step] {
                          // The lower limit keeps at most 1470 units of the map in view: on a
                          // screen 735 wide the scale stops at 0.5, so 0.52 less 0.05 gives 0.5
                          // and not 0.47.
                          map_wrapper_.set_scale(
                              std::clamp(map_wrapper_.scale.x + step, screen().width() / kWidestView, 1.0));
                      }});
}

}  // namespace nuffo
