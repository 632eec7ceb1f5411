/*
 * Turns the enabled switch into lifecycle calls and hands timed routines to the tree.
 */
#include "engine/core/Component.h"

#include "engine/core/ObjectTree.h"

namespace henna {

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    ObjectTree& tree = owner_->tree();
    tree.RefreshUpdate(*this);
    if (destroyed_ || !owner_->activeInHierarchy()) return;
    if (tree.lifecycleSuspended_ > 0) return;
    if (enabled) {
        if (!awoken_) {
            // Set before the call, so an Awake that switches the component off and on again does
            // not run twice.
            awoken_ = true;
            Awake();
        }
        tree.EnableComponent(*this);
    } else {
        tree.DisableComponent(*this);
    }
}

void Component::StartCoroutine(Routine routine) {
    tree().routines().Start(*this, std::move(routine));
}

void Component::StopAllCoroutines() {
    tree().routines().StopAll(id());
}

}  // namespace henna
