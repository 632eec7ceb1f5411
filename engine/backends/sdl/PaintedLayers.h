// PaintedLayers: a renderer's pictures of the painted images it draws, each a texture the
// picture's pixels fill with the paint mask as their alpha.
//
// A layer's texture is updated in place: when its mask changes, only the pixels over the
// cells that changed since the texture's revision are composed again and uploaded. Layers not
// drawn for a while (their object gone, their scene left) are dropped.
#pragma once

#include <cstdint>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace henna {
class PaintedImage;
}

namespace henna::sdl {

class PaintedLayers {
  public:
    /// Makes its textures with `renderer`, which must outlive it.
    explicit PaintedLayers(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~PaintedLayers();
    PaintedLayers(const PaintedLayers&) = delete;
    PaintedLayers& operator=(const PaintedLayers&) = delete;

    /// `source` (a 32-bit ARGB picture) at `w` x `h` pixels, its alpha multiplied by `paint`'s
    /// mask as it stands now; nullptr when the texture cannot be made. The texture stays the
    /// layers' own and is valid until the next call for the same image or `EndFrame`.
    SDL_Texture* Texture(const PaintedImage& paint, SDL_Surface* source, int w, int h);
    /// Call once per drawn frame: drops the layers not drawn for the last kKeepFrames frames.
    void EndFrame();

    /// Pixels composed since the layers were made (benchmarks and tests read it).
    [[nodiscard]] uint64_t composedPixels() const { return composed_; }
    [[nodiscard]] std::size_t size() const { return layers_.size(); }

    static constexpr uint64_t kKeepFrames = 120;

  private:
    struct Layer {
        SDL_Texture* texture = nullptr;
        SDL_Surface* source = nullptr;  ///< the picture asked for (not owned)
        SDL_Surface* base = nullptr;    ///< that picture at the texture's size (owned)
        int w = 0, h = 0;
        uint64_t revision = 0;
        uint64_t lastFrame = 0;
    };
    static void Free(Layer& layer);
    /// Composes pixels [x0, x1) x [y0, y1) of the layer from its base and the mask, uploads.
    void Compose(Layer& layer, const PaintedImage& paint, int x0, int y0, int x1, int y1);

    SDL_Renderer* renderer_;
    std::unordered_map<uint64_t, Layer> layers_;  ///< by the painted image's id
    uint64_t frame_ = 0;
    uint64_t composed_ = 0;
};

}  // namespace henna::sdl
