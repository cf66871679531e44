/*
 * Times the engine under many small pictures: one benchmark ticks and draws with all of them
 * moving, the other only ticks, with a share of them moving and a particle fountain running. Both
 * fill the stage through the same helper before the timing starts.
 */
#include <benchmark/benchmark.h>

#include "engine/particles/particles.h"
#include "engine/render/renderer.h"
#include "support/driver.h"

namespace nuffo {
namespace {

constexpr const char* kStar = "images/effects/star1.png";

// Scatters small pictures over the screen, the first `moving` of them for ever on the way.
void scatter(Driver& driver, int count, int moving) {
    Random& random = driver.engine().random();
    for (int i = 0; i < count; ++i) {
        Picture& star = driver.stage().add_picture(kStar, {12, 12}, {random.real(0, 480), random.real(20, 300)});
        if (i >= moving) continue;
        // One round takes 1.2 s and takes back in x what it gave, so a picture stays near its
        // place however long the run.
        star.animate().by({.x = 30, .rotation = 90}, 700ms, Ease::in_out_sine).by({.x = -30}, 500ms).forever();
    }
}

void MovingSprites(benchmark::State& state) {
    Driver driver;
    scatter(driver, 2000, 2000);
    for (auto _ : state) {
        driver.tick();
        driver.engine().renderer().draw_unseen();
    }
    state.counters["draw_calls"] = driver.engine().renderer().draw_calls();
}
// Wall time also counts what the drawing waits for outside this thread.
BENCHMARK(MovingSprites)->Unit(benchmark::kMillisecond)->UseRealTime();

// A load of 1 is 2,000 nodes, 200 tweens and 500 particles.
void Tick(benchmark::State& state) {
    const int load = static_cast<int>(state.range());
    Driver driver;
    scatter(driver, 2000 * load, 200 * load);
    const ParticlePreset fountain{
        .emitter = "fountain",
        .type = "star",
        .loops = true,
        .emission = {.rate = 500.0 * load},
        .look = {.pictures = {kStar}, .size = {8, 8}, .speed = 100, .spread = 90, .weight = 0.2, .spin = 90}};
    driver.engine().particles().obtain(fountain).start();
    // Lets the fountain run before the timing, so that the first timed ticks already have
    // particles to move.
    driver.wait(2s);
    for (auto _ : state) driver.tick();
    state.counters["particles"] = driver.engine().particles().live_count();
}
BENCHMARK(Tick)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nuffo
