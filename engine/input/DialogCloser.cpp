/*
 * Carries out the back key by searching the object tree anew at each press, with no state of its
 * own. PressBackKey tries the open dialogs first and turns to the scene's back control when there
 * is none. Both searches keep the last match of the walk, so the one drawn on top wins.
 */
#include "engine/input/DialogCloser.h"

#include "engine/core/ObjectTree.h"
#include "engine/input/PointerRouter.h"
#include "engine/ui/Button.h"

namespace henna {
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

GameObject* TopDialog(const ObjectTree& objects) {
    GameObject* top = nullptr;
    objects.ForEachObject(
        [&](GameObject& o) {
            // Skipping objects that wait for destruction lets a second press reach the dialog
            // beneath instead of one already going away.
            if (o.CompareTag(kDialogTag) && !o.destroyPending()) top = &o;
        },
        false);
    return top;
}

bool CloseTopDialog(ObjectTree& objects) {
    GameObject* dialog = TopDialog(objects);
    if (!dialog) return false;
    if (Button* close = CloseButtonIn(*dialog)) {
        close->Click();
    } else {
        dialog->SetActive(false);
    }
    // True even if the button's own logic keeps the dialog open, so the key does not go on to the
    // back control behind it.
    return true;
}

Button* BackActionButton(ObjectTree& objects) {
    Button* top = nullptr;
    objects.ForEachObject(
        [&](GameObject& o) {
            if (!o.CompareTag(kBackActionTag) || o.destroyPending()) return;
            auto* b = o.GetComponent<Button>();
            if (!b || !b->isActiveAndEnabled() || !b->interactable) return;
            // A control under a panel (loading, a final panel) is out of reach for a finger,
            // so it is out of reach for the back key too.
            const GameObject* hit = HitTest(objects, o.transform().worldRect().center);
            // The hit may be a child of the button's object, such as an image on it, so its
            // ancestors are searched for the object.
            while (hit && hit != &o)
                hit = hit->parent();
            if (hit) top = b;
        },
        false);
    return top;
}

bool PressBackKey(ObjectTree& objects) {
    if (CloseTopDialog(objects)) return true;
    Button* back = BackActionButton(objects);
    if (!back) return false;
    back->Click();
    return true;
}

}  // namespace henna
