// LastPhotoThumbnail: the main menu's framed picture of the last wedding photo.
//
// When the scene starts it looks for the newest photo in the photo folder (PhotoFolder); with
// one it shows the thumbnail, else hides it. Open shows the photo over the whole screen and
// Close hides it again (the viewer is a dialog: a tap anywhere or the back key closes it).
//
//   Button (thumbnail) -> LastPhotoThumbnail.Open     Button (viewer) -> LastPhotoThumbnail.Close
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace henna::game {

class LastPhotoThumbnail final : public Component {
  public:
    Ref<GameObject> thumbnail;  ///< the framed button; shown while there is a photo
    Ref<Image> picture;         ///< the thumbnail's picture
    Ref<GameObject> viewer;     ///< the full-screen view
    Ref<Image> viewerPicture;   ///< the photo in it

    template <class V>
    void visit(V& v) {
        v("thumbnail", thumbnail);
        v("picture", picture);
        v("viewer", viewer);
        v("viewerPicture", viewerPicture);
    }

    void Start() override;
    /// Shows the photo over the whole screen.
    void Open();
    /// Hides the full-screen photo.
    void Close();
};

}  // namespace henna::game
