#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nuffo {

class Character;
class Random;

// `stem` followed by a number from 1 to `count`, drawn at random.
std::string any_of(Random& random, std::string_view stem, int count = 2);

// Decides what an animal does next. Each situation has a queue of animations, mostly idles with something livelier
// in between; a queue is refilled when it runs out, and keeps what is left when the situation changes.
class Director {
public:
    using Queue = std::vector<std::string>;

    explicit Director(Character& character) : character_(character) {}

    // Called when an animation completes.
    void pick_next();
    void start_eating();
    void continue_eating();
    // True in the middle of a bite.
    bool cant_be_bothered() const { return cant_be_bothered_; }

private:
    void eat_on();
    void finish_eating();
    void pass_time();
    void play_from(Queue& queue, Queue (*refill)(Random&));

    Character& character_;
    Queue wanting_to_order_animations_;
    Queue waiting_animations_;
    Queue speaking_animations_;
    Queue listening_animations_;
    Queue chef_animations_;
    bool cant_be_bothered_ = false;
};

}  // namespace nuffo
