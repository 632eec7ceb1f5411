#include "engine/i18n/PluralRule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace henna {
namespace {

// Rules as catalogues of real languages write them, with the forms they give 0, 1, 2, 5,
// 11, 21, 22 and 101: the three-form Slavic rule exercises every operator level at once.
TEST(PluralRule, RealLanguagesRulesPickTheirForms) {
    struct Case {
        const char* forms;
        int count;
        std::vector<int> expected;  // for 0, 1, 2, 5, 11, 21, 22, 101
    };
    const Case cases[] = {
        {"nplurals=2; plural=(n != 1);", 2, {1, 0, 1, 1, 1, 1, 1, 1}},
        {"nplurals=2; plural=(n > 1);", 2, {0, 0, 1, 1, 1, 1, 1, 1}},
        {"nplurals=1; plural=0;", 1, {0, 0, 0, 0, 0, 0, 0, 0}},
        {"nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && "
         "(n%100<10 || n%100>=20) ? 1 : 2);",
         3,
         {2, 0, 1, 2, 2, 0, 1, 0}},
        {"nplurals=4; plural=(n==1) ? 0 : (n==2) ? 1 : (n != 8 && n != 11) ? 2 : 3;",
         4,
         {2, 0, 1, 2, 3, 2, 2, 2}},
        {"  nplurals = 2 ;plural= !(n==1) ", 2, {1, 0, 1, 1, 1, 1, 1, 1}},
    };
    const uint64_t numbers[] = {0, 1, 2, 5, 11, 21, 22, 101};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.forms);
        std::string error;
        const auto rule = PluralRule::Parse(c.forms, &error);
        ASSERT_TRUE(rule) << error;
        EXPECT_EQ(rule->count(), c.count);
        for (std::size_t i = 0; i < std::size(numbers); ++i)
            EXPECT_EQ(rule->FormFor(numbers[i]), c.expected[i]) << "n = " << numbers[i];
    }
}

// A header that is not a rule is refused with a reason, never half-read; one that divides
// by zero or names a form past its count gives form 0 instead of stopping the game.
TEST(PluralRule, BrokenRulesAreRefusedAndOddOnesStayInRange) {
    const char* refused[] = {
        "",
        "nplurals=2;",
        "plural=(n != 1);",
        "nplurals=0; plural=0;",
        "nplurals=99; plural=n;",
        "nplurals=two; plural=(n != 1);",
        "nplurals=2; plural=(n != 1;",
        "nplurals=2; plural=n ? 1;",
        "nplurals=2; plural=m;",
        "nplurals=2; plural=99999999999999999999999;",
        "nplurals=2; plural=n 1;",
    };
    for (const char* forms : refused) {
        std::string error;
        EXPECT_FALSE(PluralRule::Parse(forms, &error)) << forms;
        EXPECT_FALSE(error.empty()) << forms;
    }
    std::string deep = "nplurals=2; plural=";
    for (int i = 0; i < 200; ++i)
        deep += "(";
    deep += "n";
    for (int i = 0; i < 200; ++i)
        deep += ")";
    EXPECT_FALSE(PluralRule::Parse(deep)) << "nesting without bound";

    const auto byZero = PluralRule::Parse("nplurals=2; plural=n/0 + n%0;");
    ASSERT_TRUE(byZero);
    EXPECT_EQ(byZero->FormFor(7), 0);
    const auto pastTheEnd = PluralRule::Parse("nplurals=2; plural=n;");
    ASSERT_TRUE(pastTheEnd);
    EXPECT_EQ(pastTheEnd->FormFor(1), 1);
    EXPECT_EQ(pastTheEnd->FormFor(5), 0);
}

TEST(PluralRule, TheDefaultIsEnglishs) {
    const PluralRule english;
    EXPECT_EQ(english.count(), 2);
    EXPECT_EQ(english.FormFor(0), 1);
    EXPECT_EQ(english.FormFor(1), 0);
    EXPECT_EQ(english.FormFor(2), 1);
}

}  // namespace
}  // namespace henna
