/*
 * Finds the open dialog that comes last in the world's visiting order and closes it through its
 * own close button, or hides it when it has no usable one.
 */
#include "engine/backends/sdl/DialogCloser.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"

namespace henna::sdl {
namespace {

Button* CloseButtonIn(GameObject& dialog) {
    std::vector<Button*> buttons;
    dialog.GetComponentsInChildren<Button>(buttons);
    for (Button* b : buttons) {
        if (b->isActiveAndEnabled() && b->interactable &&
            b->gameObject().CompareTag(kDialogCloseTag))
            return b;
    }
    return nullptr;
}

}  // namespace

GameObject* TopDialog(const World& world) {
    GameObject* top = nullptr;
    world.ForEachObject(
        [&](GameObject& o) {
            // Each match replaces the one before, so the last visited wins. Skipping objects
            // already due for destruction lets a second Escape reach the dialog beneath.
            if (o.CompareTag(kDialogTag) && !o.destroyPending()) top = &o;
        },
        false);
    return top;
}

bool CloseTopDialog(World& world) {
    GameObject* dialog = TopDialog(world);
    if (!dialog) return false;
    if (Button* close = CloseButtonIn(*dialog)) {
        close->Click();
    } else {
        dialog->SetActive(false);
    }
    return true;
}

}  // namespace henna::sdl
