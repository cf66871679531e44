/*
 * Times the update of a whole cast of characters and, apart from the timing, counts the draw calls
 * of one frame of them. The cast is built once and then updated by the same step in each pass.
 */
#include <benchmark/benchmark.h>

#include "components/characters/character.h"
#include "engine/render/renderer.h"
#include "support/driver.h"

namespace nuffo {
namespace {

// A full house: fourteen guests in every state of waiting, and the chef.
void FifteenCharacters(benchmark::State& state) {
    Driver driver;
    const Context context(driver.engine(), {});
    std::vector<Character*> cast;
    for (int i = 0; i < kTableCount * kSeatsPerTable; ++i) {
        auto& guest = driver.stage().add<Character>(1 + i % kAnimalCount);
        guest.position = {30.0 * i, 250};
        guest.set_hat(1 + i);
        // Necklaces run from 1 to 11 and then start again: guest 11 wears number 1.
        guest.set_necklace(1 + i % 11);
        guest.has_ordered = i % 4 > 0;
        guest.start_speaking = i % 4 == 2;
        guest.start_listening = i % 4 == 3;
        cast.push_back(&guest);
    }
    cast.push_back(&driver.stage().add<Character>());
    cast.back()->make_chef();

    const double step = CharacterClock().step(kTick);
    for (auto _ : state) {
        for (Character* character : cast) character->update(step);
    }
    driver.engine().renderer().draw_unseen();
    state.counters["draw_calls"] = driver.engine().renderer().draw_calls();
    // Takes the characters down while the context, which is destroyed before the driver, still
    // exists.
    driver.stage().clear();
}
BENCHMARK(FifteenCharacters)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nuffo
