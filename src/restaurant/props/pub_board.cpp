/*
 * Lets a piece of chalk uncover a picture on a slate. While the chalk is carried with its tip
 * inside the writing area, each move counts as a stroke, which slides the mask and throws some
 * dust. The board keeps the count and saves it to the context when the chalk is let go; a board
 * built later starts from that copy. The chalk lives in the board's front group, moves to the
 * overlay while it is held, and comes back on release.
 */
#include <fmt/format.h>

#include "components/money_particles.h"
#include "restaurant/props/catalogue.h"
#include "restaurant/props/kit/effects.h"
#include "restaurant/props/kit/prop_host.h"
#include "restaurant/props/kit/tool.h"

namespace nuffo {
namespace {

const ParticlePreset kChalkDust{.emitter = "chalk_emitter",
                                .type = "chalk_particle",
                                .direction = 180,
                                .emission = {.rate = 2},
                                .look = {.pictures = {"images/effects/main_scene_chalk_particle.png"},
                                         .size = {5, 5},
                                         .speed = 30,
                                         .speed_variation = 10,
                                         .spread = 180,
                                         .weight = 0.07,
                                         .rotation = 160,
                                         .scale = 0.02,
                                         .scale_variation = 0.2,
                                         .grow = 3,
                                         .scale_max = 2,
                                         .shrink_delay = 200ms,
                                         .shrink = -4,
                                         .shape = EmissionShape::disc,
                                         .radius = 3}};

// Corners in the board's own coordinates, the same ones in which the chalk's tip is measured.
constexpr Vec2 kWritingArea[] = {{-10.89, -44.22}, {24.67, -31.33}, {-1.11, 32.22}, {-38.44, 12.22}};
constexpr int kPictureCount = 5;

// Each stroke slides the picture's mask a little further down.
constexpr Vec2 kBlankMask{-1, -35};
// From -35, the mask's y reaches -35 + 351 * 0.2 = 35.2 at the reward and 40 at the last stroke.
constexpr Vec2 kMaskStep{0, 0.2};
constexpr int kStrokesToReward = 351;
constexpr int kStrokesToFinish = 375;

constexpr double kChalkAtRest = 60;  // degrees
constexpr Vec2 kChalkTip{8, -8};

// The slate with its hidden picture, which comes into view stroke by stroke and stays as it is for the run.
class PubBoard : public Prop {
public:
    PubBoard(Group& parent, Vec2 at) : Prop(parent, at) {
        picture_.set_mask("images/main_scene/balloons_chalkboard/main_scene_board_mask.png", mask_offset());
    }

    void stroke(Vec2 tip) {
        // A finished picture stops counting, but the chalk goes on making dust.
        if (drawing_.strokes < kStrokesToFinish) {
            ++drawing_.strokes;
            picture_.mask->offset = mask_offset();
            // The count stays above the threshold for later strokes, so the flag, set as it is
            // tested, keeps this board from paying twice.
            if (drawing_.strokes >= kStrokesToReward && !std::exchange(rewarded_, true))
                shoot_money_particles(front, {});
        }
        engine().particles().obtain(kChalkDust).place(front, tip).burst();
    }

    void remember() { context().blackboard = drawing_; }

private:
    Vec2 mask_offset() const { return kBlankMask + kMaskStep * drawing_.strokes; }

    // Has to be declared before the picture, whose file name uses the icon and is built from it. A
    // saved drawing brings back both icon and strokes; the random icon counts only when there is
    // none.
    Blackboard drawing_ = context().blackboard.value_or(Blackboard{.icon_id = random().integer(1, kPictureCount)});
    Picture& board_ = back.add_picture("images/main_scene/balloons_chalkboard/main_scene_board-137.png", {135, 140});
    Picture& picture_ = back.add_picture(
        fmt::format("images/main_scene/balloons_chalkboard/main_scene_board_picture_{}.png", drawing_.icon_id),
        {80, 85}, {-3, -11});
    bool rewarded_ = false;
};

// The chalk. It is held well above the finger, and over the whole world, so that the child sees what it draws.
class Chalk : public Tool {
public:
    Chalk(Group& parent, PubBoard& board) : Tool(parent, {-10, 24}, {.knocks = false}), board_(board) {
        // Only the stick inside the tool is turned and lifted. The tool itself stays under the
        // finger, so the grip is not disturbed.
        stick_.rotation = kChalkAtRest;
    }

private:
    void picked_up() override {
        sounds().button_sound();
        host_of(board_).overlay().insert_in_place(*this);
        animate(stick_, "lift").to({.y = -50, .rotation = 0}, 200ms, Ease::out_sine);
    }

    void carried() override {
        const Vec2 tip = stick_.position_in(board_) + kChalkTip;
        // Outside the area the chalk falls silent and no stroke is counted.
        if (!point_in_polygon(tip, kWritingArea)) return scratching_.stop();
        board_.stroke(tip);
        // This runs on every move, so the sound is started only if it is not playing yet.
        if (!scratching_.playing()) scratching_ = play_sound("chalk_write", {.volume = 1});
    }

    void let_go() override {
        scratching_.stop();
        // The lift and lay_down() move the same stick, so an unfinished lift must not go on
        // pulling it up.
        cancel_transition("lift");
        // Must come before the height test and the flight: home_ is in the front group's
        // coordinates, while a held chalk has its position in the overlay's.
        board_.front.insert_in_place(*this);
        board_.remember();
        // Home is at y 24, so the limit is 44. Let go at 50, the chalk glides up, lies down and
        // only then takes touches again; at 40 it lies down on the way and makes the bouncing
        // flight, although it is a little below home.
        if (position.y > home_.y + 20) {
            animate().to({.position = home_}, Handling{}.time_across, Ease::out_sine).then([this] {
                lay_down().then([this] { land(); });
            });
        } else {
            lay_down();
            fly_home(true);
        }
    }

    // Returns the tween so that the glide can chain the landing to it.
    Tween lay_down() { return animate(stick_).to({.y = 0, .rotation = kChalkAtRest}, 100ms, Ease::in_sine); }

    PubBoard& board_;
    Picture& stick_ = add_picture("images/main_scene/balloons_chalkboard/main_scene_chalk.png", {25, 23});
    Sound scratching_;
};

}  // namespace

Node& new_pub_board(const Site& site) {
    auto& board = site.group.add<PubBoard>(site.at);
    // The chalk goes into the front group, in whose coordinates its home is given, and also keeps
    // the board itself to draw on.
    board.front.add<Chalk>(board);
    return board;
}

}  // namespace nuffo
