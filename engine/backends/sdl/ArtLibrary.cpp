#include "engine/backends/sdl/ArtLibrary.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/backends/sdl/OutsidePicture.h"
#include "engine/media/Sprite.h"
#include "engine/services/GameFolders.h"
#include "engine/services/Log.h"

namespace henna::sdl {
namespace {

// Halved copies stop here: smaller than this a picture is not worth another level.
constexpr int kMinLevelSize = 4;

std::filesystem::path DefaultArtDir() {
    return RunningGameFolders().art;
}

// Pictures are read by workers and the main thread at once (resizing while drawing), and
// SDL_LockSurface counts locks in the surface itself: only surfaces that need it are locked.
// The game's own (32-bit, not run-length encoded) never do.
class PixelAccess {
  public:
    explicit PixelAccess(SDL_Surface* s) : s_(SDL_MUSTLOCK(s) ? s : nullptr) {
        if (s_) SDL_LockSurface(s_);
    }
    ~PixelAccess() {
        if (s_) SDL_UnlockSurface(s_);
    }
    PixelAccess(const PixelAccess&) = delete;
    PixelAccess& operator=(const PixelAccess&) = delete;

  private:
    SDL_Surface* s_;
};

bool AllOpaque(SDL_Surface* s) {
    const PixelAccess access(s);
    bool opaque = true;
    for (int y = 0; y < s->h && opaque; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            if ((row[x] >> 24) != 0xFF) {
                opaque = false;
                break;
            }
        }
    }
    return opaque;
}

}  // namespace

PictureArea OpaqueInside(SDL_Surface* s) {
    if (!s || s->w <= 0 || s->h <= 0) return {0, 0, 0, 0};
    if (AllOpaque(s)) return {0, 0, s->w, s->h};
    const PixelAccess access(s);
    auto solid = [s](int x, int y) {
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch);
        return (row[x] >> 24) == 0xFF;
    };
    const int cx = s->w / 2, cy = s->h / 2;
    if (!solid(cx, cy)) return {0, 0, 0, 0};
    // The opaque run through the middle, across and down: the panel's full extent.
    int x0 = cx, x1 = cx + 1, y0 = cy, y1 = cy + 1;
    while (x0 > 0 && solid(x0 - 1, cy))
        --x0;
    while (x1 < s->w && solid(x1, cy))
        ++x1;
    while (y0 > 0 && solid(cx, y0 - 1))
        --y0;
    while (y1 < s->h && solid(cx, y1))
        ++y1;
    // Rounded corners cut into that box: step in from every side until the edge of the
    // rectangle is solid all round, then make sure the whole of it is (a hole inside gives
    // nothing rather than a wrong answer).
    auto edgeSolid = [&](int l, int t, int r, int b) {
        for (int x = l; x < r; ++x)
            if (!solid(x, t) || !solid(x, b - 1)) return false;
        for (int y = t; y < b; ++y)
            if (!solid(l, y) || !solid(r - 1, y)) return false;
        return true;
    };
    int inset = 0;
    const int most = std::min(x1 - x0, y1 - y0) / 2;
    while (inset < most && !edgeSolid(x0 + inset, y0 + inset, x1 - inset, y1 - inset))
        inset += 1 + inset / 8;
    if (inset >= most) return {0, 0, 0, 0};
    const PictureArea inside{x0 + inset, y0 + inset, x1 - x0 - 2 * inset, y1 - y0 - 2 * inset};
    for (int y = inside.y; y < inside.y + inside.h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch);
        Uint32 all = 0xFFFFFFFFu;
        for (int x = inside.x; x < inside.x + inside.w; ++x)
            all &= row[x];
        if ((all >> 24) != 0xFF) return {0, 0, 0, 0};
    }
    return inside;
}

namespace {

// Whether `area` is all of `s`.
bool Whole(const PictureArea& area, const SDL_Surface* s) {
    return area.x == 0 && area.y == 0 && area.w == s->w && area.h == s->h;
}

// The file as a 32-bit ARGB surface, or nullptr when it cannot be read. Any thread.
SDL_Surface* ReadPicture(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    SDL_Surface* converted =
        loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    return converted;
}

void FreeLevels(SpritePicture& picture) {
    for (SDL_Surface* s : picture.levels)
        SDL_FreeSurface(s);
    picture.levels.clear();
}

}  // namespace

int SpritePicture::width() const {
    return levels.empty() ? 0 : levels.front()->w;
}
int SpritePicture::height() const {
    return levels.empty() ? 0 : levels.front()->h;
}
void SpritePicture::FitInside(float& w, float& h) const {
    if (width() <= 0 || height() <= 0 || !(h > 0.0f)) return;
    const float aspect = static_cast<float>(width()) / static_cast<float>(height());
    if (w / h > aspect) {
        w = h * aspect;
    } else {
        h = w / aspect;
    }
}

ArtLibrary::ArtLibrary(std::filesystem::path artDir)
    : dir_(artDir.empty() ? DefaultArtDir() : std::move(artDir)) {
    // SDL shares one description per pixel format among its surfaces and frees it with the
    // last of them; holding those of the pictures read here keeps workers reading pictures side
    // by side from making and freeing them all the time.
    for (const Uint32 format :
         {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_RGB24})
        if (SDL_PixelFormat* held = SDL_AllocFormat(format)) heldFormats_.push_back(held);
}

ArtLibrary::~ArtLibrary() {
    // Workers may still be reading or resizing its pictures.
    Background::Finish();
    *alive_ = false;
    for (SDL_PixelFormat* held : heldFormats_)
        SDL_FreeFormat(held);
    for (auto& [name, picture] : pictures_) {
        if (!picture) continue;
        for (SDL_Surface* s : picture->levels)
            SDL_FreeSurface(s);
    }
}

std::filesystem::path ArtLibrary::FileFor(const std::string& name) const {
    const std::filesystem::path own = Sprite::FileOf(name);
    return own.empty() ? dir_ / (name + ".png") : own;
}

const SpritePicture* ArtLibrary::Loaded(const std::string& name) const {
    const auto it = pictures_.find(name);
    return it == pictures_.end() ? nullptr : it->second.get();
}

SpritePicture* ArtLibrary::Find(const std::string& name) {
    if (auto it = pictures_.find(name); it != pictures_.end()) return it->second.get();
    const std::filesystem::path file = FileFor(name);
    if (!Sprite::FileOf(name).empty()) {
        if (const auto why = WhyOutsidePictureIsNotRead(file)) {
            pictures_[name] = nullptr;
            missing_.insert(name);
            Log::Warning("Picture " + Excerpt(file.string()) + " is not shown: " + *why);
            return nullptr;
        }
    }
    SDL_Surface* converted = ReadPicture(file);
    if (!converted) {
        pictures_[name] = nullptr;
        missing_.insert(name);
        Log::Warning("Sprite '" + name + "' has no picture (" + file.string() +
                     "); drawing a placeholder");
        return nullptr;
    }
    auto picture = std::make_unique<SpritePicture>();
    picture->levels.push_back(converted);
    picture->opaqueInside = OpaqueInside(converted);
    picture->opaque = Whole(picture->opaqueInside, converted);
    SpritePicture* raw = picture.get();
    pictures_[name] = std::move(picture);
    return raw;
}

std::vector<Background::JobId> ArtLibrary::Preload(const std::vector<std::string>& names) {
    std::vector<Background::JobId> jobs;
    for (const std::string& name : names) {
        if (pictures_.contains(name) || preloading_.contains(name)) continue;
        preloading_.insert(name);
        auto read = std::make_shared<SpritePicture>();
        jobs.push_back(Background::Post(
            Lane::Pictures,
            [read, file = FileFor(name), outside = !Sprite::FileOf(name).empty()] {
                std::error_code ec;
                if (!std::filesystem::is_regular_file(file, ec)) return;
                // Left to the frame's own look, which says why it is not shown.
                if (outside && WhyOutsidePictureIsNotRead(file)) return;
                SDL_Surface* level = ReadPicture(file);
                if (!level) return;
                read->opaqueInside = OpaqueInside(level);
                read->opaque = Whole(read->opaqueInside, level);
                // The whole chain, so no frame halves a picture of this scene.
                while (level) {
                    read->levels.push_back(level);
                    level = level->w / 2 < kMinLevelSize || level->h / 2 < kMinLevelSize
                                ? nullptr
                                : HalveSurface(level);
                }
            },
            [this, alive = alive_, read, name] {
                if (!*alive) {
                    FreeLevels(*read);
                    return;
                }
                preloading_.erase(name);
                // Not found: the frames look for it themselves, and log it once then.
                if (read->levels.empty() || pictures_.contains(name)) {
                    FreeLevels(*read);
                    return;
                }
                auto picture = std::make_unique<SpritePicture>(std::move(*read));
                pictures_[name] = std::move(picture);
            }));
    }
    return jobs;
}

SDL_Surface* ArtLibrary::Level(SpritePicture& picture, int level) {
    while (static_cast<int>(picture.levels.size()) <= level) {
        SDL_Surface* last = picture.levels.back();
        if (last->w / 2 < kMinLevelSize || last->h / 2 < kMinLevelSize) break;
        SDL_Surface* half = HalveSurface(last);
        if (!half) break;
        picture.levels.push_back(half);
    }
    return picture.levels[std::min<std::size_t>(level, picture.levels.size() - 1)];
}

int ArtLibrary::LevelFor(SpritePicture& picture, float w, float h) {
    // Allow a hair of slack so a picture drawn at exactly half size picks the halved copy.
    int level = 0;
    float lw = static_cast<float>(picture.width());
    float lh = static_cast<float>(picture.height());
    while (lw * 0.5f >= w - 0.5f && lh * 0.5f >= h - 0.5f && lw * 0.5f >= kMinLevelSize &&
           lh * 0.5f >= kMinLevelSize && level < 8) {
        lw *= 0.5f;
        lh *= 0.5f;
        ++level;
    }
    return level;
}

SDL_Surface* HalveSurface(SDL_Surface* source) {
    const int w = std::max(1, source->w / 2);
    const int h = std::max(1, source->h / 2);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    const PixelAccess readSource(source);
    const PixelAccess writeOut(out);
    auto pixel = [&](int x, int y) {
        x = std::min(x, source->w - 1);
        y = std::min(y, source->h - 1);
        return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(source->pixels) +
                                               static_cast<std::ptrdiff_t>(y) * source->pitch)[x];
    };
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) +
                                              static_cast<std::ptrdiff_t>(y) * out->pitch);
        for (int x = 0; x < w; ++x) {
            const Uint32 quad[4] = {pixel(2 * x, 2 * y), pixel(2 * x + 1, 2 * y),
                                    pixel(2 * x, 2 * y + 1), pixel(2 * x + 1, 2 * y + 1)};
            // Most of a picture is solid or empty: four solid pixels average plainly (the
            // weighted sums below give exactly this), four empty ones make an empty one.
            if ((quad[0] & quad[1] & quad[2] & quad[3]) >> 24 == 0xFF) {
                Uint32 out = 0xFF000000u;
                for (const int shift : {16, 8, 0}) {
                    Uint32 sum = 2;
                    for (const Uint32 p : quad)
                        sum += (p >> shift) & 0xFF;
                    out |= (sum / 4) << shift;
                }
                row[x] = out;
                continue;
            }
            if ((quad[0] | quad[1] | quad[2] | quad[3]) >> 24 == 0) {
                row[x] = 0;
                continue;
            }
            // Weight colour by alpha so transparent pixels do not darken the edges.
            Uint32 sa = 0, sr = 0, sg = 0, sb = 0;
            for (int k = 0; k < 4; ++k) {
                const Uint32 p = quad[k];
                const Uint32 a = p >> 24;
                sa += a;
                sr += ((p >> 16) & 0xFF) * a;
                sg += ((p >> 8) & 0xFF) * a;
                sb += (p & 0xFF) * a;
            }
            Uint32 r = 0, g = 0, b = 0;
            if (sa > 0) {
                r = (sr + sa / 2) / sa;
                g = (sg + sa / 2) / sa;
                b = (sb + sa / 2) / sa;
            }
            row[x] = (((sa + 2) / 4) << 24) | (r << 16) | (g << 8) | b;
        }
    }
    return out;
}

namespace {

// One pass of an area-averaging resize along rows: `in` holds premultiplied RGBA floats,
// `inW` x `rows`; the result is `outW` x `rows`. Each output pixel averages the input span it
// covers, partial pixels at the ends counted by their share.
std::vector<float> ResizeRows(const std::vector<float>& in, int inW, int rows, int outW) {
    std::vector<float> out(static_cast<std::size_t>(outW) * rows * 4, 0.0f);
    const double step = static_cast<double>(inW) / outW;
    for (int x = 0; x < outW; ++x) {
        const double from = x * step;
        const double to = std::min<double>(inW, from + std::max(step, 1.0));
        const double span = to - from;
        for (int sx = static_cast<int>(from); sx < static_cast<int>(std::ceil(to)) && sx < inW;
             ++sx) {
            const double cover = (std::min<double>(sx + 1, to) - std::max<double>(sx, from)) / span;
            if (cover <= 0.0) continue;
            const auto w = static_cast<float>(cover);
            for (int y = 0; y < rows; ++y) {
                const float* s = &in[(static_cast<std::size_t>(y) * inW + sx) * 4];
                float* d = &out[(static_cast<std::size_t>(y) * outW + x) * 4];
                d[0] += s[0] * w;
                d[1] += s[1] * w;
                d[2] += s[2] * w;
                d[3] += s[3] * w;
            }
        }
    }
    return out;
}

// Swaps the two axes of an RGBA float image (`w` x `h` becomes `h` x `w`).
std::vector<float> Transpose(const std::vector<float>& in, int w, int h) {
    std::vector<float> out(in.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 4; ++c)
                out[(static_cast<std::size_t>(x) * h + y) * 4 + c] =
                    in[(static_cast<std::size_t>(y) * w + x) * 4 + c];
    return out;
}

}  // namespace

SDL_Surface* ResampleSurface(SDL_Surface* source, int w, int h) {
    if (w <= 0 || h <= 0) return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    const int sw = source->w, sh = source->h;
    std::vector<float> pixels(static_cast<std::size_t>(sw) * sh * 4);
    {
        const PixelAccess readSource(source);
        for (int y = 0; y < sh; ++y) {
            const auto* row =
                reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(source->pixels) +
                                                static_cast<std::ptrdiff_t>(y) * source->pitch);
            for (int x = 0; x < sw; ++x) {
                const Uint32 p = row[x];
                const float a = static_cast<float>(p >> 24);
                float* d = &pixels[(static_cast<std::size_t>(y) * sw + x) * 4];
                d[0] = static_cast<float>((p >> 16) & 0xFF) * a;
                d[1] = static_cast<float>((p >> 8) & 0xFF) * a;
                d[2] = static_cast<float>(p & 0xFF) * a;
                d[3] = a;
            }
        }
    }
    // Rows, then (turned) columns, then turned back.
    std::vector<float> across = ResizeRows(pixels, sw, sh, w);
    std::vector<float> turned = Transpose(across, w, sh);
    std::vector<float> down = ResizeRows(turned, sh, w, h);
    std::vector<float> result = Transpose(down, h, w);
    const PixelAccess writeOut(out);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) +
                                              static_cast<std::ptrdiff_t>(y) * out->pitch);
        for (int x = 0; x < w; ++x) {
            const float* s = &result[(static_cast<std::size_t>(y) * w + x) * 4];
            const float a = s[3];
            Uint32 r = 0, g = 0, b = 0;
            if (a > 0.0f) {
                r = static_cast<Uint32>(std::clamp(s[0] / a + 0.5f, 0.0f, 255.0f));
                g = static_cast<Uint32>(std::clamp(s[1] / a + 0.5f, 0.0f, 255.0f));
                b = static_cast<Uint32>(std::clamp(s[2] / a + 0.5f, 0.0f, 255.0f));
            }
            const auto alpha = static_cast<Uint32>(std::clamp(a + 0.5f, 0.0f, 255.0f));
            row[x] = (alpha << 24) | (r << 16) | (g << 8) | b;
        }
    }
    return out;
}

}  // namespace henna::sdl
