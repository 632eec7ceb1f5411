/*
 * Runs BreakPathsAtSeparators over a table of texts, wrap widths and expected results. Monospace
 * stands in for a font and makes the measured width a plain count of bytes, so every expected
 * break can be checked by counting characters.
 */
#include "engine/ui/PathBreaks.h"

#include <gtest/gtest.h>

namespace henna {
namespace {

// Every byte 10 px wide: a wrap width of 200 holds 20 characters.
int Monospace(std::string_view s) {
    return static_cast<int>(s.size()) * 10;
}

TEST(PathBreaks, LongPathsBreakAfterASeparatorAndNamesStayWhole) {
    struct Case {
        const char* what;
        const char* text;
        int wrap;
        const char* expected;
    };
    // In the 220 px row, "Saved to /srv/photos/" is 21 characters or 210 px and fits, but the 11
    // of the file name do not, so the break comes after the folder. In the 160 px row no break is
    // put before the path, as ordinary wrapping moves it down. Counted from its own start,
    // "/srv/photos/w.png" is 170 px, too wide by one character.
    const Case cases[] = {
        {"a path that fits is left alone", "Saved to a/b.png", 200, "Saved to a/b.png"},
        {"no wrapping, no breaks", "Saved to /srv/photos/henna/wedding-1.png", 0,
         "Saved to /srv/photos/henna/wedding-1.png"},
        {"words without separators are the wrapping's business", "Saved to averyveryverylongname",
         100, "Saved to averyveryverylongname"},
        {"the folder shares the line with the words before it", "Saved to /srv/photos/wedding.png",
         220, "Saved to /srv/photos/\nwedding.png"},
        {"no room after the words: the path starts its own line and breaks later",
         "Saved in folder /srv/photos/w.png", 160, "Saved in folder /srv/photos/\nw.png"},
        {"a deep folder takes as many lines as it needs", "x /aaaaaa/bbbbbbb/ccccccc/d.png", 100,
         "x /aaaaaa/\nbbbbbbb/\nccccccc/\nd.png"},
        {"a line break already there starts the count afresh", "Saved\nto pictures/henna/w.png",
         150, "Saved\nto pictures/\nhenna/w.png"},
        {"a name too long for any line stays whole after its folder",
         "Pictures/wedding-2024-01-01.png", 150, "Pictures/\nwedding-2024-01-01.png"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BreakPathsAtSeparators(c.text, c.wrap, Monospace), c.expected) << c.what;
}

}  // namespace
}  // namespace henna
