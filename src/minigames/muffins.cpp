/*
 * Plays the baking of a muffin: the player works the oven step by step, then drags a muffin onto a
 * plate, where it gets its topping. The oven is a chain in which one step arms the next, through a
 * touch or the end of an animation. It reports back through two callbacks, which Muffins sets in
 * its constructor, before add_food() starts the chain. The touch that takes the muffin is passed
 * along, so the same drag carries it to the plate.
 */
#include <fmt/format.h>

#include "minigames/dishes.h"
#include "minigames/frame/minigame.h"
#include "minigames/kit/motions.h"
#include "minigames/kit/piece.h"
#include "minigames/kit/start_button.h"

namespace nuffo {
namespace {

constexpr Vec2 kOvenPlace{385, 164};
constexpr Vec2 kPlatePlace{225, 210};
// Plate, muffin and topping are drawn to fit when they stand on one point.
constexpr Vec2 kLayerSize{115, 150};
constexpr double kTopMargins[] = {22, 9, 5, 3, 2};

// The oven. One part after another wobbles and waits for a touch: the door, the button, the door again, the tray.
class Oven : public Station {
public:
    Oven(Group& parent, std::string folder) : Station(parent, kOvenPlace), folder_(std::move(folder)) {
        // The empty and the baked tray start transparent rather than hidden: baking fades the
        // baked one in, and take_muffin() shows the empty one through its alpha.
        tray_empty_.alpha = 0;
        tray_done_.alpha = 0;
        closed_.visible = false;
        closed_.set_anchor_in_place(kBottomCentre);
    }

    void start() {
        await_touch(opened_, {.x_fixed = true}, [this](const Touch&) { close_door(); });
    }

    Callback on_baked;
    // Gets the touch that took the muffin. It must be set before the tray can be touched, as
    // calling an empty std::function throws.
    std::function<void(const Touch&)> on_muffin_taken;

private:
    static constexpr Vec2 kSize{200, 220};
    static constexpr Vec2 kTraySize{125, 75};
    static constexpr int kLights = 4;
    // The closed door's height when it has swung down to where the open one lies.
    static constexpr double kDoorSwungDown = 0.3;

    // Makes a part wobble until a touch begins on it, then runs the step. The wobble and the touch
    // handler are removed first, so a second press can't start the same step again. The handler
    // holds the part by reference, so the part must live as long as it does.
    void await_touch(Picture& part, BounceOptions wobble, std::function<void(const Touch&)> step) {
        wobble.loop = true;
        bounce(part, grab_hint(), wobble);
        on_touch(part, [&part, step](const Touch& touch) {
            if (!touch.began()) return;
            stop_bounce(part);
            part.remove_touch();
            step(touch);
        });
    }

    void close_door() {
        opened_.visible = false;
        closed_.visible = true;
        play_sound("owen_door_close");
        animate(closed_).from({.scale_y = kDoorSwungDown}, 250ms, Ease::in_sine).wait(500ms).then([this] {
            button_.start_hint([this] { start_progress(); });
        });
    }

    void start_progress() {
        ticking_ = play_sound("tik_tak");
        // The lights start at 0, 1000, 2000 and 3000 ms and take 200 ms each, so the last one ends
        // the baking at 3200 ms.
        for (int number = 1; number <= kLights; ++number) {
            Picture& light =
                front.add_picture(fmt::format("{}progress_{}.png", folder_, number), {50, 20}, {51.33, -76.44});
            const Tween glow = animate(light).wait((number - 1) * 1000ms).from({.alpha = 0}, 200ms, Ease::in_sine);
            if (number == kLights) glow.then([this] { finish_baking(); });
        }
        animate(tray_done_).to({.alpha = 1}, 3000ms, Ease::in_sine);
        // The raw tray begins to fade at 2500 ms, when the baked one is already about three
        // quarters opaque, so the tray doesn't turn see-through in between.
        animate(tray_undone_).wait(2500ms).to({.alpha = 0}, 1000ms, Ease::in_sine);
    }

    void finish_baking() {
        button_.switch_off();
        on_baked();
        ticking_.stop();
        await_touch(closed_, {.x_fixed = true}, [this](const Touch&) { open_door(); });
    }

    void open_door() {
        play_sound("owen_door_open");
        animate(closed_).to({.scale_y = kDoorSwungDown}, 250ms, Ease::in_sine).then([this] {
            closed_.visible = false;
            opened_.visible = true;
            await_touch(tray_done_, {}, [this](const Touch& touch) { take_muffin(touch); });
        });
    }

    void take_muffin(const Touch& touch) {
        tray_done_.visible = false;
        tray_empty_.alpha = 1;
        on_muffin_taken(touch);
    }

    // The oven may go while the clock still ticks, and finish_baking() would then not run to stop
    // it.
    void on_destroy() override { ticking_.stop(); }

    // Must stay above the pictures: members are initialised in the order of declaration, and the
    // pictures' paths are built from this folder.
    const std::string folder_;
    Picture& inside_ = back.add_picture(folder_ + "oven_bg.png", kSize);
    Picture& tray_empty_ = middle.add_picture(folder_ + "mold_empty.png", kTraySize);
    Picture& tray_undone_ = middle.add_picture(folder_ + "mold_undone.png", kTraySize);
    Picture& tray_done_ = middle.add_picture(folder_ + "mold_done.png", kTraySize);
    Picture& casing_ = front.add_picture(folder_ + "oven_fg.png", kSize);
    Picture& closed_ = front.add_picture(folder_ + "oven_closed.png", kSize);
    Picture& opened_ = front.add_picture(folder_ + "oven_open.png", kSize);
    StartButton& button_ = front.add<StartButton>(
        {.off = folder_ + "off.png", .on = folder_ + "on.png", .size = {35, 35}, .at = {-56.4, -89.3}});
    Sound ticking_;
};

// Bake a tray of muffins, and take one out to be topped.
class Muffins : public Minigame {
public:
    Muffins(Group& parent, const FrameSettings& frame) : Minigame(parent, frame) {
        oven_.on_baked = [this] { start_money_particles(front, kOvenPlace); };
        oven_.on_muffin_taken = [this](const Touch& touch) { carry_muffin(touch); };
    }

private:
    // Dresses the room, and returns the cutting board, which waits beside the screen.
    Picture& add_kitchen() {
        add_wall_shelf({{"scene/flour_sack.png", {80, 85}, {21.7, -45.3}}});
        Picture& board = add_cutting_board(screen().left - 100);
        add_scenery(back, {{"scene/table_ingredients.png", {165, 155}, {-30, 282.2}},
                           {"scene/plates.png", {130, 130}, {556, 299}}});
        return board;
    }

    void add_food() override {
        Picture& plate = new_food(kPlatePlace).back.add_picture(picture("preparation/plate.png"), kLayerSize);
        drop_in(plate, {.above = 150, .time = 150ms, .ease = Ease::in_sine, .sound = "all_on_shelf"});
        slide_ingredients_in();
        oven_.start();
    }

    void slide_ingredients_in() {
        const Vec2 board = cutting_board_.position;
        Picture& topping_mix = back.add_picture(variant_picture("ingredient.png"), {115, 130}, board + Vec2{-30, -35});
        Picture& cream = add_scenery(back, {"scene/cream.png", {125, 70}, board + Vec2{25, -25}});
        for (Picture* thing : {&cutting_board_, &topping_mix, &cream}) {
            // All three move by the same distance, so the ingredients keep their places on the
            // board. The board ends at x = 70, the mix, 30 to its left, at 40, and the cream, 25
            // to its right, at 95.
            animate(*thing).by({.x = 70 - board.x}, 200ms, Ease::out_sine);
        }
    }

    // Creates the muffin under the finger and hands it the running touch, so the player drags on
    // without letting go. The release tests no zone: from wherever it is dropped, the muffin
    // glides to the dish's origin, where the plate stands.
    void carry_muffin(const Touch& touch) {
        Piece& muffin = food().middle.add<Piece>({.picture = picture("preparation/muffin.png"),
                                                  .size = kLayerSize,
                                                  .at = food().from_screen(touch.position)});
        muffin.on_release = [this, &muffin] {
            muffin.glide_to({}, {.sound = "bread_fall", .from_below = Ease::in_sine}, [this] { add_topping(); });
        };
        muffin.grab(touch);
        food().to_front();
        animate(oven_).to({.x = screen().right + 300}, 200ms, Ease::out_sine);
    }

    void add_topping() {
        Picture& topping = food().front.add_picture(variant_picture("topping.png"), kLayerSize);
        food().counts_for_top(topping, for_variant(kTopMargins));
        play_sound("cream_add");
        top_with(topping, 50).then([this] { finish_dish(500ms); });
    }

    Picture& cutting_board_ = add_kitchen();
    Oven& oven_ = back.add<Oven>(picture("preparation/"));
};

}  // namespace

Minigame& new_muffins(Group& parent, const FrameSettings& frame) { return parent.add<Muffins>(frame); }

}  // namespace nuffo
