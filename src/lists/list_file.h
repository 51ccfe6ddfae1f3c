#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/map/cells/chart.h"
#include "core/map/geometry/points.h"
#include "core/map/support/alloc.h"
#include "platform/int_types.h"

namespace mv {

class MapCatalog;

// What a list line holds (ParseListLine).
inline constexpr i32 kListNoPlace = 0;
inline constexpr i32 kListName = 1;
inline constexpr i32 kListPosition = 3;
inline constexpr i32 kListSymbol = 4;

// A line of a list is read 256 bytes at most, its line feed included.
inline constexpr std::size_t kListLineBytes = 255;

// Parses a place line "NAME|LAT|LON[|SYMBOL]": kListNoPlace for a comment ('#'), an empty line or
// a line without '|'; kListName for a name without a position (also a position that is not
// finite or lies outside -90..90, -180..180); kListPosition; kListSymbol with a symbol (one beyond
// the 32-bit range is 0). Numbers are read without regard to the locale. `line` is cut to the name.
i32 ParseListLine(std::string_view& line, f64& latitude, f64& longitude, i32& symbol);

// The lines of a list file, the header first: of a disk file every line (comments and empty
// lines too), of an archive member the non-empty pieces between line feeds. A line is cut at
// kListLineBytes characters and the rest of it is dropped; line ends are not part of a line.
class ListLineReader {
public:
    // The list of `reference`: '*' and a member of the archive of `catalog`, or a disk path. None
    // when it cannot be read (the archive reader tells the user why where it must, in the words
    // of the user-interface code page `uiCodePage`).
    static std::optional<ListLineReader> Open(std::string_view reference, const MapCatalog* catalog,
                                              u32 uiCodePage);

    // The next line, valid until the next call; false at the end.
    bool Next(std::string_view& line);
    // Line feeds in an archive member: no more lines than this follow.
    std::size_t MemberLineFeeds() const;

private:
    struct CloseFile {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    ListLineReader() = default;

    std::unique_ptr<std::FILE, CloseFile> file_;
    EngineVector<char> member_{MV_ALLOC_TAG};
    std::size_t position_ = 0;
    std::string line_;
};

// The whole member `name` of the archive with a NUL behind it, or none: silently when it is
// missing or cannot be opened, with a message box in the words of the user-interface code page
// `uiCodePage` when it cannot be held (memory, or 2 GiB and more) or read.
std::optional<EngineVector<char>> ReadArchiveEntry(ArchiveHandle archive, std::string_view name,
                                                   u32 uiCodePage);

// Reads the list files beside the map archive `archive` (for "region.qmf" every "region.*.txt",
// in any letter case) into its list records, in name order, as the map catalog reads a list file
// beside the map.
void ReadListsBeside(MapCatalog& catalog, const std::filesystem::path& archive);

// A list line read again for a search result.
struct ListLine {
    std::string name;  // the name as the line gives it, at most kListLineBytes characters
    i32 symbol = 0;
    // The position in radians, when the line has one.
    std::optional<GeoPoint> position;
};
// Line `number` (counted from 1 after the header) of the list `reference` of the map `catalog`;
// none when the list cannot be read or has no such line.
std::optional<ListLine> ReadListLine(u32 number, std::string_view reference,
                                     const MapCatalog* catalog, u32 uiCodePage);

}  // namespace mv
