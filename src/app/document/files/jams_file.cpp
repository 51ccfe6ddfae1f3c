#include "app/document/files/jams_file.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/map/cells/packed_record.h"
#include "platform/files/program_folder.h"
#include "platform/time/automation_date.h"
#include "platform/time/calendar.h"

namespace mv {
namespace {

constexpr std::size_t kJamsHeaderSize = 5;
constexpr std::size_t kJamRecordSize = 28;
// A name field holds at most 127 bytes; a longer one names no map this program opens.
constexpr u8 kLongestMapName = 127;
constexpr i64 kShortestTimerSeconds = 300;
constexpr i64 kTimerAfterExpirySeconds = 10;
constexpr u32 kLongestTimerMs = 0x7FFFFFFF;
constexpr i64 kSecondsPerDay = 86400;

// Reads the file's fields in order; a field beyond the end fails, and every later one too.
class JamsFieldReader {
public:
    explicit JamsFieldReader(std::span<const u8> bytes) : bytes_(bytes) {}

    bool Has(std::size_t length) const { return FitsInside(bytes_.size(), at_, length); }
    std::size_t Left() const { return bytes_.size() - at_; }
    std::optional<u8> Byte() {
        if (!Has(1)) return std::nullopt;
        return bytes_[at_++];
    }
    std::optional<u32> U32() {
        if (!Has(4)) return std::nullopt;
        const u32 value = LoadU32(bytes_.data() + at_);
        at_ += 4;
        return value;
    }
    std::optional<std::string_view> Text(std::size_t length) {
        if (!Has(length)) return std::nullopt;
        const auto* start = reinterpret_cast<const char*>(bytes_.data() + at_);
        at_ += length;
        return std::string_view(start, length);
    }
    const u8* Take(std::size_t length) {
        const u8* start = bytes_.data() + at_;
        at_ += length;
        return start;
    }

private:
    std::span<const u8> bytes_;
    std::size_t at_ = 0;
};

// The file version of the five magic bytes ("JAM" and two digits); none when they are not.
std::optional<i32> JamsFileVersion(std::span<const u8> bytes) {
    if (bytes.size() < kJamsHeaderSize || bytes[0] != 'J' || bytes[1] != 'A' || bytes[2] != 'M')
        return std::nullopt;
    const auto digit = [](u8 c) { return c >= '0' && c <= '9'; };
    if (!digit(bytes[3]) || !digit(bytes[4])) return std::nullopt;
    const i32 version = (bytes[3] - '0') * 10 + (bytes[4] - '0');
    if (version != 2 && version != 3) return std::nullopt;
    return version;
}

// The whole seconds from now to an expiry after it, at most what a 32-bit count holds.
i64 SecondsUntil(f64 expirySeconds, i64 nowSeconds) {
    const f64 left = std::trunc(expirySeconds - static_cast<f64>(nowSeconds));
    constexpr f64 kMost = std::numeric_limits<i32>::max();
    return static_cast<i64>(std::min(left, kMost));
}

// Adds the record at `record` to `contents` unless it is to be dropped.
void KeepRecord(const u8* record, i64 nowSeconds, JamsFileContents& contents) {
    const u32 object = LoadU32(record);
    const i32 forward = LoadI32(record + 4);
    const i32 reverse = LoadI32(record + 8);
    const u32 status = LoadU32(record + 12);
    const f64 expiry = LoadF64(record + 16);
    if ((forward < 0 && reverse < 0) || status != 0) return;
    std::optional<i64> left;
    if (expiry != 0.0) {
        const std::optional<f64> seconds = platform::AutomationDateSeconds(expiry);
        if (!seconds || *seconds <= static_cast<f64>(nowSeconds)) return;
        left = SecondsUntil(*seconds, nowSeconds);
        if (*left > 0) {
            contents.earliestExpiry = std::min(contents.earliestExpiry.value_or(*left), *left);
        }
    }
    contents.objects.push_back(object);
    contents.forward.push_back(forward);
    contents.reverse.push_back(reverse);
    contents.secondsLeft.push_back(left);
}

}  // namespace

JamsFileContents JamsFileNotRead(JamsOutcome outcome, u32 count) {
    JamsFileContents contents;
    contents.outcome = outcome;
    contents.count = count;
    return contents;
}

std::string_view JamsOutcomeName(JamsOutcome outcome) {
    switch (outcome) {
        case JamsOutcome::kOk:
            return "ok";
        case JamsOutcome::kModified:
            return "modified";
        case JamsOutcome::kNoRoutingCell:
            return "no-routing-cell";
        case JamsOutcome::kNoFile:
            return "no-file";
        case JamsOutcome::kBadHeader:
            return "bad-header";
        case JamsOutcome::kOtherMap:
            return "other-map";
        case JamsOutcome::kOtherVersion:
            return "other-version";
        case JamsOutcome::kReadError:
            return "read-error";
    }
    return "read-error";
}

JamsFileContents ReadJamsFile(std::span<const u8> bytes, const JamsMapIdentity& map,
                              i64 nowSeconds) {
    const std::optional<i32> version = JamsFileVersion(bytes);
    if (!version) return JamsFileNotRead(JamsOutcome::kBadHeader);
    JamsFieldReader fields(bytes.subspan(kJamsHeaderSize));
    u32 fileVersion = 0;
    if (*version == 3) {
        const std::optional<u8> length = fields.Byte();
        if (!length) return JamsFileNotRead(JamsOutcome::kReadError);
        if (*length > kLongestMapName) return JamsFileNotRead(JamsOutcome::kOtherMap);
        const std::optional<std::string_view> name = fields.Text(*length);
        if (!name) return JamsFileNotRead(JamsOutcome::kReadError);
        if (*name != map.title) return JamsFileNotRead(JamsOutcome::kOtherMap);
        const std::optional<u32> mapVersion = fields.U32();
        if (!mapVersion) return JamsFileNotRead(JamsOutcome::kReadError);
        fileVersion = *mapVersion;
        if (fileVersion != map.version) {
            JamsFileContents contents = JamsFileNotRead(JamsOutcome::kOtherVersion);
            contents.fileVersion = fileVersion;
            return contents;
        }
        if (!fields.U32()) return JamsFileNotRead(JamsOutcome::kReadError);
    }
    const std::optional<u32> count = fields.U32();
    if (!count) return JamsFileNotRead(JamsOutcome::kReadError);
    if (*count > fields.Left() / kJamRecordSize)
        return JamsFileNotRead(JamsOutcome::kReadError, *count);
    JamsFileContents contents;
    contents.count = *count;
    contents.fileVersion = fileVersion;
    contents.objects.reserve(*count);
    contents.forward.reserve(*count);
    contents.reverse.reserve(*count);
    contents.secondsLeft.reserve(*count);
    for (u32 i = 0; i < *count; ++i)
        KeepRecord(fields.Take(kJamRecordSize), nowSeconds, contents);
    return contents;
}

std::filesystem::path JamsFilePath(std::u16string_view documentPath) {
    std::u16string name(documentPath.substr(documentPath.find_last_of(u"/\\") + 1));
    name.resize(name.size() - std::min<std::size_t>(name.size(), 3));
    return platform::ProgramFolder() / platform::PathFromText(name + u"jam");
}

i64 JamsTimerSeconds(i64 seconds) {
    return std::max(seconds + kTimerAfterExpirySeconds, kShortestTimerSeconds);
}

u32 JamsTimerMs(i64 timerSeconds) {
    if (timerSeconds > kLongestTimerMs / 1000) return kLongestTimerMs;
    return static_cast<u32>(timerSeconds * 1000);
}

u32 NextJamExpiry(const platform::SystemTime& now, i64 timerSeconds) {
    if (timerSeconds >= kSecondsPerDay) return 0;
    const platform::SystemTime time = platform::AddMilliseconds(now, timerSeconds * 1000);
    return static_cast<u32>(time.hour * 10000 + time.minute * 100 + time.second);
}

std::string JamsTraceLine(i32 result, JamsOutcome outcome, std::size_t kept, u32 count,
                          std::optional<i64> timerSeconds) {
    return "jams " + std::to_string(result) + ' ' + std::string(JamsOutcomeName(outcome)) +
           " kept " + std::to_string(kept) + " of " + std::to_string(count) + " timer " +
           (timerSeconds ? std::to_string(*timerSeconds) : std::string("none"));
}

}  // namespace mv
