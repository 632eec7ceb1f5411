// Test support for the simulated ad networks: a fixture that resets both networks around
// every test, frame stepping, and a thread-safe recorder of notifications.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "sdk/AdPlatform.h"
#include "sdk/banner_network/InterstitialAd.h"
#include "sdk/banner_network/RewardBasedVideoAd.h"

namespace henna::sdk::testing {

/// Notifications in arrival order, with the thread each one ran on.
class Recorder {
  public:
    void Add(std::string name) {
        std::lock_guard lock(mutex_);
        names_.push_back(std::move(name));
        threads_.push_back(std::this_thread::get_id());
    }
    /// Everything recorded since the last Take.
    std::vector<std::string> Take() {
        std::lock_guard lock(mutex_);
        threads_.clear();
        return std::exchange(names_, {});
    }
    std::vector<std::thread::id> Threads() {
        std::lock_guard lock(mutex_);
        return threads_;
    }

    InterstitialHandlers Interstitial() {
        return {
            .OnAdLoaded = [this] { Add("loaded"); },
            .OnAdFailedToLoad = [this](const std::string& m) { Add("failed:" + m); },
            .OnAdOpening = [this] { Add("opening"); },
            .OnAdClosed = [this] { Add("closed"); },
            .OnAdLeavingApplication = [this] { Add("left"); },
        };
    }

    RewardBasedVideoHandlers Rewarded() {
        return {
            .OnAdLoaded = [this] { Add("loaded"); },
            .OnAdFailedToLoad = [this](const std::string& m) { Add("failed:" + m); },
            .OnAdOpening = [this] { Add("opening"); },
            .OnAdStarted = [this] { Add("started"); },
            .OnAdRewarded =
                [this](const Reward& r) {
                    std::ostringstream text;
                    text << "rewarded:" << r.amount << " " << r.type;
                    Add(text.str());
                },
            .OnAdClosed = [this] { Add("closed"); },
            .OnAdLeavingApplication = [this] { Add("left"); },
        };
    }

  private:
    std::mutex mutex_;
    std::vector<std::string> names_;
    std::vector<std::thread::id> threads_;
};

/// Both networks start fresh and are left fresh.
class SdkTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetAll(); }
    void TearDown() override { ResetAll(); }

    /// Ticks `seconds` in 60 Hz frames, as the headless host does.
    static void Advance(double seconds) {
        const long frames = std::lround(seconds * 60.0);
        for (long i = 0; i < frames; ++i)
            AdClock::Tick(1.0 / 60.0);
    }

    Recorder recorder;
};

using Events = std::vector<std::string>;

}  // namespace henna::sdk::testing
