/*
 * Walks a world's object tree and draws it through SDL or, for Prepare, takes the same walk only
 * to collect the pictures a drawing would need. Draw, DrawAreas and Prepare first store the camera
 * and filter in members, where the walk reads them. DrawArea paints the letterbox and ground, then
 * DrawObject recurses through the tree, handing down a clip that never grows. The clip set on the
 * renderer is mirrored in appliedClip_, so the two must change together. A drawing is bracketed by
 * BeginFrame and the painted layers' EndFrame.
 */
#include "engine/backends/sdl/WorldRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/backends/sdl/ArtLibrary.h"
#include "engine/backends/sdl/BuiltinPictures.h"
#include "engine/backends/sdl/PaintedLayers.h"
#include "engine/backends/sdl/RendererQuad.h"
#include "engine/backends/sdl/TextCache.h"
#include "engine/input/Camera.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/Renderers.h"
#include "engine/ui/Image.h"
#include "engine/ui/PaintedImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/world/World.h"

namespace henna::sdl {
namespace {

// Behind the canvas where no art covers it, and the bars around a letterboxed canvas.
constexpr SDL_Color kCanvasColor{255, 240, 232, 255};
constexpr SDL_Color kLetterboxColor{38, 22, 34, 255};

// Without an overlap the result is an empty rectangle at the corner of `a`, so callers can test
// for width and height above 0.
SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{};
    if (!SDL_IntersectRect(&a, &b, &out)) out = {a.x, a.y, 0, 0};
    return out;
}

}  // namespace

WorldRenderer::WorldRenderer(SDL_Renderer* renderer, ArtLibrary& art, FontLibrary& fonts)
    : renderer_(renderer),
      art_(art),
      text_(std::make_unique<TextCache>(renderer, fonts)),
      painted_(std::make_unique<PaintedLayers>(renderer)),
      pictures_(std::make_unique<PictureTextures>(renderer)),
      placeholder_(MakePlaceholderSurface()),
      sparkle_(MakeSparkleSurface()),
      white_(MakeWhiteSurface()) {
    // Either the flag or the name marks a software renderer. If the query fails, resizeCopies_
    // keeps its default of false.
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0)
        resizeCopies_ =
            (info.flags & SDL_RENDERER_SOFTWARE) != 0 || std::string_view(info.name) == "software";
}

// The texture holders are reset by hand because members are otherwise destroyed after this body,
// when the surfaces would already be freed.
WorldRenderer::~WorldRenderer() {
    text_.reset();
    painted_.reset();
    pictures_.reset();
    for (SDL_Surface* s : {placeholder_, sparkle_, white_})
        SDL_FreeSurface(s);
}

void WorldRenderer::Draw(const World& world, const Camera& camera, const DrawFilter* filter) {
    camera_ = &camera;
    filter_ = filter;
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    // Everything is drawn: copies back from the workers can be drawn from at once.
    (void)pictures_->AdoptArrived();
    BeginFrame();
    DrawArea(world, SDL_Rect{0, 0, outW, outH});
    filter_ = nullptr;
    painted_->EndFrame();
}

// The frame begins and ends once around all areas, so stats_ adds up over them: an object culled
// in two areas counts twice.
void WorldRenderer::DrawAreas(const World& world, const Camera& camera,
                              const std::vector<SDL_Rect>& areas) {
    camera_ = &camera;
    filter_ = nullptr;
    BeginFrame();
    for (const SDL_Rect& area : areas)
        DrawArea(world, area);
    painted_->EndFrame();
}

bool WorldRenderer::Prepare(const World& world, const Camera& camera, const DrawFilter* filter,
                            std::size_t budgetPixels) {
    // What a drawing would use, without drawing: the same walk, every drawn picture noted.
    camera_ = &camera;
    filter_ = filter;
    collecting_ = true;
    wishes_.clear();
    // The walk below also counts what it culls, so the numbers of the last real drawing are saved
    // here and put back afterwards.
    const RenderStats drawn = stats_;
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    // The walk is clipped to the whole output, not to the canvas as in DrawArea.
    const Clip all{SDL_Rect{0, 0, outW, outH}};
    if (filter && !filter->roots.empty()) {
        for (const GameObject* root : filter->roots)
            if (root) DrawObject(*root, all);
    } else {
        for (std::size_t i = 0; i < world.rootCount(); ++i)
            DrawObject(*world.root(i), all);
    }
    collecting_ = false;
    filter_ = nullptr;
    stats_ = drawn;
    return pictures_->Prepare(wishes_, budgetPixels);
}

void WorldRenderer::BeginFrame() {
    pictures_->BeginFrame();
    stats_ = {};
    text_->NextFrame();
}

// Works on one rectangle of the output. camera_ must be set first, and the renderer's clip is
// removed again at the end.
void WorldRenderer::DrawArea(const World& world, const SDL_Rect& area) {
    const Camera& camera = *camera_;
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    // Everything below stays inside the area, the fills included.
    const SDL_Rect window = Intersect(area, SDL_Rect{0, 0, outW, outH});
    SDL_RenderSetClipRect(renderer_, &window);
    // The fills replace what is there instead of blending with the previous frame.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);

    const Vec2 offset = camera.offset();
    const float scale = camera.scale();
    SDL_Rect canvas{static_cast<int>(std::lround(offset.x)),
                    static_cast<int>(std::lround(offset.y)),
                    static_cast<int>(std::lround(Camera::kCanvasSize.x * scale)),
                    static_cast<int>(std::lround(Camera::kCanvasSize.y * scale))};
    canvas = Intersect(canvas, SDL_Rect{0, 0, outW, outH});
    // Bars around the canvas; the canvas itself only needs a ground when no opaque
    // background covers it (clearing a whole software picture costs as much as a sprite).
    SDL_SetRenderDrawColor(renderer_, kLetterboxColor.r, kLetterboxColor.g, kLetterboxColor.b, 255);
    // Top and bottom bars span the full width; the side bars fill only the canvas's height, so
    // none overlap. An output of 1000 x 600 with an 800 x 600 canvas at x = 100 gives two side
    // bars of 100 and empty ones above and below.
    const SDL_Rect bars[] = {{0, 0, outW, canvas.y},
                             {0, canvas.y + canvas.h, outW, outH - canvas.y - canvas.h},
                             {0, canvas.y, canvas.x, canvas.h},
                             {canvas.x + canvas.w, canvas.y, outW - canvas.x - canvas.w, canvas.h}};
    for (const SDL_Rect& bar : bars)
        if (bar.w > 0 && bar.h > 0 && SDL_HasIntersection(&bar, &window))
            SDL_RenderFillRect(renderer_, &bar);
    if (!BackgroundCoversCanvas(world)) {
        SDL_SetRenderDrawColor(renderer_, kCanvasColor.r, kCanvasColor.g, kCanvasColor.b, 255);
        const SDL_Rect ground = Intersect(canvas, window);
        if (ground.w > 0 && ground.h > 0) SDL_RenderFillRect(renderer_, &ground);
    }

    Clip clip{Intersect(canvas, window)};
    // Records the clip set above, so that ApplyClip compares against the renderer's real state.
    appliedClip_[0] = window.x;
    appliedClip_[1] = window.y;
    appliedClip_[2] = window.w;
    appliedClip_[3] = window.h;
    if (filter_ && !filter_->roots.empty()) {
        for (const GameObject* root : filter_->roots)
            if (root) DrawObject(*root, clip);
    } else {
        for (std::size_t i = 0; i < world.rootCount(); ++i)
            DrawObject(*world.root(i), clip);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    // No clip built by Intersect has a negative size, so the next ApplyClip cannot mistake the
    // removed clip for its own.
    appliedClip_[2] = appliedClip_[3] = -1;
}

namespace {

// Looks for the first component the renderer would draw, in drawing order. True once found;
// `image` is then that component if it is an image, else nullptr.
bool FindFirstDrawn(const GameObject& object, const Image*& image) {
    // Goes depth first, an object's components before its children, in the order DrawObject uses.
    // Empty texts and particle systems that are not playing are passed over, since they put
    // nothing on the screen.
    if (!object.activeInHierarchy()) return false;
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        const Component* c = object.component(i);
        if (!c->enabled()) continue;
        // The cast also resets `image` to null, so a text or mesh found first does not leave an
        // earlier image behind.
        image = dynamic_cast<const Image*>(c);
        if (image) return true;
        const auto* text = dynamic_cast<const Text*>(c);
        const auto* particles = dynamic_cast<const ParticleSystem*>(c);
        if ((text && !text->text.empty()) || (particles && particles->isPlaying()) ||
            dynamic_cast<const MeshRenderer*>(c))
            return true;
    }
    for (std::size_t i = 0; i < object.childCount(); ++i)
        if (FindFirstDrawn(*object.child(i), image)) return true;
    image = nullptr;
    return false;
}

}  // namespace

bool WorldRenderer::BackgroundCoversCanvas(const World& world) {
    const Image* first = nullptr;
    for (std::size_t i = 0; i < world.rootCount(); ++i)
        if (FindFirstDrawn(*world.root(i), first)) break;
    // Written as !(a >= 1) so that a NaN alpha also counts as not covering; the fill amount below
    // is tested the same way.
    if (!first || first->sprite.empty() || first->preserveAspect || !(first->color.a >= 1.0f))
        return false;
    if (first->fillMethod != FillMethod::None && !(first->fillAmount >= 1.0f)) return false;
    // Any rotation rules the image out, since the edge test below compares an upright rectangle.
    if (first->transform().worldRotation() != 0.0f) return false;
    SpritePicture* picture = art_.Find(first->sprite.name);
    if (!picture || !picture->opaque) return false;
    const Rect r = first->transform().worldRect();
    // Allows half a canvas unit on each side, so a left edge at 0.4 still counts as covering and
    // one at 0.6 does not.
    return r.left() <= 0.5f && r.top() <= 0.5f && r.right() >= Camera::kCanvasSize.x - 0.5f &&
           r.bottom() >= Camera::kCanvasSize.y - 0.5f;
}

// Skips the SDL call when the clip is unchanged, which is common for siblings that share their
// parent's clip.
void WorldRenderer::ApplyClip(const Clip& clip) {
    const int wanted[4] = {clip.rect.x, clip.rect.y, clip.rect.w, clip.rect.h};
    if (std::equal(wanted, wanted + 4, appliedClip_)) return;
    SDL_RenderSetClipRect(renderer_, &clip.rect);
    std::copy(wanted, wanted + 4, appliedClip_);
}

namespace {

// The enabled paint mask an image on `object` is drawn through, if it has one.
const PaintedImage* PaintOf(const GameObject& object) {
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        const auto* paint = dynamic_cast<const PaintedImage*>(object.component(i));
        if (paint && paint->enabled()) return paint;
    }
    return nullptr;
}

}  // namespace

// Draws the object's own components under the clip it was given, then its children, so children
// appear on top. An inactive or hidden object returns at once, which leaves out its whole subtree.
void WorldRenderer::DrawObject(const GameObject& object, const Clip& clip) {
    if (!object.activeInHierarchy()) return;
    if (filter_ && filter_->hidden.contains(&object)) return;
    const ScrollRect* scroll = nullptr;
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        const Component* c = object.component(i);
        if (!c->enabled()) continue;
        if (const auto* image = dynamic_cast<const Image*>(c)) {
            if (const PaintedImage* paint = PaintOf(object))
                DrawPainted(*image, *paint, clip);
            else
                DrawImage(*image, clip);
        } else if (const auto* text = dynamic_cast<const Text*>(c)) {
            DrawText(*text, clip);
        } else if (const auto* particles = dynamic_cast<const ParticleSystem*>(c)) {
            DrawParticles(*particles, clip);
        } else if (const auto* mesh = dynamic_cast<const MeshRenderer*>(c)) {
            DrawMesh(*mesh, clip);
        } else if (const auto* s = dynamic_cast<const ScrollRect*>(c)) {
            // Only noted here: the scroll view narrows the clip for the children, not for
            // components on the same object.
            scroll = s;
        }
    }
    if (object.childCount() == 0) return;
    if (!scroll) {
        for (std::size_t i = 0; i < object.childCount(); ++i)
            DrawObject(*object.child(i), clip);
        return;
    }
    // A scroll view shows its content only inside its own rectangle.
    const Rect r = object.transform().worldRect();
    const Vec3 tl = camera_->WorldToScreenPoint({r.left(), r.top(), 0});
    const Vec3 br = camera_->WorldToScreenPoint({r.right(), r.bottom(), 0});
    // Rounds outwards so that partly covered pixels stay visible: edges at 10.4 and 50.2 become 10
    // and 51, a width of 41.
    SDL_Rect own{static_cast<int>(std::floor(tl.x)), static_cast<int>(std::floor(tl.y)), 0, 0};
    own.w = static_cast<int>(std::ceil(br.x)) - own.x;
    own.h = static_cast<int>(std::ceil(br.y)) - own.y;
    // Intersecting with the inherited clip keeps a scroll view nested in another inside both
    // rectangles.
    const Clip inner{Intersect(clip.rect, own)};
    for (std::size_t i = 0; i < object.childCount(); ++i)
        DrawObject(*object.child(i), inner);
}

WorldRenderer::Quad WorldRenderer::QuadOf(const Transform& transform) const {
    const Vec2 lossy = transform.lossyScale();
    const Vec2 size = transform.size();
    const Vec3 centre = camera_->WorldToScreenPoint(transform.position());
    Quad q;
    q.cx = centre.x;
    q.cy = centre.y;
    q.w = std::fabs(size.x * lossy.x) * camera_->scale();
    q.h = std::fabs(size.y * lossy.y) * camera_->scale();
    // Keeps the sign while dropping full turns: 450 becomes 90 and -450 becomes -90.
    q.angle = std::fmod(transform.worldRotation(), 360.0f);
    int flip = SDL_FLIP_NONE;
    if (lossy.x < 0) flip |= SDL_FLIP_HORIZONTAL;
    if (lossy.y < 0) flip |= SDL_FLIP_VERTICAL;
    q.flip = static_cast<SDL_RendererFlip>(flip);
    return q;
}

// Tests a quad against the clip and counts each rejection in stats_.culled, so call it once per
// drawable. A quad that only touches the edge of the clip passes.
bool WorldRenderer::Visible(const Quad& q, const Clip& clip) {
    // Drops quads under half a pixel on either side; the negated comparison catches NaN sizes too.
    // An empty clip, as from a scroll view outside the canvas, rejects everything.
    if (!(q.w >= 0.5f && q.h >= 0.5f) || clip.rect.w <= 0 || clip.rect.h <= 0) {
        ++stats_.culled;
        return false;
    }
    // A rotated rectangle stays within the circle through its corners.
    float hw = q.w * 0.5f, hh = q.h * 0.5f;
    // A quad of 60 x 80 turned by any angle is tested with half sizes of hypot(30, 40) = 50 both
    // ways. This may keep one that is just outside, but does not drop one that shows.
    if (q.angle != 0.0f) hw = hh = std::hypot(hw, hh);
    const bool outside = q.cx + hw < clip.rect.x || q.cx - hw > clip.rect.x + clip.rect.w ||
                         q.cy + hh < clip.rect.y || q.cy - hh > clip.rect.y + clip.rect.h;
    if (outside) ++stats_.culled;
    return !outside;
}

}  // namespace henna::sdl
