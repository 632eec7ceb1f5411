// The shipped scenes' music and sounds: each follows the menu's settings, and a tune shared by
// neighbouring scenes plays on across them, ending where a scene brings other music.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/media/AudioSource.h"
#include "engine/testing/TestWorld.h"
#include "engine/world/World.h"
#include "game/RegisterGame.h"
#include "game/core/GameManager.h"
#include "game/core/SaveData.h"
#include "game/core/SoundSettings.h"
#include "game/ui_anim/BgSoundController.h"
#include "tests/support/ShippedScenes.h"

namespace henna::game {
namespace {

// Hears every clip the world starts.
struct EarDevice final : AudioDevice {
    std::vector<std::string> started;
    // The list only grows, so a short clip that has long ended is still found at the end of a
    // test.
    void Play(AudioSource& source) override { started.push_back(source.clip); }
    void Stop(AudioSource&) override {}
    // A looping source counts as playing for good and any other as finished at once, so no real
    // playback is needed.
    [[nodiscard]] bool IsPlaying(const AudioSource& source) const override { return source.loop; }
    void SetPaused(bool) override {}
    [[nodiscard]] double ClipLength(const std::string&) const override { return 0.5; }
};

// Asks the sources themselves and does not tell tunes from effects; the caller sorts them with
// IsMusicSource.
std::vector<AudioSource*> Playing(World& world) {
    std::vector<AudioSource*> out;
    for (Component* c : world.components()) {
        if (auto* s = dynamic_cast<AudioSource*>(c); s && s->isPlaying()) out.push_back(s);
    }
    return out;
}

TEST(SceneMusic, WithMusicAndSoundOffNoShippedSceneMakesASound) {
    RegisterGameComponents();
    for (const std::string& name : testing::ShippedSceneNames()) {
        SCOPED_TRACE(name);
        TestWorld tw;
        EarDevice ear;
        tw.world().SetAudioDevice(&ear);
        GameManager::Instance().Initialized = true;
        // Switched off before the scene loads, so that clips starting along with the scene already
        // meet the setting.
        SaveData::Instance().isMusic = false;
        SaveData::Instance().isSound = false;
        ASSERT_TRUE(tw.LoadScene(name));
        // Long enough to catch clips that start some time after the load, too.
        tw.StepSeconds(4.0);
        // Compared with an empty list, not by size, so that a failure prints the names of the
        // clips.
        EXPECT_EQ(ear.started, std::vector<std::string>{});
        // The device is declared after the world and so destroyed first; the world must let go of
        // it before that.
        tw.world().SetAudioDevice(nullptr);
    }
}

TEST(SceneMusic, WithMusicOnAndSoundOffOnlyTunesPlay) {
    RegisterGameComponents();
    for (const std::string& name : testing::ShippedSceneNames()) {
        SCOPED_TRACE(name);
        TestWorld tw;
        EarDevice ear;
        tw.world().SetAudioDevice(&ear);
        GameManager::Instance().Initialized = true;
        SaveData::Instance().isSound = false;
        ASSERT_TRUE(tw.LoadScene(name));
        tw.StepSeconds(4.0);
        // A scene that starts no clip at all passes as well: silence is allowed here.
        for (const std::string& clip : ear.started)
            EXPECT_TRUE(IsMusicClip(clip)) << clip << " is a sound effect";
        tw.world().SetAudioDevice(nullptr);
    }
}

TEST(SceneMusic, EachTunePlaysOnThroughTheScenesThatShareIt) {
    // Scene -> the tune that plays there (the menu's own music is started by the menu).
    const std::vector<std::pair<const char*, const char*>> story = {
        {"GirlSpa", "music_spa"},          {"BoySpa", "music_spa"},
        {"GirlMehndi", "music_mehndi"},    {"BoyMehndi", "music_mehndi"},
        {"GirlMakeup", "dressup_music"},   {"GirlJewelry", "dressup_music"},
        {"GirlDressing", "dressup_music"}, {"BoyDressing", "dressup_music"},
        {"Wedding", "band_music"},         {"MyMainMenu", "menu_music"},
        {"GirlSpa", "music_spa"}};
    RegisterGameComponents();
    // One world for the whole story, unlike the tests above, because a tune can only be carried
    // over between loads of the same world.
    TestWorld tw;
    GameManager::Instance().Initialized = true;
    ObjectId previous;  // ids, not addresses: a new source may reuse a freed one's memory
    std::string previousTune;
    for (const auto& [scene, tune] : story) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(tw.LoadScene(scene));
        tw.StepSeconds(1.0);
        const std::vector<AudioSource*> playing = Playing(tw.world());
        std::vector<AudioSource*> tunes;
        for (AudioSource* s : playing)
            if (IsMusicSource(*s)) tunes.push_back(s);
        ASSERT_EQ(tunes.size(), 1u) << "one tune at a time";
        EXPECT_EQ(tunes[0]->clip, tune);
        // Both sides are yes-or-no values that must agree. BoySpa after GirlSpa shares music_spa,
        // so the id stays; GirlMehndi brings music_mehndi, so the id must change. The last GirlSpa
        // follows menu_music and needs a new source again.
        EXPECT_EQ(tunes[0]->id() == previous, previousTune == tune)
            << "a shared tune goes on, another starts afresh";
        // Holds for a carried tune too: dressup_music is still at its first start in the fourth
        // scene that shares it.
        EXPECT_EQ(tunes[0]->playCount(), 1) << "never restarted";
        previous = tunes[0]->id();
        previousTune = tune;
    }
}

}  // namespace
}  // namespace henna::game
