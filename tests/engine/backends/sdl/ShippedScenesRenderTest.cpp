// Every shipped scene, drawn offscreen with the built art: the picture is not blank, every
// item the characters can wear changes the picture when another item of its kind is worn, and
// what a player can tap is big enough for a finger and clear of the ad banner.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backends/sdl/ArtLibrary.h"
#include "engine/backends/sdl/FontLibrary.h"
#include "engine/backends/sdl/OffscreenCanvas.h"
#include "engine/backends/sdl/SdlLibraries.h"
#include "engine/backends/sdl/TextRender.h"
#include "engine/i18n/Language.h"
#include "engine/i18n/Translate.h"
#include "engine/scene/SceneLoader.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/RegisterGame.h"
#include "tests/engine/backends/sdl/RenderFixture.h"
#include "tests/support/ShippedScenes.h"

namespace fs = std::filesystem;

namespace henna::sdl {
namespace {

using testing::Differs;

const fs::path kAssets = fs::path(HENNA_SOURCE_DIR) / "assets";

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
    const auto scenes = henna::testing::ShippedSceneNames();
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
    for (const std::string& scene : henna::testing::ShippedSceneNames()) {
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

// The strip the ad banner takes at the bottom of the 540 x 960 canvas, whatever its width.
constexpr float kBannerTop = 910.0f;
// The smallest control a fingertip hits reliably, in points.
constexpr float kFingerSize = 48.0f;

using Json = nlohmann::ordered_json;

// Where a scene file puts an object: its centre, scale and rectangle in canvas points, from
// the positions, sizes and scales written in the file. That is the layout at rest: what
// animations do to it at run time (a pop-in starting from nothing, a pulse) is not.
struct Placed {
    Vec2 centre{};
    Vec2 scale{1, 1};
    Rect rect{};
};

Vec2 PairOf(const Json& def, const char* key, Vec2 fallback) {
    const auto it = def.find(key);
    if (it == def.end()) return fallback;
    if (it->is_number()) return {it->get<float>(), it->get<float>()};
    if (it->is_array() && it->size() >= 2) return {(*it)[0].get<float>(), (*it)[1].get<float>()};
    return fallback;
}

Placed Place(const Json& def, const Placed& parent) {
    const Vec2 local = PairOf(def, "position", {0, 0});
    const Vec2 own = PairOf(def, "scale", {1, 1});
    const Vec2 size = PairOf(def, "size", {100, 100});
    Placed p;
    p.centre = {parent.centre.x + parent.scale.x * local.x,
                parent.centre.y + parent.scale.y * local.y};
    p.scale = {parent.scale.x * own.x, parent.scale.y * own.y};
    p.rect = {p.centre, {std::fabs(size.x * p.scale.x), std::fabs(size.y * p.scale.y)}};
    return p;
}

bool HasComponent(const Json& def, std::initializer_list<std::string_view> types) {
    for (const Json& c : def.value("components", Json::array()))
        for (std::string_view type : types)
            if (c.value("type", "") == type) return true;
    return false;
}

// The lowest edge of the pictures on an object and inside it (a price badge on an item
// button, say), shown now or later.
float LowestPicture(const Json& def, const Placed& me) {
    float lowest = HasComponent(def, {"Image"}) ? me.rect.bottom() : -1e9f;
    for (const Json& child : def.value("children", Json::array()))
        lowest = std::max(lowest, LowestPicture(child, Place(child, me)));
    return lowest;
}

// Checks every control under `def` (buttons, draggable tools, scrolling lists), shown or not;
// returns how many it looked at. A control covering the whole canvas is a backdrop that takes
// taps away from what is behind it, not something to aim at.
int ExpectControlsFingerSizedAndAboveTheBanner(const Json& def, const Placed& parent,
                                               const std::string& path) {
    const Placed me = Place(def, parent);
    const std::string mine = path + "/" + def.value("name", "");
    int controls = 0;
    const Rect& r = me.rect;
    if (HasComponent(def, {"Button", "Drag", "ScrollRect"}) &&
        !(r.size.x >= 540.0f && r.size.y >= 960.0f)) {
        ++controls;
        SCOPED_TRACE(mine);
        const float lowest = std::max(r.bottom(), LowestPicture(def, me));
        EXPECT_LE(lowest, kBannerTop) << "reaches down to y " << lowest;
        EXPECT_GE(r.size.x, kFingerSize);
        EXPECT_GE(r.size.y, kFingerSize);
    }
    for (const Json& child : def.value("children", Json::array()))
        controls += ExpectControlsFingerSizedAndAboveTheBanner(child, me, mine);
    return controls;
}

// Every control of every scene and of every panel a scene builds from a template, shown or
// not yet shown (a next button, a dialog's buttons), where its file puts it: it and the
// pictures on it lie above the banner, and it is at least a fingertip in both directions.
TEST_F(ShippedScenesRender, EveryControlIsFingerSizedAndAboveTheBanner) {
    int controls = 0;
    for (const std::string& scene : henna::testing::ShippedSceneNames()) {
        SCOPED_TRACE(scene);
        std::string error;
        const auto file = ReadJsonFile(kAssets / "scenes" / (scene + ".json"), error);
        ASSERT_TRUE(file) << error;
        for (const Json& root : file->value("objects", Json::array()))
            controls += ExpectControlsFingerSizedAndAboveTheBanner(root, Placed{}, "");
    }
    EXPECT_GT(controls, 100) << "the scenes' controls were not found";
    for (const auto& entry : fs::directory_iterator(kAssets / "prefabs")) {
        if (entry.path().extension() != ".json") continue;
        SCOPED_TRACE(entry.path().string());
        std::string error;
        const auto prefab = ReadJsonFile(entry.path(), error);
        ASSERT_TRUE(prefab) << error;
        ExpectControlsFingerSizedAndAboveTheBanner(*prefab, Placed{}, "");
    }
}

// The framed "panel" picture, drawn 480 x 360 and stretched to its object: a dashed frame
// 24 points in (28 at the bottom) and a gold header hanging from the middle of its top edge,
// 180 wide and 36 deep.
struct PanelFrame {
    Rect panel;
    Rect inside;
    Rect header;
};

PanelFrame FrameOf(const Rect& panel) {
    const float sx = panel.size.x / 480.0f, sy = panel.size.y / 360.0f;
    PanelFrame f;
    f.panel = panel;
    f.inside = {{panel.center.x, panel.center.y + 2.0f * sy},
                {panel.size.x - 48.0f * sx, panel.size.y - 52.0f * sy}};
    f.header = {{panel.center.x, panel.top() + 18.0f * sy}, {180.0f * sx, 36.0f * sy}};
    return f;
}

bool Contains(const Rect& r, Vec2 p) {
    return p.x > r.left() && p.x < r.right() && p.y > r.top() && p.y < r.bottom();
}

bool Overlaps(const Rect& a, const Rect& b) {
    return a.left() < b.right() && b.left() < a.right() && a.top() < b.bottom() &&
           b.top() < a.bottom();
}

bool HasSprite(const Json& def, std::string_view sprite) {
    for (const Json& c : def.value("components", Json::array()))
        if (c.value("type", "") == "Image" && c.value("sprite", "") == sprite) return true;
    return false;
}

// A scene file's text as the player sees it in the language in use.
std::string Shown(const Json& text) {
    const std::string value = text.value("text", "");
    const std::string context = text.value("context", "");
    return context.empty() ? value : p_(context, value);
}

// `value` rendered as the renderer draws it in a box of `boxW` x `boxH` pixels: wrapped at
// the box's width, or on one line when that draws it bigger.
SDL_Surface* RenderAsDrawn(FontLibrary& fonts, const std::string& value, int pixelSize, bool bold,
                           TextAlign align, float boxW, float boxH, int* lines = nullptr) {
    const SDL_Color black{0, 0, 0, 255};
    const int wrap = WrapWidthFor(value, static_cast<int>(std::max(0L, std::lround(boxW))));
    SDL_Surface* s = RenderText(fonts, value, pixelSize, bold, align, wrap, black, lines);
    if (!s || wrap == 0 || FitScale(s->w, s->h, boxW, boxH) >= 1.0f) return s;
    int oneLines = 0;
    SDL_Surface* one = RenderText(fonts, value, pixelSize, bold, align, 0, black, &oneLines);
    if (one && BetterUnwrapped({s->w, s->h}, {one->w, one->h}, boxW, boxH)) {
        SDL_FreeSurface(s);
        if (lines) *lines = oneLines;
        return one;
    }
    if (one) SDL_FreeSurface(one);
    return s;
}

// Every shipped language, one after another, as the layout tests check each of them.
template <class F>
void InEveryLanguage(F&& f) {
    for (const LanguageInfo& language : ShippedLanguages()) {
        SCOPED_TRACE("language " + std::string(language.code));
        LanguageScope scope(language.code);
        ASSERT_TRUE(scope.ok()) << scope.error();
        f();
    }
}

// Where a text's letters are drawn inside its rectangle `r` (scaled by `scale`), as the
// renderer places them: wrapped at the rectangle's width, shrunk to fit it, aligned in it.
// Nothing when the font is missing or the text empty.
std::optional<Rect> InkOf(const Json& text, const Rect& r, Vec2 scale, FontLibrary& fonts) {
    const std::string value = Shown(text);
    if (value.empty()) return std::nullopt;
    const std::string align = text.value("align", "Center");
    const float sx = std::fabs(scale.x), sy = std::fabs(scale.y);
    SDL_Surface* s = RenderText(
        fonts, value, std::max(1, static_cast<int>(std::lround(text.value("fontSize", 14.0)))),
        text.value("bold", false),
        align == "Left"    ? TextAlign::Left
        : align == "Right" ? TextAlign::Right
                           : TextAlign::Center,
        static_cast<int>(std::max(0L, std::lround(r.size.x / std::max(sx, 1e-3f)))),
        SDL_Color{0, 0, 0, 255});
    if (!s) return std::nullopt;
    int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            Uint8 red, green, blue, alpha;
            const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
            SDL_GetRGBA(*reinterpret_cast<const Uint32*>(row + x * 4), s->format, &red, &green,
                        &blue, &alpha);
            if (alpha < 64) continue;
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x);
            y1 = std::max(y1, y);
        }
    SDL_UnlockSurface(s);
    const float w = s->w * sx, h = s->h * sy;
    SDL_FreeSurface(s);
    if (x1 < 0) return std::nullopt;
    const float fit = std::min({1.0f, r.size.x / std::max(w, 1.0f), r.size.y / std::max(h, 1.0f)});
    const float k = fit * sx, kv = fit * sy;
    float left = r.center.x - w * fit * 0.5f;
    if (align == "Left") left = r.left();
    if (align == "Right") left = r.right() - w * fit;
    const float top = r.center.y - h * fit * 0.5f;
    return Rect{{left + (x0 + x1 + 1) * 0.5f * k, top + (y0 + y1 + 1) * 0.5f * kv},
                {(x1 - x0 + 1) * k, (y1 - y0 + 1) * kv}};
}

// Checks the letters of the texts and the buttons under `def` against the frame of the panel
// they stand on. A scrolling list clips its own content, and a corner close button sits on
// the frame by design, so neither is looked at.
int ExpectInsideFrame(const Json& def, const Placed& parent, const std::string& path,
                      const PanelFrame& frame, FontLibrary& fonts) {
    int checked = 0;
    for (const Json& child : def.value("children", Json::array())) {
        const Placed me = Place(child, parent);
        const std::string mine = path + "/" + child.value("name", "");
        if (HasComponent(child, {"ScrollRect"}) || HasSprite(child, "btn_close")) continue;
        // Something placed off the panel (a button beside it) is not on it.
        if (!Contains(frame.panel, me.centre)) continue;
        std::optional<Rect> drawn;
        // A button's picture leaves a few points of shadow and glow around what it draws.
        if (HasComponent(child, {"Button"}))
            drawn = Rect{me.rect.center, {me.rect.size.x - 12.0f, me.rect.size.y - 12.0f}};
        for (const Json& c : child.value("components", Json::array()))
            if (c.value("type", "") == "Text") {
                // Letters right against the dashed line read as running into it.
                drawn = InkOf(c, me.rect, me.scale, fonts);
                if (drawn) drawn->size = {drawn->size.x + 8.0f, drawn->size.y + 8.0f};
            }
        if (drawn) {
            ++checked;
            SCOPED_TRACE(mine);
            const Rect& r = *drawn;
            EXPECT_TRUE(r.left() >= frame.inside.left() && r.right() <= frame.inside.right() &&
                        r.top() >= frame.inside.top() && r.bottom() <= frame.inside.bottom())
                << "x " << r.left() << ".." << r.right() << ", y " << r.top() << ".." << r.bottom()
                << " crosses the frame x " << frame.inside.left() << ".." << frame.inside.right()
                << ", y " << frame.inside.top() << ".." << frame.inside.bottom();
            EXPECT_FALSE(Overlaps(r, frame.header))
                << "y " << r.top() << " runs into the header, which ends at y "
                << frame.header.bottom();
        }
        checked += ExpectInsideFrame(child, me, mine, frame, fonts);
    }
    return checked;
}

int ExpectPanelsKeepTheirContentInside(const Json& def, const Placed& parent,
                                       const std::string& path, FontLibrary& fonts) {
    const Placed me = Place(def, parent);
    const std::string mine = path + "/" + def.value("name", "");
    int checked = 0;
    if (HasSprite(def, "panel"))
        checked += ExpectInsideFrame(def, me, mine, FrameOf(me.rect), fonts);
    for (const Json& child : def.value("children", Json::array()))
        checked += ExpectPanelsKeepTheirContentInside(child, me, mine, fonts);
    return checked;
}

// Calls `f` with every top object of every shipped scene and with every prefab.
template <class F>
void ForEachShippedRoot(F&& f) {
    std::vector<fs::path> files;
    for (const std::string& scene : henna::testing::ShippedSceneNames())
        files.push_back(kAssets / "scenes" / (scene + ".json"));
    for (const auto& entry : fs::directory_iterator(kAssets / "prefabs"))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    for (const fs::path& path : files) {
        SCOPED_TRACE(path.filename().string());
        std::string error;
        const auto file = ReadJsonFile(path, error);
        ASSERT_TRUE(file) << error;
        if (!file->contains("objects")) {
            f(*file);
            continue;
        }
        for (const Json& root : file->value("objects", Json::array()))
            f(root);
    }
}

// Every text and button on a framed panel (dialogs, the settings, the daily rewards, result
// cards) lies inside the dashed frame and clear of the gold header, where its file puts it:
// a button's rectangle, a text's letters as the font draws them.
TEST_F(ShippedScenesRender, PanelsKeepTheirTextsAndButtonsInsideTheFrame) {
    InEveryLanguage([&] {
        int checked = 0;
        ForEachShippedRoot([&](const Json& root) {
            checked += ExpectPanelsKeepTheirContentInside(root, Placed{}, "", fonts);
        });
        EXPECT_GT(checked, 50) << "the panels' contents were not found";
    });
}

// How many lines `text` takes in a box of `box` points when the canvas is drawn at `scale`
// (the renderer picks the font's pixel size and the wrap width in pixels for it).
int LinesAt(const Json& text, Vec2 box, float scale, FontLibrary& fonts) {
    int lines = 0;
    SDL_Surface* s = RenderAsDrawn(
        fonts, Shown(text),
        std::max(1, static_cast<int>(std::lround(text.value("fontSize", 14.0) * scale))),
        text.value("bold", false), TextAlign::Center, box.x * scale, box.y * scale, &lines);
    if (!s) return 0;
    SDL_FreeSurface(s);
    return lines;
}

int ExpectTextsBreakAlikeAtEveryScale(const Json& def, const Placed& parent,
                                      const std::string& path, FontLibrary& fonts) {
    const Placed me = Place(def, parent);
    const std::string mine = path + "/" + def.value("name", "");
    int checked = 0;
    for (const Json& c : def.value("components", Json::array())) {
        if (c.value("type", "") != "Text" || c.value("text", "").empty()) continue;
        ++checked;
        SCOPED_TRACE(mine + " \"" + Shown(c) + "\"");
        const Vec2 box{me.rect.size.x / std::max(std::fabs(me.scale.x), 1e-3f),
                       me.rect.size.y / std::max(std::fabs(me.scale.y), 1e-3f)};
        const int atRest = LinesAt(c, box, 1.0f, fonts);
        for (float scale : {0.5f, 0.73f, 1.25f, 2.0f})
            EXPECT_EQ(LinesAt(c, box, scale, fonts), atRest) << "at canvas scale " << scale;
    }
    for (const Json& child : def.value("children", Json::array()))
        checked += ExpectTextsBreakAlikeAtEveryScale(child, me, mine, fonts);
    return checked;
}

// A window of another size draws the canvas scaled, and the font at the nearest pixel size
// is a little wider or narrower than the scaled one: a text that only just fits its
// rectangle at rest wraps onto a second line in some windows. Every written text keeps its
// lines at the usual window scales.
TEST_F(ShippedScenesRender, TextsBreakIntoTheSameLinesInAWindowOfAnySize) {
    InEveryLanguage([&] {
        int checked = 0;
        ForEachShippedRoot([&](const Json& root) {
            checked += ExpectTextsBreakAlikeAtEveryScale(root, Placed{}, "", fonts);
        });
        EXPECT_GT(checked, 100) << "the scenes' texts were not found";
    });
}

// The coin display's balance, at seven digits, is written between the coin and the "+" of
// its picture and still reads at a good size; the picture's "+" sits in its right 38 points.
TEST_F(ShippedScenesRender, CoinDisplaysHoldSevenDigitsClearOfThePlus) {
    OffscreenCanvas canvas(art, fonts);
    int displays = 0;
    for (const std::string& scene : henna::testing::ShippedSceneNames()) {
        TestWorld tw;
        ASSERT_TRUE(tw.LoadScene(scene));
        tw.StepSeconds(3.0);  // after any pop-in
        std::vector<Text*> texts;
        tw.world().ForEachObject(
            [&](GameObject& o) {
                const GameObject* parent = o.parent();
                const Image* back = parent ? parent->GetComponent<Image>() : nullptr;
                Text* t = o.GetComponent<Text>();
                if (t && back && back->sprite.name == "coin_display" && o.activeInHierarchy())
                    texts.push_back(t);
            },
            false);
        for (Text* t : texts) {
            SCOPED_TRACE(scene + " " + t->gameObject().Path());
            ++displays;
            const Rect box = t->gameObject().parent()->transform().worldRect();
            const float plusLeft = box.right() - 38.0f * box.size.x / 200.0f;
            t->text = "";
            canvas.Render(tw.world());
            std::vector<Pixel> before;
            for (int y = static_cast<int>(box.top()); y < static_cast<int>(box.bottom()); ++y)
                for (int x = static_cast<int>(box.left()); x < static_cast<int>(box.right()); ++x)
                    before.push_back(canvas.At(x, y));
            t->text = "8888888";
            canvas.Render(tw.world());
            // The rows and columns the digits drew on.
            int top = 1 << 20, bottom = -1, right = -1;
            std::size_t i = 0;
            for (int y = static_cast<int>(box.top()); y < static_cast<int>(box.bottom()); ++y)
                for (int x = static_cast<int>(box.left()); x < static_cast<int>(box.right()); ++x) {
                    if (!Differs(before[i++], canvas.At(x, y), 40)) continue;
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                    right = std::max(right, x);
                }
            ASSERT_GE(bottom, 0) << "the digits drew nothing";
            EXPECT_LT(right, plusLeft) << "the digits run into the +";
            EXPECT_GE(bottom - top + 1, 14) << "digits this small do not read";
        }
    }
    EXPECT_GT(displays, 8);
}

}  // namespace
}  // namespace henna::sdl
