#include "net/monitoring_records.h"

#include <algorithm>
#include <bit>

namespace mv {
namespace {

void WriteFileTime(ImageWriter& image, FileTime time) {
    image.WriteDword(static_cast<u32>(time >> 32));
    image.WriteDword(static_cast<u32>(time));
}

bool ReadFileTime(ImageReader& image, FileTime& time) {
    u32 high = 0;
    u32 low = 0;
    if (!image.ReadDword(high) || !image.ReadDword(low)) return false;
    time = static_cast<FileTime>(high) << 32 | low;
    return true;
}

bool ReadDouble(ImageReader& image, double& value) {
    u64 bits = 0;
    if (!image.ReadQword(bits)) return false;
    value = std::bit_cast<double>(bits);
    return true;
}

}  // namespace

void TrackPoint::Serialize(ImageWriter& image) const {
    image.WriteQword(std::bit_cast<u64>(longitude));
    image.WriteQword(std::bit_cast<u64>(latitude));
    WriteFileTime(image, time);
}

bool TrackPoint::Serialize(ImageReader& image) {
    return ReadDouble(image, longitude) && ReadDouble(image, latitude) && ReadFileTime(image, time);
}

void OrderByTime(std::vector<TrackPoint>& points) {
    const auto earlier = [](const TrackPoint& a, const TrackPoint& b) { return a.time < b.time; };
    const auto sameTime = [](const TrackPoint& a, const TrackPoint& b) { return a.time == b.time; };
    std::stable_sort(points.begin(), points.end(), earlier);
    points.erase(std::unique(points.begin(), points.end(), sameTime), points.end());
}

void MonitoringRecord::Serialize(ImageWriter& image) const {
    image.WriteDword(id);
}

bool MonitoringRecord::Serialize(ImageReader& image) {
    return image.ReadDword(id);
}

void MonitoringTarget::Serialize(ImageWriter& image) const {
    MonitoringRecord::Serialize(image);
    image.WriteDword(static_cast<u32>(name.size()));
    for (const char16_t unit : name)
        image.WriteWord(static_cast<u16>(unit));
}

bool MonitoringTarget::Serialize(ImageReader& image) {
    u32 length = 0;
    if (!MonitoringRecord::Serialize(image) || !image.ReadDword(length)) return false;
    // Unit by unit, so that a length above the bytes left fails without a reservation for it.
    std::u16string units;
    for (u32 i = 0; i < length; ++i) {
        u16 unit = 0;
        if (!image.ReadWord(unit)) return false;
        units.push_back(static_cast<char16_t>(unit));
    }
    units.resize(
        static_cast<std::size_t>(std::find(units.begin(), units.end(), u'\0') - units.begin()));
    name = std::move(units);
    return true;
}

void MonitoringTrack::Serialize(ImageWriter& image) const {
    MonitoringTarget::Serialize(image);
    SerializeList(points, image);
}

bool MonitoringTrack::Serialize(ImageReader& image) {
    points.clear();
    return MonitoringTarget::Serialize(image) && SerializeList(points, image);
}

void MonitoringStoredTrack::Serialize(ImageWriter& image) const {
    MonitoringTrack::Serialize(image);
    image.WriteDword(shown ? 1 : 0);
}

bool MonitoringStoredTrack::Serialize(ImageReader& image) {
    u32 flag = 0;
    if (!MonitoringTrack::Serialize(image) || !image.ReadDword(flag)) return false;
    shown = flag != 0;
    return true;
}

void MonitoringTrackRequest::Serialize(ImageWriter& image) const {
    MonitoringRecord::Serialize(image);
    for (const FileTime time : {from, to, oldest, newest})
        WriteFileTime(image, time);
}

bool MonitoringTrackRequest::Serialize(ImageReader& image) {
    return MonitoringRecord::Serialize(image) && ReadFileTime(image, from) &&
           ReadFileTime(image, to) && ReadFileTime(image, oldest) && ReadFileTime(image, newest);
}

}  // namespace mv
