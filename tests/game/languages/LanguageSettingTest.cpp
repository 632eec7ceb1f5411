// The language row of the main menu's settings: the list names every language in its own
// words, a choice applies at once to the open menu and is kept for the next start.
#include <gtest/gtest.h>

#include "engine/i18n/Language.h"
#include "engine/i18n/StartLanguage.h"
#include "engine/services/GameFolders.h"
#include "engine/services/Prefs.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Text.h"
#include "game/RegisterGame.h"
#include "tests/support/DailyRewardWindow.h"
#include "tests/support/TempAssets.h"

namespace henna::game {
namespace {

struct BackToEnglish {
    ~BackToEnglish() {
        (void)Language::Use("en");
        Language::SetCatalogueFolder(RunningGameFolders().locale);
    }
};

struct LanguageSettingTest : ::testing::Test {
    LanguageSettingTest() {
        RegisterGameComponents();
        EXPECT_TRUE(tw.LoadScene("MyMainMenu"));
        tw.Step();
        testing::CloseDailyRewardWindow(tw);
    }
    std::string TextOf(const std::string& path) {
        GameObject* o = tw.Find("/Canvas/" + path);
        return o ? o->GetComponent<Text>()->text : "(no " + path + ")";
    }
    bool Shown(const std::string& path) {
        GameObject* o = tw.Find("/Canvas/" + path);
        return o && o->activeInHierarchy();
    }
    void Press(const std::string& path) {
        GameObject* o = tw.Find("/Canvas/" + path);
        ASSERT_TRUE(o) << path;
        ASSERT_TRUE(tw.WaitUntilTappable(o)) << path;
        tw.TapObject(o);
    }
    void Choose(const char* code) {
        Press("MenuPanel/Settings");
        Press("SettingsPanel/Panel/Language");
        ASSERT_TRUE(Shown("LanguagePanel"));
        Press(std::string("LanguagePanel/Panel/") + code);
    }
    BackToEnglish restore;
    TestWorld tw;
};

TEST_F(LanguageSettingTest, TheListNamesEveryLanguageInItsOwnWords) {
    Press("MenuPanel/Settings");
    EXPECT_EQ(TextOf("SettingsPanel/Panel/Language/Name"), "English");
    Press("SettingsPanel/Panel/Language");
    for (const LanguageInfo& l : ShippedLanguages()) {
        const std::string button = "LanguagePanel/Panel/" + std::string(l.code);
        EXPECT_EQ(TextOf(button + "/Text"), l.ownName);
        EXPECT_EQ(Shown(button + "/Mark"), l.code == "en") << l.code;
    }
}

TEST_F(LanguageSettingTest, AChoiceAppliesAtOnceToTheOpenMenuAndIsKept) {
    Choose("hi");
    EXPECT_EQ(Language::Current().code, "hi");
    EXPECT_FALSE(Shown("LanguagePanel")) << "the list closes once a language is chosen";
    // The menu behind the settings, the settings themselves, and the texts the game writes
    // (the daily reward cells) follow at once, hidden or not.
    EXPECT_EQ(TextOf("SettingsPanel/Panel/Title"), "सेटिंग्स");
    EXPECT_EQ(TextOf("SettingsPanel/Panel/Language/Name"), "हिन्दी");
    EXPECT_EQ(TextOf("MenuPanel/Play/Face/Text"), "खेलो");
    EXPECT_EQ(TextOf("DailyRewardWindow/Panel/Days/Group/DayCell/Day"), "दिन 1");
    EXPECT_EQ(Prefs::GetString(Language::kPrefKey), "hi");
    EXPECT_NE(tw.ReadDataFile("prefs.json").find("\"Language\": \"hi\""), std::string::npos)
        << tw.ReadDataFile("prefs.json");
    EXPECT_EQ(ChooseStartLanguage("", {"es_ES.UTF-8"}).code, "hi")
        << "the choice outweighs the system's language at the next start";

    Press("SettingsPanel/Panel/Language");
    EXPECT_TRUE(Shown("LanguagePanel/Panel/hi/Mark"));
    EXPECT_FALSE(Shown("LanguagePanel/Panel/en/Mark"));
    Press("LanguagePanel/Panel/es");
    EXPECT_EQ(TextOf("SettingsPanel/Panel/Title"), "Ajustes");
    EXPECT_EQ(TextOf("MenuPanel/Play/Face/Text"), "JUGAR");
}

TEST_F(LanguageSettingTest, ALanguageWhoseCatalogueIsMissingChangesNothing) {
    testing::TempAssets empty;
    Language::SetCatalogueFolder(empty.dir());
    Choose("id");
    EXPECT_EQ(Language::Current().code, "en");
    EXPECT_EQ(TextOf("SettingsPanel/Panel/Title"), "Settings");
    EXPECT_FALSE(Prefs::HasKey(Language::kPrefKey));
    EXPECT_TRUE(tw.log().Contains("The language could not be changed"));
}

// --lang outweighs the stored choice, the stored choice the system's; a stored code the game
// does not know is passed over with a warning.
TEST(StartLanguage, CommandLineThenSettingThenSystemThenEnglish) {
    struct Case {
        const char* commandLine;
        const char* stored;  // nullptr: none
        std::vector<std::string> system;
        const char* expected;
    };
    const Case cases[] = {
        {"es", "hi", {"id_ID.UTF-8"}, "es"},
        {"", "hi", {"id_ID.UTF-8"}, "hi"},
        {"", nullptr, {"fr_FR.UTF-8", "id_ID.UTF-8"}, "id"},
        {"", "klingon", {"pt_BR.UTF-8"}, "pt_BR"},
        {"", nullptr, {}, "en"},
    };
    for (const Case& c : cases) {
        TestWorld tw;  // a fresh data folder and preference store
        if (c.stored) Prefs::SetString(Language::kPrefKey, c.stored);
        EXPECT_EQ(ChooseStartLanguage(c.commandLine, c.system).code, c.expected)
            << c.commandLine << " / " << (c.stored ? c.stored : "-");
        EXPECT_EQ(tw.log().Contains("not one of the game's"), c.stored && !FindLanguage(c.stored));
    }
    // A preferences file edited by hand may hold a number there: passed over the same way.
    TestWorld tw;
    Prefs::SetInt(Language::kPrefKey, 5);
    EXPECT_EQ(ChooseStartLanguage("", {"id_ID.UTF-8"}).code, "id");
    EXPECT_TRUE(tw.log().Contains("not one of the game's"));
}

}  // namespace
}  // namespace henna::game
