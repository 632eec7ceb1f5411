/*
 * Checks the text form of a recording from both sides: what the formatting functions write must
 * parse back to equal values, and text typed by hand must parse as well. Broken text must be
 * refused with the line of its first fault and a message that explains it. The refusals are rows
 * of a table, each run as a test of its own through one shared parameterized body.
 */
#include "engine/tools/RecordFormat.h"

#include <gtest/gtest.h>

#include <cctype>

namespace henna {
namespace {

// Builds the text as a recorder would, header first, then events in frame order, then the end
// line, and compares each part after parsing. The seed is the largest 64-bit unsigned value, so a
// detour through a signed or floating type would show.
TEST(RecordFormat, WrittenLinesReadBackAsTheSameRecording) {
    Recording rec;
    rec.header.scene = "GirlSpa";
    rec.header.seed = 18446744073709551615ull;
    rec.header.screen = Vec2{1080, 1920};
    // Values such as 1e-7 and 1/3 need more than the six digits a stream prints by default, so
    // shortened output fails the exact comparison below. Two events share frame 3, and the Cancel
    // uses pointer 3, so a non-zero id makes the trip too.
    rec.events = {{3, PointerKind::Down, {270.25f, 0.1f}, 0},
                  {3, PointerKind::Move, {-4.5f, 1e-7f}, 0},
                  {9, PointerKind::Up, {1.0f / 3.0f, 959.999f}, 0},
                  {12, PointerKind::Cancel, {5, 6}, 3}};
    // For a key event keyDown holds the direction, not the pointer kind: the second event is
    // copied from the first and keeps PointerKind::Down although its key goes up.
    RecordedEvent space{12, PointerKind::Down, {}, 0};
    space.key = Key::Space;
    space.keyDown = true;
    RecordedEvent left = space;
    left.frame = 15;
    left.key = Key::Left;
    left.keyDown = false;
    rec.events.push_back(space);
    rec.events.push_back(left);
    std::string text = FormatRecordHeader(rec.header) + "\n";
    for (const auto& e : rec.events)
        text += FormatRecordedEvent(e) + "\n";
    // The end frame is passed in by itself, since rec has no endFrame set. It must not lie before
    // the last event, here frame 15.
    text += FormatRecordEnd(40) + "\n";

    RecordError error;
    auto back = ParseRecording(text, error);
    ASSERT_TRUE(back) << error.line << ": " << error.message;
    EXPECT_EQ(back->header.scene, "GirlSpa");
    EXPECT_EQ(back->header.seed, rec.header.seed);
    EXPECT_EQ(back->header.screen, rec.header.screen);
    EXPECT_EQ(back->events, rec.events);  // points survive exactly, not just closely
    EXPECT_EQ(back->endFrame, 40);
}

// Mixes both line endings, tabs, runs of spaces, blank lines and comments, both on their own lines
// and after an event. None of these may become an event or spoil a neighbouring word, and the last
// line must count even without a newline.
TEST(RecordFormat, LinesReadAsAPersonWritesThem) {
    const std::string text =
        "henna-record v1 scene=GirlSpa   # hand-written\r\n"
        "\n"
        "# press the tweezer\n"
        "\t10   down 60 760\r\n"
        "10 move 61 760   # same frame is fine\n"
        "   \n"
        "11 up 200.5 300";  // no newline at the end
    RecordError error;
    auto rec = ParseRecording(text, error);
    ASSERT_TRUE(rec) << error.line << ": " << error.message;
    EXPECT_EQ(rec->header.scene, "GirlSpa");
    // Seed and screen are optional, and left out they stay unset instead of becoming zero, so a
    // replay can tell that no value was recorded. The missing end line is treated the same way.
    EXPECT_FALSE(rec->header.seed);
    EXPECT_FALSE(rec->header.screen);
    ASSERT_EQ(rec->events.size(), 3u);
    EXPECT_EQ(rec->events[0], (RecordedEvent{10, PointerKind::Down, {60, 760}, 0}));
    EXPECT_EQ(rec->events[2], (RecordedEvent{11, PointerKind::Up, {200.5f, 300}, 0}));
    EXPECT_FALSE(rec->endFrame);
}

// A recording needs neither events nor an end line, but the header line is required: the table
// below refuses an empty file.
TEST(RecordFormat, HeaderAloneIsAnEmptyRecording) {
    RecordError error;
    auto rec = ParseRecording("henna-record v1\n", error);
    ASSERT_TRUE(rec);
    EXPECT_TRUE(rec->header.scene.empty());
    EXPECT_TRUE(rec->events.empty());
}

struct Malformed {
    const char* what;
    const char* text;
    int line;
    const char* message;  // a part of the message
};

class RecordFormatMalformed : public ::testing::TestWithParam<Malformed> {};

// Looks for only a part of the message, so its wording can grow without breaking the rows. Both
// checks print the full message when they fail.
TEST_P(RecordFormatMalformed, IsRefusedWithItsLineNumber) {
    const Malformed& m = GetParam();
    RecordError error;
    EXPECT_FALSE(ParseRecording(m.text, error));
    EXPECT_EQ(error.line, m.line) << error.message;
    EXPECT_NE(error.message.find(m.message), std::string::npos) << error.message;
}

constexpr const char* H = "henna-record v1 scene=GirlSpa seed=1\n";

// clang-format off
const Malformed kMalformed[] = {
    {"empty file", "", 1, "empty"},
    {"no header", "10 down 1 2\n", 1, "henna-record v1"},
    {"blank first line", "\nhenna-record v1\n", 1, "henna-record v1"},
    {"no version", "henna-record\n", 1, "no version"},
    {"future version", "henna-record v2\n", 1, "unsupported version \"v2\""},
    {"header word without value", "henna-record v1 GirlSpa\n", 1, "name=value"},
    {"unknown header option", "henna-record v1 sede=4\n", 1, "unknown header option \"sede\""},
    {"option twice", "henna-record v1 seed=1 seed=2\n", 1, "given twice"},
    {"empty scene", "henna-record v1 scene=\n", 1, "scene name"},
    {"negative seed", "henna-record v1 seed=-1\n", 1, "seed must be a whole number"},
    {"seed too big", "henna-record v1 seed=18446744073709551616\n", 1, "seed must be"},
    {"seed not a number", "henna-record v1 seed=abc\n", 1, "seed must be"},
    {"screen without x", "henna-record v1 screen=540\n", 1, "WIDTHxHEIGHT"},
    {"zero screen", "henna-record v1 screen=0x960\n", 1, "WIDTHxHEIGHT"},
    {"frame zero", "henna-record v1\n0 down 1 2\n", 2, "from 1 to"},
    {"negative frame", "henna-record v1\n-3 down 1 2\n", 2, "from 1 to"},
    // Past the longest run a replay would play practically for ever, and near the top of the
    // type the tail after the last event would overflow.
    {"frame past the longest run", "henna-record v1\n1000000000000 down 1 2\n", 2, "to 60000000"},
    {"event at the largest frame", "henna-record v1\n9223372036854775807 key P down\n", 2,
     "to 60000000"},
    {"end past the longest run", "henna-record v1\n9223372036854775807 end\n", 2, "to 60000000"},
    {"fractional frame", "henna-record v1\n1.5 down 1 2\n", 2, "whole number"},
    {"kind missing", "henna-record v1\n\n7\n", 3, "<frame> end"},
    {"unknown kind", "henna-record v1\n7 press 1 2\n", 2, "unknown event \"press\""},
    {"kinds are lower case", "henna-record v1\n7 Down 1 2\n", 2, "unknown event \"Down\""},
    {"point missing", "henna-record v1\n7 down 12\n", 2, "needs a point"},
    {"x not a number", "henna-record v1\n7 move abc 2\n", 2, "x must be a number"},
    {"y not finite", "henna-record v1\n7 move 1 nan\n", 2, "y must be a number"},
    {"y infinite", "henna-record v1\n7 move 1 inf\n", 2, "y must be a number"},
    {"x with trailing junk", "henna-record v1\n7 move 1px 2\n", 2, "x must be a number"},
    {"bad pointer id", "henna-record v1\n7 up 1 2 -1\n", 2, "pointer id"},
    {"pointer id past the type", "henna-record v1\n7 up 1 2 2147483648\n", 2, "from 0 to 2147483647"},
    {"extra word", "henna-record v1\n7 up 1 2 0 9\n", 2, "unexpected \"9\""},
    {"frames go back", "henna-record v1\n7 down 1 2\n\n5 up 1 2\n", 4,
     "frame 5 comes before frame 7 of line 2"},
    {"end before last event", "henna-record v1\n7 down 1 2\n6 end\n", 3, "end frame 6"},
    {"word after end", "henna-record v1\n7 end now\n", 2, "after end"},
    {"event after end", "henna-record v1\n7 end\n8 down 1 2\n", 3, "follow the end line (line 2)"},
    {"second end", "henna-record v1\n7 end\n# fine\n9 end\n", 4, "follow the end line"},
    {"key without a name", "henna-record v1\n7 key\n", 2, "needs a key and down or up"},
    {"unknown key", "henna-record v1\n7 key F13 down\n", 2, "unknown key \"F13\""},
    {"key neither down nor up", "henna-record v1\n7 key Space held\n", 2, "down or up"},
    {"key frames go back", "henna-record v1\n7 key P down\n5 key P up\n", 3, "frames never go back"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Lines, RecordFormatMalformed, ::testing::ValuesIn(kMalformed),
                         [](const auto& info) {
                             // Turns the description into a test name, for example "frame zero"
                             // into "frame_zero". GoogleTest needs these names to be unique, so
                             // two descriptions must differ in more than spaces and punctuation.
                             std::string name;
                             // The cast in the loop matters because isalnum is undefined for
                             // negative values, which a plain char can hold.
                             for (char c : std::string(info.param.what))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

TEST(RecordFormat, TheFirstFaultIsTheOneReported) {
    RecordError error;
    EXPECT_FALSE(ParseRecording(std::string(H) + "1 down 1 2\n2 jump 1 2\n3 down x y\n", error));
    EXPECT_EQ(error.line, 3);
}

}  // namespace
}  // namespace henna
