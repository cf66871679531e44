/*
 * Changes scenes in two halves. The first carries out a waiting request: it tells the old scene
 * that it will hide, builds the new one and announces it. The second, run at once or when the
 * cross-fade ends, destroys the old scene and reports the new one as shown. Scene code runs inside
 * the engine's `dispatch`, under the scene's name.
 */
#include "engine/scenes/scenes.h"

#include <stdexcept>

#include "engine/display/texture.h"
#include "engine/engine.h"

namespace nuffo {

using Phase = SceneEvent::Phase;

Scenes::Scenes(Engine& engine) : Owner(engine), layer_(engine.stage().add_group()) {}

void Scenes::add(std::string name, Factory factory) { factories_[std::move(name)] = std::move(factory); }

void Scenes::go_to(std::string_view name, Millis cross_fade) {
    if (!knows(name)) throw std::invalid_argument("There is no scene " + std::string(name));
    request_ = Request{std::string(name), cross_fade};
}

void Scenes::carry_out_request() {
    if (!request_) return;
    // A fade still under way is ended first, since `leaving_` holds only one scene.
    if (fading()) finish_change();
    // Emptied before any scene code runs, so that a `go_to` made while the scenes hide or get
    // built is kept for the next call.
    const Request request = *std::exchange(request_, std::nullopt);

    announce(current_, current_name_, Phase::will_hide);
    leaving_ = std::exchange(current_, nullptr);
    previous_name_ = std::exchange(current_name_, request.name);
    engine().dispatch(current_name_, [this] { current_ = factories_.at(current_name_)(layer_); });
    announce(current_, current_name_, Phase::will_show);

    if (request.cross_fade <= 0ms || !current_) return finish_change();
    fade_ = animate(*current_).from({.alpha = 0}, request.cross_fade).then([this] { finish_change(); });
}

void Scenes::finish_change() {
    fade_.cancel();
    // A fade cut short, say at 0.4, would otherwise leave the scene partly transparent.
    if (current_) current_->alpha = 1;
    announce(leaving_, previous_name_, Phase::did_hide);
    leaving_.destroy();
    announce(current_, current_name_, Phase::did_show);
    // The old scene's pictures are unused once its memory is freed.
    next_tick([this] { engine().textures().release_unused(); });
}

void Scenes::close() {
    if (fading()) finish_change();
    announce(current_, current_name_, Phase::will_hide);
    announce(current_, current_name_, Phase::did_hide);
    current_.destroy();
    end();
}

void Scenes::announce(const Weak<Scene>& scene, const std::string& name, Phase phase) {
    if (!scene) return;
    engine().dispatch(name, [&] {
        switch (phase) {
            case Phase::will_show: return scene->will_show();
            case Phase::did_show: return scene->did_show();
            case Phase::will_hide: return scene->will_hide();
            case Phase::did_hide: return scene->did_hide();
        }
    });
    engine().events().emit(SceneEvent{phase, name});
}

}  // namespace nuffo
