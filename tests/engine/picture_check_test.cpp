#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <future>
#include <iterator>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "engine/display/texture.h"
#include "platform/files.h"
#include "support/game.h"
#include "support/hostile_pictures.h"
#include "support/thread_hold.h"

namespace nuffo {
namespace {

// A picture from a server is checked, or its pixels read again for a dish's crumbs, on a thread of its own, which takes
// long for one of many scans. Whatever ends while it runs (the owner, the handle, or the whole game) must neither wait
// for it nor hear from it afterwards, and the thread must touch nothing of what has gone when it ends.
TEST(PictureCheck, WhatEndsWhileAPictureIsCheckedOrReadDoesNotWaitForItsDecodeAndHearsNoAnswer) {
    using Start = std::function<Handle(Textures&, Owner&, const std::string& file, int& answers)>;
    const std::pair<const char*, Start> readers[] = {
        {"a check",
         [](Textures& textures, Owner& owner, const std::string& file, int& answers) {
             return textures.check_later(owner, file, [&answers](const std::string&) { ++answers; });
         }},
        {"a reading",
         [](Textures& textures, Owner& owner, const std::string& file, int& answers) {
             return textures.read_later(owner, *textures.load(file), [&answers](const Bitmap&) { ++answers; });
         }},
    };
    enum class Ending { owner, handle, game };
    const std::pair<const char*, Ending> endings[] = {{"its owner ends", Ending::owner},
                                                      {"its handle is cancelled", Ending::handle},
                                                      {"the game ends", Ending::game}};
    // The first thread of a process may bring one of the runtime's own with it, as a sanitizer's does: it is there
    // before the threads are counted.
    std::thread([] {}).join();
    for (const auto& [reader, start] : readers) {
        for (const auto& [name, ending] : endings) {
            SCOPED_TRACE(fmt::format("{}: {}", reader, name));
            auto test = std::make_unique<TestEngine>();
            Textures& textures = test->engine().textures();
            // As in a window, the ticks go on while the check runs.
            textures.set_patience(0ms);
            const std::string file = test->engine().folders().documents / "icon.png";
            ASSERT_TRUE(write_file(file, jpeg_of_empty_scans(kServerPictureSide, kMostPictureScans)));
            Group& owner = test->stage().add_group();
            int answers = 0;

            const std::set<pid_t> before = threads_of_this_process();
            const Handle check = start(textures, owner, file, answers);
            std::vector<pid_t> started;
            std::ranges::set_difference(threads_of_this_process(), before, std::back_inserter(started));
            ASSERT_EQ(started.size(), 1u) << "it runs on a thread of its own";
            ThreadHold hold(started.front());
            ASSERT_TRUE(hold.held()) << "its decode is held before it ends";
            test->wait(100ms);
            EXPECT_TRUE(check.active());
            EXPECT_EQ(answers, 0);

            // Should the game thread wait for the check's, the check is let go after a while, and the test fails rather
            // than hangs.
            std::promise<void> went_on;
            std::thread unstick([&hold, went_on = went_on.get_future()] {
                if (went_on.wait_for(20s) != std::future_status::ready) hold.let_go();
            });
            switch (ending) {
                case Ending::owner: owner.destroy(); break;
                case Ending::handle: check.cancel(); break;
                case Ending::game: test.reset(); break;
            }
            if (test) test->wait(100ms);
            const bool waited = hold.let_go();
            went_on.set_value();
            unstick.join();
            EXPECT_FALSE(waited) << "the game thread waited for the decode to end";

            ASSERT_TRUE(hold.ended()) << "it ends once its decode is let go";
            if (test) {
                test->wait(100ms);
                EXPECT_FALSE(check.active());
                EXPECT_EQ(answers, 0) << "no answer comes once it has ended";
            }
        }
    }
}

}  // namespace
}  // namespace nuffo
