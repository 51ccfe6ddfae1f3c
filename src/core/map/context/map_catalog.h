#pragma once

#include <array>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/map/cells/map_archive.h"
#include "core/map/support/alloc.h"
#include "platform/int_types.h"

namespace mv {

class jCtxChart;

// One cell of the map as the Catalog describes it.
struct CatalogCell {
    static constexpr std::size_t kMaxName = 27;

    // The loaded cell, attached to the context, whose list of attached charts owns it; none
    // while the cell is not loaded.
    jCtxChart* chart = nullptr;
    f32 north = 0;  // radians
    f32 west = 0;
    f32 south = 0;
    f32 east = 0;
    // Shown at scale denominators above minScale and at most maxScale.
    i32 minScale = 0;
    i32 maxScale = 0;
    // 0 no layer; k shown layer k; -k hidden layer k.
    i16 layer = 0;
    i16 drawOrder = 0;
    // Flag characters, then the archive member name.
    std::string name;

    bool MatchesView(f64 scale, f64 north, f64 west, f64 south, f64 east) const;
    bool IsRoutingCell() const { return HasFlag('@'); }
    bool HasStarFlag() const { return HasFlag('*'); }
    bool HasAmpFlag() const { return HasFlag('&'); }
    std::string_view GetMemberName() const;

private:
    bool HasFlag(char flag) const;
};

// A style description: how objects of a style name are drawn.
struct StyleRecord {
    std::string name;    // at most 47 characters; the key by which records are replaced
    std::string source;  // "*" and the archive member, or the path of a text file
    std::string face;    // at most 31 characters
    i16 value3 = 0;
    i16 value2 = 0;
    i16 size = 0;
};

// Results of ParseCatalog.
inline constexpr i32 kCatalogParsed = 0;
inline constexpr i32 kCatalogNotArchive = 1;
inline constexpr i32 kCatalogBadFormat = 2;
inline constexpr i32 kCatalogReadError = 3;
inline constexpr i32 kCatalogNoMemory = 4;

// A Catalog of a map of the whole world takes a few megabytes; a larger one is not a Catalog,
// and is not read.
inline constexpr u64 kMaxCatalogSize = u64{16} << 20;
// Reads the archive's Catalog whole: a result of ReadArchiveMember, kMemberNoMemory (logged)
// for one beyond kMaxCatalogSize.
i32 ReadCatalogText(ArchiveHandle archive, std::string& text);

// The open map document: the values of its Catalog, its cells, layers and styles, and the map
// archive that the cell reader, the road graph and the search read from.
class MapCatalog {
public:
    static constexpr std::size_t kMaxLayers = 32;
    static constexpr std::size_t kMaxLayerName = 63;

    // Closes the archive and forgets the document (the extent is kept). Charts of loaded cells
    // stay attached to the context, which destroys them.
    void Reset();
    // 0 parsed, 1 not an archive (the previous document is kept), 2 no Catalog or a format error,
    // 3 read error, 4 out of memory (or a Catalog beyond kMaxCatalogSize); on 2 to 4 the
    // document is reset.
    i32 ParseCatalog(const std::filesystem::path& archivePath);
    // Whether the cell reader of this edition refuses, for its coordinate system, the first of
    // the plain cells (no flag) that the archive's Catalog shows from the smallest scale
    // denominator, as the current edition does the older one's grid cells: such a map would open
    // with nothing to show at its detail. False when the archive, its Catalog or that cell cannot
    // be read at all, which the opening or the drawing tells.
    static bool FirstCellHasForeignSystem(const std::filesystem::path& archivePath);
    // Opens the archive again; on failure the document stays open without an archive.
    bool ReopenArchive(const std::filesystem::path& archivePath);

    // The layer value of a text that names a layer in angle brackets ("<roads> off" gives the
    // hidden value); 0 without a name or when the table is full.
    i16 AddLayer(std::string_view text);
    u32 GetHiddenLayerMask() const;
    void SetLayerVisible(i16 layer, bool visible);
    // Destroys the charts of loaded cells that carry none of the flags '*', '@' and '&'.
    i32 UnloadCells();
    // The data of the entry `key` of a keyed member: its size, -size when `buffer` is too small,
    // 0 on any failure.
    i32 ReadMember(std::string_view memberName, i32 key, std::span<u8> buffer) const;

    bool HasDocument() const { return archive_.IsOpen() || archiveLost_; }
    ArchiveHandle Archive() const { return archive_.Handle(); }
    // A chart is going: the cell that held it is no longer loaded.
    void ForgetChart(const jCtxChart& chart);

    std::array<f64, 4> extent{};  // north, west, south, east, radians
    i32 starCellCount = 0;
    i32 scale = 0;
    i32 correctionDate = 0;
    u16 codePage = 0;
    u16 version = 0;
    u16 subversion = 0;
    i16 routingIndex = -1;
    std::string title;
    std::string localTitle;
    std::string copyright;
    std::vector<std::string> layerNames;
    EngineVector<CatalogCell> cells{MV_ALLOC_TAG};
    EngineVector<StyleRecord> styles{MV_ALLOC_TAG};

private:
    i32 ParseCatalogText(std::string_view text);
    void LoadStyleMembers();

    MapArchive archive_;
    // The archive was closed and could not be opened again; the document still counts as open.
    bool archiveLost_ = false;
};

// Layer 0 and layers beyond the mask are always visible.
bool IsLayerVisible(i16 layer, u32 hiddenMask);

// Parses a style description line ("number|name|value2|face[:size]|value3").
bool ParseStyleLine(std::string_view text, StyleRecord& record);

// Reads the style description of a text file beside the map into the document, replacing a
// record of the same name.
bool ReadStyleLine(MapCatalog& catalog, const std::filesystem::path& path);

}  // namespace mv
