/*
 * Answers the static clock calls from the current world's TimeState, looked up anew on each call.
 */
#include "engine/core/Time.h"

#include "engine/core/World.h"

namespace henna {
namespace {
TimeState& Clocks() {
    // Used while no world is current; being static, it keeps a time scale set then for later such
    // calls.
    static TimeState none;
    World* w = World::Current();
    return w ? w->time() : none;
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
