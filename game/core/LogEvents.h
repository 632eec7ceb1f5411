// LogEvents: the analytics facade every scene reports to (scene name, identifier, value).
// ZNT_AdsManager: the static ad facade scenes call when they start.
// Neither records or shows anything: the calls and their texts are part of each scene's design,
// and the sink behind them is empty. Real ads go through the ad service (KelvaneSDK).
#pragma once

#include <cstdint>
#include <string_view>

namespace henna::game {

class LogEvents {
  public:
    /// The single facade, created on first use.
    static LogEvents& Instance();

    /// Each of the four operations takes a scene name, an identifier and a value; each records
    /// nothing.
    void EventStarted(std::string_view SceneName, std::string_view Identifier,
                      std::string_view value);
    void EventCompleted(std::string_view SceneName, std::string_view Identifier,
                        std::string_view value);
    void EventFailed(std::string_view SceneName, std::string_view Identifier,
                     std::string_view value);
    void Event(std::string_view SceneName, std::string_view Identifier, std::string_view value);
};

class ZNT_AdsManager {
  public:
    /// Called by scenes when they start, with a sequence number and a display name; does nothing.
    static void ShowInterstitial(int32_t sequenceID, std::string_view SceneName);
    /// Does nothing.
    static void ShowRewardedVideo(int32_t sequenceID, std::string_view SceneName);
    /// `adPosition` is a banner position of the banner network; does nothing.
    static void ShowBanner(int32_t sequenceID, std::string_view SceneName, int adPosition);
    /// Does nothing.
    static void HideBanner();
};

}  // namespace henna::game
