// LogEvents and ZNT_AdsManager: the empty analytics and ad facades.
#include "game/core/LogEvents.h"

namespace henna::game {

LogEvents& LogEvents::Instance() {
    // Stateless, so one for the whole process serves every run.
    static LogEvents instance;
    return instance;
}

void LogEvents::EventStarted(std::string_view, std::string_view, std::string_view) {}
void LogEvents::EventCompleted(std::string_view, std::string_view, std::string_view) {}
void LogEvents::EventFailed(std::string_view, std::string_view, std::string_view) {}
void LogEvents::Event(std::string_view, std::string_view, std::string_view) {}

void ZNT_AdsManager::ShowInterstitial(int32_t, std::string_view) {}
void ZNT_AdsManager::ShowRewardedVideo(int32_t, std::string_view) {}
void ZNT_AdsManager::ShowBanner(int32_t, std::string_view, int) {}
void ZNT_AdsManager::HideBanner() {}

}  // namespace henna::game
