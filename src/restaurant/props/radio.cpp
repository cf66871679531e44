#include <fmt/format.h>

#include "restaurant/props/catalogue.h"
#include "restaurant/props/kit/effects.h"

namespace nuffo {
namespace {

constexpr int kBars = 4;
constexpr Vec2 kNoteSizes[] = {{20, 20}, {11, 18}, {15, 16}};
constexpr std::string_view kNoteEmitter = "note_emitter";

// The radio, standing on the prop's origin. Its rhythm is always playing, silently, in step with the music: a tap only
// turns that channel up or down. It stays on from one visit to the next.
class Radio : public Prop {
public:
    Radio(Group& parent, Vec2 at) : Prop(parent, at) {
        for (int bar = 1; bar <= kBars; ++bar) bars_.push_back(&add_screen(fmt::format("{}", bar)));
        show_bars(1, 0);
        lit_screen_.visible = false;
        if (flags().radio_on) switch_on();
        on_tap(case_, [this] { flags().radio_on ? switch_off() : switch_on(); });
    }

private:
    Picture& add_screen(std::string_view state) {
        return back.add_picture(fmt::format("images/main_scene/radio/radio_screen_{}.png", state), {18, 18}, {14, -17},
                                kBottomCentre);
    }

    void switch_on() {
        flags().radio_on = true;
        engine().audio().fade(channel::kRadio, 1, 300ms);
        show_screen(true);
        cancel_transition("bob");
        animate(back, "bob")
            .to({.scale_x = 1.1, .scale_y = 0.9}, 500ms, Ease::in_sine)
            .then([this] { keep_notes_coming(); })
            .to({.scale = 1}, 500ms, Ease::out_sine)
            .forever();
        run_display();
        keep_notes_coming();
    }

    void switch_off() {
        flags().radio_on = false;
        fall_silent();
        show_screen(false);
        cancel_transition("display");
        show_bars(1, 0);
        cancel_transition("bob");
        animate(back, "bob").to({.scale = 1}, 500ms, Ease::out_sine);
        engine().particles().stop(kNoteEmitter);
    }

    void on_destroy() override { fall_silent(); }
    void fall_silent() { engine().audio().fade(channel::kRadio, 0, 50ms); }

    // The notes of a radio that was left on are swept away with all particles when the restaurant has appeared.
    void keep_notes_coming() {
        Emitter* notes = engine().particles().emitter(kNoteEmitter);
        if (notes && notes->active()) return;
        int note = 0;
        for (const Vec2 size : kNoteSizes) {
            const Millis delay = 1000ms * note++;
            notes = &engine().particles().obtain(
                {.emitter = std::string(kNoteEmitter),
                 .type = fmt::format("note_particle{}", note),
                 .loops = true,
                 .emission = {.delay = delay},
                 .look = drifting(fmt::format("images/main_scene/radio/note_{}.png", note), size)});
        }
        notes->place(front, {0, -20}).start();
    }

    // One bar climbs to some height, the whole column lights, and it goes out from the top.
    void run_display() {
        const Millis step(random().integer(40, 100));
        const int height = random().integer(1, kBars);
        const Tween display = sequence("display");
        const auto then_show = [&](int lowest, int highest) {
            display.wait(step).then([=, this] { show_bars(lowest, highest); });
        };
        for (int bar = 1; bar < height; ++bar) then_show(bar, bar);
        for (int top = height; top >= 0; --top) then_show(1, top);
        display.then([this] { run_display(); });
    }

    void show_screen(bool lit) {
        lit_screen_.visible = lit;
        dark_screen_.visible = !lit;
    }

    void show_bars(int lowest, int highest) {
        for (int bar = 1; bar <= kBars; ++bar) bars_[bar - 1]->visible = lowest <= bar && bar <= highest;
    }

    Picture& case_ = back.add_picture("images/main_scene/radio/radio.png", {60, 55}, {}, kBottomCentre);
    Picture& dark_screen_ = add_screen("off");
    Picture& lit_screen_ = add_screen("on");
    std::vector<Picture*> bars_;
};

}  // namespace

Node& new_radio(const Site& site) { return site.group.add<Radio>(site.at); }

}  // namespace nuffo
