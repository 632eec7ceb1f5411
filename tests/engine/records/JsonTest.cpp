/*
 * Checks how records turn into JSON text and back, and that the project's parser builds the same
 * trees as nlohmann::ordered_json. Sample records list their members through visit; ToJson and
 * ToIndentedText write them, and ParseJson with FromJson reads them into a record that already
 * holds values, collecting warnings for members of the wrong kind. Most of the record tests start
 * from the same filled record and compare whole records, so a member changed by accident shows up
 * too. The parser tests hold QuickParseJson and ParseJson against the library on accepted and
 * refused texts.
 */
#include "engine/records/Json.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/records/QuickJsonParse.h"
#include "engine/services/Files.h"
#include "tests/support/ShippedScenes.h"

namespace henna {
namespace {

// Used as an element of a list. Its defaults matter: a record read from a list keeps them for
// members that are absent or wrong, which is why isLocked starts as true, a value distinct from a
// zeroed bool.
struct Player {
    std::string playerName;
    std::int32_t playerHealth = 0;
    bool isLocked = true;

    // The visitor gets each member's name in the file and a reference to it, so one function can
    // serve both writing and reading. The order of the calls is the order in which the members are
    // written.
    template <class V>
    void visit(V& v) {
        v("playerName", playerName);
        v("playerHealth", playerHealth);
        v("isLocked", isLocked);
    }
    // Compares all members, so a new one joins the whole-record checks without further work. It
    // still has to be added to visit to be written or read.
    bool operator==(const Player&) const = default;
};

// A nested record with lists of booleans, worth testing apart because std::vector<bool> hands out
// proxies instead of bool references.
struct Makeup {
    std::vector<bool> hairsUnlocked;
    std::vector<bool> blashUnlocked;

    template <class V>
    void visit(V& v) {
        v("hairsUnlocked", hairsUnlocked);
        v("blashUnlocked", blashUnlocked);
    }
    bool operator==(const Makeup&) const = default;
};

// Members deliberately not in alphabetical order: the file must follow this order.
struct Progress {
    // The defaults differ from what Filled sets for most members, so a round trip that loses one
    // of those does not go unnoticed.
    std::int32_t LevelsUnlocked = 1;
    std::int64_t playTime = 0;
    float ratio = 0.5f;
    double exact = 0.0;
    std::string ProfileName;
    bool ProfileCreated = false;
    std::vector<Player> Players;
    Makeup girlMakeupProps;
    // A list of lists, to show that element kinds are checked at depth as well.
    std::vector<std::vector<std::int32_t>> grid;
    std::string hashOfSaveData;

    template <class V>
    void visit(V& v) {
        v("LevelsUnlocked", LevelsUnlocked);
        v("playTime", playTime);
        v("ratio", ratio);
        v("exact", exact);
        v("ProfileName", ProfileName);
        v("ProfileCreated", ProfileCreated);
        v("Players", Players);
        v("girlMakeupProps", girlMakeupProps);
        v("grid", grid);
        v("hashOfSaveData", hashOfSaveData);
    }
    bool operator==(const Progress&) const = default;
};

Progress Filled() {
    Progress p;
    p.LevelsUnlocked = 4;
    // Above 4294967295, so it would not survive a detour through 32 bits.
    p.playTime = 5000000000;
    // 0.1f is not exactly 0.1: widened to a double it would print as 0.10000000149011612. The
    // expected text 0.1 therefore holds only if the float is written in its own shortest form.
    p.ratio = 0.1f;
    p.exact = 2.5;
    // Holds quotes that need escaping and a two-byte UTF-8 letter that must be written as it is.
    p.ProfileName = "Bride \"Asha\" caf\xC3\xA9";
    p.ProfileCreated = true;
    p.Players = {{"Asha", 100, false}, {"Ravi", -3, true}};
    p.girlMakeupProps.hairsUnlocked = {false, true, true};
    // The empty inner list, like blashUnlocked left empty, checks that an empty list is written as
    // [] on one line.
    p.grid = {{1, 2}, {}};
    return p;
}

// For texts expected to be valid. A failure is recorded with the parser's message, and a null tree
// is returned so that the calling test can carry on.
nlohmann::ordered_json Parse(const std::string& text) {
    std::string error;
    auto j = ParseJson(text, &error);
    EXPECT_TRUE(j.has_value()) << error;
    return j.value_or(nlohmann::ordered_json());
}

TEST(RecordJson, WritesMembersInDeclarationOrderAsIndentedText) {
    // The raw string is compared character for character: two spaces for each level, one list
    // element to a line and no line break after the last brace.
    EXPECT_EQ(ToIndentedText(ToJson(Filled())), R"({
  "LevelsUnlocked": 4,
  "playTime": 5000000000,
  "ratio": 0.1,
  "exact": 2.5,
  "ProfileName": "Bride \"Asha\" café",
  "ProfileCreated": true,
  "Players": [
    {
      "playerName": "Asha",
      "playerHealth": 100,
      "isLocked": false
    },
    {
      "playerName": "Ravi",
      "playerHealth": -3,
      "isLocked": true
    }
  ],
  "girlMakeupProps": {
    "hairsUnlocked": [
      false,
      true,
      true
    ],
    "blashUnlocked": []
  },
  "grid": [
    [
      1,
      2
    ],
    []
  ],
  "hashOfSaveData": ""
})");
}

TEST(RecordJson, RoundTripRestoresEveryField) {
    const Progress original = Filled();
    // Starts from the defaults, so whatever equals the original at the end was read from the text.
    Progress loaded;
    std::vector<std::string> warnings;
    FromJson(Parse(ToIndentedText(ToJson(original))), loaded, &warnings);
    EXPECT_EQ(warnings, std::vector<std::string>{});
    EXPECT_EQ(loaded, original);
    // Writing what was read gives the same text, so digests of it are stable.
    EXPECT_EQ(ToIndentedText(ToJson(loaded)), ToIndentedText(ToJson(original)));
}

TEST(RecordJson, AbsentMembersKeepTheirValuesAndUnknownOnesAreIgnored) {
    // Starting from a filled record instead of a default one shows that absent members keep their
    // earlier values. The empty girlMakeupProps object must likewise leave hairsUnlocked as it
    // was.
    Progress p = Filled();
    std::vector<std::string> warnings;
    FromJson(Parse(R"({"LevelsUnlocked": 9, "Unknown": [1, 2], "girlMakeupProps": {}})"), p,
             &warnings);
    Progress expected = Filled();
    expected.LevelsUnlocked = 9;
    EXPECT_EQ(p, expected);
    EXPECT_EQ(warnings, std::vector<std::string>{});
}

TEST(RecordJson, AcceptsEquivalentForms) {
    struct Case {
        const char* json;
        std::function<void(Progress&)> expect;
    };
    // Each text changes one member and expect applies the same change to a filled record. Null
    // counts as an empty text, a whole number written 3.0 counts as an integer, both ends of the
    // integer ranges fit, and an empty list replaces the old elements instead of being merged with
    // them.
    const Case cases[] = {
        {R"({"ProfileName": null})", [](Progress& p) { p.ProfileName = ""; }},
        {R"({"LevelsUnlocked": 3.0})", [](Progress& p) { p.LevelsUnlocked = 3; }},
        {R"({"LevelsUnlocked": -2147483648})", [](Progress& p) { p.LevelsUnlocked = INT32_MIN; }},
        {R"({"LevelsUnlocked": 2147483647})", [](Progress& p) { p.LevelsUnlocked = INT32_MAX; }},
        {R"({"playTime": 9223372036854775807})", [](Progress& p) { p.playTime = INT64_MAX; }},
        {R"({"ratio": 2})", [](Progress& p) { p.ratio = 2.0f; }},
        {R"({"Players": []})", [](Progress& p) { p.Players.clear(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        Progress p = Filled();
        Progress expected = Filled();
        c.expect(expected);
        std::vector<std::string> warnings;
        FromJson(Parse(c.json), p, &warnings);
        EXPECT_EQ(warnings, std::vector<std::string>{});
        EXPECT_EQ(p, expected);
    }
}

TEST(RecordJson, WrongKindOfMemberIsSkippedWithAWarningAndTheRestLoads) {
    struct Case {
        const char* member;
        const char* warning;
        // Set only where the faulty member is still loaded in part; the other cases expect it to
        // keep its old value.
        std::function<void(Progress&)> partly = nullptr;
    };
    // The limits are tried one step outside: 2147483648 is one above the largest 32-bit integer,
    // and 9223372036854775808 one above the largest 64-bit one, though it still fits an unsigned
    // integer. 1e300 is a fine double but too large for a float. A list with one element of the
    // wrong kind is refused whole, so the old list stays.
    const Case cases[] = {
        {R"("LevelsUnlocked": "3")", "LevelsUnlocked: expected a 32-bit integer"},
        {R"("LevelsUnlocked": 2147483648)", "LevelsUnlocked: expected a 32-bit integer"},
        {R"("LevelsUnlocked": -2147483649)", "LevelsUnlocked: expected a 32-bit integer"},
        {R"("LevelsUnlocked": 2.5)", "LevelsUnlocked: expected a 32-bit integer"},
        {R"("LevelsUnlocked": true)", "LevelsUnlocked: expected a 32-bit integer"},
        {R"("LevelsUnlocked": null)", "LevelsUnlocked: expected a 32-bit integer"},
        {R"("playTime": 9223372036854775808)", "playTime: expected a 64-bit integer"},
        {R"("playTime": 1e300)", "playTime: expected a 64-bit integer"},
        {R"("ratio": "0.5")", "ratio: expected a number"},
        {R"("ratio": 1e300)", "ratio: expected a number"},
        {R"("ProfileName": 5)", "ProfileName: expected a text"},
        {R"("ProfileCreated": 1)", "ProfileCreated: expected a boolean"},
        {R"("girlMakeupProps": {"hairsUnlocked": [true, 1]})",
         "girlMakeupProps.hairsUnlocked: expected a list of booleans"},
        {R"("girlMakeupProps": {"hairsUnlocked": true})",
         "girlMakeupProps.hairsUnlocked: expected a list of booleans"},
        {R"("girlMakeupProps": [])", "girlMakeupProps: expected an object"},
        {R"("Players": [{"playerName": "Zoe"}, 3])", "Players: expected a list of objects"},
        {R"("grid": [[1], [true]])", "grid: expected a list of lists of 32-bit integers"},
        // A wrong member inside a list's record only loses that member.
        {R"("Players": [{"playerName": "Zoe", "playerHealth": "high"}])",
         "Players[0].playerHealth: expected a 32-bit integer",
         [](Progress& p) {
             // The health is the default 0 and not the 100 of the player who stood first, so list
             // records are built afresh and not laid over the old elements.
             p.Players = {Player{"Zoe", 0, true}};
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        Progress p = Filled();
        Progress expected = Filled();
        // This member follows the faulty one in the text, so its new value proves that reading
        // went on after the warning.
        expected.exact = 7.25;
        // The check is needed because calling an empty std::function throws.
        if (c.partly) c.partly(expected);
        std::vector<std::string> warnings;
        FromJson(Parse(std::string("{") + c.member + R"(, "exact": 7.25})"), p, &warnings);
        EXPECT_EQ(warnings, std::vector<std::string>{c.warning});
        EXPECT_EQ(p, expected);
    }
}

TEST(RecordJson, NonObjectChangesNothing) {
    for (const char* text : {"[]", "3", "null", "\"text\""}) {
        Progress p = Filled();
        std::vector<std::string> warnings;
        FromJson(Parse(text), p, &warnings);
        EXPECT_EQ(p, Filled()) << text;
        // The warning has no member path in front, since the fault lies in the outermost value.
        EXPECT_EQ(warnings, std::vector<std::string>{"expected an object"}) << text;
    }
}

TEST(RecordJson, ParseJsonReportsWhereTheTextIsBroken) {
    std::string error;
    EXPECT_FALSE(ParseJson("{\n  \"Coins\": 5,\n  \"isSound\": [1,,2]\n}", &error).has_value());
    EXPECT_NE(error.find("line 3"), std::string::npos) << error;
    // The library's exception texts start with a tag such as [json.exception.parse_error.101],
    // which must not reach the caller.
    EXPECT_EQ(error.find("[json."), std::string::npos) << error;
    EXPECT_FALSE(ParseJson("", &error).has_value());
    EXPECT_FALSE(ParseJson("{} trailing", &error).has_value());
}

// The tree is the library's own, member order and repeated names included, on both sides of
// the size where an object starts to index its names.
TEST(RecordJson, ParseJsonBuildsTheSameTreeAsTheLibrary) {
    // Makes an object of n distinct names in scattered order and then repeats one of them. 7919 is
    // prime, so i * 7919 % n runs through each of 0 to n-1 once, provided n is no multiple of it.
    // For n = 10 the names come as k0, k9, k8 and so on, and k3 is made at i = 7. The library
    // keeps a repeated name in its first place with its last value, so there k3 stays eighth and
    // holds "last" instead of 7.
    auto manyMembers = [](int n, const std::string& repeat) {
        std::string text = "{";
        for (int i = 0; i < n; ++i)
            text += "\"k" + std::to_string((i * 7919) % n) + "\": " + std::to_string(i) + ", ";
        return text + "\"" + repeat + "\": \"last\", \"z\": [{\"b\": 1, \"a\": 2}]}";
    };
    const std::string texts[] = {
        R"({"b": 1, "a": {"d": [1, 2.5, "x", null, true], "c": {}}, "b": 2})",
        R"([{"x": 1, "x": 2}, [], [[{"q": -3}]], "s", 18446744073709551615, -9223372036854775808])",
        R"("a text")",
        manyMembers(10, "k3"),
        manyMembers(40, "k3"),
        manyMembers(40, "k39"),
        manyMembers(5000, "k17"),
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 60));
        const auto ours = ParseJson(text);
        ASSERT_TRUE(ours.has_value());
        const auto library = nlohmann::ordered_json::parse(text);
        EXPECT_EQ(*ours, library);
        // The dump also tells 1 from 1.0, which compare as equal.
        EXPECT_EQ(ours->dump(), library.dump());
    }
}

// The same tree down to the kind of every number (the library's == takes 1 and 1u, 0.0 and
// -0.0 for equal) and the bits of every double.
::testing::AssertionResult SameTree(const nlohmann::ordered_json& a,
                                    const nlohmann::ordered_json& b) {
    // The type tells signed, unsigned and floating-point numbers apart, so numbers of different
    // kinds fail here before their values are looked at.
    if (a.type() != b.type())
        return ::testing::AssertionFailure() << a.dump() << " vs " << b.dump();
    if (a.is_number_float() && std::bit_cast<std::uint64_t>(a.get<double>()) !=
                                   std::bit_cast<std::uint64_t>(b.get<double>()))
        return ::testing::AssertionFailure() << a.dump() << " vs " << b.dump();
    if (a.is_object()) {
        // The sizes must match before the loop below, which tests only ia against its end and
        // advances ib along with it.
        if (a.size() != b.size()) return ::testing::AssertionFailure() << "member counts differ";
        for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
            // Members are paired by position, so the same names in another order count as a
            // difference.
            if (ia.key() != ib.key())
                return ::testing::AssertionFailure() << ia.key() << " vs " << ib.key();
            if (auto same = SameTree(*ia, *ib); !same) return same;
        }
        return ::testing::AssertionSuccess();
    }
    if (a.is_array()) {
        if (a.size() != b.size()) return ::testing::AssertionFailure() << "list lengths differ";
        for (std::size_t i = 0; i < a.size(); ++i)
            if (auto same = SameTree(a[i], b[i]); !same) return same;
        return ::testing::AssertionSuccess();
    }
    if (a != b) return ::testing::AssertionFailure() << a.dump() << " vs " << b.dump();
    return ::testing::AssertionSuccess();
}

// The quick reader either gives the library's tree or gives up and leaves the text to it;
// ParseJson gives the library's tree either way.
TEST(RecordJson, QuickReaderGivesTheLibrarysTreeOrLeavesTheTextToIt) {
    struct Case {
        std::string text;
        bool quick;  // the quick reader takes it on
    };
    // Integers past 64 bits become doubles: 18446744073709551615 is the largest that stays an
    // integer, and -9223372036854775809 is one too low. The escape pair d83d, dc8D joins to 10000
    // + (3d << 10) + 8d = 1F48D in hexadecimal, the character the next row spells as raw UTF-8
    // bytes. Three texts are left to the library: one with a byte order mark, one whose number
    // underflows, and one with a zero byte, which the library takes as the end of the text. That
    // last string needs its length, 17, or it would be cut at the zero.
    const Case cases[] = {
        {R"({"b": 1, "a": {"d": [1, 2.5, "x", null, true, false], "c": {}}, "b": [2, {}]})", true},
        {" \t\r\n[ [] , [[ {\"q\" :-3}]],\"s\"]\n ", true},
        {"18446744073709551615", true},
        {"[18446744073709551616, -9223372036854775808, -9223372036854775809, -0, -0.0, 0]", true},
        {"[0.1, 1e5, 1E+5, -2.5e-3, 123456789012345678901234567890, 4.9e-324, "
         "1.7976931348623157e308]",
         true},
        {R"(["tab\tquote\"slash\/back\\\b\f\n\r", "", "caf\u00e9"])", true},
        {R"(["\u0000\u007F\u0080\u07ff\u0800\uFFFF", "\ud83d\udc8D", "\u00D7"])", true},
        {"[\"caf\xC3\xA9 \xE0\xA4\xB9 \xF0\x9F\x92\x8D \xED\x9F\xBF\"]", true},
        {"\xEF\xBB\xBF{\"a\": 1}", false},
        {"[1e-400]", false},
        {std::string("{\"a\": 1}\0 garbage", 17), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto library = nlohmann::ordered_json::parse(c.text);
        const auto quick = QuickParseJson(c.text);
        EXPECT_EQ(quick.has_value(), c.quick);
        if (quick) {
            EXPECT_TRUE(SameTree(*quick, library));
        }
        // Whether or not the quick reader took the text, the result has to be the same, down to
        // the number kinds.
        const auto ours = ParseJson(c.text);
        ASSERT_TRUE(ours.has_value());
        EXPECT_TRUE(SameTree(*ours, library));
    }
    // Every shipped scene file takes the quick way, to the same tree.
    for (const std::string& name : testing::ShippedSceneNames()) {
        SCOPED_TRACE(name);
        const auto text = Files::ReadAll(std::filesystem::path(HENNA_SOURCE_DIR) / "assets" /
                                         "scenes" / (name + ".json"));
        ASSERT_TRUE(text.has_value());
        const auto quick = QuickParseJson(*text);
        // Giving up would still be correct for ParseJson, but here it fails the test: scene files
        // are expected to stay within what the quick reader handles.
        ASSERT_TRUE(quick.has_value());
        EXPECT_TRUE(SameTree(*quick, nlohmann::ordered_json::parse(*text)));
    }
}

// Text the library refuses never comes out of the quick reader as a tree.
TEST(RecordJson, QuickReaderRefusesWhatTheLibraryRefuses) {
    // Besides broken structure and numbers, the list holds a raw control character, surrogate
    // escapes without their partner and bytes that are not UTF-8: an overlong zero, an encoded
    // surrogate, a code point above 10FFFF, a sequence cut short and FF, which never occurs. 1e400
    // is well formed but too large for a double.
    const std::string texts[] = {
        "",
        " ",
        "{",
        "[1,]",
        "{\"a\":1,}",
        "{,}",
        "[,1]",
        "{\"a\" 1}",
        "{1: 2}",
        "01",
        "-",
        "-01",
        "1.",
        ".5",
        "1e",
        "1e+",
        "+1",
        "[1 2]",
        "tru",
        "nul",
        "truex",
        "\"open",
        "\"a\\x\"",
        "\"ctl\x01\"",
        "\"\xC0\x80\"",
        "\"\xED\xA0\x80\"",
        "\"\xF4\x90\x80\x80\"",
        "\"\xE2\x82\"",
        "\"\xFF\"",
        "[1e400]",
        R"("\u12")",
        R"("\u12g4")",
        R"("\ud83d")",
        R"("\ud83d\u0041")",
        R"("\udc8d")",
        "{} {}",
        "[]]",
        "{\"a\": [}",
        "NaN",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        // Checks the table itself: each text must be one the library refuses, or the lines below
        // would prove nothing.
        EXPECT_FALSE(nlohmann::ordered_json::accept(text));
        EXPECT_FALSE(QuickParseJson(text).has_value());
        // Made anew for each text, so a message found in it comes from this call and not from an
        // earlier one.
        std::string error;
        EXPECT_FALSE(ParseJson(text, &error).has_value());
        EXPECT_FALSE(error.empty());
    }
}

TEST(RecordJson, IndentedTextSurvivesBytesThatAreNotUtf8) {
    Progress p;
    // The byte ff never occurs in UTF-8, and the library's dump throws on it by default. The text
    // must instead carry the replacement character, EF BF BD, so that a record with a damaged name
    // can still be written. The space after \xff also ends the escape, which would otherwise take
    // in the b of byte.
    p.ProfileName = "bad \xff byte";
    const std::string text = ToIndentedText(ToJson(p));
    EXPECT_NE(text.find("\"ProfileName\": \"bad \xEF\xBF\xBD byte\""), std::string::npos) << text;
}

}  // namespace
}  // namespace henna
