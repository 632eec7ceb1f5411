// DrawnParts: how a WorldRenderer puts each kind of part on its target (a sprite or a flat
// panel, an image through its paint mask, a mesh's texture, a text, a burst of sparkles), and
// the quad and fan copies under them. WorldRenderer.cpp walks the scene and calls these.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "engine/backends/sdl/ArtLibrary.h"
#include "engine/backends/sdl/PaintedLayers.h"
#include "engine/backends/sdl/RendererQuad.h"
#include "engine/backends/sdl/SparkleBurst.h"
#include "engine/backends/sdl/TextCache.h"
#include "engine/backends/sdl/TextRender.h"
#include "engine/backends/sdl/WorldRenderer.h"
#include "engine/input/Camera.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/Renderers.h"
#include "engine/ui/Image.h"
#include "engine/ui/PaintedImage.h"
#include "engine/ui/Text.h"

namespace henna::sdl {
namespace {

// Sparkles of a burst: reach beyond the emitter's rectangle and size, in canvas points.
constexpr float kSparkleReach = 60.0f;
constexpr float kSparkleSize = 22.0f;
constexpr int kMaxSparkles = 256;

Uint8 Channel(float v) {
    if (!(v > 0.0f)) return 0;  // also NaN
    if (v >= 1.0f) return 255;
    return static_cast<Uint8>(std::lround(v * 255.0f));
}

}  // namespace

bool WorldRenderer::CopyTranslucentPanel(const SDL_FRect& rect, Uint8 r, Uint8 g, Uint8 b,
                                         Uint8 alpha) {
    // The software renderer blends a filled rectangle one channel at a time; an opaque picture
    // of the panel's colour blended with a constant alpha takes its much quicker path. The
    // picture is exactly the size the renderer draws, so nothing is scaled.
    float sx = 1.0f, sy = 1.0f;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    const int w = std::max(static_cast<int>(rect.w * sx), 1);
    const int h = std::max(static_cast<int>(rect.h * sy), 1);
    SDL_Texture* panel = pictures_->PanelTexture(w, h, static_cast<Uint32>(r << 16 | g << 8 | b));
    if (!panel) return false;
    SDL_SetTextureBlendMode(panel, SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(panel, alpha);
    SDL_SetTextureColorMod(panel, 255, 255, 255);
    return SDL_RenderCopyF(renderer_, panel, nullptr, &rect) == 0;
}

void WorldRenderer::CopyQuad(SDL_Texture* texture, int texW, int texH, const Quad& q, float u0,
                             float v0, float u1, float v1) {
    const float x0 = q.cx - q.w * 0.5f;
    const float y0 = q.cy - q.h * 0.5f;
    SDL_Rect src{static_cast<int>(std::lround(u0 * texW)), static_cast<int>(std::lround(v0 * texH)),
                 0, 0};
    src.w = static_cast<int>(std::lround(u1 * texW)) - src.x;
    src.h = static_cast<int>(std::lround(v1 * texH)) - src.y;
    if (src.w <= 0 || src.h <= 0) return;
    const SDL_FRect dst{x0 + u0 * q.w, y0 + v0 * q.h, (u1 - u0) * q.w, (v1 - v0) * q.h};
    if (q.angle == 0.0f && q.flip == SDL_FLIP_NONE) {
        // Whole pixels: a picture at its natural size becomes a plain copy.
        SDL_Rect d{static_cast<int>(std::lround(dst.x)), static_cast<int>(std::lround(dst.y)), 0,
                   0};
        if (std::fabs(dst.w - src.w) < 1.0f && std::fabs(dst.h - src.h) < 1.0f) {
            d.w = src.w;
            d.h = src.h;
        } else {
            d.w = static_cast<int>(std::lround(dst.x + dst.w)) - d.x;
            d.h = static_cast<int>(std::lround(dst.y + dst.h)) - d.y;
        }
        if (d.w > 0 && d.h > 0) SDL_RenderCopy(renderer_, texture, &src, &d);
        return;
    }
    // Turn about the whole rectangle's centre, even when only part of it is filled.
    const SDL_FPoint pivot{q.cx - dst.x, q.cy - dst.y};
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, q.angle, &pivot, q.flip);
}

void WorldRenderer::CopyRadial(SDL_Texture* texture, int texW, int texH, const Quad& q,
                               float fill) {
    // A fan from the centre, starting at the top and going clockwise.
    (void)texW;
    (void)texH;
    const int segments = std::max(1, static_cast<int>(std::ceil(fill * 48.0f)));
    const float rad = q.angle * std::numbers::pi_v<float> / 180.0f;
    const float cs = std::cos(rad), sn = std::sin(rad);
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    auto vertex = [&](float u, float v) {
        const float lx = (u - 0.5f) * q.w;
        const float ly = (v - 0.5f) * q.h;
        SDL_Vertex out;
        out.position = {q.cx + lx * cs - ly * sn, q.cy + lx * sn + ly * cs};
        out.color = {r, g, b, a};
        out.tex_coord = {u, v};
        return out;
    };
    // Points on the rectangle's edge in the direction of an angle measured from the top.
    auto edge = [](float turn) {
        const float t = turn * 2.0f * std::numbers::pi_v<float>;
        float dx = std::sin(t), dy = -std::cos(t);
        const float m = std::max(std::fabs(dx), std::fabs(dy));
        return std::pair<float, float>{0.5f + 0.5f * dx / m, 0.5f + 0.5f * dy / m};
    };
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(static_cast<std::size_t>(segments) * 3);
    for (int i = 0; i < segments; ++i) {
        const auto [ua, va] = edge(fill * static_cast<float>(i) / static_cast<float>(segments));
        const auto [ub, vb] = edge(fill * static_cast<float>(i + 1) / static_cast<float>(segments));
        vertices.push_back(vertex(0.5f, 0.5f));
        vertices.push_back(vertex(ua, va));
        vertices.push_back(vertex(ub, vb));
    }
    SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()),
                       nullptr, 0);
}

void WorldRenderer::DrawSprite(const std::string& sprite, const Quad& quadIn, Color color,
                               int fillMethod, float fill, bool preserveAspect, const Clip& clip) {
    const Uint8 alpha = Channel(color.a);
    if (alpha == 0) return;
    if (fillMethod != static_cast<int>(FillMethod::None)) {
        fill = std::clamp(std::isnan(fill) ? 0.0f : fill, 0.0f, 1.0f);
        if (fill <= 0.0f) return;
    } else {
        fill = 1.0f;
    }
    // Off-screen images are skipped before their picture is even looked for.
    if (!Visible(quadIn, clip)) return;
    Quad q = quadIn;
    SpritePicture* picture = sprite.empty() ? nullptr : art_.Find(sprite);
    if (picture && preserveAspect) picture->FitInside(q.w, q.h);
    ApplyClip(clip);
    ++stats_.images;
    const Uint8 r = Channel(color.r), g = Channel(color.g), b = Channel(color.b);

    const bool plainPanel = sprite.empty();
    if (collecting_ && plainPanel) return;
    if (plainPanel && q.angle == 0.0f && fillMethod != static_cast<int>(FillMethod::Radial)) {
        // An image with no sprite is a flat panel of its colour.
        float u1 = 1.0f, v0 = 0.0f;
        if (fillMethod == static_cast<int>(FillMethod::Horizontal)) u1 = fill;
        if (fillMethod == static_cast<int>(FillMethod::Vertical)) v0 = 1.0f - fill;
        const float x0 = q.cx - q.w * 0.5f, y0 = q.cy - q.h * 0.5f;
        const SDL_FRect rect{x0, y0 + v0 * q.h, u1 * q.w, (1.0f - v0) * q.h};
        if (alpha < 255 && resizeCopies_ && CopyTranslucentPanel(rect, r, g, b, alpha)) return;
        SDL_SetRenderDrawBlendMode(renderer_,
                                   alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, r, g, b, alpha);
        SDL_RenderFillRectF(renderer_, &rect);
        return;
    }

    SDL_Surface* surface = nullptr;
    bool opaque = false;
    if (picture) {
        surface = art_.Level(*picture, art_.LevelFor(*picture, q.w, q.h));
        opaque = picture->opaque;
    } else {
        surface = plainPanel ? white_ : placeholder_;
        opaque = plainPanel;
    }
    SDL_Texture* texture = nullptr;
    int texW = surface->w, texH = surface->h;
    if (resizeCopies_ && pictures_->copies() != ResizedCopies::Never && picture &&
        q.angle == 0.0f && q.flip == SDL_FLIP_NONE) {
        const int w = static_cast<int>(std::lround(q.w));
        const int h = static_cast<int>(std::lround(q.h));
        if (collecting_) {
            const bool scaled = w != texW || h != texH;
            wishes_.push_back({surface, scaled ? w : texW, scaled ? h : texH, scaled});
            return;
        }
        if ((w != texW || h != texH) && (texture = pictures_->ResizedTexture(surface, w, h))) {
            texW = w;
            texH = h;
        }
    }
    if (collecting_) {
        wishes_.push_back({surface, texW, texH, false});
        return;
    }
    if (!texture) texture = pictures_->TextureOf(surface);
    if (!texture) return;
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, alpha);
    SDL_SetTextureBlendMode(texture, opaque && alpha == 255 && q.angle == 0.0f
                                         ? SDL_BLENDMODE_NONE
                                         : SDL_BLENDMODE_BLEND);
    switch (static_cast<FillMethod>(fillMethod)) {
        case FillMethod::Horizontal:
            CopyQuad(texture, texW, texH, q, 0.0f, 0.0f, fill, 1.0f);
            break;
        case FillMethod::Vertical:
            CopyQuad(texture, texW, texH, q, 0.0f, 1.0f - fill, 1.0f, 1.0f);
            break;
        case FillMethod::Radial:
            if (fill >= 1.0f) {
                CopyQuad(texture, texW, texH, q, 0.0f, 0.0f, 1.0f, 1.0f);
            } else {
                CopyRadial(texture, texW, texH, q, fill);
            }
            break;
        case FillMethod::None:
            CopyQuad(texture, texW, texH, q, 0.0f, 0.0f, 1.0f, 1.0f);
            break;
    }
}

void WorldRenderer::DrawImage(const Image& image, const Clip& clip) {
    DrawSprite(image.sprite.name, QuadOf(image.transform()), image.color,
               static_cast<int>(image.fillMethod), image.fillAmount, image.preserveAspect, clip);
}

void WorldRenderer::DrawPainted(const Image& image, const PaintedImage& paint, const Clip& clip) {
    if (collecting_) return;
    Quad q = QuadOf(image.transform());
    if (!Visible(q, clip)) return;
    SpritePicture* picture = image.sprite.empty() ? nullptr : art_.Find(image.sprite.name);
    if (picture && image.preserveAspect) picture->FitInside(q.w, q.h);
    SDL_Surface* surface =
        picture ? art_.Level(*picture, art_.LevelFor(*picture, q.w, q.h)) : white_;
    int w = surface->w, h = surface->h;
    // The software renderer copies a picture of the drawn size far quicker than it scales one.
    if (resizeCopies_ && q.angle == 0.0f && q.flip == SDL_FLIP_NONE) {
        w = std::max(1, static_cast<int>(std::lround(q.w)));
        h = std::max(1, static_cast<int>(std::lround(q.h)));
    }
    SDL_Texture* texture = painted_->Texture(paint, surface, w, h);
    if (!texture) return;
    ApplyClip(clip);
    ++stats_.images;
    // The mask is the alpha; the image's colour still tints the picture.
    const Color c = image.color;
    SDL_SetTextureColorMod(texture, Channel(c.r), Channel(c.g), Channel(c.b));
    SDL_SetTextureAlphaMod(texture, 255);
    CopyQuad(texture, w, h, q, 0.0f, 0.0f, 1.0f, 1.0f);
}

void WorldRenderer::DrawMesh(const MeshRenderer& mesh, const Clip& clip) {
    if (mesh.materials.empty()) return;
    const auto& slots = mesh.materials.front().textures;
    const auto it = slots.find("_MainTex");
    if (it == slots.end() || it->second.empty()) return;
    DrawSprite(it->second, QuadOf(mesh.transform()), Color::White(),
               static_cast<int>(FillMethod::None), 1.0f, true, clip);
}

void WorldRenderer::DrawText(const Text& text, const Clip& clip) {
    if (collecting_) return;
    const Uint8 alpha = Channel(text.color.a);
    if (text.text.empty() || alpha == 0) return;
    const Quad q = QuadOf(text.transform());
    if (!Visible(q, clip)) return;
    const Vec2 lossy = text.transform().lossyScale();
    const float sx = std::fabs(lossy.x), sy = std::fabs(lossy.y);
    // Rendered at the camera's pixel size; the object's own scale stretches the result.
    const int pixelSize =
        std::max(1, static_cast<int>(std::lround(text.fontSize * camera_->scale())));
    const int wrap = WrapWidthFor(text.text, sx > 0 ? static_cast<int>(std::lround(q.w / sx)) : 0);
    const uint32_t rgb = static_cast<uint32_t>(Channel(text.color.r)) << 16 |
                         static_cast<uint32_t>(Channel(text.color.g)) << 8 | Channel(text.color.b);
    const TextTexture* t = text_->Get(text.text, pixelSize, text.bold, text.align, wrap, rgb);
    if (!t) return;
    if (wrap > 0 && FitScale(t->w * sx, t->h * sy, q.w, q.h) < 1.0f) {
        // Wrapped into a box too low for its lines (a longer translation in a one-line
        // button), a text is better as one line shrunk to the width.
        const TextTexture* one = text_->Get(text.text, pixelSize, text.bold, text.align, 0, rgb);
        if (one && BetterUnwrapped({t->w, t->h}, {one->w, one->h}, q.w / sx, q.h / sy)) t = one;
    }
    float w = t->w * sx, h = t->h * sy;
    // Shrink a text that would spill out of its rectangle.
    const float fit = FitScale(w, h, q.w, q.h);
    w *= fit;
    h *= fit;
    Quad tq = q;
    tq.w = w;
    tq.h = h;
    // Place along the rectangle's own (possibly turned) horizontal axis.
    float along = 0.0f;
    if (text.align == TextAlign::Left) along = -(q.w - w) * 0.5f;
    if (text.align == TextAlign::Right) along = (q.w - w) * 0.5f;
    const float rad = q.angle * std::numbers::pi_v<float> / 180.0f;
    tq.cx += along * std::cos(rad);
    tq.cy += along * std::sin(rad);
    ApplyClip(clip);
    ++stats_.texts;
    SDL_SetTextureAlphaMod(t->texture, alpha);
    CopyQuad(t->texture, t->w, t->h, tq, 0.0f, 0.0f, 1.0f, 1.0f);
}

void WorldRenderer::DrawParticles(const ParticleSystem& particles, const Clip& clip) {
    if (collecting_) return;
    if (!particles.isPlaying()) return;
    const float duration = std::max(0.05f, particles.duration);
    const double age = std::max(0.0, particles.age());
    const Quad emitter = QuadOf(particles.transform());
    const float scale = camera_->scale();
    const float reach = (std::max(emitter.w, emitter.h) * 0.5f) + kSparkleReach * scale;
    SpritePicture* picture = particles.sprite.empty() ? nullptr : art_.Find(particles.sprite.name);
    const float base = kSparkleSize * scale;
    const int count = std::clamp(particles.count, 0, kMaxSparkles);
    const uint32_t seed =
        particles.id().index * 2654435761U + static_cast<uint32_t>(particles.playCount()) * 40503U;
    const Color c = particles.color;
    ApplyClip(clip);
    for (int i = 0; i < count; ++i) {
        float progress = static_cast<float>(age / duration);
        if (particles.loop) {
            // Looping emitters keep a steady stream: each sparkle runs on its own phase.
            progress = std::fmod(progress + static_cast<float>(i) / std::max(count, 1), 1.0f);
        } else if (progress >= 1.0f) {
            break;
        }
        const Sparkle s = SparkleOf(seed, i, progress);
        const Uint8 alpha = Channel(c.a * s.alpha);
        if (alpha == 0) continue;
        Quad q;
        q.cx = emitter.cx + s.offset.x * reach;
        q.cy = emitter.cy + s.offset.y * reach;
        q.w = q.h = base * s.size;
        if (!Visible(q, clip)) continue;
        SDL_Surface* surface =
            picture ? art_.Level(*picture, art_.LevelFor(*picture, q.w, q.h)) : sparkle_;
        SDL_Texture* texture = pictures_->TextureOf(surface);
        if (!texture) return;
        SDL_SetTextureColorMod(texture, Channel(c.r), Channel(c.g), Channel(c.b));
        SDL_SetTextureAlphaMod(texture, alpha);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        CopyQuad(texture, surface->w, surface->h, q, 0.0f, 0.0f, 1.0f, 1.0f);
        ++stats_.sparkles;
    }
}

}  // namespace henna::sdl
