// The translations as shipped: the template holds every text of the scenes and the code,
// every catalogue translates all of it with its places kept, and each picks its plural
// forms by its own rule.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/i18n/Language.h"
#include "engine/i18n/Translate.h"
#include "tests/support/HennaRun.h"

namespace henna {
namespace {

namespace fs = std::filesystem;
using testing::RunProgram;
using testing::ScratchFolder;
using testing::WriteText;

// Two tests run the Python tools of tools/i18n through RunTool and judge them by exit code, and
// one of those also compares the po folder with the languages the game lists. A third gives
// check.py a small template and catalogue written into a scratch folder, then looks for its
// messages in the output. The last runs no tool: it switches the language in this process and
// compares what n_ picks with the forms stored in the loaded catalogue.
const fs::path kSource = HENNA_SOURCE_DIR;

// Only the script's path is quoted here. The arguments join the command as written, so a caller
// quotes the paths it passes.
testing::RunResult RunTool(const std::string& tool, const std::string& args,
                           const ScratchFolder& scratch) {
    return RunProgram("python3", "'" + (kSource / "tools" / "i18n" / tool).string() + "' " + args,
                      scratch.path());
}

TEST(Catalogues, TheTemplateHoldsEveryTextOfTheScenesAndTheCode) {
    ScratchFolder scratch("pot");
    const auto run = RunTool("extract.py", "--check", scratch);
    EXPECT_EQ(run.exit, 0) << run.out << run.err;
}

TEST(Catalogues, EveryShippedLanguageHasACompleteCatalogue) {
    std::set<std::string> shipped, catalogues;
    // The source language is told apart by address, so the loop variable must stay a reference: a
    // copy would never match, and English would be expected to have a catalogue.
    for (const LanguageInfo& l : ShippedLanguages())
        if (&l != &SourceLanguage()) shipped.insert(std::string(l.code));
    for (const auto& entry : fs::directory_iterator(kSource / "po"))
        if (entry.path().extension() == ".po") catalogues.insert(entry.path().stem().string());
    // Equality fails both ways: for a language without a catalogue, and for a catalogue whose
    // language is not shipped.
    EXPECT_EQ(catalogues, shipped);

    ScratchFolder scratch("po-check");
    const auto run = RunTool("check.py", "", scratch);
    EXPECT_EQ(run.exit, 0) << run.out << run.err;
}

// The checker itself, on a small template and a catalogue with one fault of each kind.
TEST(Catalogues, TheCheckerFindsWhatMsgfmtDoesNot) {
    ScratchFolder scratch("po-faults");
    const std::string header =
        "msgid \"\"\nmsgstr \"\"\n\"Language: es\\n\"\n\"MIME-Version: 1.0\\n\"\n"
        "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
        "\"Content-Transfer-Encoding: 8bit\\n\"\n"
        "\"Plural-Forms: nplurals=2; plural=(n != 1);\\n\"\n\n";
    // "Gone" stands here but not in es.po, which makes it the missing entry. The "#." line above
    // "Henna" is what marks that text as one to keep.
    WriteText(scratch.path() / "t.pot",
              "msgid \"\"\nmsgstr \"\"\n\n"
              "msgid \"Day {0}\"\nmsgstr \"\"\n\n"
              "msgid \"Next\"\nmsgstr \"\"\n\n"
              "msgid \"No\"\nmsgstr \"\"\n\n"
              "msgid \"Yes\"\nmsgstr \"\"\n\n"
              "msgid \"Play\"\nmsgstr \"\"\n\n"
              "msgid \"Gone\"\nmsgstr \"\"\n\n"
              "#. Kept as it is in every language: the game's name.\n"
              "msgid \"Henna\"\nmsgstr \"\"\n\n");
    WriteText(scratch.path() / "es.po",
              header +
                  "msgid \"Day {0}\"\nmsgstr \"Día {1}\"\n\n"                // a place changed
                  "msgid \"Next\"\nmsgstr \"Next\"\n\n"                      // English copied over
                  "# The same in Spanish.\nmsgid \"No\"\nmsgstr \"No\"\n\n"  // said so: fine
                  "#, fuzzy\nmsgid \"Yes\"\nmsgstr \"Sí\"\n\n"               // left fuzzy
                  "msgid \"Play\"\nmsgstr \"\"\n\n"                          // not translated
                  "msgid \"Henna\"\nmsgstr \"Alheña\"\n\n");  // a kept text translated
    const auto run = RunTool("check.py",
                             "--template '" + (scratch.path() / "t.pot").string() + "' '" +
                                 (scratch.path() / "es.po").string() + "'",
                             scratch);
    EXPECT_EQ(run.exit, 1);
    for (const char* expected :
         {"'Day {0}': the translation 'Día {1}' has the places", "'Next': the same as the English",
          "'Yes': not translated (fuzzy)", "'Play': not translated", "'Gone': missing",
          "'Henna': kept as it is in every language, but translated"})
        EXPECT_NE(run.out.find(expected), std::string::npos) << expected << "\n" << run.out;
    // "No" is the same in both languages, like "Next", but its translator's comment says so, and
    // the checker must then stay silent about it.
    EXPECT_EQ(run.out.find("'No'"), std::string::npos) << run.out;
}

// Each language's rule picks the form for 0, 1, 2 and 5: English, Hindi and Spanish say the
// singular for 1 only, Brazilian Portuguese for 0 and 1, Indonesian has one form.
TEST(Catalogues, PluralFormsFollowEachLanguagesRule) {
    struct Case {
        const char* code;
        int forms[4];  // the form for 0, 1, 2, 5
    };
    const Case cases[] = {{"en", {1, 0, 1, 1}},
                          {"hi", {1, 0, 1, 1}},
                          {"es", {1, 0, 1, 1}},
                          {"pt_BR", {0, 0, 1, 1}},
                          {"id", {0, 0, 0, 0}}};
    const std::string singular = "Reward in {0} second", plural = "Reward in {0} seconds";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        LanguageScope language(c.code);
        ASSERT_TRUE(language.ok()) << language.error();
        // Without a catalogue, as for English, the two source texts are themselves the forms:
        // singular at 0, plural at 1.
        std::vector<std::string> forms{singular, plural};
        if (const MoCatalog* catalogue = Language::Catalogue()) {
            // One entry, found by its singular, holds all the plural forms in a single string with
            // a NUL between them.
            const std::string* all = catalogue->Find("", singular);
            ASSERT_NE(all, nullptr) << "the plural is not in the catalogue";
            forms.clear();
            // The bound is inclusive so that an empty last form still counts. For "a\0b", of size
            // 3, start goes 0, 2, 4: the second search finds no NUL, is cut to 3 and yields "b",
            // and 4 ends the loop.
            for (std::size_t start = 0; start <= all->size();) {
                const std::size_t nul = std::min(all->find('\0', start), all->size());
                forms.push_back(all->substr(start, nul - start));
                start = nul + 1;
            }
            EXPECT_EQ(static_cast<int>(forms.size()), catalogue->pluralRule().count());
        }
        const int numbers[] = {0, 1, 2, 5};
        for (int i = 0; i < 4; ++i) {
            // Stops the test before a form number beyond the catalogue's forms is used as an index
            // below.
            ASSERT_LT(static_cast<std::size_t>(c.forms[i]), forms.size());
            // The forms are compared with {0} still in them, since n_ picks the form and does not
            // fill in the number.
            EXPECT_EQ(n_(singular, plural, numbers[i]), forms[static_cast<std::size_t>(c.forms[i])])
                << "n = " << numbers[i];
        }
    }
}

}  // namespace
}  // namespace henna
