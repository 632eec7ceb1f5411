// Every shipped scene, drawn offscreen with the built art: the picture is not blank, and every
// item the characters can wear changes the picture when another item of its kind is worn.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/backends/sdl/ArtLibrary.h"
#include "engine/backends/sdl/FontLibrary.h"
#include "engine/backends/sdl/OffscreenCanvas.h"
#include "engine/backends/sdl/SdlLibraries.h"
#include "engine/scene/SceneLoader.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "game/RegisterGame.h"
#include "tests/engine/backends/sdl/RenderFixture.h"

namespace fs = std::filesystem;

namespace henna::sdl {
namespace {

using testing::Differs;

const fs::path kAssets = fs::path(HENNA_SOURCE_DIR) / "assets";

std::vector<std::string> ShippedScenes() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(kAssets / "scenes"))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Item counts per category, from the art manifest ("dress" -> 8).
std::map<std::string, int> ItemCounts() {
    std::string error;
    std::map<std::string, int> counts;
    const auto manifest = ReadJsonFile(kAssets / "art" / "manifest.json", error);
    if (!manifest || !manifest->contains("categories")) return counts;
    for (const auto& [name, category] : (*manifest)["categories"].items())
        counts[name] = category.value("count", 0);
    return counts;
}

// How much of the picture is not its most common colour, as a fraction.
double Variety(const OffscreenCanvas& canvas) {
    std::map<uint32_t, int> colours;
    int total = 0;
    for (int y = 0; y < canvas.height(); y += 3) {
        for (int x = 0; x < canvas.width(); x += 3) {
            const Pixel p = canvas.At(x, y);
            ++colours[(p.r >> 3) << 10 | (p.g >> 3) << 5 | (p.b >> 3)];
            ++total;
        }
    }
    int most = 0;
    for (const auto& [colour, n] : colours)
        most = std::max(most, n);
    return 1.0 - static_cast<double>(most) / total;
}

class ShippedScenesRender : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(libraries.ok()) << libraries.error();
        if (!fs::exists(fs::path(HENNA_ART_DIR) / "bg_spa.png"))
            GTEST_SKIP() << "the art is not rendered in " << HENNA_ART_DIR
                         << " (rsvg-convert missing? run tools/setup.sh)";
        game::RegisterGameComponents();
    }

    SdlLibraries libraries;
    ArtLibrary art;
    FontLibrary fonts{kAssets / "fonts"};
};

TEST_F(ShippedScenesRender, EverySceneDrawsAPictureThatIsNotBlank) {
    const auto scenes = ShippedScenes();
    ASSERT_FALSE(scenes.empty());
    OffscreenCanvas canvas(art, fonts);
    for (const std::string& scene : scenes) {
        SCOPED_TRACE(scene);
        TestWorld tw;
        ASSERT_TRUE(tw.LoadScene(scene));
        tw.StepSeconds(1.0);
        canvas.Render(tw.world());
        EXPECT_GT(Variety(canvas), 0.1);
        EXPECT_GT(canvas.stats().images, 3);
    }
    EXPECT_TRUE(art.missing().empty())
        << "sprites with no picture, e.g. " << *art.missing().begin();
}

TEST_F(ShippedScenesRender, WearingAnotherItemChangesTheCharacter) {
    const std::map<std::string, int> counts = ItemCounts();
    ASSERT_FALSE(counts.empty()) << "no item categories in the art manifest";
    const std::regex itemName("item_([a-z]+)_([0-9]+)");
    std::set<std::string> worn;
    OffscreenCanvas canvas(art, fonts);
    for (const std::string& scene : ShippedScenes()) {
        TestWorld tw;
        ASSERT_TRUE(tw.LoadScene(scene));
        tw.StepSeconds(1.0);
        std::vector<Image*> slots;
        tw.world().ForEachObject(
            [&](GameObject& o) {
                if (Image* image = o.GetComponent<Image>();
                    image && image->enabled() && std::regex_match(image->sprite.name, itemName))
                    slots.push_back(image);
            },
            false);
        for (Image* slot : slots) {
            std::smatch m;
            const std::string original = slot->sprite.name;
            std::regex_match(original, m, itemName);
            const std::string category = m[1];
            const auto count = counts.find(category);
            if (count == counts.end() || count->second < 2) continue;
            SCOPED_TRACE(scene + " " + slot->gameObject().Path() + " " + original);
            const int next = (std::stoi(m[2]) + 1) % count->second;

            const Rect r = slot->transform().worldRect();
            const int x0 = std::max(0, static_cast<int>(r.left()));
            const int y0 = std::max(0, static_cast<int>(r.top()));
            const int x1 = std::min(canvas.width(), static_cast<int>(r.right()));
            const int y1 = std::min(canvas.height(), static_cast<int>(r.bottom()));
            if (x1 <= x0 || y1 <= y0) continue;  // off screen (a scrolled-away list entry)
            canvas.Render(tw.world());
            std::vector<Pixel> before;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    before.push_back(canvas.At(x, y));
            slot->sprite.name = "item_" + category + "_" + std::to_string(next);
            canvas.Render(tw.world());
            slot->sprite.name = original;
            int changed = 0;
            std::size_t i = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    changed += Differs(before[i++], canvas.At(x, y), 24) ? 1 : 0;
            EXPECT_GT(changed, 20) << "of " << before.size() << " pixels";
            worn.insert(category);
        }
    }
    for (const auto& [category, count] : counts)
        EXPECT_TRUE(worn.contains(category)) << "no scene shows a worn " << category;
}

}  // namespace
}  // namespace henna::sdl
