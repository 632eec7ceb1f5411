// Resets: each network's part of ResetAll, called with the core lock held.
#pragma once

namespace henna::sdk::detail {

/// Banner network: script, initialisation, banners and the rewarded-video object.
void ResetBannerNetworkLocked();
/// Video network: script, initialisation and metadata.
void ResetVideoNetworkLocked();

}  // namespace henna::sdk::detail
