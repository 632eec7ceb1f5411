// Texts of a scene file follow the language: at load, and at once when it changes, on
// hidden objects too; a text the game wrote itself is the game's to rewrite.
#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "engine/i18n/Language.h"
#include "engine/i18n/Translate.h"
#include "engine/services/GameFolders.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Text.h"
#include "tests/support/Catalogues.h"
#include "tests/support/TempAssets.h"

namespace henna {
namespace {

using testing::CataloguePo;
using testing::PoHeader;
using testing::TempAssets;

const LanguageInfo& Hindi() {
    return *FindLanguage("hi");
}

std::optional<MoCatalog> SmallHindi() {
    return CataloguePo(
        PoHeader("hi") +
        "msgctxt \"Menu/Canvas/Title\"\nmsgid \"Settings\"\nmsgstr \"सेटिंग्स\"\n\n"
        "msgctxt \"Menu/Canvas/Hidden/Title\"\nmsgid \"Paused\"\nmsgstr \"रुका हुआ\"\n\n"
        "msgctxt \"Menu/Canvas/Written\"\nmsgid \"Wait\"\nmsgstr \"रुको\"\n\n"
        "msgid \"Settings\"\nmsgstr \"(no context)\"\n");
}

// Switches back to English when the test ends, whatever it did.
struct BackToEnglish {
    ~BackToEnglish() { Language::UseCatalogue(SourceLanguage(), std::nullopt); }
};

constexpr const char* kScene = R"({"objects": [{"name": "Canvas", "children": [
  {"name": "Title", "components": [
    {"type": "Text", "text": "Settings", "context": "Menu/Canvas/Title"}]},
  {"name": "Hidden", "active": false, "children": [
    {"name": "Title", "components": [
      {"type": "Text", "text": "Paused", "context": "Menu/Canvas/Hidden/Title"}]}]},
  {"name": "Written", "components": [
    {"type": "Text", "text": "Wait", "context": "Menu/Canvas/Written"}]},
  {"name": "Plain", "components": [{"type": "Text", "text": "Settings"}]}
]}]})";

std::string TextAt(TestWorld& tw, const char* path) {
    const GameObject* o = tw.Find(path);
    return o ? o->GetComponent<Text>()->text : "(no object " + std::string(path) + ")";
}

TEST(TextLanguage, SceneTextsShowInTheLanguageAndFollowItAtOnce) {
    BackToEnglish restore;
    TempAssets assets;
    assets.Scene("Menu", kScene);
    Language::UseCatalogue(Hindi(), SmallHindi());
    TestWorldOptions options;
    options.assetDir = assets.dir();
    TestWorld tw(options);
    ASSERT_TRUE(tw.LoadScene("Menu"));
    EXPECT_EQ(TextAt(tw, "/Canvas/Title"), "सेटिंग्स");
    EXPECT_EQ(TextAt(tw, "/Canvas/Hidden/Title"), "रुका हुआ");
    // Without a context a text is shown as written, even when the catalogue has its words.
    EXPECT_EQ(TextAt(tw, "/Canvas/Plain"), "Settings");
    EXPECT_EQ(tw.Find("/Canvas/Title")->GetComponent<Text>()->sourceText(), "Settings");

    // The game writes a text of its own; the language change leaves it to the game.
    tw.Find("/Canvas/Written")->GetComponent<Text>()->text = "3";

    Language::UseCatalogue(SourceLanguage(), std::nullopt);
    EXPECT_EQ(TextAt(tw, "/Canvas/Title"), "Settings");
    EXPECT_EQ(TextAt(tw, "/Canvas/Hidden/Title"), "Paused") << "a hidden panel follows too";
    EXPECT_EQ(TextAt(tw, "/Canvas/Written"), "3");

    Language::UseCatalogue(Hindi(), SmallHindi());
    EXPECT_EQ(TextAt(tw, "/Canvas/Title"), "सेटिंग्स");
    tw.Find("/Canvas/Hidden")->SetActive(true);
    tw.Step();
    EXPECT_EQ(TextAt(tw, "/Canvas/Hidden/Title"), "रुका हुआ");
}

// Components that write texts in code hear of the change, hidden or not, and in the frame's
// own time: nothing waits for the next frame.
class Greeting final : public Component {
  public:
    Ref<Text> target;
    int heard = 0;
    void Awake() override { Write(); }
    void OnLanguageChanged() override {
        ++heard;
        Write();
    }

  private:
    void Write() {
        if (Text* t = target.get()) t->text = Format(_("Day {0}"), 3);
    }
};

TEST(TextLanguage, ComponentsRewriteTheirTextsWhenTheLanguageChanges) {
    BackToEnglish restore;
    TestWorld tw;
    GameObject* label = tw.Create("Label");
    Text* text = label->AddComponent<Text>();
    GameObject* hidden = tw.Create("Hidden");
    hidden->SetActive(false);
    auto* greeting = hidden->AddComponent<Greeting>();
    greeting->target = text;
    tw.Step();
    Language::UseCatalogue(Hindi(),
                           CataloguePo(PoHeader("hi") + "msgid \"Day {0}\"\nmsgstr \"दिन {0}\"\n"));
    EXPECT_EQ(greeting->heard, 1);
    EXPECT_EQ(text->text, "दिन 3");
    Language::UseCatalogue(SourceLanguage(), std::nullopt);
    EXPECT_EQ(text->text, "Day 3");
}

TEST(TextLanguage, AMissingOrUnknownLanguageLeavesTheOneInUse) {
    BackToEnglish restore;
    Language::UseCatalogue(Hindi(), SmallHindi());
    std::string error;
    EXPECT_FALSE(Language::Use("xx", &error));
    EXPECT_NE(error.find("xx"), std::string::npos) << error;
    EXPECT_EQ(Language::Current().code, "hi");

    TempAssets empty;
    Language::SetCatalogueFolder(empty.dir());
    EXPECT_FALSE(Language::Use("es", &error));
    EXPECT_EQ(Language::Current().code, "hi");
    EXPECT_EQ(_("Settings"), "(no context)");
    empty.Write("es/LC_MESSAGES/henna.mo", "not a catalogue");
    EXPECT_FALSE(Language::Use("es", &error));
    EXPECT_NE(error.find("henna.mo"), std::string::npos) << error;
    EXPECT_EQ(Language::Current().code, "hi");
    Language::SetCatalogueFolder(RunningGameFolders().locale);
}

}  // namespace
}  // namespace henna
