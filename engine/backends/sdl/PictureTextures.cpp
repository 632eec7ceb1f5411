#include "engine/backends/sdl/PictureTextures.h"

#include <SDL.h>

#include <algorithm>

#include "engine/backends/sdl/ArtLibrary.h"
#include "engine/services/Clock.h"

namespace henna::sdl {
namespace {

// Resized copies kept for the software renderer: about 64 MB of pixels at most.
constexpr std::size_t kMaxResizedPixels = 16u << 20;
// A copy larger than this is not worth its share of the budget: the picture is drawn scaled.
constexpr std::size_t kMaxCopyPixels = kMaxResizedPixels / 4;
// Resized copies made into textures in one frame, at most: about 4 MB of pixels to copy.
constexpr std::size_t kAdoptedPixelsPerFrame = 1u << 20;
// Translucent flat panels kept as pictures of their colour (a scene has a handful).
constexpr std::size_t kMaxPanels = 16;

// A surface made on a worker, freed with its job unless the textures took it.
struct OwnedSurface {
    SDL_Surface* surface = nullptr;
    OwnedSurface() = default;
    OwnedSurface(const OwnedSurface&) = delete;
    OwnedSurface& operator=(const OwnedSurface&) = delete;
    ~OwnedSurface() {
        if (surface) SDL_FreeSurface(surface);
    }
};

}  // namespace

PictureTextures::PictureTextures(SDL_Renderer* renderer) : renderer_(renderer) {}

PictureTextures::~PictureTextures() {
    *alive_ = false;
    for (auto& [key, surface] : arrived_)
        if (surface) SDL_FreeSurface(surface);
    for (auto& [surface, texture] : textures_)
        SDL_DestroyTexture(texture);
    for (auto& [key, copy] : resized_)
        SDL_DestroyTexture(copy.texture);
    for (auto& [key, texture] : panels_)
        SDL_DestroyTexture(texture);
}

SDL_Texture* PictureTextures::TextureOf(SDL_Surface* surface) {
    if (!surface) return nullptr;
    if (auto it = textures_.find(surface); it != textures_.end()) return it->second;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    textures_[surface] = texture;
    return texture;
}

SDL_Texture* PictureTextures::ResizedTexture(SDL_Surface* surface, int w, int h) {
    const ResizedKey key{surface, w, h};
    if (auto it = resized_.find(key); it != resized_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    // Only what Prepare made ahead: this picture is drawn once, and must not wait.
    if (copies_ == ResizedCopies::Prepared) return nullptr;
    auto [asked, fresh] = askedAt_.try_emplace(key, frame_);
    const bool askedLastFrame = !fresh && asked->second + 1 == frame_;
    asked->second = frame_;
    if (!askedLastFrame) return nullptr;
    const std::size_t pixels = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    if (pixels > kMaxCopyPixels) return nullptr;
    if (copies_ == ResizedCopies::OnWorker) {
        // The picture is drawn scaled until its copy comes back from the worker.
        if (resizing_.insert(key).second) ResizeOnWorker(key, ReportAt::WhenDone);
        return nullptr;
    }
    return AdoptResized(key, ResampleSurface(surface, w, h));
}

void PictureTextures::ResizeOnWorker(const ResizedKey& key, ReportAt at) {
    // The art library keeps the surface for as long as it lives, which outlasts every job.
    auto copy = std::make_shared<OwnedSurface>();
    SDL_Surface* surface = key.surface;
    const int w = key.w, h = key.h;
    Background::Post(
        Lane::Pictures, [surface, w, h, copy] { copy->surface = ResampleSurface(surface, w, h); },
        [this, alive = alive_, key, copy] {
            if (!*alive) return;
            arrived_.push_back({key, std::exchange(copy->surface, nullptr)});
        },
        at);
}

SDL_Texture* PictureTextures::AdoptResized(const ResizedKey& key, SDL_Surface* copy) {
    if (!copy) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, copy);
    SDL_FreeSurface(copy);
    if (!texture) return nullptr;
    const std::size_t pixels = static_cast<std::size_t>(key.w) * static_cast<std::size_t>(key.h);
    resized_[key] = {texture, frame_, pixels};
    askedAt_.erase(key);
    resizedPixels_ += pixels;
    if (resizedPixels_ > kMaxResizedPixels) EvictResized();
    return texture;
}

void PictureTextures::EvictResized() {
    // Drop copies not used in the last frames, oldest first, until back under the budget.
    std::vector<std::pair<uint64_t, ResizedKey>> byAge;
    for (const auto& [key, copy] : resized_)
        if (copy.lastUsed < frame_) byAge.emplace_back(copy.lastUsed, key);
    std::sort(byAge.begin(), byAge.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [age, key] : byAge) {
        if (resizedPixels_ <= kMaxResizedPixels * 3 / 4) break;
        auto it = resized_.find(key);
        resizedPixels_ -= it->second.pixels;
        SDL_DestroyTexture(it->second.texture);
        resized_.erase(it);
    }
}

SDL_Texture* PictureTextures::PanelTexture(int w, int h, uint32_t rgb) {
    if (static_cast<std::size_t>(w) * static_cast<std::size_t>(h) > kMaxCopyPixels) return nullptr;
    const PanelKey key{w, h, rgb};
    if (auto it = panels_.find(key); it != panels_.end()) return it->second;
    if (panels_.size() >= kMaxPanels) {
        for (auto& [k, texture] : panels_)
            SDL_DestroyTexture(texture);
        panels_.clear();
    }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!texture) return nullptr;
    const std::vector<Uint32> pixels(static_cast<std::size_t>(w), rgb);
    bool filled = true;
    for (int y = 0; y < h && filled; ++y) {
        const SDL_Rect row{0, y, w, 1};
        filled = SDL_UpdateTexture(texture, &row, pixels.data(), w * 4) == 0;
    }
    if (!filled) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    panels_.emplace(key, texture);
    return texture;
}

int PictureTextures::AdoptArrived() {
    // Making a texture of a copy copies its pixels, and many arrive together after a scene
    // switch.
    std::size_t budget = kAdoptedPixelsPerFrame;
    int adopted = 0;
    while (!arrived_.empty() && budget > 0) {
        auto [key, surface] = arrived_.front();
        arrived_.pop_front();
        resizing_.erase(key);
        const std::size_t pixels = surface ? static_cast<std::size_t>(surface->w) * surface->h : 0;
        budget -= std::min(budget, pixels);
        if (AdoptResized(key, surface)) ++adopted;
    }
    return adopted;
}

void PictureTextures::BeginFrame() {
    ++frame_;
    if (askedAt_.size() > 512)
        std::erase_if(askedAt_, [&](const auto& e) { return e.second + 1 < frame_; });
}

bool PictureTextures::Prepare(const std::vector<PictureWish>& wishes, std::size_t budgetPixels) {
    ++prepares_;
    bool ready = true;
    // Copies back from the workers become textures first.
    while (!arrived_.empty() && budgetPixels > 0) {
        auto [key, surface] = arrived_.front();
        arrived_.pop_front();
        resizing_.erase(key);
        budgetPixels -= std::min(budgetPixels, static_cast<std::size_t>(key.w) * key.h);
        AdoptResized(key, surface);
    }
    if (!arrived_.empty()) ready = false;

    // Runs that must play out the same every time take each copy in at a fixed frame.
    const ReportAt at = Clock::pinned() ? ReportAt::NextFrame : ReportAt::WhenDone;
    for (const PictureWish& wish : wishes) {
        const std::size_t pixels = static_cast<std::size_t>(wish.w) * wish.h;
        if (!wish.copy) {
            if (textures_.contains(wish.surface)) continue;
            if (budgetPixels == 0) {
                ready = false;
                continue;
            }
            budgetPixels -= std::min(budgetPixels, pixels);
            (void)TextureOf(wish.surface);
            continue;
        }
        const ResizedKey key{wish.surface, wish.w, wish.h};
        if (resized_.contains(key) || pixels > kMaxCopyPixels) continue;
        ready = false;
        // A size seen in two preparations running, not one a tween passes through.
        auto [seen, fresh] = preparedAt_.try_emplace(key, prepares_);
        const bool seenLastTime = !fresh && seen->second + 1 == prepares_;
        seen->second = prepares_;
        if (!seenLastTime || !resizing_.insert(key).second) continue;
        ResizeOnWorker(key, at);
    }
    if (preparedAt_.size() > 512)
        std::erase_if(preparedAt_, [&](const auto& e) { return e.second + 1 < prepares_; });
    return ready;
}

}  // namespace henna::sdl
