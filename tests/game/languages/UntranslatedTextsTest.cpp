// In every language, no text a player can see is left in English: the texts of every shipped
// scene, shown or hidden, and what the game writes while the player bot plays the story and
// Wedding Guard (the daily reward, the ads' countdowns, toasts, the dress-up hints, the
// levels' instructions and panels). A text passes when it
// is one of the catalogue's translations (with its places filled), is being typed out, is
// made of translations and numbers (a date), or has no letters at all (coins, a tick).
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/autoplay/Bot.h"
#include "engine/i18n/Language.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Text.h"
#include "game/RegisterGame.h"
#include "game/gameplay/ZNT_GameController.h"
#include "tests/support/ShippedScenes.h"

namespace henna {
namespace {

bool HasLetters(const std::string& s) {
    static const std::regex placeholder(R"(\{\w+\})");
    const std::string bare = std::regex_replace(s, placeholder, "");
    for (const char ch : bare) {
        const auto c = static_cast<unsigned char>(ch);
        if (std::isalpha(c)) return true;
        // Past ASCII, a leading byte of C2 (signs like ¿ and ¡) or E2 (punctuation, arrows,
        // ticks and stars) starts a sign; any other starts a letter of some script.
        if (c >= 0xC3 && c != 0xE2) return true;
    }
    return false;
}

// What the catalogue of the language in use says a shown text may be.
class Translations {
  public:
    explicit Translations(const MoCatalog& catalogue) {
        catalogue.ForEach([&](std::string_view, std::string_view, std::string_view all) {
            std::size_t start = 0;
            while (start <= all.size()) {
                const std::size_t nul = std::min(all.find('\0', start), all.size());
                Add(std::string(all.substr(start, nul - start)));
                start = nul + 1;
            }
        });
        std::sort(literals_.begin(), literals_.end(),
                  [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    }

    [[nodiscard]] bool Allows(const std::string& shown) const {
        if (!HasLetters(shown)) return true;
        for (const std::string& t : whole_)
            if (t.starts_with(shown)) return true;  // the whole text, or typed out so far
        for (const std::regex& p : patterns_)
            if (std::regex_match(shown, p)) return true;
        std::string rest = shown;
        for (const std::string& literal : literals_)
            for (std::size_t at; (at = rest.find(literal)) != std::string::npos;)
                rest.replace(at, literal.size(), " ");
        return !HasLetters(rest);
    }

  private:
    void Add(const std::string& t) {
        if (t.empty() || !HasLetters(t)) return;
        whole_.push_back(t);
        if (t.find('{') == std::string::npos) {
            literals_.push_back(t);
            return;
        }
        std::string pattern;
        static const std::string special = R"(\^$.|?*+()[]{})";
        for (std::size_t i = 0; i < t.size(); ++i) {
            std::size_t end = t.find('}', i);
            if (t[i] == '{' && end != std::string::npos && end > i + 1 &&
                std::all_of(t.begin() + i + 1, t.begin() + end,
                            [](char c) { return std::isalnum(static_cast<unsigned char>(c)); })) {
                pattern += "([\\s\\S]*)";
                i = end;
            } else {
                if (special.find(t[i]) != std::string::npos) pattern += '\\';
                pattern += t[i];
            }
        }
        patterns_.emplace_back(pattern);
    }

    std::vector<std::string> whole_;
    std::vector<std::string> literals_;
    std::vector<std::regex> patterns_;
};

// Every text of the world, hidden ones too, that the catalogue does not account for.
std::set<std::string> Untranslated(World& world, const Translations& translations) {
    std::set<std::string> found;
    world.ForEachObject(
        [&](GameObject& o) {
            for (std::size_t i = 0; i < o.componentCount(); ++i)
                if (const auto* t = dynamic_cast<const Text*>(o.component(i));
                    t && !translations.Allows(t->text))
                    found.insert(o.Path() + ": \"" + t->text + "\"");
        },
        true);
    return found;
}

class UntranslatedTexts : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        game::RegisterGameComponents();
        language_ = std::make_unique<LanguageScope>(GetParam());
        ASSERT_TRUE(language_->ok()) << language_->error();
        ASSERT_NE(Language::Catalogue(), nullptr);
        translations_ = std::make_unique<Translations>(*Language::Catalogue());
    }
    std::unique_ptr<LanguageScope> language_;
    std::unique_ptr<Translations> translations_;
};

TEST_P(UntranslatedTexts, NoSceneShowsAnEnglishText) {
    for (const std::string& scene : testing::ShippedSceneNames()) {
        SCOPED_TRACE(scene);
        TestWorld tw;
        ASSERT_TRUE(tw.LoadScene(scene));
        std::set<std::string> found;
        for (int second = 0; second < 4; ++second) {
            tw.StepSeconds(1.0);
            found.merge(Untranslated(tw.world(), *translations_));
        }
        for (const std::string& text : found)
            ADD_FAILURE() << "untranslated in " << scene << ": " << text;
    }
}

// Plays a route with the bot from the consent dialog, looking at every text six times a
// second; what it found untranslated.
std::set<std::string> PlayAndLook(autoplay::BotRoute route, const Translations& translations) {
    TestWorld tw;
    EXPECT_TRUE(tw.LoadScene("Consent"));
    std::ostringstream out;
    autoplay::BotSettings settings;
    settings.route = route;
    settings.maxScenes = 400;
    autoplay::Bot bot(out, settings);
    std::set<std::string> found;
    for (int frame = 0; bot.BeforeFrame(tw.world()); ++frame) {
        tw.Step(1);
        if (frame % 10 == 0) found.merge(Untranslated(tw.world(), translations));
        if (tw.world().time().realtime > 3600.0) {
            ADD_FAILURE() << "the route did not end";
            break;
        }
    }
    EXPECT_EQ(bot.Finish(), 0) << out.str();
    return found;
}

TEST_P(UntranslatedTexts, NothingTheGameWritesWhilePlayingTheStoryIsEnglish) {
    for (const std::string& text : PlayAndLook(autoplay::BotRoute::Story, *translations_))
        ADD_FAILURE() << "untranslated: " << text;
}

TEST_P(UntranslatedTexts, NothingTheGameWritesWhilePlayingWeddingGuardIsEnglish) {
    for (const std::string& text : PlayAndLook(autoplay::BotRoute::Levels, *translations_))
        ADD_FAILURE() << "untranslated: " << text;
}

// The bot wins every level; a lost one's panel lists what it paid, line by line.
TEST_P(UntranslatedTexts, ALostLevelsPanelIsInTheLanguage) {
    TestWorld tw;
    ASSERT_TRUE(tw.LoadScene("MyGamePlay"));
    tw.StepSeconds(1.0);
    auto* controller = tw.Find("/Controller")->GetComponent<game::ZNT_GameController>();
    ASSERT_NE(controller, nullptr);
    controller->LevelFailed();
    tw.StepSeconds(3.0);
    const GameObject* details = tw.Find("/Canvas/LevelFailPanel/Panel/Details");
    ASSERT_NE(details, nullptr);
    EXPECT_FALSE(details->GetComponent<Text>()->text.empty());
    for (const std::string& text : Untranslated(tw.world(), *translations_))
        ADD_FAILURE() << "untranslated: " << text;
}

INSTANTIATE_TEST_SUITE_P(EveryTranslation, UntranslatedTexts,
                         ::testing::Values("hi", "es", "pt_BR", "id"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace henna
