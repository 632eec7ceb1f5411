// The sound and music settings reach every audio source of every scene: tunes follow the
// music setting, everything else the sound setting, before anything can play.
#include "game/core/SoundSettings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/testing/TestWorld.h"
#include "game/RegisterGame.h"
#include "game/core/GameManager.h"
#include "game/core/SaveData.h"
#include "game/core/ZNT_SaveLoad.h"
#include "tests/support/TempAssets.h"

namespace henna::game {
namespace {

// A tune and a sound effect that both start as the scene wakes.
constexpr const char* kScene = R"({"objects": [
    {"name": "Tune", "components": [
        {"type": "AudioSource", "clip": "music_spa", "loop": true, "playOnAwake": true}]},
    {"name": "Ding", "components": [
        {"type": "AudioSource", "clip": "ding", "playOnAwake": true}]}]})";

TestWorldOptions WithAssets(const testing::TempAssets& assets) {
    TestWorldOptions options;
    options.assetDir = assets.dir();
    return options;
}

AudioSource* SourceOf(TestWorld& tw, const char* path) {
    GameObject* o = tw.world().FindByPath(path);
    return o ? o->GetComponent<AudioSource>() : nullptr;
}

TEST(SoundSettings, TunesFollowMusicAndEffectsFollowSoundFromTheMomentTheyWake) {
    struct Case {
        bool isMusic;
        bool isSound;
    };
    RegisterGameComponents();
    testing::TempAssets assets;
    assets.Scene("Spa", kScene);
    for (const Case c :
         {Case{true, true}, Case{false, true}, Case{true, false}, Case{false, false}}) {
        SCOPED_TRACE(std::string("music ") + (c.isMusic ? "on" : "off") + ", sound " +
                     (c.isSound ? "on" : "off"));
        TestWorld tw(WithAssets(assets));
        GameManager::Instance().Initialized = true;  // the settings are the ones in memory
        SaveData::Instance().isMusic = c.isMusic;
        SaveData::Instance().isSound = c.isSound;
        ASSERT_TRUE(tw.LoadScene("Spa"));
        AudioSource* tune = SourceOf(tw, "/Tune");
        AudioSource* ding = SourceOf(tw, "/Ding");
        ASSERT_TRUE(tune && ding);
        EXPECT_EQ(tune->enabled(), c.isMusic);
        EXPECT_EQ(tune->isPlaying(), c.isMusic);
        EXPECT_EQ(tune->playCount(), c.isMusic ? 1 : 0) << "not even a moment of music";
        EXPECT_EQ(ding->enabled(), c.isSound);
        EXPECT_EQ(ding->playCount(), c.isSound ? 1 : 0);
    }
}

TEST(SoundSettings, SettingsReadAtTheFirstStartSwitchSourcesThatWokeBefore) {
    RegisterGameComponents();
    testing::TempAssets assets;
    assets.Scene("Spa", kScene);
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("henna-sound-" + std::to_string(::getpid()));
    TestWorldOptions options = WithAssets(assets);
    options.dataDir = data;
    {
        TestWorld earlier(options);  // an earlier run turned both off in the menu
        SaveData::Instance().isMusic = false;
        SaveData::Instance().isSound = false;
        ZNT_SaveLoad::SaveProgress();
    }
    {
        TestWorld tw(options);  // a run started straight in a story scene
        ASSERT_TRUE(tw.LoadScene("Spa"));
        AudioSource* tune = SourceOf(tw, "/Tune");
        ASSERT_TRUE(tune);
        ApplyFirstStartRule();  // what the scene's controller does as it starts
        EXPECT_FALSE(tune->enabled());
        EXPECT_FALSE(tune->isPlaying());
        tw.Step();
        SaveData::Instance().isMusic = true;  // and back on: the tune comes back
        ApplySoundSettingsToScene();
        EXPECT_TRUE(tune->isPlaying());
    }
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
}

TEST(SoundSettings, TunesAreTheClipsNamedAsMusic) {
    for (const char* clip :
         {"music_spa", "spa_music", "menu_music", "band_music", "dressup_music", "music_mehndi"})
        EXPECT_TRUE(IsMusicClip(clip)) << clip;
    for (const char* clip : {"ding", "coins", "click", "musical_box", ""})
        EXPECT_FALSE(IsMusicClip(clip)) << clip;
}

}  // namespace
}  // namespace henna::game
