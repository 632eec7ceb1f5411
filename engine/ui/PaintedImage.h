// PaintedImage: an Image drawn through a paint mask that brush stamps change in place.
//
//   auto* paint = layer->AddComponent<PaintedImage>();    // beside the layer's Image
//   paint->Stroke(from, to, 40.0f, /*reveal=*/true);      // a soft round brush along a line
//   paint->Fill(0.0f);                                    // wiped clean at once
//
// The mask covers the object's rectangle in cells of `cellSize` canvas points, each holding
// how much of the picture shows there (0 to 255). The renderers draw the object's Image with
// the mask as its alpha, in place of the image colour's alpha (its red, green and blue still
// tint it), so the picture shows where a brush has been and nowhere else. Stamps are cheap: a
// few per frame touch only the cells under the brush, and each change is a revision with the
// cells it touched, so a renderer updates its copy of the picture in place, not whole.
// Stamps are kept and put on the mask when something first reads it (a renderer, a coverage
// question), so a run that draws nothing (the headless bot) never pays for them; what a
// reader sees is exactly what stamping at once would have made.
// The mask is made when the component wakes, from the rectangle's size then, with nothing
// painted. The object is taken as not turned (its rectangle's rotation is not followed).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace henna {

/// A rectangle of mask cells, [x0, x1) by [y0, y1); empty when x0 >= x1 or y0 >= y1.
struct MaskCells {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    [[nodiscard]] bool empty() const { return x0 >= x1 || y0 >= y1; }
    /// The smallest rectangle holding both.
    [[nodiscard]] MaskCells Union(const MaskCells& o) const;
};

class PaintedImage final : public Component {
  public:
    float cellSize = 4.0f;   ///< canvas points a mask cell covers (1 to 64)
    float softness = 0.45f;  ///< outer share of a brush's radius that fades out (0 to 1)
    /// The radius, in canvas points, of the brush tools paint this layer with; 0: whatever
    /// the tool brings. A layer's brush is sized with the layer's other parts in mind.
    float brushRadius = 0.0f;

    template <class V>
    void visit(V& v) {
        v("cellSize", cellSize);
        v("softness", softness);
        v("brushRadius", brushRadius);
    }
    template <class R>
    void CheckLoaded(R& r) {
        r.Clamp("cellSize", cellSize, 1.0f, 64.0f);
        r.Clamp("softness", softness, 0.0f, 1.0f);
        r.Clamp("brushRadius", brushRadius, 0.0f, 1000.0f);
    }

    void Awake() override;

    /// One round brush stamp at `centre` (a canvas point) of `radius` points: `reveal` paints
    /// the picture in there, otherwise the stamp wipes it away. Cells already past what the
    /// stamp would make stay as they are, so going over a spot again never undoes it.
    void Stamp(Vec2 centre, float radius, bool reveal);
    /// Stamps along the line from `from` to `to` closely enough to leave no gaps, at most
    /// kMaxStampsPerStroke of them (a longer line spaces them wider).
    void Stroke(Vec2 from, Vec2 to, float radius, bool reveal);
    /// Every cell to `coverage` (0: nothing shows, 1: the whole picture).
    void Fill(float coverage);

    /// Share of the cells at least half painted, 0 to 1.
    [[nodiscard]] float Coverage() const;
    /// Share of the cells at least half painted within a canvas rectangle, 0 to 1.
    [[nodiscard]] float CoverageIn(const Rect& area) const;
    /// The cell value at a canvas point (0 outside the mask).
    [[nodiscard]] uint8_t At(Vec2 point) const;

    [[nodiscard]] int maskWidth() const { return width_; }
    [[nodiscard]] int maskHeight() const { return height_; }
    [[nodiscard]] const std::vector<uint8_t>& mask() const {
        Settle();
        return mask_;
    }
    /// Counts the changes; a renderer keeps the revision its copy was made at.
    [[nodiscard]] uint64_t revision() const {
        Settle();
        return revision_;
    }
    /// The cells changed since revision `since`, or the whole mask when that is too long ago
    /// to tell (or before the mask was made).
    [[nodiscard]] MaskCells ChangedSince(uint64_t since) const;

    static constexpr int kMaxStampsPerStroke = 24;

  private:
    // A stamp not yet on the mask, with what it depends on as it was when it was made.
    struct KeptStamp {
        Rect area;  ///< the object's rectangle then
        Vec2 centre;
        float radius = 0.0f;
        float inner = 0.0f;  ///< full strength within this radius
        MaskCells cells;
        bool reveal = false;
    };
    // Kept stamps at most; the next one puts them on the mask (a long scene nobody draws).
    static constexpr std::size_t kMaxKeptStamps = 4096;

    void Changed(const MaskCells& cells) const;
    /// Puts the kept stamps on the mask, in order.
    void Settle() const;
    void Apply(const KeptStamp& stamp) const;
    [[nodiscard]] MaskCells All() const { return {0, 0, width_, height_}; }

    int width_ = 0, height_ = 0;
    // The mask is what the kept stamps make of it once settled: reading settles first.
    mutable std::vector<uint8_t> mask_;
    mutable uint64_t revision_ = 0;
    mutable std::vector<KeptStamp> kept_;
    // The cells of the latest revisions, so a renderer a few revisions behind updates only
    // those. revision r is at r % kKept while r > revision_ - kKept.
    static constexpr std::size_t kKept = 64;
    mutable std::array<MaskCells, kKept> recent_{};
};

}  // namespace henna
