#include "core/graphics/shape_cache.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>

#include "core/graphics/canvas_path.h"
#include "core/graphics/polygon_fill.h"
#include "core/map/support/alloc.h"
#include "core/map/support/owned_block.h"
#include "core/map/support/owned_object.h"

namespace mv {

namespace {

// Open addressing over a power of two of slots, at most half of them used, and one store for the
// coverage of all glyphs kept. Both start small and double as the glyphs of the frames drawn ask,
// up to what the glyphs of several busy frames take; when the entries or the store are full at
// that bound the cache starts again empty.
constexpr u32 kFirstSlotCount = 512;
constexpr u32 kMostSlots = 8192;
constexpr u32 kFirstCellBytes = u32{16} << 10;
constexpr u32 kMostCellBytes = u32{512} << 10;
// A glyph larger than this is filled each time: it would crowd out hundreds of text glyphs.
constexpr u32 kLargestGlyphBytes = kMostCellBytes / 16;

// Pens are in 1/262144 pixel: a pixel and its phase.
constexpr int kPenPixelShift = 18;
constexpr i64 kPenPhaseMask = (i64{1} << kPenPixelShift) - 1;

struct QuarterBounds {
    i64 minX = 0;
    i64 minY = 0;
    i64 maxX = 0;
    i64 maxY = 0;
};

QuarterBounds PathBounds(const CanvasPath& path) {
    QuarterBounds bounds{path.x[0], path.y[0], path.x[0], path.y[0]};
    for (i32 i = 1; i < path.count; ++i) {
        bounds.minX = std::min<i64>(bounds.minX, path.x[i]);
        bounds.maxX = std::max<i64>(bounds.maxX, path.x[i]);
        bounds.minY = std::min<i64>(bounds.minY, path.y[i]);
        bounds.maxY = std::max<i64>(bounds.maxY, path.y[i]);
    }
    return bounds;
}

// A fill is the same under whole-pixel moves only where nothing of it is cut at the canvas's
// edges; a pixel of margin also holds the crossings that round just past the path's ends.
bool WellInside(const RasterCanvas* canvas, const QuarterBounds& bounds) {
    return bounds.minX >= 4 && bounds.minY >= 4 && bounds.maxX < (canvas->width - 1) * 4 &&
           bounds.maxY < (canvas->height - 1) * 4;
}

// A fill paints nothing where the path lies wholly off the canvas: its crossings stay within a
// quarter pixel of its points; a pixel of margin makes sure.
bool WhollyOutside(const RasterCanvas* canvas, const QuarterBounds& bounds) {
    return bounds.maxX < -4 || bounds.maxY < -4 || bounds.minX >= (canvas->width + 1) * 4 ||
           bounds.minY >= (canvas->height + 1) * 4;
}

// Path points are cut to the path's limit; a glyph with a point at the limit may have been cut,
// and its bounds then say nothing about where it lies elsewhere.
bool Uncut(const QuarterBounds& bounds) {
    return bounds.minX > -kPathLimit && bounds.minY > -kPathLimit && bounds.maxX < kPathLimit &&
           bounds.maxY < kPathLimit;
}

// The steps of the pen's phase at which a point (a * h + b * v + pen) >> 16 can change, for any
// h and v: the largest power of two up to 65536 that divides both a and b.
i64 PhaseStep(i64 a, i64 b) {
    return i64{1} << std::countr_zero(static_cast<u64>(a) | static_cast<u64>(b) | (u64{1} << 16));
}

// Cuts the box to the rows and columns that hold coverage and moves those cells to the front of
// `cells`, so that painting the glyph again skips the empty margin; gives the bytes kept.
u32 TrimToCoverage(CoverageBox& box, u8* cells) {
    const auto at = [&](i32 row, i32 column) {
        return cells + static_cast<std::size_t>(row) * box.width + column;
    };
    i32 top = box.height, bottom = -1, left = box.width, right = -1;
    for (i32 row = 0; row < box.height; ++row) {
        for (i32 column = 0; column < box.width; ++column) {
            if (*at(row, column) == 0) continue;
            top = std::min(top, row);
            bottom = row;
            left = std::min(left, column);
            right = std::max(right, column);
        }
    }
    if (bottom < 0) {
        box = CoverageBox{};
        return 0;
    }
    const i32 width = right - left + 1;
    for (i32 row = top; row <= bottom; ++row)
        std::memmove(cells + static_cast<std::size_t>(row - top) * width, at(row, left),
                     static_cast<std::size_t>(width));
    box = CoverageBox{box.left + left, box.top + top, width, bottom - top + 1};
    return static_cast<u32>(width) * static_cast<u32>(box.height);
}

}  // namespace

class ShapeCache {
public:
    // One glyph's coverage; the box and the bounds are measured from the pen's pixel. A glyph kept
    // while it lay wholly off the canvas has bounds and an empty box. Thousands are kept, so the
    // key and the measures are packed: a glyph whose values do not fit is filled each time.
    struct Entry {
        const u32* glyph = nullptr;
        u64 scale = 0;  // c, s, kx and ky, 16 bits each
        u64 phase = 0;  // phaseX and phaseY, 18 bits each, then the offset of the box's first row
        i16 left = 0;   // the box
        i16 top = 0;
        u16 width = 0;
        u16 height = 0;
        i16 minX = 0;  // quarter pixels
        i16 minY = 0;
        i16 maxX = 0;
        i16 maxY = 0;

        bool Holds(const Entry& other) const {
            return glyph == other.glyph && scale == other.scale &&
                   ((phase ^ other.phase) & kPhaseMask) == 0;
        }
        CoverageBox Box() const { return CoverageBox{left, top, width, height}; }
        u32 Cells() const { return static_cast<u32>(phase >> kPhaseBits); }
    };

    // A slot of the table: the key's hash above the entry's number. The slots are small enough to
    // stay in the processor's cache; the entries and their coverage lie in the order the glyphs
    // were first drawn, which is the order a redrawn frame asks for them again.
    using Slot = u32;
    static constexpr int kEntryBits = std::bit_width(kMostSlots / 2 - 1);
    static constexpr u32 kEntryMask = (u32{1} << kEntryBits) - 1;
    static constexpr int kPhaseBits = 2 * kPenPixelShift;
    static constexpr u64 kPhaseMask = (u64{1} << kPhaseBits) - 1;

    // The entry for the key, without its box and bounds; false when its values do not fit.
    static bool PackKey(const GlyphShapeKey& key, Entry& entry) {
        for (const i32 value : {key.c, key.s, key.kx, key.ky})
            if (value != static_cast<i16>(value)) return false;
        entry.glyph = key.glyph;
        entry.scale = u64{static_cast<u16>(key.c)} | u64{static_cast<u16>(key.s)} << 16 |
                      u64{static_cast<u16>(key.kx)} << 32 | u64{static_cast<u16>(key.ky)} << 48;
        entry.phase = static_cast<u64>(key.phaseX) | static_cast<u64>(key.phaseY) << kPenPixelShift;
        return true;
    }

    static CanvasCache<ShapeCache> Create() {
        OwnedObject<ShapeCache> cache = MakeOwned<ShapeCache>(MV_ALLOC_TAG);
        if (cache == nullptr || !cache->slots_.AllocateZeroed(kFirstSlotCount, MV_ALLOC_TAG) ||
            !cache->entries_.Allocate(kFirstSlotCount / 2, MV_ALLOC_TAG) ||
            !cache->cells_.Allocate(kFirstCellBytes, MV_ALLOC_TAG)) {
            return nullptr;
        }
        return CanvasCache<ShapeCache>(cache.release());
    }

    const Entry* Find(const GlyphShapeKey& key) {
        Entry wanted;
        if (!PackKey(key, wanted)) return nullptr;
        const Slot& slot = SlotOf(wanted, HashOf(wanted));
        return slot == 0 ? nullptr : &entries_[slot & kEntryMask];
    }

    // A zeroed store of `bytes` for a glyph's coverage; null when the glyph is too large to keep.
    // The store is taken only by Commit.
    u8* Reserve(u32 bytes) {
        if (bytes > kLargestGlyphBytes) return nullptr;
        if (entryCount_ == entries_.size() && !GrowTable()) Clear();
        if (cells_.size() - cellsUsed_ < bytes &&
            !cells_.DoubleToHold(cellsUsed_ + bytes, kMostCellBytes, MV_ALLOC_TAG))
            Clear();
        if (cells_.size() < bytes && !cells_.DoubleToHold(bytes, kMostCellBytes, MV_ALLOC_TAG))
            return nullptr;
        u8* cells = cells_.data() + cellsUsed_;
        std::memset(cells, 0, bytes);
        return cells;
    }

    // Keeps the entry with the `bytes` of coverage just reserved.
    const Entry& Commit(const Entry& kept, u32 bytes) {
        const u32 hash = HashOf(kept);
        Slot& slot = SlotOf(kept, hash);
        if (slot == 0) slot = hash | entryCount_++;
        Entry& entry = entries_[slot & kEntryMask];
        entry = kept;
        entry.phase = (kept.phase & kPhaseMask) | u64{cellsUsed_} << kPhaseBits;
        cellsUsed_ += bytes;
        return entry;
    }

    const u8* CellsOf(const Entry& entry) { return cells_.data() + entry.Cells(); }

    std::size_t Bytes() const {
        return sizeof(ShapeCache) + slots_.size() * sizeof(Slot) + entries_.size() * sizeof(Entry) +
               cells_.size();
    }

private:
    // The slot that holds the key, or the empty slot where it would go.
    Slot& SlotOf(const Entry& key, u32 hash) {
        const u32 mask = slots_.size() - 1;
        for (u32 at = hash >> kEntryBits;; at = (at + 1) & mask) {
            Slot& slot = slots_[at & mask];
            if (slot == 0 ||
                ((slot & ~kEntryMask) == hash && entries_[slot & kEntryMask].Holds(key)))
                return slot;
        }
    }

    // The hash of the entry's key in the bits above its number; never 0, the value of an empty
    // slot.
    static u32 HashOf(const Entry& key) {
        u64 hash = reinterpret_cast<std::uintptr_t>(key.glyph);
        for (const u64 value : {key.scale, key.phase & kPhaseMask})
            hash = (hash ^ value) * 0x9E3779B97F4A7C15u;
        return (static_cast<u32>(hash >> 32) | 1) << kEntryBits;
    }

    // Twice the slots and entries, the entries kept where they are and their slots found anew;
    // false at the bound or when memory is refused, the cache then as it was.
    bool GrowTable() {
        const u32 slotCount = slots_.size() * 2;
        if (slotCount > kMostSlots) return false;
        OwnedBlock<Slot> slots;
        if (!slots.AllocateZeroed(slotCount, MV_ALLOC_TAG) ||
            !entries_.Resize(slotCount / 2, MV_ALLOC_TAG)) {
            return false;
        }
        slots_ = std::move(slots);
        for (u32 i = 0; i < entryCount_; ++i) {
            const u32 hash = HashOf(entries_[i]);
            SlotOf(entries_[i], hash) = hash | i;
        }
        return true;
    }

    void Clear() {
        std::fill(slots_.begin(), slots_.end(), Slot{0});
        entryCount_ = 0;
        cellsUsed_ = 0;
    }

    OwnedBlock<Slot> slots_;
    OwnedBlock<Entry> entries_;
    OwnedBlock<u8> cells_;
    u32 entryCount_ = 0;
    u32 cellsUsed_ = 0;
};

namespace {

// The canvas's cache, made on first use; null when memory for it was refused, and then not
// asked for again.
ShapeCache* CacheOf(RasterCanvas* canvas) {
    if (canvas->shapeCache == nullptr && !canvas->shapeCacheRefused) {
        canvas->shapeCache = ShapeCache::Create();
        canvas->shapeCacheRefused = canvas->shapeCache == nullptr;
    }
    return canvas->shapeCache.get();
}

void PaintShape(RasterCanvas* canvas, const CoverageBox& box, const u8* cells, i64 pixelX,
                i64 pixelY, u16 colour) {
    const auto left = static_cast<i32>(pixelX + box.left);
    const auto top = static_cast<i32>(pixelY + box.top);
    for (i32 row = 0; row < box.height; ++row) {
        PaintCoverageRow(canvas, top + row, left, cells + static_cast<std::size_t>(row) * box.width,
                         box.width, colour);
    }
}

// The bounds measured from the pen's pixel (x, y in quarter pixels) into the entry; false when
// they do not fit its 16 bits.
bool PackBounds(const QuarterBounds& bounds, i64 x, i64 y, ShapeCache::Entry& entry) {
    const i64 minX = bounds.minX - x, minY = bounds.minY - y;
    const i64 maxX = bounds.maxX - x, maxY = bounds.maxY - y;
    for (const i64 value : {minX, minY, maxX, maxY})
        if (value != static_cast<i16>(value)) return false;
    entry.minX = static_cast<i16>(minX);
    entry.minY = static_cast<i16>(minY);
    entry.maxX = static_cast<i16>(maxX);
    entry.maxY = static_cast<i16>(maxY);
    return true;
}

}  // namespace

GlyphPlacement PlaceGlyph(const TextState& text, const u32* glyphOffset, i64 penX, i64 penY) {
    const i64 c = text.c, s = text.s, kx = text.kx, ky = text.ky;
    const i64 phaseX = penX & kPenPhaseMask;
    const i64 phaseY = penY & kPenPhaseMask;
    const i64 stepX = PhaseStep(c * kx, s * ky);
    const i64 stepY = PhaseStep(c * ky, s * kx);
    GlyphPlacement placement;
    placement.key = GlyphShapeKey{glyphOffset,
                                  text.c,
                                  text.s,
                                  text.kx,
                                  text.ky,
                                  static_cast<i32>(phaseX - phaseX % stepX),
                                  static_cast<i32>(phaseY - phaseY % stepY)};
    placement.pixelX = penX >> kPenPixelShift;
    placement.pixelY = penY >> kPenPixelShift;
    return placement;
}

bool CanvasPaintKeptGlyph(RasterCanvas* canvas, const GlyphPlacement& placement, ColourRef colour) {
    if (!IsCanvas(canvas) || canvas->shapeCache == nullptr) return false;
    ShapeCache& cache = *canvas->shapeCache;
    const ShapeCache::Entry* entry = cache.Find(placement.key);
    if (entry == nullptr) return false;
    const i64 x = placement.pixelX * 4, y = placement.pixelY * 4;
    const QuarterBounds bounds{x + entry->minX, y + entry->minY, x + entry->maxX, y + entry->maxY};
    if (WhollyOutside(canvas, bounds)) return true;
    if (entry->width == 0 || !WellInside(canvas, bounds)) return false;
    PaintShape(canvas, entry->Box(), cache.CellsOf(*entry), placement.pixelX, placement.pixelY,
               ResolveColour16(canvas, colour));
    return true;
}

void CanvasFillGlyphPath(RasterCanvas* canvas, const GlyphPlacement& placement, ColourRef colour) {
    if (!IsCanvas(canvas) || canvas->path.count == 0) return;
    const QuarterBounds bounds = PathBounds(canvas->path);
    const bool outside = WhollyOutside(canvas, bounds);
    const i64 x = placement.pixelX, y = placement.pixelY;
    ShapeCache::Entry kept;
    const bool keep = Uncut(bounds) && (outside || WellInside(canvas, bounds)) &&
                      ShapeCache::PackKey(placement.key, kept) &&
                      PackBounds(bounds, 4 * x, 4 * y, kept);
    ShapeCache* cache = keep ? CacheOf(canvas) : nullptr;
    // The coverage in a box one pixel larger all round than the pixels the path spans, then cut
    // to the cells that hold some; none for a glyph off the canvas.
    CoverageBox box =
        outside ? CoverageBox{}
                : CoverageBox{static_cast<i32>(bounds.minX >> 2) - 1,
                              static_cast<i32>(bounds.minY >> 2) - 1,
                              static_cast<i32>((bounds.maxX >> 2) - (bounds.minX >> 2)) + 3,
                              static_cast<i32>((bounds.maxY >> 2) - (bounds.minY >> 2)) + 3};
    const u32 bytes = static_cast<u32>(box.width) * static_cast<u32>(box.height);
    u8* cells = cache != nullptr ? cache->Reserve(bytes) : nullptr;
    if (cells == nullptr) {
        CanvasFillPath(canvas, colour);
        return;
    }
    if (!outside && !CanvasPathCoverage(canvas, box, cells)) return;
    const u32 keptBytes = TrimToCoverage(box, cells);
    if (box.width > 0) {
        // Within the bounds, which fit 16 bits, and of no more cells than a glyph kept.
        kept.left = static_cast<i16>(box.left - x);
        kept.top = static_cast<i16>(box.top - y);
        kept.width = static_cast<u16>(box.width);
        kept.height = static_cast<u16>(box.height);
    }
    const ShapeCache::Entry& entry = cache->Commit(kept, keptBytes);
    if (box.width > 0) {
        PaintShape(canvas, entry.Box(), cache->CellsOf(entry), x, y,
                   ResolveColour16(canvas, colour));
    }
}

std::size_t GlyphCacheBytes(const RasterCanvas* canvas) {
    return IsCanvas(canvas) && canvas->shapeCache != nullptr ? canvas->shapeCache->Bytes() : 0;
}

void CanvasCacheDelete::operator()(ShapeCache* cache) const {
    TaggedDelete{}(cache);
}

}  // namespace mv
