#include "net/monitoring_merge.h"

#include <algorithm>
#include <iterator>

namespace mv {
namespace {

// 100-nanosecond units in a minute.
constexpr FileTime kFileTimeMinute = 600'000'000;

FileTime ClampedBefore(FileTime time, FileTime duration) {
    return time >= duration ? time - duration : 0;
}

bool EarlierPoint(const TrackPoint& first, const TrackPoint& second) {
    return first.time < second.time;
}

bool SameTime(const TrackPoint& first, const TrackPoint& second) {
    return first.time == second.time;
}

// Adds the received points after the stored ones of the same time, which stay.
void MergePoints(std::vector<TrackPoint>& stored, std::vector<TrackPoint> received) {
    std::stable_sort(received.begin(), received.end(), EarlierPoint);
    std::vector<TrackPoint> merged;
    merged.reserve(stored.size() + received.size());
    std::merge(stored.begin(), stored.end(), received.begin(), received.end(),
               std::back_inserter(merged), EarlierPoint);
    merged.erase(std::unique(merged.begin(), merged.end(), SameTime), merged.end());
    stored = std::move(merged);
}

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// The received records' places by id, so that a store and an answer of a million targets each
// match in n log n rather than one search of the answer per stored track. Records of one id are
// found in the order received, as a search from the front would find them.
class ReceivedById {
public:
    template <typename Record>
    explicit ReceivedById(const std::vector<Record>& received) : taken_(received.size(), 0) {
        places_.reserve(received.size());
        for (std::size_t at = 0; at < received.size(); ++at)
            places_.push_back({received[at].id, at});
        std::sort(places_.begin(), places_.end());
    }

    // The first record of `id` not taken, or kNone.
    std::size_t First(u32 id) const {
        const std::size_t place = Find(id);
        return place == kNone ? kNone : places_[place].at;
    }
    // The same, and that record is taken: the next search finds the following one of its id.
    std::size_t TakeFirst(u32 id) {
        const std::size_t place = Find(id);
        if (place == kNone) return kNone;
        ++taken_[GroupStart(id)];
        return places_[place].at;
    }

private:
    struct Place {
        u32 id;
        std::size_t at;
        auto operator<=>(const Place&) const = default;
    };
    std::size_t GroupStart(u32 id) const {
        return static_cast<std::size_t>(
            std::lower_bound(places_.begin(), places_.end(), Place{id, 0}) - places_.begin());
    }
    std::size_t Find(u32 id) const {
        const std::size_t start = GroupStart(id);
        if (start == places_.size()) return kNone;
        const std::size_t place = start + taken_[start];
        return place < places_.size() && places_[place].id == id ? place : kNone;
    }

    std::vector<Place> places_;
    // How many records of the id whose group starts here were taken.
    std::vector<std::size_t> taken_;
};

void TrimToLength(std::vector<TrackPoint>& points, FileTime duration) {
    if (points.empty()) return;
    const FileTime cutoff = ClampedBefore(points.back().time, duration);
    points.erase(points.begin(),
                 std::find_if(points.begin(), points.end(),
                              [cutoff](const TrackPoint& point) { return point.time >= cutoff; }));
}

}  // namespace

FileTime TrackLengthDuration(u32 minutes) {
    return static_cast<FileTime>(minutes) * kFileTimeMinute;
}

std::vector<MonitoringTrackRequest> BuildTrackRequests(
    const std::vector<MonitoringStoredTrack>& store, u32 lengthMinutes, FileTime now) {
    const FileTime duration = TrackLengthDuration(lengthMinutes);
    std::vector<MonitoringTrackRequest> requests;
    for (const MonitoringStoredTrack& track : store) {
        if (!track.shown) continue;
        MonitoringTrackRequest request;
        request.id = track.id;
        request.from = duration;
        if (!track.points.empty()) {
            request.oldest = track.points.front().time;
            request.newest = track.points.back().time;
            if (request.newest - request.oldest >= duration &&
                request.newest >= ClampedBefore(now, duration)) {
                request.from = request.newest;
                request.to = now;
            }
        }
        requests.push_back(request);
    }
    return requests;
}

void MergeReceivedTracks(std::vector<MonitoringStoredTrack>& store,
                         const std::vector<MonitoringTrack>& received, u32 lengthMinutes) {
    const FileTime duration = TrackLengthDuration(lengthMinutes);
    const ReceivedById byId(received);
    std::erase_if(store, [&](MonitoringStoredTrack& stored) {
        if (!stored.shown) return false;
        const std::size_t match = byId.First(stored.id);
        if (match == kNone) return true;
        if (stored.points.empty()) {
            stored.points = received[match].points;
            OrderByTime(stored.points);
        } else if (!received[match].points.empty()) {
            MergePoints(stored.points, received[match].points);
        }
        TrimToLength(stored.points, duration);
        return false;
    });
}

void MergeReceivedTargets(std::vector<MonitoringStoredTrack>& store,
                          std::vector<MonitoringTarget> received) {
    ReceivedById byId(received);
    std::vector<bool> matched(received.size(), false);
    std::erase_if(store, [&](const MonitoringStoredTrack& stored) {
        const std::size_t match = byId.TakeFirst(stored.id);
        if (match == kNone) return true;
        matched[match] = true;
        return false;
    });
    for (std::size_t at = 0; at < received.size(); ++at) {
        if (matched[at]) continue;
        MonitoringStoredTrack track;
        track.id = received[at].id;
        track.name = std::move(received[at].name);
        store.push_back(std::move(track));
    }
}

}  // namespace mv
