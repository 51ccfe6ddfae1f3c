#include "core/graphics/line_shape_cache.h"

#include <algorithm>
#include <memory>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/graphics/canvas_path.h"
#include "core/graphics/edge_table.h"
#include "core/graphics/polygon_fill.h"
#include "core/map/support/alloc.h"
#include "core/map/support/owned_block.h"
#include "core/map/support/owned_object.h"

namespace mv {

namespace {

// Two slots a shape, chosen by its key alone: a shape meeting two others in its slots takes the
// first, the one it held going to the second, so that the shape used less lately goes. The
// crossings of all shapes kept lie in one store. The slots and the store start small and double
// as the lines drawn ask, up to what the lines of a busy frame take; when the store is full at
// that bound the cache starts again empty.
constexpr u32 kFirstSlotBits = 10;
constexpr u32 kMostSlotBits = 13;
constexpr u32 kFirstStoreValues = u32{1} << 14;
constexpr u32 kMostStoreValues = u32{1} << 17;
// Rows of a shape kept at most: the short lines of maps at small scales have a few dozen.
constexpr i64 kMostRows = 256;

// Beyond a line's ends its polygon reaches at most half its width square to it and its width
// along it (the chamfered corners); two quarter pixels more hold the rounding.
i64 PolygonReach(i32 width) {
    return i64{width} + 2;
}

// `count` crossings of `from` moved by `delta` quarter pixels into `to`, eight at a time where the
// processor allows: the moved crossings stay within 16 bits, so the lanes may wrap on the way.
void CopyMoved(const i16* from, i16* to, i64 count, i32 delta) {
    i64 i = 0;
#if defined(__SSE2__)
    const __m128i step = _mm_set1_epi16(static_cast<i16>(delta));
    for (; i + 8 <= count; i += 8) {
        const __m128i values = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), _mm_add_epi16(values, step));
    }
#endif
    for (; i < count; ++i)
        to[i] = static_cast<i16>(from[i] + delta);
}

// Keys differ in few bits, all in their middle: the bits are mixed through the whole word before
// the slot is taken from its top `bits`.
u32 SlotIndex(u64 key, u32 bits) {
    key = (key ^ (key >> 30)) * 0xBF58476D1CE4E5B9u;
    key = (key ^ (key >> 27)) * 0x94D049BB133111EBu;
    return static_cast<u32>((key ^ (key >> 31)) >> (64 - bits));
}

}  // namespace

class LineShapeCache {
public:
    // A key is never 0 (its run is offset by half the run's range), so 0 marks an empty slot.
    struct Slot {
        u64 key = 0;
        u32 offset = 0;  // of the downward crossings in the store, the upward ones following
        i16 rowLow = 0;  // from the first end's row
        u16 rowCount = 0;
    };

    static CanvasCache<LineShapeCache> Create() {
        OwnedObject<LineShapeCache> cache = MakeOwned<LineShapeCache>(MV_ALLOC_TAG);
        if (cache == nullptr ||
            !cache->slots_.AllocateZeroed(u32{1} << kFirstSlotBits, MV_ALLOC_TAG) ||
            !cache->store_.Allocate(kFirstStoreValues, MV_ALLOC_TAG)) {
            return nullptr;
        }
        cache->slotBits_ = kFirstSlotBits;
        return CanvasCache<LineShapeCache>(cache.release());
    }

    const Slot* Find(u64 key) {
        Slot* pair = PairOf(key);
        if (pair[0].key == key) return &pair[0];
        return pair[1].key == key ? &pair[1] : nullptr;
    }

    // Keeps the rows of the canvas's side crossings, measured from (x, y); nothing when they do
    // not fit.
    void Keep(u64 key, const RasterCanvas* canvas, const RowRange& rows, i64 x, i64 y) {
        const i64 count = rows.low <= rows.high ? i64{rows.high} - rows.low + 1 : 0;
        if (count > kMostRows) return;
        const auto values = static_cast<u32>(2 * count);
        if (store_.size() - used_ < values &&
            !store_.DoubleToHold(used_ + values, kMostStoreValues, MV_ALLOC_TAG))
            Restart();
        // Slots fuller than this meet three shapes in a pair too often.
        if (++kept_ > (u32{1} << slotBits_) / 8) GrowSlots();
        i16* kept = store_.data() + used_;
        const i16* down = canvas->sideCrossings.data() + rows.low;
        const i16* up = down + canvas->edgeRowCount;
        CopyMoved(down, kept, count, static_cast<i32>(-x));
        CopyMoved(up, kept + count, count, static_cast<i32>(-x));
        Put(Slot{key, used_, static_cast<i16>(rows.low - y), static_cast<u16>(count)});
        used_ += values;
    }

    const i16* CrossingsOf(const Slot& slot) { return store_.data() + slot.offset; }

    std::size_t Bytes() const {
        return sizeof(LineShapeCache) + slots_.size() * sizeof(Slot) + store_.size() * sizeof(i16);
    }

private:
    Slot* PairOf(u64 key) { return slots_.data() + (SlotIndex(key, slotBits_) & ~1u); }

    void Put(const Slot& slot) {
        Slot* pair = PairOf(slot.key);
        if (pair[0].key != 0 && pair[0].key != slot.key) pair[1] = pair[0];
        pair[0] = slot;
    }

    // Twice the slots, each shape moved to its pair among them. A pair's two shapes go to the two
    // pairs that its index splits into, so none is lost, and the one used more lately stays
    // first. At the bound or when memory is refused the slots stay as they are.
    void GrowSlots() {
        if (slotBits_ == kMostSlotBits) return;
        OwnedBlock<Slot> old = std::move(slots_);
        if (!slots_.AllocateZeroed(old.size() * 2, MV_ALLOC_TAG)) {
            slots_ = std::move(old);
            return;
        }
        ++slotBits_;
        for (u32 pair = 0; pair < old.size(); pair += 2) {
            for (const Slot& slot : {old[pair + 1], old[pair]})
                if (slot.key != 0) Put(slot);
        }
    }

    void Restart() {
        std::fill(slots_.begin(), slots_.end(), Slot{});
        used_ = 0;
        kept_ = 0;
    }

    OwnedBlock<Slot> slots_;
    OwnedBlock<i16> store_;
    u32 slotBits_ = 0;
    u32 used_ = 0;
    u32 kept_ = 0;  // since the cache last started empty
};

namespace {

// The canvas's cache, made on first use; null when memory for it was refused, and then not
// asked for again.
LineShapeCache* CacheOf(RasterCanvas* canvas) {
    if (canvas->lineShapeCache == nullptr && !canvas->lineShapeCacheRefused) {
        canvas->lineShapeCache = LineShapeCache::Create();
        canvas->lineShapeCacheRefused = canvas->lineShapeCache == nullptr;
    }
    return canvas->lineShapeCache.get();
}

}  // namespace

LineShapePlacement PlaceLineShape(const RasterCanvas* canvas, i64 x1, i64 y1, i64 x2, i64 y2,
                                  i32 width, bool chamfered) {
    LineShapePlacement placement;
    placement.x = x1;
    placement.y = y1;
    const i64 reach = PolygonReach(width);
    const i64 right = std::min<i64>(i64{canvas->width} * 4, kPathLimit);
    const i64 bottom = std::min<i64>(i64{canvas->height} * 4, kPathLimit);
    // Where nothing is cut, the polygon's points and crossings move with its first end.
    if (width < 1 || width > 2047 || std::min(x1, x2) - reach < 0 || std::min(y1, y2) - reach < 0 ||
        std::max(x1, x2) + reach >= right || std::max(y1, y2) + reach >= bottom ||
        std::abs(y2 - y1) + 2 * reach + 1 > kMostRows) {
        return placement;
    }
    // The rise within 10 bits, the run within 22: the canvas is at most 131064 quarter pixels wide.
    placement.key = (static_cast<u64>(x2 - x1 + (i64{1} << 21)) << 22) |
                    (static_cast<u64>(y2 - y1 + 512) << 12) | (static_cast<u64>(width) << 1) |
                    (chamfered ? 1u : 0u);
    placement.keepable = true;
    return placement;
}

bool CanvasPaintKeptLineShape(RasterCanvas* canvas, const LineShapePlacement& placement,
                              ColourRef colour) {
    if (!IsCanvas(canvas) || !placement.keepable || canvas->lineShapeCache == nullptr) return false;
    LineShapeCache& cache = *canvas->lineShapeCache;
    const LineShapeCache::Slot* slot = cache.Find(placement.key);
    if (slot == nullptr) return false;
    const i32 count = static_cast<i32>(slot->rowCount);
    const auto low = static_cast<i32>(placement.y + slot->rowLow);
    const auto x = static_cast<i32>(placement.x);
    const i16* kept = cache.CrossingsOf(*slot);
    i16* down = canvas->sideCrossings.data() + low;
    i16* up = down + canvas->edgeRowCount;
    CopyMoved(kept, down, count, x);
    CopyMoved(kept + count, up, count, x);
    CanvasFillSideTable(canvas, RowRange{low, low + count - 1}, colour);
    return true;
}

void CanvasFillLineShapePath(RasterCanvas* canvas, const LineShapePlacement& placement,
                             ColourRef colour) {
    if (!IsCanvas(canvas)) return;
    RowRange rows;
    RowRange second;
    // A polygon whose rounded corners turn it back on itself is filled as any path is.
    if (!placement.keepable ||
        BuildFigureTable(canvas, false, rows, second) != FigureTable::OneFigure) {
        CanvasFillPath(canvas, colour);
        return;
    }
    if (LineShapeCache* cache = CacheOf(canvas); cache != nullptr)
        cache->Keep(placement.key, canvas, rows, placement.x, placement.y);
    CanvasFillSideTable(canvas, rows, colour);
}

std::size_t LineShapeCacheBytes(const RasterCanvas* canvas) {
    return IsCanvas(canvas) && canvas->lineShapeCache != nullptr ? canvas->lineShapeCache->Bytes()
                                                                 : 0;
}

void CanvasCacheDelete::operator()(LineShapeCache* cache) const {
    TaggedDelete{}(cache);
}

}  // namespace mv
