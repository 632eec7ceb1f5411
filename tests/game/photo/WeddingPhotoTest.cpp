// The wedding's camera button, with the offscreen painter the game runs with: the photo is
// the stage without the panel at twice the canvas size, with the mark; flash and toast come
// and go; a second photo in the same second is numbered; two photos in a row are the same
// picture; a photo that cannot be saved says so and leaves the scene as it was.
#include <gtest/gtest.h>

#include <cmath>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/backends/sdl/ArtLibrary.h"
#include "engine/backends/sdl/FontLibrary.h"
#include "engine/backends/sdl/OffscreenCanvas.h"
#include "engine/backends/sdl/ScenePainter.h"
#include "engine/backends/sdl/SdlLibraries.h"
#include "engine/services/Background.h"
#include "engine/services/Clock.h"
#include "engine/services/Files.h"
#include "engine/services/Platform.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Text.h"
#include "engine/world/ScenePicture.h"
#include "game/RegisterGame.h"
#include "game/photo/PhotoFolder.h"
#include "game/photo/WeddingPhoto.h"
#include "tests/support/HennaRun.h"

namespace henna::game {
namespace {

namespace fs = std::filesystem;

// How many of every third pixel of `loaded` (a decoded photo of the canvas's size, freed
// here) differ from the same pixel of `canvas`.
int PixelsDifferingFrom(SDL_Surface* loaded, const sdl::OffscreenCanvas& canvas) {
    SDL_Surface* photo = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    int differing = 0;
    for (int y = 0; y < photo->h; y += 3) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(photo->pixels) +
                                            static_cast<std::ptrdiff_t>(y) * photo->pitch);
        for (int x = 0; x < photo->w; x += 3) {
            sdl::Pixel p;
            SDL_GetRGBA(row[x], photo->format, &p.r, &p.g, &p.b, &p.a);
            differing += p == canvas.At(x, y) ? 0 : 1;
        }
    }
    SDL_FreeSurface(photo);
    return differing;
}
using henna::testing::ReadText;
using henna::testing::ScratchFolder;
using henna::testing::WriteText;

class WeddingPhotoTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(libraries.ok()) << libraries.error();
        if (!fs::exists(fs::path(HENNA_ART_DIR) / "bg_wedding.png"))
            GTEST_SKIP() << "the art is not rendered in " << HENNA_ART_DIR;
        RegisterGameComponents();
        painter.Install();
        PhotoFolder::SetOverride(folder());
        tw = std::make_unique<TestWorld>();
        Clock::Pin();  // photo names from the frames, as in a replay
        ASSERT_TRUE(tw->LoadScene("Wedding"));
        const double until = tw->world().time().time + 10.0;
        while (!Find("/Canvas/FinalPanel")->activeSelf() && tw->world().time().time < until)
            tw->Step(1);
        ASSERT_TRUE(Find("/Canvas/FinalPanel")->activeSelf());
        // Its buttons pop in; then start on a fresh second, so two quick photos share it.
        ASSERT_TRUE(tw->WaitUntilTappable(Find("/Canvas/FinalPanel/Camera")));
        while (std::fmod(tw->world().time().realtime, 1.0) > 0.5)
            tw->Step(1);
    }
    void TearDown() override {
        tw.reset();
        Clock::Unpin();
        PhotoFolder::SetOverride({});
        painter.Uninstall();
    }
    [[nodiscard]] fs::path folder() const { return scratch.path() / "photos"; }
    [[nodiscard]] GameObject* Find(std::string_view path) const { return tw->Find(path); }
    [[nodiscard]] std::vector<fs::path> Files() const {
        std::vector<fs::path> files;
        std::error_code ec;
        for (fs::directory_iterator it(folder(), ec), end; !ec && it != end; it.increment(ec))
            files.push_back(it->path());
        std::sort(files.begin(), files.end());
        return files;
    }
    [[nodiscard]] std::string ToastText() const {
        return Find("/PhotoFeedback/Toast/Text")->GetComponent<Text>()->text;
    }
    void TapCamera() { tw->TapObject(Find("/Canvas/FinalPanel/Camera")); }
    // The photo is encoded and written off the frame; its toast says when it is done.
    [[nodiscard]] bool StepUntilToast(const std::string& text, bool prefixOnly = false) {
        const double until = tw->world().time().realtime + 10.0;
        while (tw->world().time().realtime < until) {
            if (Find("/PhotoFeedback/Toast")->activeSelf() &&
                (prefixOnly ? ToastText().starts_with(text) : ToastText() == text))
                return true;
            tw->Step(1);
        }
        return false;
    }

    sdl::SdlLibraries libraries;
    sdl::ArtLibrary art;
    sdl::FontLibrary fonts{fs::path(HENNA_SOURCE_DIR) / "assets" / "fonts"};
    sdl::ScenePainter painter{art, fonts};
    ScratchFolder scratch{"wedding-photo"};
    std::unique_ptr<TestWorld> tw;
};

TEST_F(WeddingPhotoTest, ThePhotoIsTheStageWithoutThePanelAtTwiceTheCanvasSizeWithTheMark) {
    WeddingPhoto* camera = Find("/Photo")->GetComponent<WeddingPhoto>();
    camera->TakePhoto();
    // The same stage drawn by hand in the same frame: no panel, no flash or toast, eyes
    // open, the mark shown.
    for (const char* hidden : {"/Canvas/FinalPanel", "/PhotoFeedback", "/Canvas/Bride/EyeBlinks",
                               "/Canvas/Groom/EyeBlinks"})
        Find(hidden)->SetActive(false);
    Find("/Canvas/PhotoMark")->SetActive(true);
    sdl::OffscreenCanvas expected(art, fonts, {1080, 1920});
    expected.Render(tw->world());
    // The photo is encoded and written off the frame; the toast says when it is there.
    ASSERT_TRUE(StepUntilToast("Saved to ", /*prefixOnly=*/true));
    const std::vector<fs::path> files = Files();
    ASSERT_EQ(files.size(), 1u);
    SDL_Surface* loaded = IMG_Load(files[0].c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    ASSERT_EQ(loaded->w, 1080);
    ASSERT_EQ(loaded->h, 1920);
    EXPECT_EQ(PixelsDifferingFrom(loaded, expected), 0);
}

TEST_F(WeddingPhotoTest, TheToastSaysWhereItWentAndASecondPhotoThatSecondIsNumbered) {
    TapCamera();
    EXPECT_TRUE(Find("/PhotoFeedback/Flash")->activeSelf()) << "the flash comes with the tap";
    EXPECT_FALSE(Find("/Canvas/PhotoMark")->activeSelf()) << "the mark is for the photo only";
    // Listed once its toast says it is written (the folder holds a temporary file before).
    ASSERT_TRUE(StepUntilToast("Saved to ", /*prefixOnly=*/true));
    ASSERT_EQ(Files().size(), 1u);
    const fs::path first = Files()[0];
    const std::string firstBytes = ReadText(first);
    EXPECT_EQ(ToastText(), "Saved to " + PhotoFolder::Shown(first));

    TapCamera();
    const fs::path second = first.parent_path() / (first.stem().string() + "-2.png");
    EXPECT_TRUE(StepUntilToast("Saved to " + PhotoFolder::Shown(second)));
    std::vector<fs::path> both{first, second};
    std::sort(both.begin(), both.end());
    EXPECT_EQ(Files(), both);
    EXPECT_EQ(ReadText(first), firstBytes) << "the first photo is kept as it was";

    tw->StepSeconds(4.0);
    EXPECT_FALSE(Find("/PhotoFeedback/Flash")->activeSelf());
    EXPECT_FALSE(Find("/PhotoFeedback/Toast")->activeSelf());
}

// Where the platform hands photos to the player (the browser shares or downloads them), it is
// given each saved photo once, and nothing when the photo could not be saved.
TEST_F(WeddingPhotoTest, EachSavedPhotoIsOfferedToThePlayerAndAFailedOneIsNot) {
    std::vector<fs::path> offered;
    Platform::SetPictureOfferer([&](const fs::path& file) {
        offered.push_back(file);
        return PictureOffer::Kept;
    });
    struct Restore {
        ~Restore() { Platform::SetPictureOfferer(nullptr); }
    } restore;
    TapCamera();
    ASSERT_TRUE(StepUntilToast("Saved to ", /*prefixOnly=*/true));
    ASSERT_EQ(Files().size(), 1u);
    EXPECT_EQ(offered, Files());
    // No other write may meet the failure meant for the photo's.
    Background::Finish();
    Files::FailNextWriteAt(WriteStep::Rename);
    TapCamera();
    EXPECT_TRUE(StepUntilToast("Could not save the photo"));
    Files::ClearWriteFailure();
    EXPECT_EQ(offered.size(), 1u);
}

// The toast tells the player what the platform did with the photo: only a photo kept in the
// folder names the folder; a shared or downloaded one was not saved in any folder the player
// sees.
TEST_F(WeddingPhotoTest, TheToastSaysWhereThePlatformPutThePhoto) {
    struct Case {
        PictureOffer answer;
        std::function<std::string(const fs::path&)> toast;
    };
    const std::vector<Case> cases = {
        {PictureOffer::Kept, [](const fs::path& f) { return "Saved to " + PhotoFolder::Shown(f); }},
        {PictureOffer::Shared, [](const fs::path&) { return std::string("Photo ready to share"); }},
        {PictureOffer::Downloaded,
         [](const fs::path& f) { return "Photo downloaded as " + f.filename().string(); }},
        {PictureOffer::NotOffered,
         [](const fs::path&) {
             return std::string("The photo could not be shared or downloaded");
         }},
    };
    struct Restore {
        ~Restore() { Platform::SetPictureOfferer(nullptr); }
    } restore;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        fs::path offered;
        Platform::SetPictureOfferer([&](const fs::path& file) {
            offered = file;
            return c.answer;
        });
        TapCamera();
        const double until = tw->world().time().realtime + 10.0;
        while (offered.empty() && tw->world().time().realtime < until)
            tw->Step(1);
        ASSERT_FALSE(offered.empty()) << "the photo was never offered";
        EXPECT_TRUE(StepUntilToast(c.toast(offered))) << "the toast read: " << ToastText();
        if (c.answer != PictureOffer::Kept) {
            EXPECT_EQ(ToastText().find(folder().filename().string() + "/"), std::string::npos)
                << ToastText();
        }
        Background::Finish();
    }
}

TEST_F(WeddingPhotoTest, APhotoThatCannotBeSavedSaysSoAndTheSceneGoesOn) {
    struct Case {
        const char* what;
        std::function<void()> breakIt;
        std::function<void()> mendIt;
        bool drawn;  ///< the picture was taken (flash and shutter), only its saving failed
    };
    const fs::path blocker = scratch.path() / "a-file";
    WriteText(blocker, "not a folder");
    const std::vector<Case> cases = {
        {"the file cannot be renamed into place", [] { Files::FailNextWriteAt(WriteStep::Rename); },
         [] { Files::ClearWriteFailure(); }, true},
        {"the folder cannot be made", [&] { PhotoFolder::SetOverride(blocker / "photos"); },
         [&] { PhotoFolder::SetOverride(folder()); }, true},
        {"the folder cannot be made, and its name is too long to quote whole",
         [&] { PhotoFolder::SetOverride(blocker / std::string(200, 'd') / std::string(200, 'e')); },
         [&] { PhotoFolder::SetOverride(folder()); }, true},
        {"nothing can draw the picture", [&] { painter.Uninstall(); }, [&] { painter.Install(); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tw->log().Clear();
        // No other write may meet the failure meant for the photo's.
        Background::Finish();
        c.breakIt();
        TapCamera();
        EXPECT_EQ(Find("/PhotoFeedback/Flash")->activeSelf(), c.drawn);
        EXPECT_TRUE(StepUntilToast("Could not save the photo"));
        c.mendIt();
        EXPECT_TRUE(Files().empty()) << "no photo and no temporary file";
        EXPECT_TRUE(tw->log().Contains("Photo could not be saved", LogLevel::Error));
        // The failure and the file it happened to, each quoted short.
        for (const LogLine& line : tw->log().lines())
            EXPECT_LT(line.text.size(), 2 * kMaxQuotedChars + 100) << line.text;
        EXPECT_TRUE(Find("/Canvas/FinalPanel")->activeSelf());
        EXPECT_FALSE(Find("/Canvas/PhotoMark")->activeSelf());
    }
    TapCamera();
    ASSERT_TRUE(StepUntilToast("Saved to ", /*prefixOnly=*/true));
    EXPECT_EQ(Files().size(), 1u) << "the next photo is saved";
}

// A folder name of hundreds of characters is the player's to choose (--photos); the photo
// is saved there all the same, and the messages quote the start of the name only.
TEST_F(WeddingPhotoTest, APhotoIsSavedInAFolderWithALongNameAndItsMessageQuotesItShort) {
    const fs::path deep = folder() / std::string(200, 'd') / std::string(200, 'e');
    PhotoFolder::SetOverride(deep);
    tw->log().Clear();
    TapCamera();
    ASSERT_TRUE(StepUntilToast("Saved to ", /*prefixOnly=*/true));
    std::size_t saved = 0;
    for (const auto& entry : fs::directory_iterator(deep))
        saved += entry.path().extension() == ".png" ? 1 : 0;
    EXPECT_EQ(saved, 1u);
    ASSERT_TRUE(tw->log().Contains("Photo saved: "));
    for (const LogLine& line : tw->log().lines())
        EXPECT_LT(line.text.size(), kMaxQuotedChars + 100) << line.text;
}

// A photo is drawn on a canvas of its own once: drawing it again must not find resized copies
// of its pictures made for the first one, or the second photo would cost more and come out
// different from the first.
TEST_F(WeddingPhotoTest, TwoPhotosInARowAreTheSamePicture) {
    ScenePictureRequest request;
    request.roots = {Find("/Canvas")};
    request.hidden = {Find("/Canvas/FinalPanel")};
    std::string error;
    const auto first = ScenePicture::RenderPngNow(tw->world(), request, &error);
    ASSERT_TRUE(first) << error;
    const auto second = ScenePicture::RenderPngNow(tw->world(), request, &error);
    ASSERT_TRUE(second) << error;
    EXPECT_TRUE(*first == *second) << "the second photo differs from the first";
}

// Where frames must not wait (a window), the photo's pictures are resized ahead on workers:
// the tap then draws from those copies, each photo the same, and as a canvas drawn again and
// again (which makes the same copies in its frames) draws it.
TEST_F(WeddingPhotoTest, APreparedPhotoIsDrawnFromCopiesMadeAhead) {
    painter.Install(/*prepareAhead=*/true);
    const double until = tw->world().time().realtime + 30.0;
    bool ready = false;
    ScenePictureRequest request;
    request.roots = {Find("/Canvas")};
    request.hidden = {Find("/Canvas/FinalPanel"), Find("/PhotoFeedback")};
    while (!ready && tw->world().time().realtime < until) {
        ready = ScenePicture::Prepare(tw->world(), request);
        tw->Step(1);
    }
    ASSERT_TRUE(ready);
    std::string error;
    const auto first = ScenePicture::RenderPngNow(tw->world(), request, &error);
    ASSERT_TRUE(first) << error;
    const auto second = ScenePicture::RenderPngNow(tw->world(), request, &error);
    ASSERT_TRUE(second) << error;
    EXPECT_TRUE(*first == *second) << "the second photo differs from the first";

    sdl::OffscreenCanvas repeated(art, fonts, {1080, 1920});
    const sdl::DrawFilter filter{request.roots, {request.hidden.begin(), request.hidden.end()}};
    repeated.Render(tw->world(), &filter);
    repeated.Render(tw->world(), &filter);  // its copies made, and drawn
    SDL_RWops* rw = SDL_RWFromConstMem(first->data(), static_cast<int>(first->size()));
    SDL_Surface* loaded = IMG_Load_RW(rw, 1);
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    EXPECT_EQ(PixelsDifferingFrom(loaded, repeated), 0);
}

}  // namespace
}  // namespace henna::game
