// MehndiScene: what the bride's and the groom's mehndi scenes share: the elements record and
// the two treatments (spread the haldi paste with the leaf, wipe it off with the sponge),
// 200 coins each. GirlMehndi and BoyMehndi differ only in how the first tool appears and in
// their frame row.
#pragma once

#include "game/story/MehndiElements.h"
#include "game/story/StoryScene.h"

namespace henna::game {

class MehndiScene : public StoryScene {
  public:
    explicit MehndiScene(const StorySceneInfo& info) : StoryScene(info) {}

    MehndiElements mehndiElements;
    int taskCount = 0;  ///< run-time: treatments finished in this visit

    template <class V>
    void visit(V& v) {
        visitFrame(v);
        v("mehndiElements", mehndiElements);
    }

    /// One treatment is finished (called by the tool through Instance).
    void TaskEngaged();

  protected:
    FrameLinks Links() override { return LinksOf(mehndiElements); }
};

}  // namespace henna::game
