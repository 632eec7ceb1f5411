// GirlSpa: the bride's spa, seven treatments in a row (eyebrows, pimples, lemon slices, mask
// on, mask off, shampoo, rinse). Each finished treatment pays 300 coins, changes the bride's
// look and reveals the next tool two seconds later; then the next button and the blinking.
#pragma once

#include "game/story/SceneInstance.h"
#include "game/story/SpaElements.h"
#include "game/story/StoryScene.h"

namespace henna::game {

class GirlSpa final : public StoryScene, public SceneInstance<GirlSpa> {
  public:
    GirlSpa();

    GirlSpaElements spaElements;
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
