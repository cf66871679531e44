/*
 * Runs one animal by joining its skeleton, animation state, director, bubble, crumbs and voice.
 * Each update() advances the animation, whose events go through hear() to speak() and whose
 * completions let the director call play() again. It then poses the skeleton and places bubble,
 * crumbs and shadow from the bones, so the order of these steps matters. Skins are merged onto one
 * skeleton and pile up, which is why a dish or money is taken off before the next is put on.
 */
#include "components/characters/character.h"

#include <fmt/format.h>

#include "components/characters/character_store.h"
#include "foundation/osd.h"

namespace nuffo {
namespace {

constexpr int kNuffo = 1;
constexpr int kChefHat = 12;
constexpr int kChefNecklace = 3;
constexpr int kWorkSkins = 5;  // of dishes, and of money
constexpr int kWaysToCount = 4;

// In steps of update(): 5 * 1385 ms is about 6.9 seconds by a CharacterClock.
constexpr double kHeadStart = 5;
constexpr double kShadowlessHeight = 80;
constexpr Vec2 kBubbleOffset{100, 0};

struct Eye {
    std::string_view bone;
    Vec2 centre;
};
constexpr Eye kEyes[] = {{"EYE l", {-33, -127}}, {"EYE r", {16, -123}}};
constexpr double kEyeReach = 8;

std::string numbered(std::string_view stem, int number) { return fmt::format("{}{}", stem, number); }

// "animal_yay_16" is "c_yay_16" for the third animal; any other event names its group as it stands.
std::string voice_group(std::string event, int animal) {
    constexpr std::string_view kAnimal = "animal";
    if (event.size() <= kAnimal.size() + 1 || !event.starts_with("animal_")) return event;
    // The prefix check above ensures a match at 0, and later occurrences of the word are replaced
    // as well. For animal 3 the letter is 'a' + 3 - 1 = 'c', so numbers above 26 would leave the
    // alphabet.
    for (std::size_t at = 0; at != std::string::npos; at = event.find(kAnimal)) {
        event.replace(at, kAnimal.size(), 1, static_cast<char>('a' + animal - 1));
    }
    return event;
}

}  // namespace

Character::Character(Group& parent, int animal_id)
    : GameObject(parent), current_animal(animal_id), skeleton_(add<Skeleton>(CharacterStore::of(context()).skeleton)) {
    skeleton_.flip_x = true;
    skeleton_.flip_y = true;
    set_skin(numbered("animal_", current_animal));
    on_touch([this](const Touch& touch) {
        if (touch.began()) react_to_touch();
        return false;
    });
    // Both handlers are set before the first play(): that idle does not loop, and if the head
    // start runs past its end, only on_complete brings a next animation.
    state_.on_event = [this](const Animation::Event& event) { hear(event); };
    state_.on_complete = [this] { director_.pick_next(); };
    play(any_of(random(), "sitting_idle"));
    if (current_animal != kNuffo) update(kHeadStart);
}

void Character::on_destroy() {
    voice_.fade_out(500ms);
    crumbs_.release();
}

void Character::update(double step) {
    state_.update(step);
    // A callback run by the update may have destroyed the character, and then its skeleton must
    // not be touched.
    if (!alive()) return;
    state_.apply(skeleton_);
    // The eyes are moved after apply(), which sets the animated pose, and before the world
    // transforms are worked out from it. Bubble and crumbs read world positions, so they come
    // later still.
    if (follow_eyes_) look_at_target();
    skeleton_.update_world_transform();

    if (bubble_) {
        const Breadcrumb crumb(analytics(), "bubble_group_character_451");
        bubble_->position = bubble_position();
    }
    crumbs_.follow(head_bone_);
    if (shadow_) {
        // At a height of 20 the shadow has 1 - 20 / 80 = 0.75 of its opacity and size; from 80
        // upwards it is gone.
        shadow_->alpha = std::clamp(1 - main_bone_.local.y / kShadowlessHeight, 0.0, 1.0);
        shadow_->set_scale(shadow_->alpha);
    }
}

void Character::play(std::string_view animation, bool loop) {
    state_.play(skeleton_.data().find_animation(animation), loop);
}

void Character::make_chef() {
    set_skin("dress");
    set_hat(kChefHat);
    set_necklace(kChefNecklace);
    is_chef = true;
    play(any_of(random(), "standing_idle"));
}

// Adds the skin to those already worn. Without keep_pose the pose is reset even when the name is
// unknown; dishes and money keep it, because they are swapped in the middle of the work.
void Character::set_skin(std::string_view name, bool keep_pose) {
    log(fmt::format("set_skin {}", name));
    if (const Skin* skin = skeleton_.data().find_skin(name)) skeleton_.merge_skin(*skin);
    if (keep_pose) return;
    skeleton_.set_to_setup_pose();
    skeleton_.update_world_transform();
}

bool Character::remove_skin(std::string_view name) {
    const Skin* skin = skeleton_.data().find_skin(name);
    if (skin) skeleton_.empty_slots_of(*skin);
    return skin != nullptr;
}

void Character::wear(std::string_view kind, int number, int& current) {
    if (number == 0) return;
    current = number;
    set_skin(numbered(kind, number));
}

void Character::add_shadow() { shadow_ = back_.add_picture("images/main_scene_bar/nuffo_shadow.png", {60, 30}); }

void Character::hide_shadow() {
    if (shadow_) shadow_->visible = false;
}

void Character::set_follow_eyes(bool on) {
    follow_eyes_ = on;
    if (!on) eyes_target = nullptr;
    if (on && !is_chef) voice_.stop();
}

void Character::look_at_target() {
    if (!eyes_target) return set_follow_eyes(false);
    const Vec2 target = eyes_target->position_in(skeleton_);
    for (const auto& [bone, centre] : kEyes) {
        // The gaze is at most kEyeReach long. For "EYE l" and a target at (7, -127) the difference
        // is (40, 0), the factor 8 / 40 = 0.2 and the gaze (8, 0). Within a distance of 8 the
        // factor is 1, and the max also prevents a division by zero.
        const Vec2 gaze = (target - centre) * (kEyeReach / std::max(kEyeReach, distance(centre, target)));
        // The gaze is added to the setup pose, not to the current one, so it does not add up from
        // step to step.
        const BonePose& rest = skeleton_.data().bones[skeleton_.data().find_bone(bone)].setup;
        BonePose& pose = skeleton_.find_bone(bone).local;
        // The head's x runs up and its y to the left.
        pose.x = rest.x - gaze.y;
        pose.y = rest.y - gaze.x;
    }
}

void Character::add_bubble(OrderId wish) {
    minigame_id = wish;
    replace_bubble(Bubble::Icon::of(wish));
}

void Character::add_bubble(ChefHint hint) { replace_bubble(Bubble::Icon::of(hint)); }

// Once has_cooked is set, the done icon is used whatever icon the caller passed. The touch handler
// belongs to the new bubble and reads bubble_touch_callback when the touch comes, so the callback
// can be set or changed later.
void Character::replace_bubble(const Bubble::Icon& icon) {
    const Breadcrumb removal(analytics(), "bubble_group_character_665");
    bubble_.destroy();

    const Breadcrumb creation(analytics(), "bubble_group_character_679");
    bubble_ = front_.add<Bubble>(bubble_position(), has_cooked ? Bubble::Icon::done() : icon, scale);

    const Breadcrumb listening(analytics(), "bubble_group_character_739");
    on_touch(*bubble_, [this](const Touch& touch) {
        if (touch.began() && bubble_touch_callback) bubble_touch_callback(*this);
    });
}

Vec2 Character::bubble_position() const { return ac_bone_.world.origin + kBubbleOffset; }

void Character::show_bubble(bool on) {
    if (is_hanging || is_washing_dishes_ || is_counting_money_ || !bubble_ || bubble_->visible == on) return;
    const Breadcrumb crumb(analytics(), "bubble_group_character_762");
    if (!on) return is_chef ? remove_bubble() : bubble_->hide();

    // A guest's bubble can show before the order and again once the dish is cooked, but not in
    // between, when there is only waiting to do.
    const bool awaits_dish = has_ordered && !has_cooked;
    if (is_eating || tray_open || is_done || awaits_dish) return;
    bubble_->pop_in();
    if (is_chef && std::exchange(has_warned_, true)) play(any_of(random(), "warning"));
}

void Character::remove_bubble() {
    const Breadcrumb crumb(analytics(), "bubble_group_character_646");
    bubble_.destroy();
}

void Character::start_eating() { director_.start_eating(); }

void Character::continue_eating() { director_.continue_eating(); }

void Character::start_eating_particles(Group& layer, int seat, std::span<const Color> colors) {
    crumbs_.start(layer, seat, colors);
    crumbs_.follow(head_bone_);
}

void Character::start_washing(bool on) {
    is_washing_dishes_ = on;
    if (on) {
        wash_next_dish();
        hide_shadow();
    } else {
        // Only the dish is taken off. The running animation plays to its end, and then the
        // director sees the cleared flag and returns to the chef's routine.
        remove_skin(numbered("dish_", current_dish_));
    }
}

void Character::wash_next_dish() {
    // This must come before the draw below, because current_dish_ still names the skin to take
    // off.
    remove_skin(numbered("dish_", current_dish_));
    current_dish_ = random().integer(1, kWorkSkins);
    set_skin(numbered("dish_", current_dish_), true);
    play("washing_dishes");
}

void Character::start_counting_money(bool on) {
    is_counting_money_ = on;
    if (on) {
        count_next_money();
        hide_shadow();
    } else {
        remove_skin(numbered("money_", current_money_));
    }
}

void Character::count_next_money() {
    play(any_of(random(), "money_counting", kWaysToCount));
    remove_skin(numbered("money_", current_money_));
    current_money_ = random().integer(1, kWorkSkins);
    set_skin(numbered("money_", current_money_), true);
}

void Character::start_hanging(bool on) {
    is_hanging = on;
    if (!on) return play("standing_looking");
    // Clears both work flags and takes off dish and money; otherwise the director would go back to
    // that work after the hanging.
    start_washing(false);
    start_counting_money(false);
    play("hanging", true);
    hide_shadow();
}

void Character::react_to_touch() {
    // Between bites a push replaces only the running animation, and the rest of the meal waits in
    // eating_animations.
    if (director_.cant_be_bothered()) return;
    if (is_chef) {
        constexpr std::string_view kReactions[] = {"standing_jump", "standing_push", "standing_smile", "standing_yay"};
        play(random().pick(kReactions));
        engine().audio().set_volume(channel::kChefVoice, 1);
    } else {
        play(any_of(random(), "sitting_push", 3));
        if (char_touch_callback) char_touch_callback(*this);
    }
}

void Character::hear(const Animation::Event& event) {
    // Bites count even while the guest is not visible, but only if a bite_callback is set.
    if (event.name == "bite" && bite_callback) {
        ++nr_bites;
        bite_callback();
    }
    if (visible || (is_chef && is_on_screen)) speak(event);
}

void Character::speak(const Animation::Event& event) {
    const std::string group = voice_group(event.name, current_animal);
    if (is_chef) {
        const Rect& view = engine().screen().whole;
        const double x = to_screen().x;
        if (view.left < x && x < view.right) voice_ = sounds().play_event_sound(group, channel::kChefVoice);
    } else if (id) {
        voice_ = sounds().play_event_sound(group, id->voice_channel());
    }

    if (!settings().debug_osd) return;
    const std::string who = id ? numbered("character id: ", id->number) : "";
    show_note(engine().stage(), {.text = fmt::format("{} ({}) {}", group, event.value, who),
                                 .size = 10,
                                 .color = {0, 1, 0},
                                 .at = {250, 160},
                                 .fadeout_delay = 3000ms,
                                 .distance = 160});
}

void Character::log(std::string_view message) const { context().log("LIB_CHARACTER", message); }

}  // namespace nuffo
