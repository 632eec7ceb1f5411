// GameTutorial: shows tutorial messages one at a time. The scene calls ShowInstruction(n) when
// step n is done; the message goes away and the next one appears three seconds later.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace henna::game {

class GameTutorial final : public Component {
  public:
    std::vector<Ref<GameObject>> Instruction;  ///< the messages, in order
    Ref<GameObject> MsgPanel;                  ///< the panel holding them

    template <class V>
    void visit(V& v) {
        v("Instruction", Instruction);
        v("MsgPanel", MsgPanel);
    }

    void Start() override;
    /// Tutorial step `count` is done; ignored unless it is the step expected now.
    void ShowInstruction(int count);

  private:
    Routine NextMessage(int count);
    void ShowMessage(int index, bool visible);

    bool nextMsg = false;
    int x = 0;
};

}  // namespace henna::game
