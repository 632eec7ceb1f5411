// FixedStepBackend: another backend's window and input, at the headless fixed step.
//
// Recordings and replays need frame N to fall at the same game time in every run; the
// wrapped backend still paces and shows the frames.
#pragma once

#include <memory>

#include "engine/backends/Backend.h"
#include "engine/backends/headless/HeadlessBackend.h"

namespace henna {

class FixedStepBackend final : public Backend {
  public:
    explicit FixedStepBackend(std::unique_ptr<Backend> inner) : inner_(std::move(inner)) {}

    bool PollEvents(World& world) override { return inner_->PollEvents(world); }
    double FrameDelta() override {
        // Asked all the same, for the pacing the wrapped backend may do in it.
        (void)inner_->FrameDelta();
        return HeadlessBackend::kStep;
    }
    void Present(World& world) override { inner_->Present(world); }
    void WaitForNextFrame() override { inner_->WaitForNextFrame(); }
    [[nodiscard]] double presentWaitSeconds() const override {
        return inner_->presentWaitSeconds();
    }
    void SetLiveBackKey(bool on) override { inner_->SetLiveBackKey(on); }

  private:
    std::unique_ptr<Backend> inner_;
};

}  // namespace henna
