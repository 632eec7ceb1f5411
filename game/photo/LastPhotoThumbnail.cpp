#include "game/photo/LastPhotoThumbnail.h"

#include "game/photo/PhotoFolder.h"

namespace henna::game {

void LastPhotoThumbnail::Start() {
    // Leftovers of a photo writer that was killed go as the menu looks at the folder, as the
    // save file's do when it is loaded.
    PhotoFolder::RemoveStaleTemporaries(PhotoFolder::Path());
    const std::filesystem::path newest = PhotoFolder::Newest(PhotoFolder::Path());
    if (GameObject* frame = thumbnail.get()) frame->SetActive(!newest.empty());
    if (newest.empty()) return;
    const Sprite photo = Sprite::FromFile(newest);
    if (Image* small = picture.get()) small->sprite = photo;
    if (Image* large = viewerPicture.get()) large->sprite = photo;
}

void LastPhotoThumbnail::Open() {
    if (GameObject* view = viewer.get()) view->SetActive(true);
}

void LastPhotoThumbnail::Close() {
    if (GameObject* view = viewer.get()) view->SetActive(false);
}

}  // namespace henna::game
