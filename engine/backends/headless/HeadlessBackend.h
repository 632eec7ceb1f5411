// HeadlessBackend: no window; a fixed 1/60 s step as fast as the machine runs.
#pragma once

#include "engine/backends/Backend.h"

namespace henna {

class HeadlessBackend final : public Backend {
  public:
    static constexpr double kStep = 1.0 / 60.0;

    bool PollEvents(World& /*world*/) override { return true; }
    double FrameDelta() override { return kStep; }
};

}  // namespace henna
