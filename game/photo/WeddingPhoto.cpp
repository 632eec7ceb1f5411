#include "game/photo/WeddingPhoto.h"

#include <chrono>
#include <ctime>
#include <optional>
#include <system_error>

#include "engine/i18n/Translate.h"
#include "engine/services/Clock.h"
#include "engine/services/FileWriter.h"
#include "engine/services/Files.h"
#include "engine/services/Log.h"
#include "engine/services/Platform.h"
#include "engine/world/ScenePicture.h"
#include "engine/world/World.h"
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

ScenePictureRequest WeddingPhoto::PhotoRequest() const {
    ScenePictureRequest request;
    if (GameObject* shown = stage.get()) request.roots.push_back(shown);
    for (const Ref<GameObject>& part : hiddenInPhoto)
        if (GameObject* o = part.get()) request.hidden.push_back(o);
    return request;
}

void WeddingPhoto::Update() {
    // The tap's frame then only draws: every picture the photo scales is resized by then.
    const double now = world().time().realtime;
    if (now < prepareAt_) return;
    const bool ready = ScenePicture::Prepare(world(), PhotoRequest());
    prepareAt_ = ready ? now + kPrepareAgainSeconds : now;
}

void WeddingPhoto::TakePhoto() {
    const std::tm when = LocalTime(Clock::UtcNow());
    const ScenePictureRequest request = PhotoRequest();

    // Runs that must play out the same every time (replays) get each step a frame later,
    // exactly, instead of whenever the worker is done.
    const ReportAt at = Clock::pinned() ? ReportAt::NextFrame : ReportAt::WhenDone;
    // The mark is shown for the picture only; nothing runs between showing and hiding it.
    if (Text* date = dateText.get()) date->text = PhotoFolder::DateText(when);
    GameObject* markObject = mark.get();
    if (markObject) markObject->SetActive(true);
    std::string error;
    const bool drawn = ScenePicture::RenderPng(
        world(), request,
        [self = Ref<WeddingPhoto>(this), when, at](std::optional<std::string> png,
                                                   const std::string& why) {
            Save(self, PhotoFolder::FileStem(when), std::move(png), why, at);
        },
        &error, at);
    if (markObject) markObject->SetActive(false);

    // A photo taken while the last one's flash or toast still shows starts them afresh; its
    // own toast comes when it is saved.
    StopAllCoroutines();
    if (Image* cover = flash.get()) cover->gameObject().SetActive(false);
    if (GameObject* shown = toast.get()) shown->SetActive(false);
    if (!drawn) {
        Failed(Ref<WeddingPhoto>(this), PhotoFolder::Path(), error);
        return;
    }
    if (AudioSource* sfx = shutterSFX.get()) sfx->Play();
    StartCoroutine(Flash());
}

void WeddingPhoto::Save(Ref<WeddingPhoto> self, const std::string& stem,
                        std::optional<std::string> png, const std::string& error, ReportAt at) {
    const std::filesystem::path folder = PhotoFolder::Path();
    if (!png) {
        Failed(self, folder, error);
        return;
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        // The message names the folder already.
        Failed(self, folder, "the folder cannot be made: " + ec.message());
        return;
    }
    Write(self, folder, stem, std::make_shared<const std::string>(std::move(*png)), 0, at);
}

void WeddingPhoto::Write(Ref<WeddingPhoto> self, const std::filesystem::path& folder,
                         const std::string& stem, std::shared_ptr<const std::string> png,
                         int attempt, ReportAt at) {
    // Not over a photo on its way to the disk either (two quick photos in one second).
    const std::filesystem::path file = PhotoFolder::FreeName(
        folder, stem, [](const std::filesystem::path& f) { return FileWriter::Pending(f); });
    FileWriter::CreateNew(
        file, *png,
        [self, folder, stem, png, attempt, at, file](const WriteOutcome& written) {
            if (written.ok || written.inPlace) {
                // Only the folder's flush failed: the photo is there all the same.
                if (!written.ok)
                    Log::Warning("Photo " + Excerpt(file.string()) + ": " + written.error);
                Log::Info("Photo saved: " + Excerpt(file.string()));
                // Where the platform gives pictures to the player some other way (the browser
                // shares or downloads them), it does so now that the file is there: a frame or
                // two after the tap, while the tap still counts as the player's.
                const PictureOffer offered = Platform::OfferPicture(file);
                if (offered == PictureOffer::NotOffered)
                    Log::Error("Photo " + Excerpt(file.string()) +
                               " could not be shared or downloaded");
                if (WeddingPhoto* shown = self.get())
                    shown->StartCoroutine(shown->ShowToast(SavedText(offered, file)));
                return;
            }
            // Never over an earlier photo, even one another copy of the game saved meanwhile.
            if (attempt < kWriteAttempts - 1 && Files::Exists(file)) {
                Write(self, folder, stem, png, attempt + 1, at);
                return;
            }
            Failed(self, file, written.error);
        },
        at);
}

std::string WeddingPhoto::SavedText(PictureOffer offered, const std::filesystem::path& file) {
    switch (offered) {
        case PictureOffer::Shared:
            // TRANSLATORS: a toast over the wedding after a photo, while the phone's share
            // sheet offers it; room for about 30 characters.
            return _("Photo ready to share");
        case PictureOffer::Downloaded:
            // TRANSLATORS: a toast over the wedding after a photo the browser downloaded: {0}
            // is the file's name, such as "wedding-2024-01-01-120000.png" (it may take two
            // lines).
            return Format(_("Photo downloaded as {0}"), file.filename().string());
        case PictureOffer::NotOffered:
            // TRANSLATORS: a toast over the wedding when the browser could neither share nor
            // download a photo; it may take two lines.
            return _("The photo could not be shared or downloaded");
        case PictureOffer::Kept:
            break;
    }
    // TRANSLATORS: a toast over the wedding after a photo: {0} is where it went,
    // such as "Pictures/Henna/wedding-2024-01-01-120000.png" (it may take two
    // lines).
    return Format(_("Saved to {0}"), PhotoFolder::Shown(file));
}

void WeddingPhoto::Failed(Ref<WeddingPhoto> self, const std::filesystem::path& where,
                          const std::string& error) {
    Log::Error("Photo could not be saved to " + Excerpt(where.string()) + ": " + error);
    if (WeddingPhoto* shown = self.get()) {
        // TRANSLATORS: a toast over the wedding when a photo could not be written; room for
        // about 30 characters.
        std::string text = _("Could not save the photo");
        shown->StartCoroutine(shown->ShowToast(std::move(text)));
    }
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
    // A later toast (the next photo's) hides itself in its own time.
    const int mine = ++toasts_;
    co_await WaitRealtime(toastSeconds);
    if (GameObject* still = toast.get(); still && toasts_ == mine) still->SetActive(false);
}

}  // namespace henna::game
