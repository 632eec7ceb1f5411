// AdPlatform: the shared clock and the reset of both networks.
#include "sdk/AdPlatform.h"

#include "sdk/detail/Core.h"
#include "sdk/detail/Resets.h"

namespace henna::sdk {

void AdClock::Tick(double seconds) {
    detail::Core::Get().Tick(seconds);
}

double AdClock::Now() {
    auto& core = detail::Core::Get();
    auto lock = core.Lock();
    return core.NowLocked();
}

void ResetAll() {
    auto& core = detail::Core::Get();
    core.Reset();
    auto lock = core.Lock();
    detail::ResetBannerNetworkLocked();
    detail::ResetVideoNetworkLocked();
}

}  // namespace henna::sdk
