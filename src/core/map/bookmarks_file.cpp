// bookmarks.dat: read in its binary and its text form, written in the text form.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "core/map/alloc.h"
#include "core/map/angle_units.h"
#include "core/map/bookmarks_header.h"
#include "core/map/context.h"
#include "core/map/error_log.h"
#include "core/map/field_scanner.h"
#include "core/map/packed_record.h"
#include "platform/atomic_file.h"
#include "platform/code_page.h"
#include "platform/text.h"
#include "platform/text_lines.h"
#include "platform/whole_file.h"

namespace mv {
namespace {

constexpr i16 kBinaryMagic = 33;
// Bookmarks are written in the device's ANSI code page, which the header names as 0, unless it
// has no form for a name.
constexpr u32 kFileCodePage = 0;
constexpr std::size_t kMaxTextLine = 254;
// Far more than any user keeps (a bookmark takes some 40 bytes); a larger file is not one.
constexpr std::size_t kMaxFileSize = std::size_t{16} << 20;

using FileBytes = EngineVector<u8>;

class BookmarkReader {
public:
    explicit BookmarkReader(const FileBytes& bytes) : bytes_(bytes) {}
    bool Take(std::size_t count, const u8*& data) {
        if (!FitsInside(bytes_.size(), position_, count)) return false;
        data = bytes_.data() + position_;
        position_ += count;
        return true;
    }

private:
    const FileBytes& bytes_;
    std::size_t position_ = 0;
};

// Adds a bookmark and names it; false when memory for the node ran out, which ends the loading
// with what was read so far.
bool AddNamedBookmark(jContext& context, f64 latitude, f64 longitude, std::u16string_view name) {
    BookmarkNode* bookmark = context.AddBookmark(latitude, longitude);
    if (bookmark == nullptr) return false;
    SetMarkName(*bookmark, name);
    return true;
}

// Degrees with eight decimals. From 1e16 on a double has no fraction, and the fixed form of a
// damaged value could reach 300 digits, more than a line holds: such values are written in the
// shortest exponent form that reads back exactly, which the reader takes as well. Neither form
// needs more than 26 characters.
void AppendDegrees(std::string& out, f64 radians) {
    constexpr f64 kLargestFixed = 1e16;
    const f64 degrees = radians * kDegreesPerRadian;
    char number[32];
    const auto [end, error] =
        std::abs(degrees) < kLargestFixed
            ? std::to_chars(number, number + sizeof number, degrees, std::chars_format::fixed, 8)
            : std::to_chars(number, number + sizeof number, degrees, std::chars_format::scientific);
    if (error == std::errc()) out.append(number, end);
}

// How much of a file the load took: all of it, a part before damage (or before memory ran out),
// or nothing, its text header not being one.
enum class BookmarksRead { kWhole, kPart, kNoHeader };

BookmarksRead LoadBinary(jContext& context, const FileBytes& bytes) {
    BookmarkReader reader(bytes);
    const u8* data = nullptr;
    reader.Take(2, data);
    if (!reader.Take(2, data)) return BookmarksRead::kPart;
    const u16 count = LoadU16(data);
    for (u16 i = 0; i < count; ++i) {
        if (!reader.Take(18, data)) return BookmarksRead::kPart;
        const f64 latitude = LoadF64(data);
        const f64 longitude = LoadF64(data + 8);
        const u16 units = LoadU16(data + 16);
        if (!reader.Take(std::size_t{2} * units, data)) return BookmarksRead::kPart;
        // A longer name than the file format allows keeps its beginning; the rest of the
        // record is still passed over whole.
        char16_t name[kMaxBookmarkName];
        const std::size_t length = std::min<std::size_t>(units, kMaxBookmarkName);
        for (std::size_t u = 0; u < length; ++u)
            name[u] = LoadU16(data + 2 * u);
        if (!AddNamedBookmark(context, latitude, longitude, {name, length}))
            return BookmarksRead::kPart;
    }
    return BookmarksRead::kWhole;
}

// The next line of a text file, cut to the longest line the format allows; the text moves on to
// the line after it. `cut` tells whether anything was left off.
std::string_view TakeTextLine(std::string_view& text, bool& cut) {
    std::string_view line = platform::TakeLine(text);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    cut = line.size() > kMaxTextLine;
    return line.substr(0, kMaxTextLine);
}

// The name in the file's code page; none when that code page has no form for all of it.
std::optional<std::string> NameInCodePage(u32 codePage, std::u16string_view name) {
    if (codePage == kUtf8CodePage) return platform::Utf16ToUtf8(name);
    if (name.empty()) return std::string();
    std::string narrow(name.size(), '\0');
    const i32 bytes = WideToMultiByteString(codePage, name.data(), static_cast<i32>(name.size()),
                                            narrow.data(), static_cast<i32>(narrow.size()));
    narrow.resize(static_cast<std::size_t>(std::max(bytes, 0)));
    if (CodePageToUtf16(codePage, narrow) != name) return std::nullopt;
    return narrow;
}

// A field that holds a number and nothing else but blanks.
std::optional<f64> WholeNumber(std::string_view field) {
    FieldScanner scanner(field);
    f64 value = 0.0;
    if (!scanner.Double(value)) return std::nullopt;
    const std::string_view rest = scanner.Rest();
    if (!std::all_of(rest.begin(), rest.end(), [](char c) { return platform::IsAsciiSpace(c); }))
        return std::nullopt;
    return value;
}

BookmarksRead LoadText(jContext& context, std::string_view text) {
    // An editor that marks the file as UTF-8 has written it so, whatever its header says.
    const bool markedUtf8 = platform::SkipUtf8Mark(text);
    if (text.empty()) return BookmarksRead::kNoHeader;
    bool cut = false;
    const std::optional<i32> header = ReadBookmarksHeader(TakeTextLine(text, cut));
    if (!header) return BookmarksRead::kNoHeader;
    const u32 codePage = markedUtf8 ? kUtf8CodePage : static_cast<u32>(*header);

    // A line that is neither a comment nor blank and does not read back as it stands would be
    // lost or changed by the next save: the file then counts as read in part, to be kept aside.
    bool whole = true;
    while (!text.empty()) {
        const std::string_view line = TakeTextLine(text, cut);
        if (line.starts_with('#')) continue;
        if (std::all_of(line.begin(), line.end(), [](char c) { return platform::IsAsciiSpace(c); }))
            continue;
        whole = whole && !cut;
        const std::size_t nameEnd = line.find('|');
        const std::size_t latitudeEnd =
            nameEnd == std::string_view::npos ? nameEnd : line.find('|', nameEnd + 1);
        const std::optional<f64> latitude =
            latitudeEnd == std::string_view::npos
                ? std::nullopt
                : WholeNumber(line.substr(nameEnd + 1, latitudeEnd - nameEnd - 1));
        const std::optional<f64> longitude =
            latitude ? WholeNumber(line.substr(latitudeEnd + 1)) : std::nullopt;
        if (!longitude) {
            whole = false;
            continue;
        }
        const std::string_view bytes = line.substr(0, nameEnd);
        const std::u16string name = CodePageToUtf16(codePage, bytes);
        // A byte that the code page has no character for would be written back as another.
        whole = whole && NameInCodePage(codePage, name) == bytes;
        if (!AddNamedBookmark(context, *latitude * kRadiansPerDegree,
                              *longitude * kRadiansPerDegree,
                              std::u16string_view(name).substr(0, kMaxBookmarkName))) {
            return BookmarksRead::kPart;
        }
    }
    return whole ? BookmarksRead::kWhole : BookmarksRead::kPart;
}

// The system's code page when it can write every name, else UTF-8, so that no name is lost.
u32 FileCodePageFor(const BookmarkList& bookmarks) {
    for (const BookmarkNode& bookmark : bookmarks) {
        if (!NameInCodePage(kFileCodePage, GetMarkName(bookmark).substr(0, kMaxBookmarkName))) {
            return kUtf8CodePage;
        }
    }
    return kFileCodePage;
}

// A bookmark's line: the name, cut where the line or the format would end it, and its position.
std::string BookmarkLine(u32 codePage, const BookmarkNode& bookmark) {
    std::string name =
        NameInCodePage(codePage, GetMarkName(bookmark).substr(0, kMaxBookmarkName)).value_or("");
    // The separator and line breaks would split the record on reading, and a leading '#'
    // would make it a comment.
    for (char& c : name) {
        if (c == '|' || c == '\n' || c == '\r') c = ' ';
    }
    if (name.starts_with('#')) name.front() = ' ';
    std::string position = "|";
    AppendDegrees(position, bookmark.latitude);
    position += '|';
    AppendDegrees(position, bookmark.longitude);
    // The reader takes lines of at most 254 characters: a name that would push the position
    // past that is cut, or the bookmark would be lost on the next load. A UTF-8 name is cut
    // between characters.
    const std::size_t room = std::min(kMaxBookmarkName, kMaxTextLine - position.size());
    name.resize(codePage == kUtf8CodePage ? platform::Utf8CutLength(name, room)
                                          : std::min(name.size(), room));
    return name + position + '\n';
}

}  // namespace

i32 jContext::LoadBookmarks(const std::filesystem::path& path) {
    damagedBookmarks.clear();
    // Only a regular file of sensible size is taken into memory: nothing else is a bookmarks
    // file, and a FIFO in its place must not stop the start. Reading stops at the size found,
    // whatever the file does meanwhile.
    platform::FileReadFailure failure{};
    std::optional<platform::RegularFile> file =
        platform::RegularFile::Open(path, kMaxFileSize, &failure);
    if (!file) {
        if (failure == platform::FileReadFailure::kMissing) return 1;
        damagedBookmarks = path;
        if (failure == platform::FileReadFailure::kReadError) return 1;
        ErrorLog("bookmarks file %s is not a file of at most %zu bytes", path.c_str(),
                 kMaxFileSize);
        return 0;
    }
    // Whatever stops the reading short leaves the file to be kept aside, not replaced.
    BookmarksRead read = BookmarksRead::kPart;
    try {
        FileBytes bytes{MV_ALLOC_TAG};
        bytes.resize(file->Size());
        const std::optional<std::size_t> got = file->Read(bytes.data(), bytes.size());
        if (got) {
            bytes.resize(*got);
            read =
                bytes.size() >= 4 && LoadI16(bytes.data()) == kBinaryMagic
                    ? LoadBinary(*this, bytes)
                    : LoadText(*this, std::string_view(reinterpret_cast<const char*>(bytes.data()),
                                                       bytes.size()));
        }
    } catch (const std::bad_alloc&) {
        ErrorLog("no memory for the bookmarks of %s", path.c_str());
    }
    // An empty file holds nothing to keep.
    if (read != BookmarksRead::kWhole && file->Size() > 0) damagedBookmarks = path;
    return read == BookmarksRead::kNoHeader ? 0 : 1;
}

i32 jContext::SaveBookmarks(const std::filesystem::path& path) {
    if (!damagedBookmarks.empty() && damagedBookmarks == path) {
        std::filesystem::path kept = path;
        kept += ".bad";
        std::error_code error;
        std::filesystem::rename(path, kept, error);
        if (error && error != std::errc::no_such_file_or_directory) {
            ErrorLog("the damaged bookmarks file %s cannot be kept as %s", path.c_str(),
                     kept.c_str());
            return 0;
        }
        if (!error) keptBookmarks = kept;
        damagedBookmarks.clear();
    }
    const u32 codePage = FileCodePageFor(bookmarks);
    std::string text = "1|bookmark|" + std::to_string(codePage) + "\n";
    for (const BookmarkNode& bookmark : bookmarks)
        text += BookmarkLine(codePage, bookmark);
    return platform::WriteFileAtomically(path, text) ? 1 : 0;
}

}  // namespace mv
