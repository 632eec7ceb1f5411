// WeddingPhoto: the camera button of the wedding's final panel.
//
// TakePhoto draws the stage (bride and groom in their chosen look, without the panel or any
// other control) at twice the canvas size through the engine's ScenePicture, with the
// "Henna" mark and the date in a corner; a white flash and the shutter sound follow at once.
// The picture is encoded and written atomically into the photo folder (PhotoFolder) off the
// frame, under a name from the engine's clock, so replays make the same file; then the
// platform is handed it (Platform::OfferPicture) and a toast says where it went: the folder
// on the desktop, the share sheet or the downloads in the browser. A picture that cannot be drawn
// or written gets the toast "Could not save the photo" and a log line, and the game goes on as
// before. A photo still on its way when the scene is left is saved all the same.
//
//   Button -> WeddingPhoto.TakePhoto
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioSource.h"
#include "engine/services/Background.h"
#include "engine/services/Platform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/ScenePicture.h"

namespace henna::game {

class WeddingPhoto final : public Component {
  public:
    Ref<GameObject> stage;                       ///< what the photo shows
    std::vector<Ref<GameObject>> hiddenInPhoto;  ///< parts of the stage left out (panels)
    Ref<GameObject> mark;  ///< the "Henna" mark and date: shown only in the photo
    Ref<Text> dateText;    ///< the mark's date, set for each photo
    Ref<Image> flash;      ///< a white cover that fades after the shot
    Ref<AudioSource> shutterSFX;
    Ref<GameObject> toast;  ///< says where the photo went, for toastSeconds
    Ref<Text> toastText;
    float flashSeconds = 0.5f;  ///< real seconds the flash takes to fade
    float toastSeconds = 3.0f;  ///< real seconds the toast shows

    template <class V>
    void visit(V& v) {
        v("stage", stage);
        v("hiddenInPhoto", hiddenInPhoto);
        v("mark", mark);
        v("dateText", dateText);
        v("flash", flash);
        v("shutterSFX", shutterSFX);
        v("toast", toast);
        v("toastText", toastText);
        v("flashSeconds", flashSeconds);
        v("toastSeconds", toastSeconds);
    }

    /// Keeps the photo's pictures ready to be drawn at once (where the platform does that).
    void Update() override;
    /// Takes the photo (bound to the camera button).
    void TakePhoto();

  private:
    // A name taken meanwhile (another copy of the game) is tried again with the next one.
    static constexpr int kWriteAttempts = 3;
    // Once ready, how often to look again whether the stage still is (a new look, a move).
    static constexpr double kPrepareAgainSeconds = 0.5;

    [[nodiscard]] ScenePictureRequest PhotoRequest() const;

    // The steps after the drawing; `self` may be gone by then (the scene was left).
    static void Save(Ref<WeddingPhoto> self, const std::string& stem,
                     std::optional<std::string> png, const std::string& error, ReportAt at);
    static void Write(Ref<WeddingPhoto> self, const std::filesystem::path& folder,
                      const std::string& stem, std::shared_ptr<const std::string> png, int attempt,
                      ReportAt at);
    static void Failed(Ref<WeddingPhoto> self, const std::filesystem::path& where,
                       const std::string& error);
    /// The toast for a saved photo, from where the platform says it went.
    [[nodiscard]] static std::string SavedText(PictureOffer offered,
                                               const std::filesystem::path& file);
    Routine Flash();
    Routine ShowToast(std::string text);

    int toasts_ = 0;          ///< toasts shown, so an older one does not hide a newer one
    double prepareAt_ = 0.0;  ///< real time of the next preparation
};

}  // namespace henna::game
