// ToolTap: a makeover tool that is tapped instead of dragged goes to work by itself.
//
// For players who cannot drag well. A tap is a press and release within kTapDistance canvas
// points and under kTapSeconds. The tapped tool then travels over its targets as a finger
// would drag it: onto each hair or pimple in turn, and over a colour layer patch by patch,
// row by row (only a contact that begins counts, and every patch begins one), so every
// contact goes through the treatment table exactly as in a drag, and the brush paints the
// whole layer as it goes. When nothing is left to touch it returns to its rest; a finished
// treatment switches the tool off as usual. A press while it travels sends it back to rest at
// once (that press and its release do nothing else). Players switch it off in the main
// menu's settings (preference "TapToUseTools", on unless set to 0).
//
// Drag owns one and calls it from its pointer hooks and Update:
//   void Drag::OnPointerDown(const PointerEvent& e) { if (tap_.Pressed(*this, e)) return; ... }
//   void Drag::OnPointerUp(const PointerEvent& e) { if (tap_.Released(*this, e)) return; ... }
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace henna {
class GameObject;
struct PointerEvent;
}  // namespace henna

namespace henna::game {

class Drag;

class ToolTap {
  public:
    static constexpr float kTapDistance = 8.0f;  ///< canvas points between press and release
    static constexpr double kTapSeconds = 0.3;   ///< real seconds from press to release
    static constexpr float kSpeed = 1200.0f;     ///< canvas points per second of travel
    static constexpr float kClearMargin = 8.0f;  ///< gap off a target between two touches
    static constexpr int kMaxGoals = 400;  ///< moves in one run; more than any treatment needs
    static constexpr std::string_view kPrefKey = "TapToUseTools";

    /// True when tools may be tapped (the preference, on by default).
    [[nodiscard]] static bool Enabled();
    static void SetEnabled(bool enabled);

    /// A press on the tool. True when it stopped a tapped run: the tool is back at rest and
    /// this press (with its drags and release) is used up.
    bool Pressed(Drag& tool, const PointerEvent& event);
    /// True while a press that stopped a run is held: its drags move nothing.
    [[nodiscard]] bool swallowing() const { return swallowing_; }
    /// The release. True when the tool now goes by itself (or the press was used up), so the
    /// usual return to rest does not happen now.
    bool Released(Drag& tool, const PointerEvent& event);
    /// Moves a tapped tool on; call every frame.
    void Update(Drag& tool);
    /// Forgets a run (the tool was switched off).
    void Stop();
    [[nodiscard]] bool running() const { return running_; }

  private:
    void Finish(Drag& tool);
    /// Picks where the tool goes next; false when nothing is left to touch.
    bool NextGoal(Drag& tool);

    Vec2 pressAt_{};
    double pressTime_ = 0.0;
    bool swallowing_ = false;
    bool running_ = false;
    Vec2 goal_{};            // where the centre of the tool's contact rectangle is going
    bool haveGoal_ = false;  // false: arrived, pick the next goal
    int goals_ = 0;
    Ref<GameObject> last_;  // the target the tool went onto last
    // Going over a colour layer: its patches in sweeping order, and the next one to go to.
    std::vector<Vec2> sweep_;
    std::size_t sweepAt_ = 0;
};

}  // namespace henna::game
