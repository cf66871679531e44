#include "restaurant/props/catalogue.h"

namespace nuffo {
namespace {

// The banner by the front door. Every tap starts its wave, and the flapping, afresh.
class Flag : public Prop {
public:
    Flag(Group& parent, Vec2 at) : Prop(parent, at) {
        back.add_picture("images/main_scene/flag/holder.png", {65, 40}, {1, -45});
        on_tap(*this, [this] { wave(); });
    }

private:
    void wave() {
        flapping_.stop();
        cancel_timer("snd_delay");
        after("snd_delay", 5ms, [this] {
            if (!flapping_.playing()) flapping_ = play_sound("flag_move");
        });
        cloth_.play({.time = 600ms, .passes = 1}, [this] { flapping_.stop(); });
    }

    Sprite& cloth_ =
        front.add<Sprite>(Sheet::grid("images/main_scene/flag/flag_UntitledSheet.png", {69, 87}, 3, 8), Vec2{0, -15});
    Sound flapping_;
};

}  // namespace

Node& new_flag(const Site& site) { return site.group.add<Flag>(site.at); }

}  // namespace nuffo
