#include "game/photo/WeddingPhoto.h"

#include <chrono>
#include <ctime>
#include <optional>
#include <system_error>

#include "engine/core/World.h"
#include "engine/i18n/Translate.h"
#include "engine/services/Clock.h"
#include "engine/services/Files.h"
#include "engine/services/Log.h"
#include "engine/services/Platform.h"
#include "engine/services/ScenePicture.h"
#include "game/photo/PhotoFolder.h"

namespace henna::game {
namespace {

std::tm LocalTime(Clock::TimePoint when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

}  // namespace

void WeddingPhoto::TakePhoto() {
    const std::tm when = LocalTime(Clock::UtcNow());
    ScenePictureRequest request;
    if (GameObject* shown = stage.get()) request.roots.push_back(shown);
    for (const Ref<GameObject>& part : hiddenInPhoto)
        if (GameObject* o = part.get()) request.hidden.push_back(o);

    // The mark is shown for the picture only; nothing runs between showing and hiding it.
    if (Text* date = dateText.get()) date->text = PhotoFolder::DateText(when);
    GameObject* markObject = mark.get();
    if (markObject) markObject->SetActive(true);
    std::string error;
    const std::optional<std::string> png = ScenePicture::RenderPng(world(), request, &error);
    if (markObject) markObject->SetActive(false);

    const std::filesystem::path folder = PhotoFolder::Path();
    std::filesystem::path file;
    bool saved = false;
    if (png) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec) {
            error = "the folder " + folder.string() + " cannot be made: " + ec.message();
        } else {
            // Never over an earlier photo, even one another copy of the game saves meanwhile.
            for (int attempt = 0; attempt < 3 && !saved; ++attempt) {
                file = PhotoFolder::FreeName(folder, PhotoFolder::FileStem(when));
                bool inPlace = false;
                saved = Files::WriteAtomicNew(file, *png, &error, &inPlace);
                if (!saved && inPlace) {
                    // Only the folder's flush failed: the photo is there all the same.
                    Log::Warning("Photo " + file.string() + ": " + error);
                    saved = true;
                }
                if (!saved && !Files::Exists(file)) break;
            }
        }
    }
    // A photo taken while the last one's flash or toast still shows starts them afresh.
    StopAllCoroutines();
    if (Image* cover = flash.get()) cover->gameObject().SetActive(false);
    if (!saved) {
        Log::Error("Photo could not be saved to " + (file.empty() ? folder : file).string() + ": " +
                   error);
        // TRANSLATORS: a toast over the wedding when a photo could not be written; room for
        // about 30 characters.
        StartCoroutine(ShowToast(_("Could not save the photo")));
        return;
    }
    Log::Info("Photo saved: " + file.string());
    // Where the platform gives pictures to the player some other way (the browser shares or
    // downloads them), it does so now, in the frame of the tap that took the photo.
    Platform::OfferPicture(file);
    if (AudioSource* sfx = shutterSFX.get()) sfx->Play();
    StartCoroutine(Flash());
    // TRANSLATORS: a toast over the wedding after a photo: {0} is where it went, such as
    // "Pictures/Henna/wedding-2024-01-01-120000.png" (it may take two lines).
    StartCoroutine(ShowToast(Format(_("Saved to {0}"), PhotoFolder::Shown(file))));
}

Routine WeddingPhoto::Flash() {
    Image* cover = flash.get();
    if (!cover) co_return;
    cover->gameObject().SetActive(true);
    const double start = world().time().realtime;
    for (;;) {
        const double t = (world().time().realtime - start) / std::max(0.01f, flashSeconds);
        if (t >= 1.0) break;
        cover->color = Color{1, 1, 1, static_cast<float>(1.0 - t)};
        co_await NextFrame();
        if (!flash) co_return;
    }
    cover->gameObject().SetActive(false);
}

Routine WeddingPhoto::ShowToast(std::string text) {
    if (Text* label = toastText.get()) label->text = std::move(text);
    GameObject* shown = toast.get();
    if (!shown) co_return;
    shown->SetActive(true);
    co_await WaitRealtime(toastSeconds);
    if (GameObject* still = toast.get()) still->SetActive(false);
}

}  // namespace henna::game
