#include <gtest/gtest.h>

#include "engine/i18n/Translate.h"

namespace henna {
namespace {

TEST(Format, FillsNumberedPlacesAndLeavesTheRestAsWritten) {
    struct Case {
        const char* pattern;
        const char* expected;
    };
    // Arguments: 50, "Coins".
    const Case cases[] = {
        {"You got {0} {1}!", "You got 50 Coins!"},
        // A translation may put the arguments in another order, or use one twice.
        {"{1}: {0}! {0}!", "Coins: 50! 50!"},
        // A place past the arguments, or one that is not a number, is a translator's slip:
        // it shows as written instead of reading past the list.
        {"{2} {0}", "{2} 50"},
        {"{x} {} {-1} {0", "{x} {} {-1} {0"},
        {"{00001}", "{00001}"},
        {"no places", "no places"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Format(c.pattern, 50, "Coins"), c.expected) << c.pattern;
    EXPECT_EQ(Format("{0} : {1}", std::string("02"), std::string("05")), "02 : 05");
    EXPECT_EQ(Format("Day {0}", 7), "Day 7");
}

TEST(Format, EnglishNeedsNoCatalogue) {
    EXPECT_EQ(_("Next"), "Next");
    EXPECT_EQ(p_("Anywhere/Next", "Next"), "Next");
    EXPECT_EQ(n_("{0} coin", "{0} coins", 1), "{0} coin");
    EXPECT_EQ(n_("{0} coin", "{0} coins", 0), "{0} coins");
    EXPECT_EQ(n_("{0} coin", "{0} coins", 2), "{0} coins");
    EXPECT_EQ(n_("{0} coin", "{0} coins", -1), "{0} coin");
}

}  // namespace
}  // namespace henna
