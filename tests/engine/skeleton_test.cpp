/*
 * Plays two small animations on a three-bone skeleton and checks where the bones land, what the
 * slot holds and which callbacks run. The atlas and skeleton come from JSON text in the test, so
 * each expected number can be worked out from it. Pose tests call apply with a time and then
 * refresh the world transforms before reading anything. Playback tests drive the animation state,
 * whose callbacks add names to one shared list, and the order of that list is the result.
 */
#include "engine/skeleton/skeleton.h"

#include <nlohmann/json.hpp>

#include "engine/skeleton/animation_state.h"
#include "support/game.h"

namespace nuffo {
namespace {

using testing::ElementsAre;

// The attachments in kArm all use this one region, so their widths on the stage come from their
// corners alone.
constexpr const char* kAtlas = R"({
    "page": {"file": "images/ui/bubble.png", "width": 100, "height": 100}, "regions": {"piece": [0, 0, 50, 50]}})";

// An arm along x with a hand on its end. The width of what the hand holds tells which thing it is.
constexpr const char* kArm = R"({
    "bones": [{"name": "arm", "x": 10}, {"name": "hand", "parent": "arm", "x": 20},
              {"name": "rigid", "parent": "arm", "x": 20, "inherits_scale": false}],
    "slots": [{"name": "held", "bone": "hand", "attachment": "cup"}],
    "skins": {
        "small": [{"slot": "held", "name": "cup", "region": "piece", "corners": [[0, 0], [1, 0], [1, 1], [0, 1]]}],
        "large": [{"slot": "held", "name": "cup", "region": "piece", "corners": [[0, 0], [2, 0], [2, 1], [0, 1]]}],
        "spoon": [{"slot": "held", "name": "spoon", "region": "piece", "corners": [[0, 0], [3, 0], [3, 1], [0, 1]]}]},
    "animations": {
        "raise": {"length": 2, "events": [[0, "start"], [1, "middle"], [2, "end"]], "curves": [
            {"bone": "arm", "property": "rotation", "times": [0, 2], "values": [0, 180]},
            {"bone": "arm", "property": "scale_x", "times": [0, 1], "values": [1, 2]}]},
        "swap": {"length": 3, "events": [[0, "swap"]], "attachments": {"held": [[1, "spoon"], [2, null]]}}}})";

class Skeletons : public testing::Test {
protected:
    // A complete is written into the same list as the events, so a test can check its place among
    // them.
    Skeletons() {
        state.on_event = [this](const Animation::Event& event) { heard.push_back(event.name); };
        state.on_complete = [this] { heard.push_back("complete"); };
    }

    // Transforms are refreshed first because the extent is read from the posed skeleton. An empty
    // slot gives 0, which can't be confused with the cup (1 or 2 wide) or the spoon (3).
    double held_width() {
        skeleton.update_world_transform();
        return skeleton.extent().is_nothing() ? 0 : skeleton.extent().width();
    }

    // Order matters here: the skeleton needs the game's stage and the data, and the two animation
    // references point into the data, so game and data must be declared above them.
    TestEngine game;
    std::shared_ptr<SkeletonData> data = std::make_shared<SkeletonData>(Json::parse(kAtlas), Json::parse(kArm));
    Skeleton& skeleton = game.stage().add<Skeleton>(data);
    const Animation& raise = data->find_animation("raise");
    const Animation& swap = data->find_animation("swap");
    AnimationState state;
    std::vector<std::string> heard;
};

TEST_F(Skeletons, BonesFollowTheirCurvesAndParents) {
    skeleton.flip_y = true;
    // At time 1 of 2 the arm has turned 90 degrees and its scale_x has reached 2. A child 20 along
    // x therefore lands 40 away at (10, 40), which flip_y turns into (10, -40). The rigid bone
    // gets the same place, but its own axis keeps length 1.
    skeleton.apply(raise, 1);
    skeleton.update_world_transform();
    for (const auto& [bone, stretch] : {std::pair{"hand", 2}, {"rigid", 1}}) {
        EXPECT_LT(distance(skeleton.find_bone(bone).world.origin, {10, -40}), 1e-6) << bone;
        EXPECT_NEAR(length(skeleton.find_bone(bone).world.x_axis), stretch, 1e-6) << bone;
    }

    // The swap animation has no bone curves, so the arm must fall back to its setup pose: 10 + 20
    // = 30, with no rotation or stretch left over.
    skeleton.apply(swap, 0);
    skeleton.update_world_transform();
    EXPECT_EQ(skeleton.find_bone("hand").world.origin, (Vec2{30, 0})) << "nothing is left of the earlier animation";
}

TEST_F(Skeletons, MergedSkinsAnswerTheAnimationsKeys) {
    // Order matters: both small and large define the cup, and the one merged last wins, hence the
    // width of 2 below.
    for (const char* name : {"small", "spoon", "large"}) skeleton.merge_skin(*data->find_skin(name));
    // Merging alone puts nothing in the slot; the cup appears once the setup pose is set.
    EXPECT_EQ(held_width(), 0);
    skeleton.set_to_setup_pose();
    // At 0.5 no key has been reached, so the setup cup shows. The key at 1 counts from that very
    // moment, and the null key at 2 leaves the slot empty.
    for (const auto& [time, width] : {std::pair{0.5, 2}, {1.0, 3}, {2.5, 0}}) {
        skeleton.apply(swap, time);
        EXPECT_EQ(held_width(), width) << time;
    }

    skeleton.set_to_setup_pose();
    // The slot holds the cup, so emptying for the spoon's skin changes nothing although both use
    // the same slot. The small skin does empty it, even though the cup shown came from large: the
    // attachment's name decides.
    skeleton.empty_slots_of(*data->find_skin("spoon"));
    EXPECT_EQ(held_width(), 2);
    skeleton.empty_slots_of(*data->find_skin("small"));
    EXPECT_EQ(held_width(), 0);
}

TEST_F(Skeletons, EachEventAndTheEndAreHeardOnce) {
    state.play(raise);
    // Twenty steps of 0.25 make 5 seconds for an animation of 2. The steps end exactly on the
    // events at 1 and 2, where an event could easily be told twice or skipped.
    for (int i = 0; i < 20; ++i) state.update(0.25);
    EXPECT_THAT(heard, ElementsAre("start", "middle", "end", "complete"));
}

TEST_F(Skeletons, ALoopCarriesItsRemainderButAHugeStepCompletesOnce) {
    state.play(raise, true);
    state.update(2.5);
    EXPECT_EQ(state.time(), 0.5);
    heard.clear();
    // The list starts with "start", so the event at 0 of the pass entered by the 0.5 remainder is
    // told by this update and not by the one before. A step spanning hundreds of passes ends one
    // pass and drops the rest, leaving time at 0.
    state.update(1001);
    EXPECT_THAT(heard, ElementsAre("start", "middle", "end", "complete"));
    EXPECT_EQ(state.time(), 0);
}

TEST_F(Skeletons, CallbacksMayStartAnotherAnimation) {
    state.on_event = [this](const Animation::Event& event) {
        heard.push_back(event.name);
        if (event.name == "middle") state.play(swap);
    };
    state.on_complete = [this] { state.play(raise); };
    state.play(raise);
    // The first step stops at "middle", where swap takes over, so the end and completion of raise
    // are not heard. The second step plays swap to its end, which starts raise again. The last
    // step is 0 long and still tells the event at time 0.
    for (const double step : {100, 100, 0}) state.update(step);
    EXPECT_THAT(heard, ElementsAre("start", "middle", "swap", "start"));
}

TEST_F(Skeletons, DataThatNamesWhatIsNotThereIsRefused) {
    for (const char* place : {"/bones/1/parent", "/slots/0/bone", "/skins/small/0/slot", "/skins/small/0/region",
                              "/animations/raise/curves/0/property"}) {
        // Parsed afresh for each place, so just one name is wrong at a time and the throw can be
        // put down to it.
        Json broken = Json::parse(kArm);
        broken[Json::json_pointer(place)] = "nothing";
        EXPECT_ANY_THROW(SkeletonData(Json::parse(kAtlas), broken)) << place;
    }
}

}  // namespace
}  // namespace nuffo
