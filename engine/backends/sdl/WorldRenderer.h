// WorldRenderer: draws a world's scene onto an SDL renderer (a window or an offscreen picture).
//
// Objects are drawn in hierarchy order (roots in order, parents before children), each
// object's components in their order: Image (sprite tinted by its colour, alpha held to 0..1,
// fill amount, preserved aspect; with an enabled PaintedImage on the object, its paint mask
// is the alpha instead), Text (the shipped font, centred in the rect, shrunk to fit
// when it would overflow), a playing ParticleSystem (a burst of sparkles), and the main
// texture of a mesh renderer. Rotation (z) and lossy scale apply; a negative scale mirrors.
// Inactive objects and disabled components are not drawn; children of an enabled ScrollRect
// are clipped to its rectangle. A sprite with no picture draws as a soft placeholder panel in
// the image's colour (logged once). The canvas is letterboxed into the camera's screen.
// CanvasChanges.h follows the same rules to find what changed between two frames: a new kind
// of drawn part, or a new field that changes how one looks, belongs there too. The textures
// it draws from (pictures, their resized copies, flat panels) are kept by PictureTextures.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/backends/sdl/PictureTextures.h"
#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Rect;
struct SDL_FRect;

namespace henna {
class World;
class GameObject;
class Camera;
class Transform;
class Image;
class PaintedImage;
class Text;
class ParticleSystem;
class MeshRenderer;
}  // namespace henna

namespace henna::sdl {

class ArtLibrary;
class FontLibrary;
class PaintedLayers;
class TextCache;

/// What the last Draw did (benchmarks and tests read it).
struct RenderStats {
    int images = 0;
    int texts = 0;
    int sparkles = 0;
    int culled = 0;  ///< drawables skipped as wholly outside the visible area
};

/// What to draw of a world, for a picture of part of a scene.
struct DrawFilter {
    std::vector<const GameObject*> roots;          ///< only these subtrees (empty: every root)
    std::unordered_set<const GameObject*> hidden;  ///< never these subtrees
};

class WorldRenderer {
  public:
    /// Draws with `renderer`; the libraries must outlive this renderer.
    WorldRenderer(SDL_Renderer* renderer, ArtLibrary& art, FontLibrary& fonts);
    ~WorldRenderer();
    WorldRenderer(const WorldRenderer&) = delete;
    WorldRenderer& operator=(const WorldRenderer&) = delete;

    /// Clears the target and draws every visible object of `world` as `camera` maps it.
    /// With a `filter`, only what it lets through (the letterbox and ground as always).
    void Draw(const World& world, const Camera& camera, const DrawFilter* filter = nullptr);
    /// The same inside `areas` only (window pixels), the rest of the target left as it is.
    /// It takes in no resized copy back from a worker (AdoptArrivedCopies does), for a copy
    /// drawn only inside the areas would leave the picture scaled everywhere else.
    void DrawAreas(const World& world, const Camera& camera, const std::vector<SDL_Rect>& areas);
    /// Gets a later Draw of the same picture ready, drawing nothing: resized copies of the
    /// pictures it scales are made on workers (for sizes seen in two calls running; in runs
    /// that must play out the same every time they come in exactly a frame later), and up to
    /// `budgetPixels` of its pictures and copies become textures. Call it again, a frame
    /// apart, until it says everything is ready.
    bool Prepare(const World& world, const Camera& camera, const DrawFilter* filter,
                 std::size_t budgetPixels);
    [[nodiscard]] const RenderStats& stats() const { return stats_; }
    /// The pictures of the painted images drawn (tests and benchmarks read it).
    [[nodiscard]] const PaintedLayers& paintedLayers() const { return *painted_; }
    /// Resized copies back from the workers become textures (a few at a time; Draw also takes
    /// them in); returns how many did. What was drawn scaled before is drawn from them now, a
    /// little differently, so the next drawing must be a whole one.
    [[nodiscard]] int AdoptArrivedCopies() { return pictures_->AdoptArrived(); }
    /// How resized copies are made from now on (InFrame to start with).
    void SetResizedCopies(ResizedCopies when) { pictures_->SetResizedCopies(when); }
    /// Resized copies being made on a worker (tests wait for them).
    [[nodiscard]] std::size_t resizing() const { return pictures_->resizing(); }

  private:
    struct Quad;
    struct Clip;

    void DrawObject(const GameObject& object, const Clip& clip);
    void DrawImage(const Image& image, const Clip& clip);
    /// An image drawn through its paint mask.
    void DrawPainted(const Image& image, const PaintedImage& paint, const Clip& clip);
    void DrawText(const Text& text, const Clip& clip);
    void DrawParticles(const ParticleSystem& particles, const Clip& clip);
    void DrawMesh(const MeshRenderer& mesh, const Clip& clip);
    void DrawSprite(const std::string& sprite, const Quad& quad, Color color, int fillMethod,
                    float fill, bool preserveAspect, const Clip& clip);
    void CopyQuad(SDL_Texture* texture, int texW, int texH, const Quad& quad, float u0, float v0,
                  float u1, float v1);
    void CopyRadial(SDL_Texture* texture, int texW, int texH, const Quad& quad, float fill);
    void ApplyClip(const Clip& clip);
    /// True when the first thing drawn is an opaque picture covering the whole canvas.
    [[nodiscard]] bool BackgroundCoversCanvas(const World& world);
    [[nodiscard]] Quad QuadOf(const Transform& transform) const;
    [[nodiscard]] bool Visible(const Quad& quad, const Clip& clip);
    void BeginFrame();
    /// The ground and letterbox, then every object, held to `area`.
    void DrawArea(const World& world, const SDL_Rect& area);
    /// Software drawing only: a translucent flat panel drawn as a picture of its colour;
    /// false when it could not be, and the caller fills the rectangle instead.
    bool CopyTranslucentPanel(const SDL_FRect& rect, uint8_t r, uint8_t g, uint8_t b,
                              uint8_t alpha);

    SDL_Renderer* renderer_;
    ArtLibrary& art_;
    std::unique_ptr<TextCache> text_;
    std::unique_ptr<PaintedLayers> painted_;
    std::unique_ptr<PictureTextures> pictures_;
    // Software drawing only: a plain copy is many times quicker than a scaled blend.
    bool resizeCopies_ = false;
    // While Prepare walks the scene: what a drawing would draw, and whether it scales it.
    bool collecting_ = false;
    std::vector<PictureWish> wishes_;
    SDL_Surface* placeholder_ = nullptr;
    SDL_Surface* sparkle_ = nullptr;
    SDL_Surface* white_ = nullptr;
    const Camera* camera_ = nullptr;
    const DrawFilter* filter_ = nullptr;   ///< set during Draw
    int appliedClip_[4] = {0, 0, -1, -1};  ///< x, y, w, h of the clip set on the renderer
    RenderStats stats_;
};

}  // namespace henna::sdl
