// The catalogue reader against files made by msgfmt itself, whole and damaged.
#include "engine/i18n/MoCatalog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/support/Catalogues.h"

namespace henna {
namespace {

using testing::CompilePo;

constexpr const char* kPo = R"(msgid ""
msgstr ""
"Language: hi\n"
"MIME-Version: 1.0\n"
"Content-Type: text/plain; charset=UTF-8\n"
"Content-Transfer-Encoding: 8bit\n"
"Plural-Forms: nplurals=2; plural=(n != 1);\n"

msgid "Next"
msgstr "आगे"

msgctxt "MyMainMenu/Canvas/MenuPanel/Play/Face/Text"
msgid "PLAY"
msgstr "खेलें"

msgctxt "Wedding/Canvas/Final/Next"
msgid "Next"
msgstr "आगे चलें"

msgid "Reward in {0} second"
msgid_plural "Reward in {0} seconds"
msgstr[0] "{0} सेकंड में इनाम"
msgstr[1] "{0} सेकंडों में इनाम"

msgid "Not yet translated"
msgstr ""
)";

TEST(MoCatalog, ReadsWhatMsgfmtWrites) {
    std::string error;
    const auto catalogue = MoCatalog::Parse(CompilePo(kPo), &error);
    ASSERT_TRUE(catalogue) << error;
    EXPECT_EQ(catalogue->language(), "hi");
    EXPECT_EQ(catalogue->pluralRule().count(), 2);

    const std::string* next = catalogue->Find("", "Next");
    ASSERT_TRUE(next);
    EXPECT_EQ(*next, "आगे");
    // The same English in another place is another text.
    const std::string* finalNext = catalogue->Find("Wedding/Canvas/Final/Next", "Next");
    ASSERT_TRUE(finalNext);
    EXPECT_EQ(*finalNext, "आगे चलें");
    EXPECT_EQ(catalogue->Find("", "PLAY"), nullptr) << "a context is part of the key";
    EXPECT_EQ(catalogue->Find("Somewhere/Else", "Next"), nullptr);
    EXPECT_EQ(catalogue->Find("", "Not yet translated"), nullptr);

    EXPECT_EQ(catalogue->FindPlural("", "Reward in {0} second", 1), "{0} सेकंड में इनाम");
    EXPECT_EQ(catalogue->FindPlural("", "Reward in {0} second", 5), "{0} सेकंडों में इनाम");
    EXPECT_FALSE(catalogue->FindPlural("", "Reward in {0} seconds", 5))
        << "a plural is found by its singular";

    int visited = 0;
    catalogue->ForEach(
        [&](std::string_view context, std::string_view msgid, std::string_view translation) {
            ++visited;
            if (msgid == "PLAY") {
                EXPECT_EQ(context, "MyMainMenu/Canvas/MenuPanel/Play/Face/Text");
                EXPECT_EQ(translation, "खेलें");
            }
        });
    EXPECT_EQ(visited, static_cast<int>(catalogue->size()));
}

// An empty context (msgctxt "") is asked for as no context, as the game asks; where the same
// text has an entry without a context too, that one is found. Every entry read is found again.
TEST(MoCatalog, AnEmptyContextIsFoundAsNoContext) {
    const std::string po = std::string(kPo).substr(0, std::string(kPo).find("msgid \"Next\"")) +
                           R"(msgctxt ""
msgid "Alone"
msgstr "अकेला"

msgctxt ""
msgid "Next"
msgstr "खाली संदर्भ"

msgid "Next"
msgstr "आगे"
)";
    std::string error;
    const auto catalogue = MoCatalog::Parse(CompilePo(po), &error);
    ASSERT_TRUE(catalogue) << error;
    const std::string* alone = catalogue->Find("", "Alone");
    ASSERT_TRUE(alone);
    EXPECT_EQ(*alone, "अकेला");
    const std::string* next = catalogue->Find("", "Next");
    ASSERT_TRUE(next);
    EXPECT_EQ(*next, "आगे");
    catalogue->ForEach(
        [&](std::string_view context, std::string_view msgid, std::string_view translation) {
            const std::string* found = catalogue->Find(context, msgid);
            ASSERT_TRUE(found) << msgid;
            EXPECT_EQ(*found, translation);
        });
}

// A file cut short anywhere, or with a table pointing past its end, is refused with a reason
// (and, under the sanitizers, without one byte read outside it).
TEST(MoCatalog, DamagedFilesAreRefusedWhole) {
    const std::string whole = CompilePo(kPo);
    ASSERT_TRUE(MoCatalog::Parse(whole));
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        std::string error;
        EXPECT_FALSE(MoCatalog::Parse(whole.substr(0, cut), &error)) << "cut at " << cut;
        EXPECT_FALSE(error.empty());
    }
    // The first original's offset, moved past the end of the file.
    std::string pointing = whole;
    uint32_t originals = 0;
    std::memcpy(&originals, pointing.data() + 12, 4);
    const uint32_t past = static_cast<uint32_t>(whole.size()) + 100;
    pointing.replace(originals + 4, 4, reinterpret_cast<const char*>(&past), 4);
    EXPECT_FALSE(MoCatalog::Parse(pointing));
    // A count that the file cannot hold.
    std::string counted = whole;
    const uint32_t many = 0x7fffffff;
    counted.replace(8, 4, reinterpret_cast<const char*>(&many), 4);
    EXPECT_FALSE(MoCatalog::Parse(counted));
    EXPECT_FALSE(MoCatalog::Parse("this is a .po file, not a compiled one"));
}

// Entries may only point at texts of their own: a table whose every translation points at the
// same long text would make a small file cost as much memory as its entries times that text.
TEST(MoCatalog, TranslationsSharingOneTextAreRefused) {
    const std::string whole = CompilePo(kPo);
    uint32_t count = 0, translations = 0;
    std::memcpy(&count, whole.data() + 8, 4);
    std::memcpy(&translations, whole.data() + 16, 4);
    // The header's translation (entry 0, the empty original) is the longest text.
    std::string shared = whole;
    for (uint32_t i = 1; i < count; ++i)
        shared.replace(translations + 8 * i, 8, whole, translations, 8);
    uint32_t headerLength = 0;
    std::memcpy(&headerLength, whole.data() + translations, 4);
    ASSERT_GT(std::size_t{count} * headerLength, whole.size()) << "the case needs a long header";
    std::string error;
    EXPECT_FALSE(MoCatalog::Parse(shared, &error));
    EXPECT_NE(error.find("overlap"), std::string::npos) << error;
}

// A header whose plural rule cannot be read makes the whole catalogue unusable: forms picked
// by a guess would show the wrong words.
TEST(MoCatalog, AWrongPluralHeaderIsReported) {
    std::string po = kPo;
    const std::string good = "nplurals=2; plural=(n != 1);";
    po.replace(po.find(good), good.size(), "nplurals=2; plural=(n !! 1);");
    // msgfmt itself would refuse this header under --check; without it, it compiles it.
    std::string error;
    EXPECT_FALSE(MoCatalog::Parse(CompilePo(po), &error));
    EXPECT_NE(error.find("Plural-Forms"), std::string::npos) << error;
}

}  // namespace
}  // namespace henna
