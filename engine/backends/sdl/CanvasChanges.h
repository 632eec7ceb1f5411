// CanvasChanges: what changed on the canvas since the window last drew it, so an idle window
// draws and presents nothing and a busy one only the parts that moved.
//
//   CanvasChanges changes;
//   ... each frame:
//   const CanvasDamage damage = changes.Next(world, camera, outW, outH);
//   if (damage.none()) keep the last picture;
//   else if (damage.all) draw everything;
//   else draw and present only damage.rects;
//
// Each frame it walks what the renderer draws (the same objects, in the same order, by the
// same rules: active, enabled, inside a scroll view's rectangle) and keeps for each drawn part
// its bounds in window pixels and a digest of all that decides its pixels (picture, colour,
// fill, text and its look, the brush's revision of a painted image, place, size, turn and
// mirroring; a playing particle burst changes every frame). Against the last frame, a part whose
// digest changed damages its old and new bounds. Anything else redraws everything: parts shown,
// hidden or reordered, a new window size or camera, Invalidate() (the window was uncovered, a
// picture's resized copy arrived, the overlay), or damage covering most of the window.
//
// What an opaque part drawn later hides is no damage: a button breathing under a dialog's
// panel costs nothing. A part's cover is the opaque middle of its picture (or a flat panel of a
// solid colour) where it is drawn unturned and whole; whatever changes that cover is a change
// of that part, which damages its own bounds.
#pragma once

#include <SDL_rect.h>

#include <cstdint>
#include <vector>

namespace henna {
class Component;
class World;
class Camera;
class GameObject;
}  // namespace henna

namespace henna::sdl {

/// The parts of the window to draw this frame.
struct CanvasDamage {
    bool all = false;             ///< everything
    std::vector<SDL_Rect> rects;  ///< else these rectangles (none: keep the last picture)
    [[nodiscard]] bool none() const { return !all && rects.empty(); }
};

class ArtLibrary;

class CanvasChanges {
  public:
    /// `art`, when given, tells which pictures hide what is under them.
    explicit CanvasChanges(const ArtLibrary* art = nullptr) : art_(art) {}

    /// Rectangles are merged down to this many at most; more damage redraws the lot.
    static constexpr std::size_t kMaxRects = 4;
    /// Damage over this share of the window redraws everything in one go.
    static constexpr double kMostOfTheWindow = 0.6;

    /// What to draw of `world` this frame, as `camera` maps it onto a window of outW x outH.
    [[nodiscard]] CanvasDamage Next(const World& world, const Camera& camera, int outW, int outH);
    /// The next frame draws everything.
    void Invalidate() { valid_ = false; }

  private:
    struct Part {
        const void* what = nullptr;  ///< the component drawn
        SDL_Rect bounds{};           ///< window pixels it may touch
        uint64_t digest = 0;
        SDL_Rect cover{};  ///< window pixels it paints over entirely (may be empty)
    };
    [[nodiscard]] SDL_Rect CoverOf(const GameObject& object, const Component& image,
                                   const SDL_Rect& clip) const;
    void Walk(const GameObject& object, const SDL_Rect& clip);

    const ArtLibrary* art_ = nullptr;
    const Camera* camera_ = nullptr;
    std::vector<Part> parts_;
    std::vector<Part> last_;
    bool valid_ = false;
    int outW_ = 0, outH_ = 0;
    float cameraScale_ = 0.0f, cameraX_ = 0.0f, cameraY_ = 0.0f;
};

}  // namespace henna::sdl
