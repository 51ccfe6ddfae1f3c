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
    for (auto stored = store.begin(); stored != store.end();) {
        if (!stored->shown) {
            ++stored;
            continue;
        }
        const auto match = std::find_if(
            received.begin(), received.end(),
            [id = stored->id](const MonitoringTrack& track) { return track.id == id; });
        if (match == received.end()) {
            stored = store.erase(stored);
            continue;
        }
        if (stored->points.empty()) {
            stored->points = match->points;
            OrderByTime(stored->points);
        } else if (!match->points.empty()) {
            MergePoints(stored->points, match->points);
        }
        TrimToLength(stored->points, duration);
        ++stored;
    }
}

void MergeReceivedTargets(std::vector<MonitoringStoredTrack>& store,
                          std::vector<MonitoringTarget> received) {
    for (auto stored = store.begin(); stored != store.end();) {
        const auto match = std::find_if(
            received.begin(), received.end(),
            [id = stored->id](const MonitoringTarget& target) { return target.id == id; });
        if (match == received.end()) {
            stored = store.erase(stored);
            continue;
        }
        received.erase(match);
        ++stored;
    }
    for (MonitoringTarget& target : received) {
        MonitoringStoredTrack track;
        track.id = target.id;
        track.name = std::move(target.name);
        store.push_back(std::move(track));
    }
}

}  // namespace mv
