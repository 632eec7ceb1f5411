/*
 * Checks that ToIndentedJsonText gives the same bytes for a record as building a JSON value with
 * ToJson and printing it with ToIndentedText. That second route is the reference, so no expected
 * text is spelled out here. One test fills SaveData records from a seeded generator; the other
 * uses two small local records whose visit templates hand names and members to whatever visitor
 * comes along.
 */
#include "game/core/IndentedJsonText.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/records/Json.h"
#include "game/core/SaveData.h"

namespace henna::game {
namespace {

struct Wide {
    int64_t big = 0;
    std::vector<std::string> names;
    std::vector<std::vector<int32_t>> grid;
    BoyDressingProps nested;
    // Left empty by the test, so a list of records without elements is written too.
    std::vector<PlayerProps> none;

    template <class V>
    void visit(V& v) {
        v("big", big);
        v("names", names);
        v("grid", grid);
        v("nested", nested);
        v("none", none);
    }
};

struct Empty {
    template <class V>
    void visit(V&) {}
};

// Texts that need escaping or are not plain ASCII, including broken UTF-8.
const char* kAwkwardTexts[] = {"",
                               "plain",
                               "quote \" and \\ slash /",
                               "tab\tline\n",
                               "\x01\x1f\x7f",
                               "d\xc3\xa9j\xc3\xa0 \xe2\x82\xb9",
                               "\xc3\x28",
                               "\xff\xfe",
                               "\xf0\x9f\x92\x8d ring"};

std::vector<bool> RandomFlags(std::mt19937& random) {
    // Lengths run from 0 to 24, so empty lists turn up as well.
    std::vector<bool> flags(random() % 25);
    for (std::size_t i = 0; i < flags.size(); ++i)
        flags[i] = random() % 2 == 0;
    return flags;
}

TEST(IndentedJsonText, WritesTheSameBytesAsTheJsonLibraryForRandomRecords) {
    std::mt19937 random(11);
    for (int round = 0; round < 200; ++round) {
        SaveData r;
        r.LevelsUnlocked = static_cast<int32_t>(random() % 2000000000) - 1000000000;
        // Rounds 0, 3, 6 and so on take the lowest 32-bit value; the others stay within 0 to
        // 99999.
        r.Coins = round % 3 == 0 ? std::numeric_limits<int32_t>::min()
                                 : static_cast<int32_t>(random() % 100000);
        r.ProfileName = kAwkwardTexts[random() % std::size(kAwkwardTexts)];
        r.isMusic = random() % 2 == 0;
        for (std::size_t i = random() % 12; i > 0; --i) {
            r.Players.push_back({kAwkwardTexts[random() % std::size(kAwkwardTexts)],
                                 static_cast<int32_t>(random()), -5, 0, random() % 2 == 0});
        }
        r.girlMakeupProps.hairsUnlocked = RandomFlags(random);
        r.girlMakeupProps.lipStickUnlocked = RandomFlags(random);
        r.girlJewelryProps.bindiUnlocked = RandomFlags(random);
        r.girlDressingProps.malaUnlocked = RandomFlags(random);
        r.boyDressingProps.dressUnlocked = RandomFlags(random);
        r.hashOfSaveData = round % 2 ? "" : std::string(64, 'a');
        // The seed is fixed, so the round number is enough to get the same record again.
        ASSERT_EQ(ToIndentedJsonText(r), ToIndentedText(ToJson(r))) << "round " << round;
    }
}

TEST(IndentedJsonText, CoversNestedListsWideIntegersAndEmptyRecords) {
    Wide w;
    w.big = std::numeric_limits<int64_t>::max();
    w.names = {"a", "\"b\""};
    // Empty rows stand on both sides of a filled one.
    w.grid = {{}, {1, -2}, {}};
    w.nested.dressUnlocked = {true};
    EXPECT_EQ(ToIndentedJsonText(w), ToIndentedText(ToJson(w)));
    EXPECT_EQ(ToIndentedJsonText(Empty{}), ToIndentedText(ToJson(Empty{})));
}

}  // namespace
}  // namespace henna::game
