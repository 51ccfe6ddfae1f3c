#pragma once

#include <string>
#include <vector>

#include "net/archive_image.h"
#include "platform/int_types.h"

namespace mv {

// A count of 100-nanosecond intervals since 1601-01-01 00:00 UTC.
using FileTime = u64;

// The records of the monitoring service. Their forms travel in the exchanges' images and lie in
// the store file alike: little-endian fields back to back, a base's fields first. Each reader
// overwrites the record's fields and fails, like its ImageReader, at the first byte that is
// missing; a record read in part is never whole and is not kept.

// One position of a target; times are written high word first.
struct TrackPoint {
    double longitude = 0.0;  // degrees, east positive
    double latitude = 0.0;   // degrees, north positive
    FileTime time = 0;

    void Serialize(ImageWriter& image) const;
    bool Serialize(ImageReader& image);
    friend bool operator==(const TrackPoint&, const TrackPoint&) = default;
};

struct MonitoringRecord {
    u32 id = 0;  // the server's name of the target

    void Serialize(ImageWriter& image) const;
    bool Serialize(ImageReader& image);
};

// A target the user may watch. Its name is a count of UTF-16 units and the units, not the
// archive's text form; a name read with a 0 unit ends there.
struct MonitoringTarget : MonitoringRecord {
    std::u16string name;

    void Serialize(ImageWriter& image) const;
    bool Serialize(ImageReader& image);
};

// A target's recent positions, oldest first, no two of equal time.
struct MonitoringTrack : MonitoringTarget {
    std::vector<TrackPoint> points;

    void Serialize(ImageWriter& image) const;
    bool Serialize(ImageReader& image);
};

// Puts `points` in time order as a track keeps them, the first of equal times staying.
void OrderByTime(std::vector<TrackPoint>& points);

// A track as the store keeps it: shown when the user watches it (it is asked for and drawn).
struct MonitoringStoredTrack : MonitoringTrack {
    bool shown = false;

    void Serialize(ImageWriter& image) const;
    bool Serialize(ImageReader& image);
};

// What the track exchange asks of one target (the times as that exchange means them).
struct MonitoringTrackRequest : MonitoringRecord {
    FileTime from = 0;
    FileTime to = 0;
    FileTime oldest = 0;
    FileTime newest = 0;

    void Serialize(ImageWriter& image) const;
    bool Serialize(ImageReader& image);
};

// A list's form: its count, then each element's form in order.
template <typename Record>
void SerializeList(const std::vector<Record>& list, ImageWriter& image) {
    image.WriteDword(static_cast<u32>(list.size()));
    for (const Record& record : list)
        record.Serialize(image);
}

// Reads a list's form and appends its elements to `list`, which it does not empty first. Nothing
// is reserved from the count: elements are read one by one, each appended once whole, so that
// on a failure `list` keeps those read whole before it.
template <typename Record>
bool SerializeList(std::vector<Record>& list, ImageReader& image) {
    u32 count = 0;
    if (!image.ReadDword(count)) return false;
    for (u32 i = 0; i < count; ++i) {
        Record record;
        if (!record.Serialize(image)) return false;
        list.push_back(std::move(record));
    }
    return true;
}

}  // namespace mv
