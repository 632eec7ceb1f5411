// The README's examples of what a run prints are the lines a real run prints: each example
// block is compared, whole, with the output of the command the README gives for it.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "tests/support/HennaRun.h"

namespace henna {
namespace {

namespace fs = std::filesystem;
using testing::ReadText;
using testing::RunHenna;
using testing::ScratchFolder;

// The fenced block that follows the first README line containing `lead`, without its fences;
// empty when there is no such line or block.
std::string BlockAfter(const std::string& readme, const std::string& lead) {
    std::istringstream in(readme);
    std::string line, block;
    bool found = false, inside = false;
    while (std::getline(in, line)) {
        if (!found) {
            found = line.find(lead) != std::string::npos;
        } else if (line.starts_with("```")) {
            if (inside) return block;
            inside = true;
        } else if (inside) {
            block += line + "\n";
        }
    }
    return {};
}

TEST(ReadmeExamples, ThePlayerBotsLinesAreWhatItPrints) {
    struct Example {
        const char* lead;  // the README's words just before the block
        const char* args;  // the run the block shows
    };
    const Example examples[] = {
        {"Standard output gets one line per scene left", "--headless --autoplay"},
        {"`build/henna --headless --autoplay levels --data-dir D` prints",
         "--headless --autoplay levels"},
    };
    const std::string readme = ReadText(fs::path(HENNA_SOURCE_DIR) / "README.md");
    for (const Example& e : examples) {
        SCOPED_TRACE(e.args);
        const std::string shown = BlockAfter(readme, e.lead);
        ASSERT_FALSE(shown.empty()) << "no example block after \"" << e.lead << "\"";
        ScratchFolder scratch("readme");
        const auto run = RunHenna(
            std::string(e.args) + " --data-dir '" + (scratch.path() / "data").string() + "'",
            scratch.path());
        ASSERT_EQ(run.exit, 0) << run.err;
        EXPECT_EQ(run.out, shown) << "README.md's example is out of step with the game";
    }
}

}  // namespace
}  // namespace henna
