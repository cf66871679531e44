#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace nuffo {

// A seeded source of chance that gives the same numbers on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    // 64 bits at a time.
    std::uint64_t next();

    // Both ends included.
    int integer(int lowest, int highest);
    double real(double from = 0, double to = 1);
    bool chance(double probability) { return real() < probability; }

    // One element of a list that is not empty.
    template <class List>
    decltype(auto) pick(List&& list) {
        return *std::next(std::begin(list), integer(0, static_cast<int>(std::size(list)) - 1));
    }

    template <class List>
    void shuffle(List& list) {
        for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[integer(0, i)]);
    }

private:
    std::uint64_t state_;
};

}  // namespace nuffo
