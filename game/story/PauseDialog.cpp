#include "game/story/PauseDialog.h"

#include "engine/core/GameObject.h"
#include "engine/services/Time.h"

namespace henna::game {

void PauseDialog::Open() {
    gameObject().SetActive(true);
}

void PauseDialog::Resume() {
    gameObject().SetActive(false);
}

void PauseDialog::LeaveToMenu() {
    Resume();  // time runs again first: the loading bar fills in game time
    if (StoryScene* scene = storyScene.get()) scene->LeaveToMainMenu();
}

void PauseDialog::OnEnable() {
    Time::SetTimeScale(0.0f);
}

void PauseDialog::OnDisable() {
    Time::SetTimeScale(1.0f);
}

}  // namespace henna::game
