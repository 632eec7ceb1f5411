// The main menu's pop-ins, started over twice a second before they are done, so a benchmark
// measures their tweens and routines at work rather than at rest.
//
//   bench::RestartingPopIns popIns(tw.world());
//   for (auto _ : state) { popIns.BeforeFrame(); tw.world().Frame(1.0 / 60.0); }
#pragma once

#include <cstddef>
#include <vector>

#include "engine/world/World.h"
#include "game/ui_anim/UIAnimationsManager.h"

namespace henna::bench {

class RestartingPopIns {
  public:
    /// Collects every active pop-in of the scene now standing in `world`.
    explicit RestartingPopIns(World& world) {
        for (Component* c : world.components())
            if (auto* m = dynamic_cast<game::UIAnimationsManager*>(c); m && m->isActiveAndEnabled())
                popIns_.push_back(m);
    }

    /// Call once before each frame: every 30th frame each pop-in starts over.
    void BeforeFrame() {
        if (frame_++ % 30 != 0) return;
        for (game::UIAnimationsManager* m : popIns_)
            m->reFresh = true;
    }

    [[nodiscard]] std::size_t count() const { return popIns_.size(); }

  private:
    std::vector<game::UIAnimationsManager*> popIns_;
    int frame_ = 0;
};

}  // namespace henna::bench
