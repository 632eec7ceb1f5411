// BoySpa: the groom's spa, three treatments (lemon slices, mask on, mask off), 200 coins each.
#pragma once

#include "game/story/SceneInstance.h"
#include "game/story/SpaElements.h"
#include "game/story/StoryScene.h"

namespace henna::game {

class BoySpa final : public StoryScene, public SceneInstance<BoySpa> {
  public:
    BoySpa();

    BoySpaElements spaElements;
    int taskCount = 0;  ///< run-time: treatments finished in this visit

    template <class V>
    void visit(V& v) {
        visitFrame(v);
        v("spaElements", spaElements);
    }

    void Awake() override;
    /// One treatment is finished (called by the tool through Instance).
    void TaskEngaged();

  protected:
    FrameLinks Links() override { return LinksOf(spaElements); }
    void SetUpScene() override;
};

}  // namespace henna::game
