#include "lists/list_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/map/cells/map_archive.h"
#include "core/map/context/map_catalog.h"
#include "core/map/geometry/angle_units.h"
#include "core/map/support/field_scanner.h"
#include "platform/files/folder_walk.h"
#include "platform/text/text.h"
#include "platform/widgets/dialogs/message_box.h"

namespace mv {
namespace {

// "atoi" of a symbol: the leading integer, 0 when there is none or it leaves the 32-bit range.
i32 SymbolNumber(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t\n\v\f\r");
    if (start == std::string_view::npos) return 0;
    text.remove_prefix(start);
    if (text.starts_with('+') && text.size() > 1 && text[1] != '-') text.remove_prefix(1);
    i32 value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() ? value : 0;
}

void ShowArchiveMessage(u32 uiCodePage, std::u16string_view english, std::u16string_view russian) {
    platform::MessageBoxW(uiCodePage == 1251 ? russian : english, u"",
                          platform::kMessageBoxIconStop);
}

}  // namespace

i32 ParseListLine(std::string_view& line, f64& latitude, f64& longitude, i32& symbol) {
    if (line.empty() || line.front() == '#' || line.front() == '\r' || line.front() == '\n')
        return kListNoPlace;
    const std::size_t first = line.find('|');
    if (first == std::string_view::npos) return kListNoPlace;
    const std::string_view rest = line.substr(first + 1);
    line = line.substr(0, first);
    const std::size_t second = rest.find('|');
    if (second == std::string_view::npos) return kListName;
    const std::string_view afterSecond = rest.substr(second + 1);
    const std::size_t third = afterSecond.find('|');
    const f64 lat = LeadingDouble(rest.substr(0, second));
    const f64 lon = LeadingDouble(afterSecond.substr(0, third));
    // A position no map can show is no position.
    if (!std::isfinite(lat) || !std::isfinite(lon) || std::abs(lat) > 90.0 ||
        std::abs(lon) > 180.0) {
        return kListName;
    }
    latitude = lat;
    longitude = lon;
    if (third == std::string_view::npos) {
        symbol = 0;
        return kListPosition;
    }
    symbol = SymbolNumber(afterSecond.substr(third + 1));
    return kListSymbol;
}

std::optional<EngineVector<char>> ReadArchiveEntry(ArchiveHandle archive, std::string_view name,
                                                   u32 uiCodePage) {
    if (archive == nullptr) return std::nullopt;
    OpenMember member(archive, name);
    if (!member.IsOpen()) return std::nullopt;
    const u64 size = member.DeclaredSize();
    EngineVector<char> buffer{MV_ALLOC_TAG};
    // Sizes travel as signed 32-bit numbers: a member of 2 GiB or more cannot be held.
    if (size >= 0x80000000u || !ReserveOrRefuse(buffer, static_cast<std::size_t>(size) + 1)) {
        ShowArchiveMessage(uiCodePage, u"No memory", u"Недостаточно памяти");
        return std::nullopt;
    }
    buffer.resize(static_cast<std::size_t>(size));
    if (size != 0 && !member.Read(buffer.data(), static_cast<u32>(size))) {
        ShowArchiveMessage(uiCodePage, u"Read failure", u"Ошибка чтения файла");
        return std::nullopt;
    }
    buffer.push_back('\0');
    return buffer;
}

std::optional<ListLineReader> ListLineReader::Open(std::string_view reference,
                                                   const MapCatalog* catalog, u32 uiCodePage) {
    ListLineReader reader;
    if (reference.starts_with('*')) {
        if (catalog == nullptr) return std::nullopt;
        std::optional<EngineVector<char>> member =
            ReadArchiveEntry(catalog->Archive(), reference.substr(1), uiCodePage);
        if (!member) return std::nullopt;
        reader.member_ = std::move(*member);
        reader.member_.pop_back();  // the NUL
        return reader;
    }
    reader.file_.reset(std::fopen(std::string(reference).c_str(), "r"));
    if (reader.file_ == nullptr) return std::nullopt;
    return reader;
}

bool ListLineReader::Next(std::string_view& line) {
    line_.clear();
    if (file_ != nullptr) {
        int c = std::fgetc(file_.get());
        if (c == EOF) return false;
        for (; c != EOF && c != '\n'; c = std::fgetc(file_.get())) {
            if (line_.size() < kListLineBytes) line_.push_back(static_cast<char>(c));
        }
    } else {
        for (;;) {
            if (position_ >= member_.size()) return false;
            const std::string_view rest(member_.data() + position_, member_.size() - position_);
            const std::size_t end = std::min(rest.find('\n'), rest.size());
            position_ += end + 1;
            if (end == 0) continue;
            line_.assign(rest.substr(0, std::min(end, kListLineBytes)));
            break;
        }
    }
    if (!line_.empty() && line_.back() == '\r') line_.pop_back();
    line = line_;
    return true;
}

std::size_t ListLineReader::MemberLineFeeds() const {
    return static_cast<std::size_t>(std::count(member_.begin(), member_.end(), '\n'));
}

std::optional<ListLine> ReadListLine(u32 number, std::string_view reference,
                                     const MapCatalog* catalog, u32 uiCodePage) {
    std::optional<ListLineReader> reader = ListLineReader::Open(reference, catalog, uiCodePage);
    if (!reader) return std::nullopt;
    std::string_view text;
    for (u32 i = 0; i <= number; ++i) {
        if (!reader->Next(text)) return std::nullopt;
    }
    ListLine line;
    f64 latitude = 0.0, longitude = 0.0;
    const i32 fields = ParseListLine(text, latitude, longitude, line.symbol);
    line.name.assign(text);
    if (fields >= kListPosition) {
        line.position = GeoPoint{latitude * kRadiansPerDegree, longitude * kRadiansPerDegree};
    }
    return line;
}

void ReadListsBeside(MapCatalog& catalog, const std::filesystem::path& archive) {
    // "<map without its four-letter extension>.*.txt", in any letter case, as the device's
    // file system finds it.
    const std::u16string name = platform::Utf8ToUtf16(archive.filename().string());
    if (name.size() <= 4) return;
    const std::u16string pattern = name.substr(0, name.size() - 4) + u".*.txt";
    const std::filesystem::path folder =
        archive.has_parent_path() ? archive.parent_path() : std::filesystem::path(".");
    for (const std::filesystem::path& list : platform::FindFilesIgnoringCase(folder, pattern))
        ReadStyleLine(catalog, list);
}

}  // namespace mv
