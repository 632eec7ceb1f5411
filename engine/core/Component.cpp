#include "engine/core/Component.h"

#include "engine/core/World.h"
#include "engine/routines/RoutineScheduler.h"

namespace henna {

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    World& w = owner_->world();
    w.RefreshUpdate(*this);
    if (destroyed_ || !owner_->activeInHierarchy()) return;
    if (w.lifecycleSuspended_ > 0) return;
    if (enabled) {
        if (!awoken_) {
            awoken_ = true;
            Awake();
        }
        w.EnableComponent(*this);
    } else {
        w.DisableComponent(*this);
    }
}

void Component::StartCoroutine(Routine routine) {
    world().routines().Start(*this, std::move(routine));
}

void Component::StopAllCoroutines() {
    world().routines().StopAll(id());
}

}  // namespace henna
