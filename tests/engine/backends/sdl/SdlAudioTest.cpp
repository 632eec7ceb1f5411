// Sound through the mixer, on SDL's dummy audio device (no sound card needed): one-shots end,
// loops go on until stopped, replaying restarts, the pause holds everything, unknown names blip.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/backends/sdl/SdlAudio.h"
#include "engine/backends/sdl/SdlLibraries.h"
#include "engine/testing/TestWorld.h"

namespace henna::sdl {
namespace {

class SdlAudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string why;
        audio = SdlAudio::Open(why);
        ::unsetenv("SDL_AUDIODRIVER");
        ASSERT_TRUE(audio) << why;
        tw.world().SetAudioDevice(audio.get());
    }
    void TearDown() override {
        AudioListener::SetPause(false);
        tw.world().SetAudioDevice(nullptr);
    }

    AudioSource* Source(const std::string& clip, bool loop = false) {
        AudioSource* s = tw.Create(clip)->AddComponent<AudioSource>();
        s->clip = clip;
        s->loop = loop;
        return s;
    }
    // Generous: the device plays in real time, and a busy machine may give it little of it.
    static constexpr double kDeadline = 20.0;
    // Waits (real time: the device plays in real time) until `done` or `seconds` pass.
    template <class Done>
    static bool Within(double seconds, Done done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return done();
    }

    SdlLibraries libraries;
    TestWorld tw;
    std::unique_ptr<SdlAudio> audio;
};

TEST_F(SdlAudioTest, AOneShotPlaysToItsEndAndStops) {
    AudioSource* click = Source("click");
    click->Play();
    EXPECT_TRUE(click->isPlaying());
    EXPECT_TRUE(Within(kDeadline, [&] { return !click->isPlaying(); }));
}

TEST_F(SdlAudioTest, ALoopGoesOnUntilStopped) {
    AudioSource* loop = Source("click", true);
    // The same clip once, twice over, beside it: when it is done, the loop has passed its end.
    AudioSource* once = Source("click");
    loop->Play();
    for (int time = 0; time < 2; ++time) {
        once->Play();
        ASSERT_TRUE(Within(kDeadline, [&] { return !once->isPlaying(); }));
    }
    EXPECT_TRUE(loop->isPlaying());
    loop->Stop();
    EXPECT_FALSE(loop->isPlaying());
}

// A sound started during the pause waits for its end. Nothing may play it out meanwhile,
// however long the pause lasts and however the device is scheduled; the wait only gives a
// wrongly running channel the time to finish.
TEST_F(SdlAudioTest, TheGlobalPauseHoldsSoundsAndTheyResume) {
    AudioSource* click = Source("click");
    AudioSource* ding = Source("ding");
    AudioSource* gone = Source("coins");
    AudioListener::SetPause(true);
    click->Play();
    ding->Play();
    gone->Play();
    ding->Stop();
    EXPECT_FALSE(ding->isPlaying()) << "stopped during the pause";
    tw.world().DestroyImmediate(&gone->gameObject());
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(click->isPlaying()) << "held by the pause, not played out";
    AudioListener::SetPause(false);
    EXPECT_FALSE(ding->isPlaying()) << "a sound stopped during the pause stays silent";
    EXPECT_TRUE(click->isPlaying()) << "starts when the pause ends";
    EXPECT_TRUE(Within(kDeadline, [&] { return !click->isPlaying(); }));
}

TEST_F(SdlAudioTest, PlayingAgainRestartsOnTheSameChannelAndOtherSourcesKeepTheirs) {
    AudioSource* music = Source("band_music", true);
    AudioSource* ding = Source("ding");
    music->Play();
    ding->Play();
    ding->Play();
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(ding->isPlaying());
    ding->Stop();
    EXPECT_TRUE(music->isPlaying()) << "stopping one source leaves the others";
}

TEST_F(SdlAudioTest, ADisabledSourceIsSilent) {
    AudioSource* ding = Source("ding");
    ding->SetEnabled(false);
    ding->Play();
    EXPECT_FALSE(ding->isPlaying());
}

TEST_F(SdlAudioTest, AnUnknownClipBlipsAndIsReportedOnce) {
    AudioSource* odd = Source("trumpet");
    odd->Play();
    odd->Play();
    EXPECT_TRUE(odd->isPlaying());
    EXPECT_EQ(tw.log().Count("trumpet"), 1);
}

TEST_F(SdlAudioTest, ClipLengthsAreTheMadeSounds) {
    EXPECT_GT(audio->ClipLength("spa_music"), 8.0);
    EXPECT_DOUBLE_EQ(audio->ClipLength("music_spa"), audio->ClipLength("spa_music"));
    EXPECT_GT(audio->ClipLength("ding"), 0.2);
    EXPECT_LT(audio->ClipLength("click"), 0.2);
    EXPECT_DOUBLE_EQ(audio->ClipLength("trumpet"), 0.0);
}

// Where there are no threads (the browser) the clips are made a slice at a time between frames:
// each slice gives up once its time is spent, every clip is made in the end, and a sound played
// before its turn is made at once and plays.
TEST(SdlAudioInSlices, SlicesMakeEveryClipAndASoundPlayedEarlyPlays) {
    SdlLibraries libraries;
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string why;
    std::unique_ptr<SdlAudio> audio = SdlAudio::Open(why, ClipMaking::InSlices);
    ::unsetenv("SDL_AUDIODRIVER");
    ASSERT_TRUE(audio) << why;
    TestWorld tw;
    tw.world().SetAudioDevice(audio.get());
    AudioSource* click = tw.Create("click")->AddComponent<AudioSource>();
    click->clip = "click";
    click->Play();
    EXPECT_TRUE(click->isPlaying());
    // A zero budget still makes one clip a slice, so the slices always come to an end.
    int slices = 1;
    while (!audio->MakeClipsFor(0.0))
        ++slices;
    EXPECT_GT(slices, 1) << "a slice of no time made every clip at once";
    EXPECT_GT(audio->ClipLength("spa_music"), 8.0);
    EXPECT_TRUE(audio->MakeClipsFor(0.0));
    tw.world().SetAudioDevice(nullptr);
}

}  // namespace
}  // namespace henna::sdl
