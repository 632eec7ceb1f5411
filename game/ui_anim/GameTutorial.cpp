/*
 * Alternates between ShowInstruction, which closes a message and clears nextMsg, and NextMessage,
 * which opens the following one and sets it again.
 */
#include "game/ui_anim/GameTutorial.h"

#include "engine/services/Time.h"

namespace henna::game {

void GameTutorial::Start() {
    if (GameObject* panel = MsgPanel.get()) panel->SetActive(true);
    ShowMessage(0, true);
    nextMsg = true;
    x = 1;
}

void GameTutorial::ShowInstruction(int count) {
    // Steps count from 1 and messages from 0: step 1 hides message 0, then NextMessage(1) shows
    // message 1. A step reported during the pause is dropped, and after the last message nextMsg
    // stays false.
    if (!nextMsg || x != count) return;
    x = count + 1;
    Time::SetTimeScale(1.0f);
    if (GameObject* panel = MsgPanel.get()) panel->SetActive(false);
    ShowMessage(count - 1, false);
    nextMsg = false;
    StartCoroutine(NextMessage(count));
}

Routine GameTutorial::NextMessage(int count) {
    co_await Wait(3.0);
    if (count >= static_cast<int>(Instruction.size())) co_return;  // the tutorial is over
    if (GameObject* panel = MsgPanel.get()) panel->SetActive(true);
    ShowMessage(count, true);
    nextMsg = true;
}

void GameTutorial::ShowMessage(int index, bool visible) {
    if (index < 0 || index >= static_cast<int>(Instruction.size())) return;
    if (GameObject* message = Instruction[static_cast<std::size_t>(index)].get())
        message->SetActive(visible);
}

}  // namespace henna::game
