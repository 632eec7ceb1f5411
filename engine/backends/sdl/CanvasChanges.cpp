/*
 * Works out which window rectangles need redrawing by comparing this frame's drawn parts with the
 * last frame's. Next swaps the two part lists and Walk refills one, parents before children,
 * giving each part its clipped bounds, a digest of its look and the area it hides. The lists are
 * then matched index by index, so the walk has to follow the renderer's drawing order; a different
 * count or component means a full redraw. Changed bounds lose what later opaque parts hide, and
 * the rest is merged.
 */
#include "engine/backends/sdl/CanvasChanges.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>
#include <tuple>
#include <utility>

#include "engine/backends/sdl/ArtLibrary.h"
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

// How far a burst's sparkles fly beyond their emitter, and their size, in canvas points: as
// the renderer draws them (WorldRenderer.cpp), with a margin.
constexpr float kSparkleReach = 60.0f + 22.0f;
// Anti-aliased edges and rounding reach a pixel or two past a part's rectangle.
constexpr int kEdge = 2;

// FNV-1a over the bytes of what decides a part's pixels.
class Digest {
  public:
    Digest& Add(std::string_view bytes) {
        for (const char c : bytes) {
            value_ ^= static_cast<unsigned char>(c);
            value_ *= 1099511628211ull;
        }
        // The length follows the bytes so that neighbouring strings cannot run together: "ab" then
        // "c" feeds in different data from "a" then "bc".
        return Add(static_cast<uint64_t>(bytes.size()));
    }
    Digest& Add(uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            value_ ^= (v >> (8 * i)) & 0xFF;
            value_ *= 1099511628211ull;
        }
        return *this;
    }
    // Takes the bit pattern, not the value: 0.0 and -0.0 count as different, while a NaN with the
    // same bits counts as unchanged, which == would not give.
    Digest& Add(float v) {
        uint32_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        return Add(static_cast<uint64_t>(bits));
    }
    Digest& Add(double v) {
        uint64_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        return Add(bits);
    }
    Digest& Add(const Color& c) { return Add(c.r).Add(c.g).Add(c.b).Add(c.a); }
    Digest& Add(const SDL_Rect& r) {
        return Add(static_cast<uint64_t>(static_cast<uint32_t>(r.x)) << 32 |
                   static_cast<uint32_t>(r.y))
            .Add(static_cast<uint64_t>(static_cast<uint32_t>(r.w)) << 32 |
                 static_cast<uint32_t>(r.h));
    }
    [[nodiscard]] uint64_t value() const { return value_; }

  private:
    uint64_t value_ = 14695981039346656037ull;
};

// Without an overlap the result keeps a's corner but has no size, so Area gives 0 and callers can
// treat it as empty.
SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{};
    if (!SDL_IntersectRect(&a, &b, &out)) out = {a.x, a.y, 0, 0};
    return out;
}

// An empty rectangle adds nothing, so its corner cannot stretch the result.
SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    if (a.w <= 0 || a.h <= 0) return b;
    if (b.w <= 0 || b.h <= 0) return a;
    SDL_Rect out{};
    SDL_UnionRect(&a, &b, &out);
    return out;
}

int64_t Area(const SDL_Rect& r) {
    return r.w > 0 && r.h > 0 ? static_cast<int64_t>(r.w) * r.h : 0;
}

// `r` less what `cover` hides of it, as at most four rectangles appended to `out`.
void Subtract(const SDL_Rect& r, const SDL_Rect& cover, std::vector<SDL_Rect>& out) {
    SDL_Rect hidden{};
    if (!SDL_IntersectRect(&r, &cover, &hidden)) {
        out.push_back(r);
        return;
    }
    const int right = r.x + r.w, bottom = r.y + r.h;
    const int hiddenRight = hidden.x + hidden.w, hiddenBottom = hidden.y + hidden.h;
    // Full-width strips above and below the hidden part come first, then what is left of and right
    // of it at its own height, so the pieces never overlap. A 10x10 square with a 4x4 hole at 3,3
    // gives two 10x3 strips and two 3x4 pieces: 84 pixels, which is 100 - 16.
    if (hidden.y > r.y) out.push_back({r.x, r.y, r.w, hidden.y - r.y});
    if (hiddenBottom < bottom) out.push_back({r.x, hiddenBottom, r.w, bottom - hiddenBottom});
    if (hidden.x > r.x) out.push_back({r.x, hidden.y, hidden.x - r.x, hidden.h});
    if (hiddenRight < right) out.push_back({hiddenRight, hidden.y, right - hiddenRight, hidden.h});
}

// A colour the renderer draws without blending.
bool Solid(const Color& c) {
    // The second test follows rounding to 8 bits: 0.999 * 255 is 254.7, which becomes 255 and so
    // counts as solid.
    return c.a >= 1.0f || std::lround(c.a * 255.0f) >= 255;
}

// The window pixels a centre, size and turn can touch: a turned rectangle stays within the
// circle through its corners.
SDL_Rect BoundsOf(float cx, float cy, float w, float h, float angle, float extra) {
    float hw = w * 0.5f + extra, hh = h * 0.5f + extra;
    // The exact angle does not matter: a 30x40 part with no extra has half sizes 15 and 20, and
    // any turn makes both 25.
    if (std::fmod(angle, 360.0f) != 0.0f) hw = hh = std::hypot(hw, hh);
    const int x0 = static_cast<int>(std::floor(cx - hw)) - kEdge;
    const int y0 = static_cast<int>(std::floor(cy - hh)) - kEdge;
    const int x1 = static_cast<int>(std::ceil(cx + hw)) + kEdge;
    const int y1 = static_cast<int>(std::ceil(cy + hh)) + kEdge;
    return {x0, y0, x1 - x0, y1 - y0};
}

// Merges rectangles that overlap until none do, then all of them into one while there are
// too many.
void Merge(std::vector<SDL_Rect>& rects, std::size_t most) {
    // A union may overlap a rectangle the scan has already passed, so the search starts again
    // after each merge. Every merge removes one entry, so the loop ends.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < rects.size() && !merged; ++i)
            for (std::size_t j = i + 1; j < rects.size() && !merged; ++j)
                if (SDL_HasIntersection(&rects[i], &rects[j])) {
                    rects[i] = Union(rects[i], rects[j]);
                    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                }
    }
    if (rects.size() <= most) return;
    SDL_Rect all = rects.front();
    for (const SDL_Rect& r : rects)
        all = Union(all, r);
    rects.assign(1, all);
}

}  // namespace

// Errs towards an empty cover: one too small only costs some redrawing, while one too large would
// drop damage that is still visible. The component must be an Image, since the cast is unchecked,
// and camera_ must be set, which holds only during Walk. Without art_ even a flat panel gets no
// cover.
SDL_Rect CanvasChanges::CoverOf(const GameObject& object, const Component& component,
                                const SDL_Rect& clip) const {
    const auto& image = static_cast<const Image&>(component);
    const Transform& t = object.transform();
    if (!art_ || !Solid(image.color) || image.fillMethod != FillMethod::None ||
        std::fmod(t.worldRotation(), 360.0f) != 0.0f)
        return {};
    // A painted layer's mask makes it see-through wherever the brush has not been.
    for (std::size_t i = 0; i < object.componentCount(); ++i)
        if (dynamic_cast<const PaintedImage*>(object.component(i))) return {};
    const Vec2 lossy = t.lossyScale();
    const Vec3 centre = camera_->WorldToScreenPoint(t.position());
    float w = std::fabs(t.size().x * lossy.x) * camera_->scale();
    float h = std::fabs(t.size().y * lossy.y) * camera_->scale();
    // The share of the drawn rectangle the picture fills solidly, as the renderer draws it.
    float u0 = 0.0f, v0 = 0.0f, u1 = 1.0f, v1 = 1.0f;
    if (!image.sprite.empty()) {
        const SpritePicture* picture = art_->Loaded(image.sprite.name);
        if (!picture || picture->opaqueInside.w <= 0 || picture->opaqueInside.h <= 0) return {};
        const float pw = static_cast<float>(picture->width());
        const float ph = static_cast<float>(picture->height());
        // Has to come before x0 and y0 are taken below, as the fitted picture stays centred in the
        // rectangle.
        if (image.preserveAspect) picture->FitInside(w, h);
        const PictureArea& in = picture->opaqueInside;
        u0 = static_cast<float>(in.x) / pw;
        u1 = static_cast<float>(in.x + in.w) / pw;
        v0 = static_cast<float>(in.y) / ph;
        v1 = static_cast<float>(in.y + in.h) / ph;
        // Mirroring swaps the two ends as well as their sides: a solid share from 0.1 to 0.6
        // becomes 0.4 to 0.9.
        if (lossy.x < 0) std::tie(u0, u1) = std::pair(1.0f - u1, 1.0f - u0);
        if (lossy.y < 0) std::tie(v0, v1) = std::pair(1.0f - v1, 1.0f - v0);
    }
    // Scaling blends each edge pixel with its neighbours: keep clear of the edges.
    const float x0 = centre.x - w * 0.5f, y0 = centre.y - h * 0.5f;
    // Rounds inwards where BoundsOf rounds outwards, so that only fully painted pixels count: a
    // left edge at 10.2 gives 11 + 2 = 13.
    const int left = static_cast<int>(std::ceil(x0 + u0 * w)) + kEdge;
    const int top = static_cast<int>(std::ceil(y0 + v0 * h)) + kEdge;
    const int right = static_cast<int>(std::floor(x0 + u1 * w)) - kEdge;
    const int bottom = static_cast<int>(std::floor(y0 + v1 * h)) - kEdge;
    if (right <= left || bottom <= top) return {};
    return Intersect({left, top, right - left, bottom - top}, clip);
}

// Appends one Part for each drawn component and then descends, so a higher index means drawn
// later, which is what the covers in Next depend on. An inactive object drops out with its whole
// subtree.
void CanvasChanges::Walk(const GameObject& object, const SDL_Rect& clip) {
    if (!object.activeInHierarchy()) return;
    const Transform& t = object.transform();
    const Vec2 lossy = t.lossyScale();
    const Vec2 size = t.size();
    const Vec3 centre = camera_->WorldToScreenPoint(t.position());
    const float scale = camera_->scale();
    const float w = std::fabs(size.x * lossy.x) * scale;
    const float h = std::fabs(size.y * lossy.y) * scale;
    const float angle = t.worldRotation();
    // Where and how the part is drawn; its own look is added below.
    auto placed = [&](Digest& d) {
        d.Add(centre.x).Add(centre.y).Add(w).Add(h).Add(angle);
        // w and h have lost their signs, so mirroring has to be digested on its own.
        d.Add(static_cast<uint64_t>(lossy.x < 0) << 1 | static_cast<uint64_t>(lossy.y < 0));
        // The clip counts too: when a scroll view's edge moves, a part that stayed put can show
        // more or less of itself.
        d.Add(clip);
    };
    const ScrollRect* scroll = nullptr;
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        const Component* c = object.component(i);
        // A skipped component leaves no Part, so switching one on or off alters the list that Next
        // compares. The same goes for an empty text or a stopped burst below.
        if (!c->enabled()) continue;
        Digest d;
        float extra = 0.0f;
        SDL_Rect cover{};
        if (const auto* image = dynamic_cast<const Image*>(c)) {
            cover = CoverOf(object, *image, clip);
            d.Add(image->sprite.name).Add(image->color);
            d.Add(static_cast<uint64_t>(image->fillMethod)).Add(image->fillAmount);
            d.Add(static_cast<uint64_t>(image->preserveAspect));
        } else if (const auto* text = dynamic_cast<const Text*>(c)) {
            if (text->text.empty()) continue;
            d.Add(text->text).Add(text->fontSize).Add(text->color);
            d.Add(static_cast<uint64_t>(text->bold) << 8 | static_cast<uint64_t>(text->align));
        } else if (const auto* particles = dynamic_cast<const ParticleSystem*>(c)) {
            if (!particles->isPlaying()) continue;
            // Its sparkles move every frame it plays.
            d.Add(particles->age()).Add(static_cast<uint64_t>(particles->playCount()));
            d.Add(particles->sprite.name).Add(particles->color);
            extra = kSparkleReach * scale;
        } else if (const auto* paint = dynamic_cast<const PaintedImage*>(c)) {
            // The brush changes its mask in place; each change is a new revision.
            d.Add(paint->revision());
        } else if (const auto* mesh = dynamic_cast<const MeshRenderer*>(c)) {
            for (const Material& m : mesh->materials)
                for (const auto& [slot, texture] : m.textures)
                    d.Add(slot).Add(texture);
        } else {
            // A ScrollRect adds no Part. It is kept for clipping the children, while parts on this
            // same object still use the outer clip.
            if (const auto* s = dynamic_cast<const ScrollRect*>(c)) scroll = s;
            continue;
        }
        placed(d);
        // A part clipped away entirely is still recorded, with no area, so scrolling it out of
        // view does not shift the indices of the others.
        parts_.push_back({c, Intersect(BoundsOf(centre.x, centre.y, w, h, angle, extra), clip),
                          d.value(), cover});
    }
    SDL_Rect inner = clip;
    if (scroll) {
        // A scroll view shows its content only inside its own rectangle.
        const Rect r = t.worldRect();
        const Vec3 tl = camera_->WorldToScreenPoint({r.left(), r.top(), 0});
        const Vec3 br = camera_->WorldToScreenPoint({r.right(), r.bottom(), 0});
        SDL_Rect own{static_cast<int>(std::floor(tl.x)), static_cast<int>(std::floor(tl.y)), 0, 0};
        // Measured from the floored corner, not from the width: edges at 10.4 and 20.2 give x = 10
        // and w = 21 - 10 = 11.
        own.w = static_cast<int>(std::ceil(br.x)) - own.x;
        own.h = static_cast<int>(std::ceil(br.y)) - own.y;
        // Intersecting with the incoming clip means nested scroll views can only narrow what is
        // shown.
        inner = Intersect(clip, own);
    }
    for (std::size_t i = 0; i < object.childCount(); ++i)
        Walk(*object.child(i), inner);
}

// Each call makes the current frame the one to compare with, so damage that is returned but not
// drawn is not reported again unless Invalidate follows.
CanvasDamage CanvasChanges::Next(const World& world, const Camera& camera, int outW, int outH) {
    camera_ = &camera;
    // Swapping and then clearing lets both vectors keep their storage from frame to frame.
    std::swap(parts_, last_);
    parts_.clear();
    const SDL_Rect window{0, 0, outW, outH};
    for (std::size_t i = 0; i < world.rootCount(); ++i)
        Walk(*world.root(i), window);
    camera_ = nullptr;

    CanvasDamage damage;
    const bool sameWindow = outW == outW_ && outH == outH_ && camera.scale() == cameraScale_ &&
                            camera.offset().x == cameraX_ && camera.offset().y == cameraY_;
    // Stored before the early returns, so the next frame compares with this one whichever way this
    // call ends.
    outW_ = outW;
    outH_ = outH;
    cameraScale_ = camera.scale();
    cameraX_ = camera.offset().x;
    cameraY_ = camera.offset().y;
    if (!valid_ || !sameWindow || parts_.size() != last_.size()) {
        valid_ = true;
        damage.all = true;
        return damage;
    }
    // Covers of the parts drawn later than each changed one, nearest first.
    std::vector<std::size_t> covers;
    // The indices rise, as upper_bound below requires. It starts past i, so a part's own cover
    // never hides that part's own change.
    for (std::size_t i = 0; i < parts_.size(); ++i)
        if (Area(parts_[i].cover) > 0) covers.push_back(i);
    std::vector<SDL_Rect> pieces, rest;
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        const Part& now = parts_[i];
        const Part& before = last_[i];
        // An equal count can still hide a reordering or a replacement. Only addresses are
        // compared, so a component destroyed since the last frame is not touched.
        if (now.what != before.what) {
            damage.all = true;
            return damage;
        }
        if (now.digest == before.digest) continue;
        pieces.clear();
        // The old place has to show what lies behind the part again, and the new place has to show
        // the part.
        for (const SDL_Rect& r : {before.bounds, now.bounds})
            if (Area(r) > 0) pieces.push_back(r);
        // What this frame's later opaque parts paint over shows them, whatever is under.
        for (auto k = std::upper_bound(covers.begin(), covers.end(), i);
             k != covers.end() && !pieces.empty(); ++k) {
            rest.clear();
            for (const SDL_Rect& r : pieces)
                Subtract(r, parts_[*k].cover, rest);
            pieces.swap(rest);
        }
        damage.rects.insert(damage.rects.end(), pieces.begin(), pieces.end());
    }
    // Merging comes before measuring, so pixels shared by several rectangles are not counted
    // twice. More than kMaxRects separate ones become their common bounding box, which may be far
    // larger than their sum.
    Merge(damage.rects, kMaxRects);
    int64_t area = 0;
    for (const SDL_Rect& r : damage.rects)
        area += Area(r);
    // In a 1000x500 window the limit is 300000 pixels; exactly that much is still drawn as
    // rectangles.
    if (static_cast<double>(area) > kMostOfTheWindow * static_cast<double>(Area(window))) {
        damage.all = true;
        damage.rects.clear();
    }
    return damage;
}

}  // namespace henna::sdl
