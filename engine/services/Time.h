// Time: the frame's clocks, sampled once per frame.
//
// Scaled time stops while the time scale is 0; real time does not.
#pragma once

#include <cstdint>

namespace henna {

/// The clocks of one world.
struct TimeState {
    double time = 0.0;       ///< scaled seconds since start
    double realtime = 0.0;   ///< real seconds since start
    float deltaTime = 0.0f;  ///< scaled seconds of this frame
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    int64_t frameCount = 0;

    void Advance(double realDelta) {
        unscaledDeltaTime = static_cast<float>(realDelta);
        deltaTime = static_cast<float>(realDelta * timeScale);
        time += realDelta * timeScale;
        realtime += realDelta;
        ++frameCount;
    }
};

/// Static facade over the current world's clocks (Current<TimeState>).
class Time {
  public:
    [[nodiscard]] static float deltaTime();
    [[nodiscard]] static float unscaledDeltaTime();
    [[nodiscard]] static double time();
    [[nodiscard]] static double realtimeSinceStartup();
    [[nodiscard]] static float timeScale();
    static void SetTimeScale(float scale);
    [[nodiscard]] static int64_t frameCount();
};

}  // namespace henna
