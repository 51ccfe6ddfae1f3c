// bookmarks.dat: read in its binary and its text form, written in the text form.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "core/map/bookmarks/bookmarks_header.h"
#include "core/map/cells/packed_record.h"
#include "core/map/context/context.h"
#include "core/map/geometry/angle_units.h"
#include "core/map/support/alloc.h"
#include "core/map/support/error_log.h"
#include "core/map/support/field_scanner.h"
#include "platform/files/atomic_file.h"
#include "platform/files/file_lock.h"
#include "platform/files/whole_file.h"
#include "platform/text/code_page.h"
#include "platform/text/text.h"
#include "platform/text/text_lines.h"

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

// Adds a bookmark first in `list` and names it; false when memory for the node ran out, which
// ends the loading with what was read so far.
bool AddNamedBookmark(BookmarkList& list, f64 latitude, f64 longitude, std::u16string_view name) {
    try {
        BookmarkNode& bookmark = list.emplace_front();
        bookmark.latitude = latitude;
        bookmark.longitude = longitude;
        SetMarkName(bookmark, name);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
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

BookmarksRead LoadBinary(BookmarkList& list, const FileBytes& bytes) {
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
        if (!AddNamedBookmark(list, latitude, longitude, {name, length}))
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

BookmarksRead LoadText(BookmarkList& list, std::string_view text) {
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
        if (!AddNamedBookmark(list, *latitude * kRadiansPerDegree, *longitude * kRadiansPerDegree,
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

// How a read of a bookmarks file went.
enum class FileRead {
    kMissing,
    // Read as a whole, or found empty: nothing in it is lost by a save.
    kWhole,
    kEmpty,
    // Read in part: damage, a read error, or no memory for the rest.
    kPart,
    // A text header that is not one.
    kNoHeader,
    // Not a regular file of sensible size (logged).
    kRefused,
};

// What `path` holds, each bookmark first in `list`. Only a regular file of sensible size is
// taken into memory: nothing else is a bookmarks file, and a FIFO in its place must not stop the
// start. Reading stops at the size found, whatever the file does meanwhile.
FileRead ReadBookmarksFile(const std::filesystem::path& path, BookmarkList& list) {
    platform::FileReadFailure failure{};
    std::optional<platform::RegularFile> file =
        platform::RegularFile::Open(path, kMaxFileSize, &failure);
    if (!file) {
        if (failure == platform::FileReadFailure::kMissing) return FileRead::kMissing;
        if (failure == platform::FileReadFailure::kReadError) return FileRead::kPart;
        ErrorLog("bookmarks file %s is not a file of at most %zu bytes", path.c_str(),
                 kMaxFileSize);
        return FileRead::kRefused;
    }
    if (file->Size() == 0) return FileRead::kEmpty;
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
                    ? LoadBinary(list, bytes)
                    : LoadText(list, std::string_view(reinterpret_cast<const char*>(bytes.data()),
                                                      bytes.size()));
        }
    } catch (const std::bad_alloc&) {
        ErrorLog("no memory for the bookmarks of %s", path.c_str());
    }
    switch (read) {
        case BookmarksRead::kWhole:
            return FileRead::kWhole;
        case BookmarksRead::kPart:
            return FileRead::kPart;
        case BookmarksRead::kNoHeader:
            break;
    }
    return FileRead::kNoHeader;
}

// Each bookmark of `list` as the line the writer makes of it in UTF-8, sorted: two bookmarks
// that read back alike from a file are one.
EngineVector<std::string> SeenLines(const BookmarkList& list) {
    EngineVector<std::string> lines{MV_ALLOC_TAG};
    lines.reserve(list.size());
    for (const BookmarkNode& bookmark : list)
        lines.push_back(BookmarkLine(kUtf8CodePage, bookmark));
    std::sort(lines.begin(), lines.end());
    return lines;
}

// The lines of `from` that `without` lacks, counting each as often as it comes.
EngineVector<std::string> LinesNotIn(const EngineVector<std::string>& from,
                                     const EngineVector<std::string>& without) {
    EngineVector<std::string> missing{MV_ALLOC_TAG};
    std::set_difference(from.begin(), from.end(), without.begin(), without.end(),
                        std::back_inserter(missing));
    return missing;
}

// Takes out of `lines` one that `line` equals; whether there was one.
bool TakeLine(EngineVector<std::string>& lines, const std::string& line) {
    const auto found = std::lower_bound(lines.begin(), lines.end(), line);
    if (found == lines.end() || *found != line) return false;
    lines.erase(found);
    return true;
}

// What others stored in a file since it was seen, which `now` holds as the file is: the
// bookmarks they added, to go first in the list as the newest, and those they removed. All that
// takes memory is done before the list changes, so that it changes whole or not at all.
class OthersChanges {
public:
    // Their removals count only when the file was read whole: damage is not a removal.
    OthersChanges(BookmarkList& bookmarks, const EngineVector<std::string>& seen, BookmarkList& now,
                  bool nowWhole)
        : bookmarks_(bookmarks), now_(now) {
        nowLines_ = SeenLines(now);
        EngineVector<std::string> removed{MV_ALLOC_TAG};
        if (nowWhole) removed = LinesNotIn(seen, nowLines_);
        for (auto it = bookmarks.begin(); it != bookmarks.end(); ++it) {
            std::string line = BookmarkLine(kUtf8CodePage, *it);
            if (!removed.empty() && TakeLine(removed, line)) {
                removed_.push_back(it);
            } else {
                linesAfter_.push_back(std::move(line));
            }
        }
        EngineVector<std::string> added = LinesNotIn(nowLines_, seen);
        for (auto it = now.begin(); it != now.end() && !added.empty(); ++it) {
            std::string line = BookmarkLine(kUtf8CodePage, *it);
            if (TakeLine(added, line)) {
                added_.push_back(it);
                linesAfter_.push_back(std::move(line));
            }
        }
        std::sort(linesAfter_.begin(), linesAfter_.end());
    }

    void TakeInto() {
        for (const BookmarkList::iterator& gone : removed_)
            bookmarks_.erase(gone);
        // From the oldest up, so that they keep the order they had in the file.
        for (auto it = added_.rbegin(); it != added_.rend(); ++it)
            bookmarks_.splice(bookmarks_.begin(), now_, *it);
    }

    // The file's bookmarks as it is, and as it will be once the list is written.
    EngineVector<std::string>& NowLines() { return nowLines_; }
    EngineVector<std::string>& LinesAfter() { return linesAfter_; }

private:
    BookmarkList& bookmarks_;
    BookmarkList& now_;
    EngineVector<std::string> nowLines_{MV_ALLOC_TAG};
    EngineVector<std::string> linesAfter_{MV_ALLOC_TAG};
    EngineVector<BookmarkList::iterator> removed_{MV_ALLOC_TAG};
    EngineVector<BookmarkList::iterator> added_{MV_ALLOC_TAG};
};

// Renames a file not read whole "<name>.bad"; false, logged, when it is there and cannot be.
bool KeepAside(const std::filesystem::path& path, std::filesystem::path& kept) {
    std::filesystem::path aside = path;
    aside += ".bad";
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    // Gone meanwhile: another process has kept it aside already.
    if (error == std::errc::no_such_file_or_directory) return true;
    if (error) {
        ErrorLog("the damaged bookmarks file %s cannot be kept as %s", path.c_str(), aside.c_str());
        return false;
    }
    kept = aside;
    return true;
}

// The bookmarks file's permissions when the lock creates it.
constexpr mode_t kBookmarksFileMode = 0644;

}  // namespace

i32 jContext::LoadBookmarks(const std::filesystem::path& path) {
    const FileRead read = ReadBookmarksFile(path, bookmarks);
    try {
        seenBookmarks.file = path;
        seenBookmarks.lines = SeenLines(bookmarks);
    } catch (const std::bad_alloc&) {
        // Without them a save takes every bookmark here as new, which loses nothing.
        seenBookmarks = {};
    }
    switch (read) {
        case FileRead::kEmpty:
        case FileRead::kNoHeader:
        case FileRead::kRefused:
            return 0;
        case FileRead::kMissing:
        case FileRead::kWhole:
        case FileRead::kPart:
            break;
    }
    return 1;
}

i32 jContext::SaveBookmarks(const std::filesystem::path& path) {
    // Held until the new file is in place, so that the next writer reads it. Without it (a
    // folder that takes no file, a folder in the file's place) nobody else holds it either.
    const platform::ExclusiveFileLock lock(path, kBookmarksFileMode);
    BookmarkList now;
    std::optional<OthersChanges> changes;
    std::filesystem::path seenFile;
    try {
        const FileRead read = ReadBookmarksFile(path, now);
        const bool damaged =
            read == FileRead::kPart || read == FileRead::kNoHeader || read == FileRead::kRefused;
        if (damaged && !KeepAside(path, keptBookmarks)) return 0;
        // Lines seen in another file tell nothing of this one.
        const EngineVector<std::string> none{MV_ALLOC_TAG};
        const bool seenHere = seenBookmarks.file == path;
        changes.emplace(bookmarks, seenHere ? seenBookmarks.lines : none, now,
                        read == FileRead::kWhole);
        if (!seenHere) seenFile = path;
    } catch (const std::bad_alloc&) {
        ErrorLog("no memory to save the bookmarks in %s", path.c_str());
        return 0;
    }
    changes->TakeInto();
    if (!seenFile.empty()) seenBookmarks.file.swap(seenFile);
    bool written = false;
    try {
        const u32 codePage = FileCodePageFor(bookmarks);
        std::string text = "1|bookmark|" + std::to_string(codePage) + "\n";
        for (const BookmarkNode& bookmark : bookmarks)
            text += BookmarkLine(codePage, bookmark);
        written = platform::WriteFileAtomically(path, text);
    } catch (const std::bad_alloc&) {
        ErrorLog("no memory to save the bookmarks in %s", path.c_str());
    }
    // The file holds one or the other now, whatever this context goes on to change.
    seenBookmarks.lines.swap(written ? changes->LinesAfter() : changes->NowLines());
    return written ? 1 : 0;
}

}  // namespace mv
