/*
 * Plays input into a headless test world, records it to a text file, and feeds recordings back
 * through a replayer to see that the same calls arrive at the same frames. Pads covering the
 * canvas carry journal components that turn pointer calls into lines of text, so a live run and
 * its replay compare as plain lists of strings. A recorder is opened, started on a world, left to
 * run while the test steps frames, and then finished before the file is read. A replay takes
 * parsed text and a new world, whose frame count starts over.
 */
#include "engine/input/Keyboard.h"
#include "engine/tools/InputRecording.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Component.h"
#include "engine/input/Camera.h"
#include "engine/physics/Collider2D.h"
#include "engine/services/Files.h"
#include "engine/testing/TestWorld.h"

namespace henna {
namespace {

/// Writes down every pointer call it gets, with the frame and the canvas point.
class PointerJournal : public Component {
  public:
    // The list is borrowed from the test, not owned, so it must be alive whenever the world
    // delivers pointer events.
    explicit PointerJournal(std::vector<std::string>* out) : out_(out) {}
    void OnPointerDown(const PointerEvent& e) override { Note("down", e); }
    void OnPointerDrag(const PointerEvent& e) override { Note("drag", e); }
    void OnPointerUp(const PointerEvent& e) override { Note("up", e); }

  private:
    // Reads the frame count while the event is being delivered, so the number is that of the frame
    // which handled it, not of the push before it. The stream keeps its default of six significant
    // digits, which is enough to print 200.25 in full.
    void Note(const char* what, const PointerEvent& e) {
        std::ostringstream s;
        s << world().time().frameCount << " " << what << " " << e.world.x << " " << e.world.y;
        out_->push_back(s.str());
    }
    std::vector<std::string>* out_;
};

// Centred at 270, 480 with size 540 x 960, the pad spans 0..540 by 0..960, the whole canvas. The
// collider gets no size of its own, and presses far from the centre, such as 100, 200, still have
// to reach it.
void AddPad(TestWorld& tw, std::vector<std::string>* journal) {
    GameObject* pad = tw.Create("Pad");
    pad->transform().SetLocalPosition({270, 480, 0});
    pad->transform().SetSize({540, 960});
    pad->AddComponent<BoxCollider2D>();
    pad->AddComponent<PointerJournal>(journal);
}

// Binary mode keeps line ends as they were written, so the exact comparisons below see the real
// bytes. A file that cannot be opened reads as an empty string.
std::string ReadText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// For texts that are expected to be well formed. A parse error fails the test with its line and
// message, but an empty recording is still returned, because the fatal ASSERT macros cannot be
// used in a function that returns a value.
Recording Parse(const std::string& text) {
    RecordError error;
    auto rec = ParseRecording(text, error);
    EXPECT_TRUE(rec) << error.line << ": " << error.message;
    return rec ? *rec : Recording{};
}

/// Runs a replay the way the app does: the replayer before every frame, until it stops.
int RunReplay(TestWorld& tw, InputReplayer& replayer, int maxFrames = 100000) {
    int frames = 0;
    // The limit is tested first, so once it is reached the replayer is not asked again. A false
    // from BeforeFrame ends the loop before a frame runs, so the result counts only frames really
    // played.
    while (frames < maxFrames && replayer.BeforeFrame(tw.world())) {
        tw.world().Frame(HeadlessBackend::kStep);
        ++frames;
    }
    return frames;
}

class InputRecordingTest : public ::testing::Test {
  protected:
    // The process id keeps test processes running side by side from writing over each other's
    // file.
    std::filesystem::path file_ = std::filesystem::temp_directory_path() /
                                  ("henna-record-test-" + std::to_string(::getpid()) + ".txt");
    // Removing a file that does not exist is no error, so tests that record nothing can share
    // this.
    void TearDown() override { std::filesystem::remove(file_); }
};

// Two idle frames put the press in frame 3. The drag from 100, 200 to 150, 200.5 takes two frames,
// so its halfway point 125, 200.25 falls in frame 4 and its target in frame 5. The release is
// frame 6, and three more idle frames make 9 the end.
TEST_F(InputRecordingTest, RecordsEachDispatchedEventWithItsFrame) {
    TestWorld tw;
    std::vector<std::string> journal;
    AddPad(tw, &journal);
    InputRecorder recorder;
    std::string error;
    ASSERT_TRUE(recorder.Open(file_, error)) << error;
    // No screen is given here, yet the header line must say 540x960: Start fills it in from the
    // world.
    recorder.Start(tw.world(), RecordHeader{"GirlSpa", 7, std::nullopt});
    tw.Step(2);
    tw.Press({100, 200});
    tw.DragTo({150, 200.5f}, 2);
    tw.Release();
    tw.Step(3);
    ASSERT_TRUE(recorder.Finish(tw.world(), error)) << error;

    EXPECT_EQ(ReadText(file_),
              "henna-record v1 scene=GirlSpa seed=7 screen=540x960\n"
              "3 down 100 200\n"
              "4 move 125 200.25\n"
              "5 move 150 200.5\n"
              "6 up 150 200.5\n"
              "9 end\n");
    tw.Press({1, 1});  // after Finish nothing more is written
    EXPECT_EQ(ReadText(file_).find("10 down"), std::string::npos);
}

// Runs a scripted session live, then plays its file into a second world with the same pad. The odd
// fractions check that points keep their place through the text and back.
TEST_F(InputRecordingTest, AReplayDeliversTheSameCallsAtTheSameFrames) {
    std::vector<std::string> live;
    {
        TestWorld tw;
        AddPad(tw, &live);
        InputRecorder recorder;
        std::string error;
        ASSERT_TRUE(recorder.Open(file_, error));
        recorder.Start(tw.world(), {});
        tw.Step(5);
        tw.Press({10.3f, 20.7f});
        tw.DragTo({400.1f, 900.9f}, 5);
        tw.Release();
        tw.Press({300, 300});  // a second press in a later frame
        // Push only queues an event. Both wait for the next Step and so share frame 14, and the
        // replay must deliver them there in the same order.
        tw.world().pointer().Push(PointerKind::Move, {301, 301});
        tw.world().pointer().Push(PointerKind::Up, {302, 302});  // two events in one frame
        tw.Step();
        tw.Step(30);
        ASSERT_TRUE(recorder.Finish(tw.world(), error));
    }
    std::vector<std::string> replayed;
    TestWorld tw;
    AddPad(tw, &replayed);
    InputReplayer replayer(Parse(ReadText(file_)));
    const int frames = RunReplay(tw, replayer);
    EXPECT_EQ(replayed, live);
    // One term for each stretch of the live run: idle, press, drag, release, second press, the
    // frame with two events, idle. The sum is 44, so the idle tail has to be replayed too.
    EXPECT_EQ(frames, 5 + 1 + 5 + 1 + 1 + 1 + 30);
    EXPECT_EQ(replayer.pending(), 0u);
}

// Space is pushed down after frame 3 and up after frame 7. The changes therefore belong to frames
// 4 and 8, and the key reads as held in frames 4 to 7.
TEST_F(InputRecordingTest, KeysAreRecordedAndReplayedAtTheirFrames) {
    std::vector<int64_t> live;
    {
        TestWorld tw;
        InputRecorder recorder;
        std::string error;
        ASSERT_TRUE(recorder.Open(file_, error));
        recorder.Start(tw.world(), {});
        tw.Step(3);
        tw.world().keyboard().Push(Key::Space, true);
        tw.Step(4);
        tw.world().keyboard().Push(Key::Space, false);
        tw.Step(2);
        ASSERT_TRUE(recorder.Finish(tw.world(), error));
    }
    EXPECT_NE(ReadText(file_).find("4 key Space down\n8 key Space up\n"), std::string::npos)
        << ReadText(file_);
    TestWorld tw;
    InputReplayer replayer(Parse(ReadText(file_)));
    std::vector<int64_t> held;
    for (;;) {
        // Pushed before BeforeFrame on purpose: that call has to throw away what live input has
        // queued before the frame can see it. Pushed after it, P would be outside what this test
        // checks.
        tw.world().keyboard().Push(Key::P, true);  // live keys do not get through
        if (!replayer.BeforeFrame(tw.world())) break;
        tw.world().Frame(HeadlessBackend::kStep);
        if (Keyboard::GetKey(Key::Space)) held.push_back(tw.world().time().frameCount);
        EXPECT_FALSE(Keyboard::GetKey(Key::P));
    }
    EXPECT_EQ(held, (std::vector<int64_t>{4, 5, 6, 7}));
}

// Only two frames are run. The first has no event, and in the second a live press competes with
// the recorded one. The up of frame 3 is not reached, so the journal must hold the recorded press
// alone.
TEST_F(InputRecordingTest, LiveInputIsDroppedDuringAReplay) {
    TestWorld tw;
    std::vector<std::string> journal;
    AddPad(tw, &journal);
    InputReplayer replayer(Parse("henna-record v1\n2 down 50 60\n3 up 50 60\n4 end\n"));
    ASSERT_TRUE(replayer.BeforeFrame(tw.world()));
    tw.world().Frame(HeadlessBackend::kStep);
    tw.world().pointer().Push(PointerKind::Down, {500, 500});  // the player's mouse
    ASSERT_TRUE(replayer.BeforeFrame(tw.world()));
    tw.world().Frame(HeadlessBackend::kStep);
    EXPECT_EQ(journal, (std::vector<std::string>{"2 down 50 60"}));
}

TEST_F(InputRecordingTest, PointsTakenOnAnotherScreenLandOnTheSameCanvasPoint) {
    TestWorld tw;  // 540 x 960 screen
    std::vector<std::string> journal;
    AddPad(tw, &journal);
    // 1280 x 1920 letterboxes the canvas at scale 2 with 100 pixels on either side.
    InputReplayer replayer(
        Parse("henna-record v1 screen=1280x1920\n1 down 300 400\n2 up 1180 1920\n"));
    // There is no end line, so without the limit of 3 the replay would go on through its tail. The
    // points map as (300 - 100) / 2 = 100 and 400 / 2 = 200, then (1180 - 100) / 2 = 540 and 1920
    // / 2 = 960.
    RunReplay(tw, replayer, 3);
    EXPECT_EQ(journal, (std::vector<std::string>{"1 down 100 200", "2 up 540 960"}));
}

// The header is written once, at Start, so later points must be converted to its screen. At 1080 x
// 1920 the canvas is drawn at scale 2, so 200, 400 is canvas point 100, 200, which is also 100,
// 200 on the 540 x 960 header screen.
TEST_F(InputRecordingTest, AWindowResizedDuringTheRunStillRecordsOnTheHeaderScreen) {
    TestWorld tw;
    InputRecorder recorder;
    std::string error;
    ASSERT_TRUE(recorder.Open(file_, error));
    recorder.Start(tw.world(), {});  // header: 540 x 960
    tw.world().camera().SetScreenSize({1080, 1920});
    tw.world().pointer().Push(PointerKind::Down, {200, 400});
    tw.Step();
    ASSERT_TRUE(recorder.Finish(tw.world(), error));
    EXPECT_NE(ReadText(file_).find("1 down 100 200\n"), std::string::npos) << ReadText(file_);
}

// An end line sets the exact number of frames, 42 here, though the last event is in frame 5.
// Without one, kTailFrames more are played after the last event. An end at 0 stops the replay
// before its first frame.
TEST_F(InputRecordingTest, TheReplayRunsToItsEndLineOrAFixedTailPastTheLastEvent) {
    {
        TestWorld tw;
        InputReplayer replayer(Parse("henna-record v1\n5 down 1 1\n42 end\n"));
        EXPECT_EQ(RunReplay(tw, replayer), 42);
    }
    {
        TestWorld tw;
        InputReplayer replayer(Parse("henna-record v1\n5 down 1 1\n"));
        EXPECT_EQ(RunReplay(tw, replayer), 5 + InputReplayer::kTailFrames);
    }
    {
        TestWorld tw;
        InputReplayer replayer(Parse("henna-record v1\n0 end\n"));
        EXPECT_EQ(RunReplay(tw, replayer), 0);
    }
}

/// Two pads side by side, each writing down the calls it gets with the pointer's id.
class FingerJournal : public Component {
  public:
    FingerJournal(std::vector<std::string>* out, std::string name)
        : out_(out), name_(std::move(name)) {}
    void OnPointerDown(const PointerEvent& e) override { Note("down", e); }
    void OnPointerDrag(const PointerEvent& e) override { Note("drag", e); }
    void OnPointerUp(const PointerEvent& e) override { Note("up", e); }

  private:
    // The pad's name and the pointer id go into each line, so a call that reaches the wrong pad or
    // carries the wrong finger shows up as a difference.
    void Note(const char* what, const PointerEvent& e) {
        std::ostringstream s;
        s << world().time().frameCount << " " << name_ << " " << what << " " << e.world.x << " "
          << e.world.y << " #" << e.pointerId;
        out_->push_back(s.str());
    }
    std::vector<std::string>* out_;
    std::string name_;
};

// Each pad is 270 wide, centred at 135 and 405, so the left one covers x from 0 to 270 and the
// right one from 270 to 540.
void AddTwoPads(TestWorld& tw, std::vector<std::string>* journal) {
    for (const bool left : {true, false}) {
        GameObject* pad = tw.Create(left ? "Left" : "Right");
        pad->transform().SetLocalPosition({left ? 135.0f : 405.0f, 480, 0});
        pad->transform().SetSize({270, 960});
        pad->AddComponent<BoxCollider2D>();
        pad->AddComponent<FingerJournal>(journal, left ? "L" : "R");
    }
}

// Three pointers overlap in time, and each press must stay with its own pad. Ids 1 and 2 are
// written at the end of a line, while pointer 0 is written without an id.
TEST_F(InputRecordingTest, FingersAreRecordedAndReplayedEachAsItsOwnPointer) {
    std::vector<std::string> live;
    {
        TestWorld tw;
        AddTwoPads(tw, &live);
        InputRecorder recorder;
        std::string error;
        ASSERT_TRUE(recorder.Open(file_, error));
        recorder.Start(tw.world(), {});
        tw.PushPointer(PointerKind::Down, {100, 800}, 1);  // one thumb holds the left pad
        tw.Step();
        tw.PushPointer(PointerKind::Down, {400, 300}, 2);  // the other presses the right one
        tw.PushPointer(PointerKind::Move, {110, 800}, 1);
        tw.Step();
        tw.PushPointer(PointerKind::Up, {400, 300}, 2);
        tw.PushPointer(PointerKind::Down, {300, 200}, 0);  // and the mouse, all at once
        tw.Step();
        tw.PushPointer(PointerKind::Up, {110, 800}, 1);
        tw.PushPointer(PointerKind::Up, {300, 200}, 0);
        tw.Step();
        ASSERT_TRUE(recorder.Finish(tw.world(), error));
    }
    EXPECT_EQ(ReadText(file_),
              "henna-record v1 screen=540x960\n"
              "1 down 100 800 1\n"
              "2 down 400 300 2\n"
              "2 move 110 800 1\n"
              "3 up 400 300 2\n"
              "3 down 300 200\n"
              "4 up 110 800 1\n"
              "4 up 300 200\n"
              "4 end\n");
    std::vector<std::string> replayed;
    TestWorld tw;
    AddTwoPads(tw, &replayed);
    InputReplayer replayer(Parse(ReadText(file_)));
    RunReplay(tw, replayer);
    EXPECT_EQ(replayed, live);
    // Four frames give 1, 2, 2 and 2 calls. The count also keeps two empty journals from passing
    // as equal.
    EXPECT_EQ(live.size(), 7u);
}

// Recordings made before there were several pointers name none: every event is the one
// pointer, so a second press still finishes the first, exactly as those runs went.
TEST_F(InputRecordingTest, ARecordingWithoutPointerIdsReplaysAsTheOnePointer) {
    TestWorld tw;
    std::vector<std::string> journal;
    AddTwoPads(tw, &journal);
    // The down in frame 2 comes while pointer 0 still holds the left pad. The left pad therefore
    // gets an up at the new point, 400, 300, before the right pad gets its down.
    InputReplayer replayer(
        Parse("henna-record v1\n"
              "1 down 100 800\n"
              "2 down 400 300\n"
              "3 move 410 300\n"
              "4 up 410 300\n"
              "5 end\n"));
    RunReplay(tw, replayer);
    EXPECT_EQ(journal, (std::vector<std::string>{"1 L down 100 800 #0", "2 L up 400 300 #0",
                                                 "2 R down 400 300 #0", "3 R drag 410 300 #0",
                                                 "4 R up 410 300 #0"}));
}

TEST_F(InputRecordingTest, AnUnwritableRecordingFileIsRefused) {
    InputRecorder recorder;
    std::string error;
    // No recording was made in this test, so the path runs through folders that do not exist. Open
    // must report that by its result and message instead of creating them.
    EXPECT_FALSE(recorder.Open(file_ / "no" / "such" / "folder.txt", error));
    EXPECT_NE(error.find("cannot write"), std::string::npos);
}

}  // namespace
}  // namespace henna
