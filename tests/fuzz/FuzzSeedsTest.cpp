// Every committed fuzz seed (the starting inputs and the regression inputs of crashes found)
// goes through the fuzzers' checks, so the harnesses build with the ordinary compiler and the
// faults they found stay fixed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz/FuzzTargets.h"

namespace henna::fuzz {
namespace {

namespace fs = std::filesystem;

// Ties a check to the folder of seeds it reads. The name is kept apart from the folder because two
// checks may share one: scenerun goes through the scene seeds a second time.
struct Target {
    const char* name;
    const char* corpus;  ///< folder under fuzz/corpus/
    std::string (*check)(std::string_view);
    // GoogleTest finds this by argument lookup and prints the name in place of the struct's raw
    // bytes.
    friend void PrintTo(const Target& t, std::ostream* os) { *os << t.name; }
};

class FuzzSeeds : public ::testing::TestWithParam<Target> {};

TEST_P(FuzzSeeds, EverySeedPassesTheCheck) {
    const fs::path folder = fs::path(HENNA_SOURCE_DIR) / "fuzz" / "corpus" / GetParam().corpus;
    std::vector<fs::path> seeds;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file()) seeds.push_back(entry.path());
    // The order of a directory iterator is unspecified; sorting makes failures come in the same
    // order on each machine.
    std::sort(seeds.begin(), seeds.end());
    // With no seeds the loop below would check nothing and the test would still pass.
    ASSERT_FALSE(seeds.empty()) << "no seeds in " << folder;
    for (const fs::path& seed : seeds) {
        // Binary mode keeps line ends and control bytes as committed, since a seed may depend on
        // them.
        std::ifstream in(seed, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>()};
        EXPECT_EQ(GetParam().check(bytes), "") << seed.filename();
    }
}

// The last argument names each test after its target, so names must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Corpus, FuzzSeeds,
                         ::testing::Values(Target{"savefile", "savefile", &CheckSaveFile},
                                           Target{"scene", "scene", &CheckScene},
                                           Target{"record", "record", &CheckRecording},
                                           Target{"scenerun", "scene", &CheckSceneRun},
                                           Target{"prefs", "prefs", &CheckPrefs},
                                           Target{"promo", "promo", &CheckPromoList},
                                           Target{"catalogue", "catalogue", &CheckCatalogue},
                                           Target{"json", "json", &CheckJson}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace henna::fuzz
