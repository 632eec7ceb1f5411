/*
 * Registers the photo components and binds the methods that can be called by name, so a method
 * renamed in C++ keeps its registered name until the string changes.
 */
#include "game/photo/RegisterPhoto.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/photo/LastPhotoThumbnail.h"
#include "game/photo/WeddingPhoto.h"

namespace henna::game {

void RegisterPhotoComponents() {
    ComponentRegistry::Register<WeddingPhoto>("WeddingPhoto")
        .Method("TakePhoto", &WeddingPhoto::TakePhoto);
    ComponentRegistry::Register<LastPhotoThumbnail>("LastPhotoThumbnail")
        .Method("Open", &LastPhotoThumbnail::Open)
        .Method("Close", &LastPhotoThumbnail::Close);
}

}  // namespace henna::game
