// The README's examples of what a run prints are the lines a real run prints: each example
// block is compared, whole, with the output of the command the README gives for it; and its
// list of options is the list `henna --help` gives.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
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

// Every option named at the start of a line ("  --scene NAME   ...").
std::set<std::string> OptionsListed(const std::string& text) {
    static const std::regex option(R"((?:^|\n)\s*(?:-h,)?(--[a-z][a-z-]*))");
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), option);
         it != std::sregex_iterator(); ++it)
        found.insert((*it)[1]);
    return found;
}

TEST(ReadmeExamples, TheCommandLineSectionListsTheOptionsHelpLists) {
    const std::string readme = ReadText(fs::path(HENNA_SOURCE_DIR) / "README.md");
    const std::set<std::string> documented = OptionsListed(BlockAfter(readme, "## Command line"));
    ScratchFolder scratch("readme-help");
    const auto help = RunHenna("--help", scratch.path());
    ASSERT_EQ(help.exit, 0) << help.err;
    const std::set<std::string> taken = OptionsListed(help.out);
    ASSERT_FALSE(taken.empty()) << help.out;
    for (const std::string& o : taken)
        EXPECT_TRUE(documented.contains(o)) << o << " is missing from the README's command line";
    for (const std::string& o : documented)
        EXPECT_TRUE(taken.contains(o)) << o << " is in the README but not in --help";
}

}  // namespace
}  // namespace henna
