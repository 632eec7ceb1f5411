/*
 * Forwards each call to the current world's clocks, looked up anew every time, so a change of
 * world takes effect at once.
 */
#include "engine/services/Time.h"

#include "engine/services/Current.h"

namespace henna {
namespace {
TimeState& Clocks() {
    // Used while no world is current; nothing here advances it, so its times stay 0.
    static TimeState none;
    TimeState* clocks = Current<TimeState>::Get();
    return clocks ? *clocks : none;
}
}  // namespace

float Time::deltaTime() {
    return Clocks().deltaTime;
}
float Time::unscaledDeltaTime() {
    return Clocks().unscaledDeltaTime;
}
double Time::time() {
    return Clocks().time;
}
double Time::realtimeSinceStartup() {
    return Clocks().realtime;
}
float Time::timeScale() {
    return Clocks().timeScale;
}
void Time::SetTimeScale(float scale) {
    Clocks().timeScale = scale < 0 ? 0 : scale;
}
int64_t Time::frameCount() {
    return Clocks().frameCount;
}

}  // namespace henna
