// The floors of the code: every include of the engine, the sdk, the game and the program goes
// down the floors written in floors.txt, never across or up, and the checker finds the
// includes that do.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/layout/IncludeFloors.h"
#include "tests/support/HennaRun.h"

namespace henna {
namespace {

namespace fs = std::filesystem;
using testing::Describe;
using testing::FindFloorBreaks;
using testing::FloorBreak;
using testing::ReadFloors;
using testing::ScratchFolder;
using testing::WriteText;

const fs::path kRoot = HENNA_SOURCE_DIR;

// Includes that still go up while the engine's floors are being reached; each one taken away
// as it is fixed, until none is left.
const std::vector<std::pair<std::string, std::string>> kNotYetDown = {};

bool NotYetDown(const FloorBreak& b) {
    return std::find(kNotYetDown.begin(), kNotYetDown.end(), std::pair(b.file, b.include)) !=
           kNotYetDown.end();
}

TEST(Floors, EveryIncludeGoesDownTheFloors) {
    for (const FloorBreak& b : FindFloorBreaks(kRoot, ReadFloors(kRoot / "floors.txt")))
        if (!NotYetDown(b)) ADD_FAILURE() << Describe(b);
}

TEST(Floors, EveryIncludeKnownToGoUpStillDoes) {
    const auto breaks = FindFloorBreaks(kRoot, ReadFloors(kRoot / "floors.txt"));
    for (const auto& [file, include] : kNotYetDown) {
        const bool still = std::any_of(breaks.begin(), breaks.end(), [&](const FloorBreak& b) {
            return b.file == file && b.include == include;
        });
        EXPECT_TRUE(still) << file << " no longer includes " << include
                           << " across the floors: take it off the list";
    }
}

// A small tree with every kind of include the checker must tell apart.
TEST(Floors, TheCheckerFindsWhatGoesUpOrAcrossAndNothingElse) {
    ScratchFolder tree("floors");
    const fs::path& root = tree.path();
    WriteText(root / "floors.txt",
              "# lowest first\n"
              "lib/base\n"
              "\n"
              "lib/mid lib/side   # beside each other\n"
              "lib/top\n");
    const std::vector<std::pair<std::string, std::string>> files = {
        {"lib/base/Base.h", "// #include \"lib/top/Top.h\" (a comment, not an include)\n"},
        {"lib/mid/Mid.cpp",
         "#include \"lib/mid/deeper/Deep.h\"\n#include \"lib/base/Base.h\"\n#include <vector>\n"},
        {"lib/mid/deeper/Deep.h", "  #  include \"lib/top/Top.h\"\n"},
        {"lib/mid/Across.h", "#include \"lib/side/Side.h\"\n#include \"lib/gone/Missing.h\"\n"},
        {"lib/side/Side.h", ""},
        {"lib/top/Top.h", "#include \"lib/mid/deeper/Deep.h\"\n#include \"lib/stray/Stray.h\"\n"},
        {"lib/top/notes.txt", "#include \"lib/top/Top.h\"\n"},
        {"lib/stray/Stray.h", ""},
    };
    for (const auto& [path, text] : files) {
        fs::create_directories((root / path).parent_path());
        WriteText(root / path, text);
    }

    const std::vector<FloorBreak> expected = {
        // A folder not in the table belongs to the nearest one above it that is.
        {"lib/mid/Across.h", "lib/side/Side.h", "lib/mid", "lib/side", 1, 1},
        {"lib/mid/deeper/Deep.h", "lib/top/Top.h", "lib/mid", "lib/top", 1, 2},
        {"lib/stray/Stray.h", "", "", "", -1, -1},
        {"lib/top/Top.h", "lib/stray/Stray.h", "lib/top", "", 2, -1},
    };
    const std::vector<FloorBreak> found = FindFloorBreaks(root, ReadFloors(root / "floors.txt"));
    EXPECT_EQ(found, expected);
    ASSERT_EQ(found.size(), expected.size());
    EXPECT_EQ(Describe(found[0]),
              "lib/mid/Across.h includes lib/side/Side.h: lib/side (floor 1) stands beside "
              "lib/mid (floor 1)");
    EXPECT_EQ(Describe(found[1]),
              "lib/mid/deeper/Deep.h includes lib/top/Top.h: lib/top (floor 2) stands above "
              "lib/mid (floor 1)");
}

TEST(Floors, AFolderNamedTwiceIsRefused) {
    ScratchFolder tree("floors");
    WriteText(tree.path() / "floors.txt", "lib/base\nlib/top lib/base\n");
    EXPECT_THROW((void)ReadFloors(tree.path() / "floors.txt"), std::runtime_error);
}

}  // namespace
}  // namespace henna
