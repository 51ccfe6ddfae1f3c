#include "core/map/context/map_catalog.h"

#include <algorithm>
#include <limits>
#include <map>
#include <new>
#include <optional>
#include <utility>

#include "core/map/context/ctx_chart.h"
#include "core/map/geometry/angle_units.h"
#include "core/map/support/error_log.h"
#include "core/map/support/field_scanner.h"
#include "platform/files/whole_file.h"
#include "platform/text/text_lines.h"

namespace mv {
namespace {

constexpr i32 kNoUpperScale = 0x7fffffff;
constexpr std::size_t kMaxFlags = 3;

bool IsFlag(char c) {
    return c == '*' || c == '@' || c == '&';
}

// Splits at LF; consecutive line feeds give no empty lines.
template <typename Visit>
void ForEachLine(std::string_view text, Visit visit) {
    while (!text.empty()) {
        const std::string_view line = platform::TakeLine(text);
        if (!line.empty()) visit(line);
    }
}

// A directive's value: the rest of its line up to a CR.
std::string_view CutAtCr(std::string_view text) {
    return text.substr(0, text.find('\r'));
}

std::string Bounded(std::string_view text, std::size_t maxLength) {
    return std::string(text.substr(0, maxLength));
}

}  // namespace

bool CatalogCell::HasFlag(char flag) const {
    return name.substr(0, kMaxFlags).find(flag) != std::string::npos;
}

std::string_view CatalogCell::GetMemberName() const {
    std::string_view member = name;
    while (!member.empty() && IsFlag(member.front()))
        member.remove_prefix(1);
    return member;
}

bool CatalogCell::MatchesView(f64 viewScale, f64 viewNorth, f64 viewWest, f64 viewSouth,
                              f64 viewEast) const {
    if (layer < 0) return false;
    return viewSouth <= north && viewEast >= west && viewNorth >= south && viewWest <= east &&
           minScale < viewScale && viewScale <= maxScale;
}

void MapCatalog::Reset() {
    if (!HasDocument()) return;
    archive_.Close();
    archiveLost_ = false;
    cells.clear();
    styles.clear();
    starCellCount = scale = correctionDate = 0;
    codePage = version = subversion = 0;
    title.clear();
    localTitle.clear();
    copyright.clear();
    layerNames.clear();
    routingIndex = -1;
}

i32 ReadCatalogText(ArchiveHandle archive, std::string& text) {
    const i32 read = ReadArchiveMember(archive, "Catalog", text, ~u64{0}, kMaxCatalogSize);
    if (read == kMemberNoMemory) {
        ErrorLog("no memory for a Catalog of up to %llu bytes",
                 static_cast<unsigned long long>(kMaxCatalogSize));
    }
    return read;
}

i32 MapCatalog::ParseCatalog(const std::filesystem::path& archivePath) {
    MapArchive archive(archivePath);
    if (!archive.IsOpen()) return kCatalogNotArchive;
    Reset();
    archive_ = std::move(archive);

    i32 result = kCatalogParsed;
    try {
        std::string text;
        const i32 read = ReadCatalogText(archive_.Handle(), text);
        result = read == kMemberMissing ? kCatalogBadFormat : read;
        if (result == kCatalogParsed) result = ParseCatalogText(text);
        if (result == kCatalogParsed) LoadStyleMembers();
    } catch (const std::bad_alloc&) {
        ErrorLog("no memory for the Catalog of %s", archivePath.c_str());
        result = kCatalogNoMemory;
    }
    if (result != kCatalogParsed) Reset();
    return result;
}

bool MapCatalog::FirstCellHasForeignSystem(const std::filesystem::path& archivePath) {
    // Only a file is read: a FIFO would hold the program until someone wrote to it.
    if (std::error_code error; !std::filesystem::is_regular_file(archivePath, error)) return false;
    try {
        MapCatalog probe;
        probe.archive_ = MapArchive(archivePath);
        std::string text;
        if (!probe.archive_.IsOpen() || ReadCatalogText(probe.Archive(), text) != kMemberRead ||
            probe.ParseCatalogText(text) != kCatalogParsed) {
            return false;
        }
        // A map's overview may be of a system both editions read; the cells it is drawn with at
        // its most detailed scales show whose map it is.
        const CatalogCell* detail = nullptr;
        for (const CatalogCell& cell : probe.cells) {
            const bool flagged = cell.HasStarFlag() || cell.IsRoutingCell() || cell.HasAmpFlag();
            if (!flagged && (detail == nullptr || cell.minScale < detail->minScale)) detail = &cell;
        }
        if (detail == nullptr) return false;
        jChart chart;
        return chart.LoadFromArchive(probe.Archive(), detail->GetMemberName()) ==
               kChartUnsupportedProjection;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

i32 MapCatalog::ParseCatalogText(std::string_view text) {
    i16 currentLayer = 0;
    bool haveExtent = false;
    i32 result = kCatalogParsed;
    ForEachLine(text, [&](std::string_view line) {
        if (result != kCatalogParsed) return;
        if (line.starts_with('#')) {
            const std::string_view directive = CutAtCr(line);
            const auto value = [&](std::string_view prefix, std::string_view& rest) {
                if (!directive.starts_with(prefix)) return false;
                rest = directive.substr(prefix.size());
                return true;
            };
            std::string_view rest;
            if (value("#title:", rest)) {
                title = Bounded(rest, 31);
            } else if (value("#loctitle:", rest)) {
                localTitle = Bounded(rest, 31);
            } else if (value("#copyright:", rest)) {
                copyright = Bounded(rest, 63);
            } else if (value("#codepage:", rest)) {
                codePage = static_cast<u16>(LeadingInt(rest));
            } else if (value("#version:", rest)) {
                version = static_cast<u16>(LeadingInt(rest));
            } else if (value("#subversion:", rest)) {
                subversion = static_cast<u16>(LeadingInt(rest));
            } else if (value("#scale:", rest)) {
                scale = LeadingInt(rest);
            } else if (value("#layer", rest)) {
                currentLayer = AddLayer(rest);
            } else if (value("#*", rest)) {
                StyleRecord& style = styles.emplace_back();
                style.source = "*" + Bounded(rest, 255);
            }
            return;
        }
        const std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string_view::npos || line[start] == '\r') return;
        const std::string_view data = line.substr(start);

        FieldScanner fields(data);
        if (!haveExtent) {
            i32 one = 0;
            f64 degrees[4];
            if (data.front() != '1' || !fields.Int(one) ||
                !std::all_of(std::begin(degrees), std::end(degrees),
                             [&](f64& d) { return fields.Double(d); })) {
                result = kCatalogBadFormat;
                return;
            }
            for (int i = 0; i < 4; ++i)
                extent[i] = degrees[i] * kRadiansPerDegree;
            haveExtent = true;
            return;
        }

        CatalogCell cell;
        std::string name;
        f64 degrees[4];
        i32 minScale = 0, maxScale = 0, drawOrder = 0;
        if (!fields.Token(name, 255) ||
            !std::all_of(std::begin(degrees), std::end(degrees),
                         [&](f64& d) { return fields.Double(d); }) ||
            !fields.Int(minScale) || !fields.Int(maxScale) || !fields.Int(drawOrder)) {
            result = kCatalogBadFormat;
            return;
        }
        cell.name = Bounded(name, CatalogCell::kMaxName);
        cell.drawOrder = static_cast<i16>(drawOrder);
        const i16 lineLayer = AddLayer(line);
        cell.layer = lineLayer != 0 ? lineLayer : currentLayer;
        cell.north = static_cast<f32>(degrees[0] * kRadiansPerDegree);
        cell.west = static_cast<f32>(degrees[1] * kRadiansPerDegree);
        cell.south = static_cast<f32>(degrees[2] * kRadiansPerDegree);
        cell.east = static_cast<f32>(degrees[3] * kRadiansPerDegree);
        cell.minScale = minScale;
        cell.maxScale = maxScale == 0 ? kNoUpperScale : maxScale;
        if (cell.HasStarFlag()) ++starCellCount;
        cells.push_back(std::move(cell));
    });
    return result;
}

void MapCatalog::LoadStyleMembers() {
    constexpr u64 kStyleLineBytes = 511;
    // A member is read once however often the Catalog names it: what it gave, or nothing.
    std::map<std::string, std::optional<StyleRecord>, std::less<>> read;
    const auto styleOf = [&](const std::string& source) -> const std::optional<StyleRecord>& {
        if (const auto known = read.find(source); known != read.end()) return known->second;
        std::optional<StyleRecord>& style = read[source];
        std::string text;
        if (ReadArchiveMember(archive_.Handle(), std::string_view(source).substr(1), text,
                              kStyleLineBytes) == kMemberRead) {
            const std::string_view line(text.data(),
                                        std::min(text.find_first_of("\r\n"), text.size()));
            StyleRecord record;
            if (ParseStyleLine(line, record)) {
                record.source = source;
                style = std::move(record);
            }
        }
        return style;
    };
    std::erase_if(styles, [&](StyleRecord& style) {
        if (!style.source.starts_with('*')) return false;
        const std::optional<StyleRecord>& found = styleOf(style.source);
        if (!found) return true;
        style = *found;
        return false;
    });
}

bool MapCatalog::ReopenArchive(const std::filesystem::path& archivePath) {
    archive_ = MapArchive(archivePath);
    archiveLost_ = !archive_.IsOpen();
    return archive_.IsOpen();
}

i16 MapCatalog::AddLayer(std::string_view text) {
    const std::size_t open = text.find('<');
    if (open == std::string_view::npos) return 0;
    const std::size_t close = text.find('>', open + 1);
    if (close == std::string_view::npos) return 0;
    const std::string name = Bounded(text.substr(open + 1, close - open - 1), kMaxLayerName);
    auto found = std::find(layerNames.rbegin(), layerNames.rend(), name);
    std::size_t index;
    if (found != layerNames.rend()) {
        index = static_cast<std::size_t>(layerNames.rend() - found) - 1;
    } else if (layerNames.size() < kMaxLayers) {
        layerNames.push_back(name);
        index = layerNames.size() - 1;
    } else {
        return 0;
    }
    const i16 value = static_cast<i16>(index + 1);
    return text.substr(close + 1).find("off") != std::string_view::npos ? static_cast<i16>(-value)
                                                                        : value;
}

u32 MapCatalog::GetHiddenLayerMask() const {
    u32 mask = 0;
    for (const CatalogCell& cell : cells) {
        if (cell.layer < 0 && -cell.layer <= static_cast<i32>(kMaxLayers)) {
            mask |= u32{1} << (-cell.layer - 1);
        }
    }
    return mask;
}

bool IsLayerVisible(i16 layer, u32 hiddenMask) {
    const i32 number = layer < 0 ? -i32{layer} : layer;
    if (number == 0 || number > static_cast<i32>(MapCatalog::kMaxLayers)) return true;
    return (hiddenMask & (u32{1} << (number - 1))) == 0;
}

void MapCatalog::SetLayerVisible(i16 layer, bool visible) {
    const i32 number = layer < 0 ? -i32{layer} : layer;
    if (number > static_cast<i32>(layerNames.size())) return;
    const i16 target =
        (visible && layer > 0) || (!visible && layer < 0) ? static_cast<i16>(-layer) : layer;
    for (CatalogCell& cell : cells) {
        if (cell.layer == target) cell.layer = static_cast<i16>(-cell.layer);
    }
}

i32 MapCatalog::UnloadCells() {
    i32 destroyed = 0;
    for (auto cell = cells.rbegin(); cell != cells.rend(); ++cell) {
        if (cell->chart == nullptr || cell->HasStarFlag() || cell->IsRoutingCell() ||
            cell->HasAmpFlag()) {
            continue;
        }
        delete std::exchange(cell->chart, nullptr);
        ++destroyed;
    }
    return destroyed;
}

void MapCatalog::ForgetChart(const jCtxChart& chart) {
    for (CatalogCell& cell : cells) {
        if (cell.chart == &chart) cell.chart = nullptr;
    }
}

bool ParseStyleLine(std::string_view text, StyleRecord& record) {
    // Fields are separated by '|' and may hold blanks: the scan below splits at white space, so
    // the separators become tabs and the blanks stand-ins until the fields are apart.
    std::string line(text);
    for (char& c : line) {
        if (c == '|') {
            c = '\t';
        } else if (c == ' ') {
            c = '^';
        }
    }
    FieldScanner fields(line);
    i32 number = 0, value2 = 0, value3 = 0;
    std::string name, face;
    // As many fields as were read in order before the first that is missing or malformed.
    const int count = [&] {
        if (!fields.Int(number)) return 0;
        if (!fields.Token(name, line.size())) return 1;
        if (!fields.Int(value2)) return 2;
        if (!fields.Token(face, line.size())) return 3;
        return fields.Int(value3) ? 5 : 4;
    }();
    if (count < 2) return false;
    std::replace(name.begin(), name.end(), '^', ' ');
    record.name = Bounded(name, 47);
    record.value2 = count >= 3 ? static_cast<i16>(value2) : 0;
    if (count < 4) {
        record.size = 0;
        record.face.clear();
    } else {
        record.face = Bounded(face, 31);
        const std::size_t colon = record.face.find(':');
        if (colon == std::string::npos) {
            record.size = 14;
        } else {
            const i16 size =
                static_cast<i16>(LeadingInt(std::string_view(record.face).substr(colon + 1)));
            record.face.resize(colon);
            record.size = size == 0 ? 14 : size;
        }
    }
    record.value3 = count == 5 ? static_cast<i16>(value3) : 0;
    return true;
}

bool ReadStyleLine(MapCatalog& catalog, const std::filesystem::path& path) {
    constexpr std::size_t kMaxLine = 254;
    // Only the line's first characters count, so no more is read, however large the file; and
    // only a regular file is opened, so that a FIFO in its place cannot stop the map's loading.
    std::optional<platform::RegularFile> file =
        platform::RegularFile::Open(path, std::numeric_limits<std::size_t>::max());
    if (!file) return false;
    std::string line(kMaxLine, '\0');
    line.resize(file->Read(reinterpret_cast<u8*>(line.data()), line.size()).value_or(0));
    line.resize(std::min(line.find('\n'), line.size()));
    line.resize(std::min(line.find('\r'), line.size()));
    StyleRecord record;
    if (!ParseStyleLine(line, record)) return false;
    record.source = Bounded(path.string(), 255);
    const auto same =
        std::find_if(catalog.styles.rbegin(), catalog.styles.rend(),
                     [&](const StyleRecord& style) { return style.name == record.name; });
    if (same != catalog.styles.rend()) {
        *same = std::move(record);
    } else {
        catalog.styles.push_back(std::move(record));
    }
    return true;
}

}  // namespace mv
