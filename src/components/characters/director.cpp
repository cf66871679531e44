/*
 * Picks an animal's next animation each time one completes. pick_next() checks forced idles first,
 * then the meal, then what a guest does before or after ordering, and last the chef's work or
 * routine. Outside meals the animations come from queues that play_from() refills when empty; a
 * meal is a queue built in advance and stored in the character, where eat_on() uses it up step by
 * step.
 */
#include "components/characters/director.h"

#include "components/characters/character.h"

namespace nuffo {
namespace {

using Queue = Director::Queue;

constexpr int kBitesPerMeal = 3;

Queue fillers(Random& random, int length, std::string_view stem) {
    Queue queue;
    while (std::ssize(queue) < length) queue.push_back(any_of(random, stem));
    return queue;
}

// Puts one of the picks second or third, and another fifth or sixth.
Queue enlivened(Random& random, Queue queue, const Queue& picks) {
    // Index 1 or 2 is replaced, then 4 or 5, so the queue needs at least six entries. Both draws
    // may give the same pick.
    for (const int first : {1, 4}) {
        const int place = random.integer(first, first + 1);
        queue[place] = random.pick(picks);
    }
    return queue;
}

Queue wanting_to_order(Random& random) {
    return enlivened(random, fillers(random, 6, "sitting_idle"), {"sitting_wave1", "sitting_wave2", "sitting_wave3"});
}

Queue waiting(Random& random) {
    return enlivened(random, fillers(random, 6, "sitting_idle"),
                     {"sitting_looking", "sitting_newspaper", "sitting_book", "sitting_candy", "sitting_phone",
                      "sitting_skratching", "sitting_sleeping", "sitting_watch"});
}

Queue speaking(Random& random) {
    Queue queue =
        enlivened(random, fillers(random, 6, "sitting_chat_chat"),
                  {"sitting_chat_talking", "sitting_chat_iknow", "sitting_chat_laugh1", "sitting_chat_angry"});
    queue.push_back(any_of(random, "sitting_chat_idle"));
    return queue;
}

Queue listening(Random& random) {
    const Queue picks{any_of(random, "sitting_chat_agree"), "sitting_chat_iknow", any_of(random, "sitting_chat_laugh")};
    return enlivened(random, fillers(random, 7, "sitting_chat_idle"), picks);
}

Queue chef_routine(Random& random) {
    constexpr const char* kPicks[] = {"standing_looking", "standing_waving", "standing_trip",
                                      "standing_mmm",     "standing_flirt",  "standing_dance"};
    // Four to nine idles are left, followed by one pick in place of the last.
    Queue queue = fillers(random, random.integer(5, 10), "standing_idle");
    queue.back() = random.pick(kPicks);
    return queue;
}

// The callback may replace itself while it runs.
void call(Callback callback) {
    if (callback) callback();
}

void drop_first(Queue& queue) {
    if (!queue.empty()) queue.erase(queue.begin());
}

}  // namespace

// Character::play() throws for an unknown name, so an animation stem must exist with each number
// up to the count.
std::string any_of(Random& random, std::string_view stem, int count) {
    return std::string(stem) + std::to_string(random.integer(1, count));
}

void Director::pick_next() {
    Character& animal = character_;
    // A meal is not interrupted by these flags. force_excited is used up by one idle, while
    // force_idle stays until someone else clears it.
    if ((animal.force_excited || animal.force_idle) && !animal.is_eating) {
        animal.force_excited = false;
        animal.play(any_of(animal.random(), "sitting_idle"));
        return;
    }

    // The last step of a meal ends it, and is at once replaced by what the guest does afterwards.
    if (animal.is_eating && !animal.eating_animations.empty()) eat_on();
    if (!animal.is_chef) {
        if (!animal.has_ordered) play_from(wanting_to_order_animations_, wanting_to_order);
        // eat_on() may just have ended the meal, so is_eating is read again here, and the guest
        // goes straight on to waiting, speaking or listening.
        if (animal.has_ordered && !animal.is_eating) pass_time();
    }

    if (animal.is_hanging) return;
    if (animal.is_washing_dishes()) {
        animal.wash_next_dish();
    } else if (animal.is_counting_money()) {
        animal.count_next_money();
    } else if (animal.is_chef) {
        play_from(chef_animations_, chef_routine);
    }
}

void Director::pass_time() {
    if (character_.start_speaking) {
        // One entry left means that the talk is over and only its closing idle remains. The
        // callback runs before that idle starts, which is played even if the callback clears
        // start_speaking.
        if (speaking_animations_.size() == 1) call(character_.done_speaking_callback);
        play_from(speaking_animations_, speaking);
    } else if (character_.start_listening) {
        play_from(listening_animations_, listening);
    } else {
        play_from(waiting_animations_, waiting);
    }
}

void Director::play_from(Queue& queue, Queue (*refill)(Random&)) {
    if (queue.empty()) queue = refill(character_.random());
    character_.play(queue.front());
    drop_first(queue);
}

void Director::start_eating() {
    Random& random = character_.random();
    Queue& meal = character_.eating_animations;
    character_.is_eating = true;
    character_.play("sitting_excited");
    ++character_.nr_bites;
    // Each round is one bite and three to five chews, so with the two closing steps a meal adds 14
    // to 20 entries.
    for (int bite = 0; bite < kBitesPerMeal; ++bite) {
        meal.push_back(any_of(random, "sitting_eating"));
        for (const auto& chew : fillers(random, random.integer(3, 5), "sitting_chewing")) meal.push_back(chew);
    }
    meal.push_back("sitting_yay");
    meal.push_back(any_of(random, "sitting_idle"));
}

void Director::continue_eating() {
    Queue& meal = character_.eating_animations;
    // The names come from the save file.
    const auto& known = character_.skeleton().data().animations;
    // play() throws for a name that the skeleton does not have, so such names are dropped first.
    std::erase_if(meal, [&known](const std::string& name) { return !known.contains(name); });

    // A single entry can only be the end of the meal, so the guest counts as done without playing
    // it.
    if (meal.size() <= 1) return finish_eating();
    character_.play(meal.front());
    drop_first(meal);
}

void Director::eat_on() {
    Queue& meal = character_.eating_animations;
    // Copied, because the callback may change the meal and drop_first() removes the entry while
    // its name is still needed.
    const std::string step = meal.front();
    character_.play(step);
    call(character_.eating_anim_callback);
    // True for "sitting_eating1" but not for "sitting_chewing1" or "sitting_yay", so the next step
    // clears it again.
    cant_be_bothered_ = step.starts_with("sitting_eat");
    drop_first(meal);
    if (meal.empty() && character_.eating_done_callback) finish_eating();
}

void Director::finish_eating() {
    character_.is_eating = false;
    character_.is_done = true;
    call(character_.eating_done_callback);
}

}  // namespace nuffo
