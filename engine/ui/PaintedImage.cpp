// PaintedImage: the paint mask and its brush stamps.
#include "engine/ui/PaintedImage.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace henna {
namespace {

// Masks larger than this many cells a side are made coarser (a huge object, a tiny cell).
constexpr int kMaxCells = 1024;

// Rounds to the nearest step, so a coverage of 0.5 (127.5) becomes 128, which is just enough for
// the coverage counts to take the cell as painted.
uint8_t Level(float coverage) {
    return static_cast<uint8_t>(std::lround(std::clamp(coverage, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

MaskCells MaskCells::Union(const MaskCells& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

// Sizes the mask by rounding up, so a rectangle 410 by 100 points with cells of 4 gets 103 by 25
// cells. At least one cell a side is made even for an empty rectangle, so after this the mask is
// never empty, which the other methods take as the sign that it is missing.
void PaintedImage::Awake() {
    const Vec2 size = transform().size();
    const float cell = std::max(cellSize, 1.0f);
    width_ = std::clamp(static_cast<int>(std::ceil(std::fabs(size.x) / cell)), 1, kMaxCells);
    height_ = std::clamp(static_cast<int>(std::ceil(std::fabs(size.y) / cell)), 1, kMaxCells);
    mask_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
    Changed(All());
}

// Writes the cells into a ring: revision 70 lands in slot 6 and replaces revision 6. It is const
// because Settle reaches it from the const readers.
void PaintedImage::Changed(const MaskCells& cells) const {
    ++revision_;
    recent_[revision_ % kKept] = cells;
}

// Settles first, as kept stamps have no revision until they are applied. At revision 100, a reader
// at 40 gets the union of 41 to 100, while one at 30 is 70 behind, past what the ring holds, and
// gets the whole mask.
MaskCells PaintedImage::ChangedSince(uint64_t since) const {
    Settle();
    if (since >= revision_) return {};
    if (revision_ - since >= kKept) return All();
    MaskCells out;
    for (uint64_t r = since + 1; r <= revision_; ++r)
        out = out.Union(recent_[r % kKept]);
    return out;
}

void PaintedImage::Stamp(Vec2 centre, float radius, bool reveal) {
    // Written as a negated test so that a NaN radius is turned away too.
    if (mask_.empty() || !(radius > 0.0f)) return;
    const Rect area = transform().worldRect();
    if (!(area.size.x > 0.0f) || !(area.size.y > 0.0f)) return;
    const float cellW = area.size.x / static_cast<float>(width_);
    const float cellH = area.size.y / static_cast<float>(height_);
    // The cells the brush's square reaches, held to the mask.
    MaskCells cells{
        std::max(0, static_cast<int>(std::floor((centre.x - radius - area.left()) / cellW))),
        std::max(0, static_cast<int>(std::floor((centre.y - radius - area.top()) / cellH))),
        std::min(width_, static_cast<int>(std::ceil((centre.x + radius - area.left()) / cellW))),
        std::min(height_, static_cast<int>(std::ceil((centre.y + radius - area.top()) / cellH)))};
    // A brush wholly left of the rectangle gives x0 = 0 and x1 <= 0, so it is dropped here and
    // costs nothing later.
    if (cells.empty()) return;
    if (kept_.size() >= kMaxKeptStamps) Settle();
    // Full strength inside, a smooth fall to nothing over the outer `softness` of the radius.
    const float inner = radius * (1.0f - std::clamp(softness, 0.0f, 1.0f));
    // The rectangle and the inner radius are stored as they are now, so moving the object or
    // changing softness before the stamps are settled doesn't alter this one.
    kept_.push_back({area, centre, radius, inner, cells, reveal});
}

// Order matters: a full reveal followed by a full wipe leaves a cell at 0, the other way round at
// 255.
void PaintedImage::Settle() const {
    for (const KeptStamp& stamp : kept_)
        Apply(stamp);
    kept_.clear();
}

void PaintedImage::Apply(const KeptStamp& stamp) const {
    const Rect& area = stamp.area;
    const MaskCells& cells = stamp.cells;
    const float cellW = area.size.x / static_cast<float>(width_);
    const float cellH = area.size.y / static_cast<float>(height_);
    const float radius = stamp.radius, inner = stamp.inner;
    bool changed = false;
    for (int y = cells.y0; y < cells.y1; ++y) {
        // Distance is measured from the cell's centre, hence the half.
        const float cy = area.top() + (static_cast<float>(y) + 0.5f) * cellH;
        for (int x = cells.x0; x < cells.x1; ++x) {
            const float cx = area.left() + (static_cast<float>(x) + 0.5f) * cellW;
            const float d = std::hypot(cx - stamp.centre.x, cy - stamp.centre.y);
            if (d >= radius) continue;
            float strength = 1.0f;
            // The division below can't be by zero: getting here needs inner < d < radius, so with
            // softness 0, where inner equals radius, the fade is skipped. For radius 40, inner 22
            // and d = 31, t is 0.5 and so is the strength.
            if (d > inner) {
                const float t = (radius - d) / (radius - inner);
                strength = t * t * (3.0f - 2.0f * t);
            }
            const uint8_t v = Level(strength);
            uint8_t& m = mask_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                               static_cast<std::size_t>(x)];
            // Revealing only raises a cell and wiping only lowers it. A wipe at v = 128 caps the
            // cell at 127: 255 drops to 127, while 60 stays.
            const uint8_t next = stamp.reveal ? std::max(m, v) : std::min<uint8_t>(m, 255 - v);
            if (next != m) {
                m = next;
                changed = true;
            }
        }
    }
    // A stamp that alters no cell makes no revision, so readers have nothing to update. Otherwise
    // the brush's whole square is reported, including cells that kept their value.
    if (changed) Changed(cells);
}

void PaintedImage::Stroke(Vec2 from, Vec2 to, float radius, bool reveal) {
    if (!(radius > 0.0f)) return;
    const float length = std::hypot(to.x - from.x, to.y - from.y);
    // A third of the radius apart leaves an even band; a long line spends its stamps wider.
    const int steps =
        std::clamp(static_cast<int>(std::ceil(length / (radius / 3.0f))), 1, kMaxStampsPerStroke);
    // Starts at 1, so `from` gets no stamp of its own; joined strokes don't stamp their shared
    // point twice. A stroke of no length still puts one stamp at `to`. With radius 30, a length of
    // 100 takes 10 stamps 10 points apart, and a length of 600 is held to 24, 25 points apart.
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        Stamp({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}, radius, reveal);
    }
}

void PaintedImage::Fill(float coverage) {
    const uint8_t v = Level(coverage);
    // Kept stamps would be covered anyway: they are dropped, and the fill counts as a change
    // (a reader then takes the whole mask again, which is right whatever they would have done).
    const bool stampsDropped = !kept_.empty();
    kept_.clear();
    if (!stampsDropped &&
        std::all_of(mask_.begin(), mask_.end(), [v](uint8_t m) { return m == v; }))
        return;
    std::fill(mask_.begin(), mask_.end(), v);
    Changed(All());
}

float PaintedImage::Coverage() const {
    Settle();
    if (mask_.empty()) return 0.0f;
    const auto painted =
        std::count_if(mask_.begin(), mask_.end(), [](uint8_t m) { return m >= 128; });
    return static_cast<float>(painted) / static_cast<float>(mask_.size());
}

// A cell belongs to `part` when its centre does, so a rectangle too small to hold a centre gives
// 0. The whole mask is walked whatever the size of `part`.
float PaintedImage::CoverageIn(const Rect& part) const {
    Settle();
    const Rect area = transform().worldRect();
    if (mask_.empty() || !(area.size.x > 0.0f) || !(area.size.y > 0.0f)) return 0.0f;
    const float cellW = area.size.x / static_cast<float>(width_);
    const float cellH = area.size.y / static_cast<float>(height_);
    int cells = 0, painted = 0;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const Vec2 c{area.left() + (static_cast<float>(x) + 0.5f) * cellW,
                         area.top() + (static_cast<float>(y) + 0.5f) * cellH};
            if (!part.Contains(c)) continue;
            ++cells;
            if (mask_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                      static_cast<std::size_t>(x)] >= 128)
                ++painted;
        }
    }
    return cells == 0 ? 0.0f : static_cast<float>(painted) / static_cast<float>(cells);
}

uint8_t PaintedImage::At(Vec2 point) const {
    Settle();
    const Rect area = transform().worldRect();
    if (mask_.empty() || !area.Contains(point)) return 0;
    // Held to the last column, since a point at the far edge would work out to width_, one past
    // the end.
    const int x = std::min(width_ - 1, static_cast<int>((point.x - area.left()) / area.size.x *
                                                        static_cast<float>(width_)));
    const int y = std::min(height_ - 1, static_cast<int>((point.y - area.top()) / area.size.y *
                                                         static_cast<float>(height_)));
    return mask_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                 static_cast<std::size_t>(x)];
}

}  // namespace henna
