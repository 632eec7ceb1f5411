// The synthesised sounds: every name the game plays makes a real sound, loops join cleanly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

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

}  // namespace
}  // namespace henna::sdl
