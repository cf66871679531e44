#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "components/characters/bubble.h"
#include "components/characters/crumbs.h"
#include "components/characters/director.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton.h"
#include "foundation/game_object.h"

namespace nuffo {

// Turns game time into the steps that characters are advanced by, which makes them move at about 0.72 of the speed
// their animations were written for. The first step carries all the time since launch.
class CharacterClock {
public:
    double step(Millis now) { return (now - std::exchange(previous_, now)) / kAnimationSecond; }

private:
    static constexpr Millis kAnimationSecond = 1385ms;

    Millis previous_{};
};

// An animal: a guest, or the chef. It faces left and stands (or sits) on its origin. Its owner advances it on every
// tick and tells it its situation through the fields; whenever an animation ends, its director picks the next.
class Character : public GameObject {
public:
    // The outline of a seated guest, in its own coordinates.
    static constexpr std::array<Vec2, 11> kSittingPolyPoints{{{-69.78, -183.11},
                                                              {0, -192.44},
                                                              {70.67, -189.78},
                                                              {70.67, -107.56},
                                                              {46.22, -72},
                                                              {62.22, -44.44},
                                                              {16.44, -4},
                                                              {-1.78, -39.11},
                                                              {-19.56, -54.22},
                                                              {-41.33, -62.22},
                                                              {-68.44, -112.89}}};

    explicit Character(Group& parent, int animal_id = 1);

    const int current_animal;
    bool is_chef = false;
    std::optional<CharacterId> id;  // a guest without one has no voice
    bool is_on_screen = false;

    // A guest's order
    std::optional<OrderId> minigame_id;  // set by add_bubble
    double time_to_finish = 0;
    std::string uuid;
    bool has_ordered = false;
    bool has_cooked = false;
    bool is_eating = false;
    bool is_done = false;
    bool tray_open = false;
    int nr_bites = 0;
    std::vector<std::string> eating_animations;  // what is left of the meal

    // What steers the director
    bool start_speaking = false;
    bool start_listening = false;
    bool force_idle = false;     // only idles while it is set
    bool force_excited = false;  // one idle, which clears it
    bool is_hanging = false;     // also keeps the bubble as it is

    Weak<Node> eyes_target;

    std::function<void(Character&)> bubble_touch_callback;
    std::function<void(Character&)> char_touch_callback;
    Callback eating_anim_callback;  // the animation just started still heads eating_animations
    Callback eating_done_callback;
    Callback bite_callback;
    Callback done_speaking_callback;

    // `step` comes from a CharacterClock.
    void update(double step);
    // Lets the animation run on, with its events, but leaves the picture as it is.
    void update_without_transform(double step) { state_.update(step); }

    // Replaces the running animation. Throws for an unknown name.
    void play(std::string_view animation, bool loop = false);
    const std::string& animation() const { return state_.current()->name; }
    Skeleton& skeleton() { return skeleton_; }

    // Makes it the chef: his whites, hat and neckerchief, and a standing idle.
    void make_chef();
    // An unknown name adds nothing.
    void set_skin(std::string_view name, bool keep_pose = false);
    bool remove_skin(std::string_view name);
    // 0 changes nothing.
    void set_hat(int number) { wear("accessories1_", number, current_hat_); }
    void set_necklace(int number) { wear("accessories2_", number, current_necklace_); }
    void set_ring(int number) { wear("ring_", number, current_ring_); }
    int current_hat() const { return current_hat_; }
    int current_necklace() const { return current_necklace_; }
    int current_ring() const { return current_ring_; }

    void add_shadow();
    Picture* shadow() const { return shadow_.get(); }

    // The eyes follow `eyes_target` until this is switched off, which also clears it, or until the target ends.
    void set_follow_eyes(bool on);
    bool follow_eyes() const { return follow_eyes_; }

    // Each replaces the bubble with a hidden one. Scale the character first.
    void add_bubble(OrderId wish);
    void add_bubble(ChefHint hint);
    // Pops the bubble in if the guest has something to ask for, or hides it. The chef's is removed, not hidden.
    void show_bubble(bool on);
    void remove_bubble();
    Bubble* bubble() const { return bubble_.get(); }

    void start_eating();
    // Goes on with `eating_animations` after a restart.
    void continue_eating();
    // Crumbs of these colours fly from the mouth for six seconds. `layer` is the table that the guest sits at.
    void start_eating_particles(Group& layer, int seat, std::span<const Color> colors);

    // The chef's work. Starting any of it hides his shadow.
    void start_washing(bool on);
    void start_counting_money(bool on);
    void start_hanging(bool on);
    bool is_washing_dishes() const { return is_washing_dishes_; }
    bool is_counting_money() const { return is_counting_money_; }

private:
    friend class Director;

    void on_destroy() override;
    void react_to_touch();
    void hear(const Animation::Event& event);
    void speak(const Animation::Event& event);
    void wear(std::string_view kind, int number, int& current);
    void look_at_target();
    void replace_bubble(const Bubble::Icon& icon);
    Vec2 bubble_position() const;
    void wash_next_dish();
    void count_next_money();
    void hide_shadow();
    void log(std::string_view message) const;

    Group& back_ = add_group();
    Skeleton& skeleton_;
    Group& front_ = add_group();
    Skeleton::Bone& ac_bone_ = skeleton_.find_bone("ACCESSORIES");
    Skeleton::Bone& head_bone_ = skeleton_.find_bone("HEAD");
    Skeleton::Bone& main_bone_ = skeleton_.find_bone("_CHARACTER");
    Weak<Picture> shadow_;
    Weak<Bubble> bubble_;

    AnimationState state_;
    Director director_{*this};
    Crumbs crumbs_{*this};
    Sound voice_;

    int current_hat_ = 1;
    int current_necklace_ = 1;
    int current_ring_ = 0;
    int current_dish_ = 1;
    int current_money_ = 1;
    bool is_washing_dishes_ = false;
    bool is_counting_money_ = false;
    bool follow_eyes_ = false;
    bool has_warned_ = false;  // the chef's first hint comes without a warning
};

}  // namespace nuffo
