// A recorded Escape press replays as the back key: the spa's leave question opens again, and the
// recorded answer to it lands on it, so the replay ends where the recorded run ended.
#include <gtest/gtest.h>

#include <string>

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/input/Camera.h"
#include "engine/services/Time.h"
#include "engine/testing/TestWorld.h"
#include "engine/tools/InputRecording.h"
#include "engine/tools/RecordFormat.h"
#include "engine/world/World.h"
#include "game/RegisterGame.h"

namespace henna::game {
namespace {

struct ReplayCase {
    const char* name;
    const char* answer;  ///< the second input after Escape: "Yes" is tapped, "Escape" pressed
    const char* lastScene;
};

const ReplayCase kCases[] = {
    {"EscapeThenYesLeavesForTheMenu", "Yes", "MyMainMenu"},
    {"EscapeTwiceAnswersNoAndStays", "Escape", "GirlSpa"},
};

// Writes a recording as text, parses it and replays it into the world it was written for, so the
// parser and the replayer are both exercised. The two cases share the first Escape and differ only
// in the answer.
TEST(BackKeyReplay, ARecordedEscapeOpensTheLeaveQuestionAsALiveOneDoes) {
    RegisterGameComponents();
    for (const ReplayCase& c : kCases) {
        SCOPED_TRACE(c.name);
        TestWorld tw;
        ASSERT_TRUE(tw.LoadScene("GirlSpa"));
        tw.StepSeconds(0.5);
        GameObject* question = tw.Find("/Canvas/PauseDialog");
        const GameObject* yes = tw.Find("/Canvas/PauseDialog/Panel/Yes");
        ASSERT_NE(question, nullptr);
        ASSERT_NE(yes, nullptr);
        // If the question were open from the start, seeing it open later would prove nothing.
        ASSERT_FALSE(question->activeInHierarchy());

        // Recorded frames are counted on the world's own frame counter, which has moved on since
        // the scene was loaded. With the counter at 30, Escape goes down at 40 and up at 41, and
        // the answer follows at 100.
        const int64_t at = tw.world().time().frameCount + 10;
        std::string text = "henna-record v1 scene=GirlSpa\n" + std::to_string(at) +
                           " key Escape down\n" + std::to_string(at + 1) + " key Escape up\n";
        // Long enough after the press for the question to have popped in.
        const int64_t answer = at + 60;
        if (std::string(c.answer) == "Yes") {
            // Pointer lines hold screen points in whole numbers, so the button's world centre goes
            // through the camera and loses its fraction.
            const Vec2 p =
                tw.world()
                    .camera()
                    .WorldToScreenPoint({TestWorld::CenterOf(yes).x, TestWorld::CenterOf(yes).y, 0})
                    .xy();
            const std::string point =
                std::to_string(static_cast<int>(p.x)) + " " + std::to_string(static_cast<int>(p.y));
            text += std::to_string(answer) + " down " + point + "\n" + std::to_string(answer + 1) +
                    " up " + point + "\n";
        } else {
            text += std::to_string(answer) + " key Escape down\n" + std::to_string(answer + 1) +
                    " key Escape up\n";
        }
        // Leaves 300 frames after the answer for the dialog to close and a scene to load before
        // the replay ends.
        text += std::to_string(answer + 60 * 5) + " end\n";
        RecordError error;
        auto recording = ParseRecording(text, error);
        ASSERT_TRUE(recording) << error.line << ": " << error.message;

        InputReplayer replayer(std::move(*recording));
        bool sawQuestion = false;
        // BeforeFrame must come ahead of Frame, so that the input due is there when the frame
        // runs; it returns false once the recording is over.
        while (replayer.BeforeFrame(tw.world())) {
            tw.world().Frame(HeadlessBackend::kStep);
            // Looks one frame before the answer, the last moment the question must still be open.
            // The dialog is found by path again because a scene load may have taken the earlier
            // object away.
            if (tw.world().time().frameCount == answer - 1 && tw.Find("/Canvas/PauseDialog"))
                sawQuestion = tw.Find("/Canvas/PauseDialog")->activeInHierarchy();
        }
        EXPECT_TRUE(sawQuestion) << "the replayed Escape opened the leave question";
        ASSERT_FALSE(tw.sceneLoads().empty());
        // After the second Escape the latest load is still that of GirlSpa from the start, so no
        // other scene followed it.
        EXPECT_EQ(tw.sceneLoads().back(), c.lastScene);
        // After a Yes another scene is up, which need not have this dialog.
        if (GameObject* q = tw.Find("/Canvas/PauseDialog")) {
            EXPECT_FALSE(q->activeInHierarchy()) << "the answer closed the question";
        }
        EXPECT_EQ(Time::timeScale(), 1.0f);
    }
}

}  // namespace
}  // namespace henna::game
