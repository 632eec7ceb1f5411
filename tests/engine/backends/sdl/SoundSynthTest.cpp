// The synthesised sounds: every name the game plays makes a real sound, loops join cleanly, and
// a clip made a slice at a time is the clip made at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/backends/sdl/SoundSynth.h"

namespace henna::sdl {
namespace {

float Peak(const std::vector<float>& s) {
    float p = 0.0f;
    for (float v : s)
        p = std::max(p, std::fabs(v));
    return p;
}

TEST(SoundSynth, EveryNamedSoundIsAudibleAndNeverClips) {
    for (const char* name :
         {"ding",       "task",      "coins",        "click",        "select", "purchase",
          "countdown",  "win",       "lose",         "tool_down",    "whoosh", "shutter",
          "throw",      "hit",       "miss",         "breach",       "catch",  "menu_music",
          "band_music", "spa_music", "mehndi_music", "dressup_music"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(IsKnownSound(name));
        const SynthClip clip = SynthesizeSound(name);
        ASSERT_FALSE(clip.samples.empty());
        const float peak = Peak(clip.samples);
        EXPECT_GT(peak, 0.3f);
        EXPECT_LE(peak, 1.0f);
    }
}

TEST(SoundSynth, MusicLoopsForSecondsAndJoinsWithoutAJump) {
    for (const char* name :
         {"menu_music", "band_music", "spa_music", "mehndi_music", "dressup_music"}) {
        SCOPED_TRACE(name);
        const SynthClip clip = SynthesizeSound(name);
        EXPECT_TRUE(clip.loops);
        EXPECT_GT(clip.seconds(), 8.0);
        // The step from the last sample back to the first is no bigger than steps inside.
        float largestStep = 0.0f;
        for (std::size_t i = 1; i < clip.samples.size(); ++i)
            largestStep = std::max(largestStep, std::fabs(clip.samples[i] - clip.samples[i - 1]));
        EXPECT_LE(std::fabs(clip.samples.front() - clip.samples.back()), largestStep);
    }
}

TEST(SoundSynth, EffectsAreShortAndEndInSilence) {
    for (const char* name : {"click", "select", "countdown", "tool_down", "ding"}) {
        SCOPED_TRACE(name);
        const SynthClip clip = SynthesizeSound(name);
        EXPECT_FALSE(clip.loops);
        EXPECT_LT(clip.seconds(), 2.0);
        EXPECT_LT(std::fabs(clip.samples.back()), 0.01f);
    }
}

TEST(SoundSynth, SoundsDifferFromEachOther) {
    const SynthClip ding = SynthesizeSound("ding");
    const SynthClip coins = SynthesizeSound("coins");
    const std::size_t n = std::min(ding.samples.size(), coins.samples.size());
    double diff = 0.0;
    for (std::size_t i = 0; i < n; ++i)
        diff += std::fabs(ding.samples[i] - coins.samples[i]);
    EXPECT_GT(diff / n, 0.01);
}

TEST(SoundSynth, OtherNamesOfATuneGiveTheSameTune) {
    EXPECT_EQ(CanonicalSoundName("music_spa"), "spa_music");
    EXPECT_EQ(CanonicalSoundName("music_mehndi"), "mehndi_music");
    EXPECT_EQ(CanonicalSoundName("ding"), "ding");
    EXPECT_TRUE(IsKnownSound("music_spa"));
    EXPECT_EQ(SynthesizeSound("music_menu").samples, SynthesizeSound("menu_music").samples);
}

TEST(SoundSynth, AnUnknownNameGivesAShortBlip) {
    EXPECT_FALSE(IsKnownSound("trumpet"));
    const SynthClip blip = SynthesizeSound("trumpet");
    EXPECT_FALSE(blip.loops);
    EXPECT_GT(Peak(blip.samples), 0.2f);
    EXPECT_LT(blip.seconds(), 0.5);
}

// A slice may stop anywhere: inside a note, between two notes that share the noise, in the
// normalising passes. Wherever it stops, the clip goes on exactly as it would have.
TEST(SoundSynth, AClipMadeInSlicesIsTheClipMadeAtOnce) {
    struct Case {
        std::size_t budget;
        bool longClipsToo;  // a budget of one sample over a whole tune takes too long for a test
    };
    const Case cases[] = {{1, false}, {7, false}, {997, true}, {4096, true}, {300000, true}};
    for (const std::string& name : SoundNames()) {
        const SynthClip whole = SynthesizeSound(name);
        for (const Case& c : cases) {
            if (!c.longClipsToo && whole.seconds() > 2.5) continue;
            SCOPED_TRACE(name + " in slices of " + std::to_string(c.budget));
            ClipMaker maker(name);
            EXPECT_EQ(maker.length(), whole.samples.size());
            std::size_t calls = 1;
            while (!maker.Make(c.budget))
                ++calls;
            EXPECT_TRUE(maker.done());
            const SynthClip sliced = maker.Take();
            EXPECT_EQ(sliced.loops, whole.loops);
            // Compared as a whole first, so a mismatch reports once rather than per sample.
            if (sliced.samples != whole.samples) {
                ASSERT_EQ(sliced.samples.size(), whole.samples.size());
                for (std::size_t i = 0; i < whole.samples.size(); ++i)
                    ASSERT_EQ(sliced.samples[i], whole.samples[i]) << "first differs at " << i;
            }
            // Each call did about its budget of work, not the rest of the clip.
            if (c.budget < whole.samples.size()) {
                EXPECT_GE(calls, whole.samples.size() / c.budget);
            }
        }
    }
}

TEST(SoundSynth, AClipsLengthIsKnownWithoutMakingIt) {
    for (const std::string& name : {std::string("spa_music"), std::string("music_band"),
                                    std::string("click"), std::string("trumpet")}) {
        SCOPED_TRACE(name);
        EXPECT_DOUBLE_EQ(SoundSeconds(name), SynthesizeSound(name).seconds());
    }
}

}  // namespace
}  // namespace henna::sdl
