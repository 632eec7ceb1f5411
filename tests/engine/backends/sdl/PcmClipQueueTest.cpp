// The clips made a slice of time at a time, as the browser makes them between frames: each comes
// out as the device's samples of the clip made at once, in the queue's order, and one wanted
// early (even while it is under way) is finished at once and taken off the queue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backends/sdl/PcmClipQueue.h"

namespace henna::sdl {
namespace {

TEST(PcmClipQueue, SlicesMakeEveryClipAsItIsMadeAtOnceInOrder) {
    PcmClipQueue queue(SoundNames());
    std::vector<std::string> order;
    int slices = 0;
    // No time at all: every slice still does a step, so the queue comes to an end.
    while (!queue.MakeFor(0.0, [&](const std::string& name, std::vector<int16_t> pcm) {
        SCOPED_TRACE(name);
        order.push_back(name);
        EXPECT_FALSE(queue.Waiting(name));
        EXPECT_TRUE(pcm == StereoPcm(SynthesizeSound(name))) << "differs from the whole clip";
    }))
        ++slices;
    EXPECT_EQ(order, SoundNames());
    EXPECT_TRUE(queue.empty());
    // The longest tune alone takes hundreds of steps.
    EXPECT_GT(slices, 300);
    EXPECT_TRUE(queue.MakeFor(0.0, [](const std::string&, std::vector<int16_t>) {
        ADD_FAILURE() << "an empty queue made a clip";
    }));
}

TEST(PcmClipQueue, AClipWantedEarlyIsMadeAtOnceWhetherUnderWayOrNot) {
    PcmClipQueue queue({"spa_music", "ding", "band_music"});
    std::vector<std::string> made;
    const auto collect = [&](const std::string& name, std::vector<int16_t>) {
        made.push_back(name);
    };
    // spa_music under way, not finished.
    for (int i = 0; i < 5; ++i)
        ASSERT_FALSE(queue.MakeFor(0.0, collect));
    ASSERT_TRUE(made.empty());
    // The one under way, and one still to start.
    for (const std::string name : {"spa_music", "band_music"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(queue.Waiting(name));
        EXPECT_TRUE(queue.MakeNow(name) == StereoPcm(SynthesizeSound(name)));
        EXPECT_FALSE(queue.Waiting(name));
    }
    while (!queue.MakeFor(0.0, collect)) {
    }
    EXPECT_EQ(made, std::vector<std::string>{"ding"});
}

}  // namespace
}  // namespace henna::sdl
