/*
 * Flips the stored tap preference and shows one of two marks, reading the preference back each
 * time so the marks follow it.
 */
#include "game/story/ToolTapToggle.h"

#include "game/story/ToolTap.h"

namespace henna::game {

void ToolTapToggle::OnEnable() {
    Show();
}

void ToolTapToggle::Toggle() {
    ToolTap::SetEnabled(!ToolTap::Enabled());
    Show();
}

void ToolTapToggle::Show() {
    const bool on = ToolTap::Enabled();
    if (GameObject* mark = onMark.get()) mark->SetActive(on);
    if (GameObject* mark = offMark.get()) mark->SetActive(!on);
}

}  // namespace henna::game
