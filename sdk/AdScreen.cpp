// AdScreen: the host's view of the full-screen ad slot.
#include "sdk/AdScreen.h"

#include "sdk/detail/Core.h"

namespace henna::sdk {

std::optional<ActiveAdInfo> ActiveAd() {
    return detail::Core::Get().ActiveAd();
}

bool CloseActiveAd() {
    return detail::Core::Get().CloseActiveAd();
}

}  // namespace henna::sdk
