#include "game/core/SaveData.h"

#include <memory>

#include "engine/core/RunReset.h"

namespace henna::game {
namespace {
std::unique_ptr<SaveData>& Slot() {
    static std::unique_ptr<SaveData> instance;
    return instance;
}
}  // namespace

SaveData& SaveData::Instance() {
    auto& slot = Slot();
    if (!slot) {
        static const bool registered = [] {
            RegisterRunReset([] { Slot().reset(); });
            return true;
        }();
        (void)registered;
        slot = std::make_unique<SaveData>();
    }
    return *slot;
}

}  // namespace henna::game
