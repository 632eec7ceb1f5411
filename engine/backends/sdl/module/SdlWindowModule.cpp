// SdlWindowModule: the window backend behind the SdlModule seam, as henna-sdl.so exports it.
//
// It owns what the program's display used to hold itself: the SDL libraries, the picture and
// font libraries, the screenshot writer and the painter of scene pictures (photos), each made
// when first asked for.
#include <memory>

#include "engine/backends/sdl/ArtLibrary.h"
#include "engine/backends/sdl/FontLibrary.h"
#include "engine/backends/sdl/ScenePainter.h"
#include "engine/backends/sdl/ScreenshotWriter.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "engine/backends/sdl/SdlLibraries.h"
#include "engine/backends/sdl/SdlModule.h"
#include "engine/services/GameFolders.h"
#include "engine/world/World.h"

namespace henna::sdl {
namespace {

class SdlWindowModule final : public SdlModule {
  public:
    bool Start(std::string& error) override {
        if (libraries_.ok()) return true;
        error = libraries_.error();
        return false;
    }

    std::unique_ptr<Backend> OpenWindow(World& world, const SdlWindowOptions& options,
                                        std::string& error) override {
        if (!Load(world, error)) return nullptr;
        return SdlBackend::Create(world, *art_, *fonts_, options, error);
    }

    bool StartScreenshots(const World& world, const std::filesystem::path& folder,
                          std::string& error) override {
        if (!Load(world, error)) return false;
        screenshots_ = std::make_unique<ScreenshotWriter>(folder, *art_, *fonts_);
        if (screenshots_->Prepare(error)) return true;
        screenshots_.reset();
        return false;
    }

    void ScreenshotAfterFrame(World& world) override {
        if (screenshots_) screenshots_->AfterFrame(world);
    }

    void FinishScreenshots(World& world) override {
        if (screenshots_) screenshots_->Finish(world);
    }

    ScenePicture::Encoder PaintPicture(const World& world, const ScenePictureRequest& request,
                                       std::string& error) override {
        ScenePainter* painter = Painter(world, error);
        return painter ? painter->Paint(world, request, error) : ScenePicture::Encoder{};
    }

    bool PreparePicture(const World& world, const ScenePictureRequest& request) override {
        std::string error;
        ScenePainter* painter = Painter(world, error);
        return !painter || painter->Prepare(world, request);  // nothing to get ready
    }

    void ShowErrorBox(const std::string& title, const std::string& text) override {
        sdl::ShowErrorBox(title, text);
    }

  private:
    /// The pictures and fonts of the world's assets, read on first use.
    bool Load(const World& world, std::string& error) {
        if (!libraries_.ok()) {
            error = libraries_.error();
            return false;
        }
        if (!art_) {
            art_ = std::make_unique<ArtLibrary>();
            fonts_ = std::make_unique<FontLibrary>(FontFolder(world.config().assetDir));
        }
        return true;
    }

    ScenePainter* Painter(const World& world, std::string& error) {
        if (!painter_ && Load(world, error))
            painter_ = std::make_unique<ScenePainter>(*art_, *fonts_);
        return painter_.get();
    }

    // Declared in the order they are made: each is gone before what it uses.
    SdlLibraries libraries_;
    std::unique_ptr<ArtLibrary> art_;
    std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<ScreenshotWriter> screenshots_;
    std::unique_ptr<ScenePainter> painter_;
};

}  // namespace
}  // namespace henna::sdl

extern "C" const char* henna_sdl_module_stamp() {
    return henna::sdl::kSdlModuleStamp;
}

extern "C" henna::sdl::SdlModule* henna_sdl_module_create() {
    return new henna::sdl::SdlWindowModule();
}
