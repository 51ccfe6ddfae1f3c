#pragma once

#include <vector>

#include "net/monitoring_records.h"

namespace mv {

// The track length of `minutes` in FILETIME units.
FileTime TrackLengthDuration(u32 minutes);

// One request for each shown stored track, in store order. A track is asked for as a duration
// back from the server's newest point, unless it has points spanning at least the length whose
// newest lies within it of `now`: then it catches up from its newest point to `now`.
std::vector<MonitoringTrackRequest> BuildTrackRequests(
    const std::vector<MonitoringStoredTrack>& store, u32 lengthMinutes, FileTime now);

// Merges the received tracks into the shown stored tracks: a shown track the answer lacks goes;
// one without points takes the received points in time order; others take the received points
// whose times they lack. Each shown track is then trimmed to the length back from its newest
// point, a point at the cutoff staying. Hidden tracks and unmatched received ones are left.
void MergeReceivedTracks(std::vector<MonitoringStoredTrack>& store,
                         const std::vector<MonitoringTrack>& received, u32 lengthMinutes);

// Makes the store match the server's targets: stored tracks of targets it still lists stay as
// they are (a target listed twice adds a second track), the others go, and new targets are
// appended without points, not shown.
void MergeReceivedTargets(std::vector<MonitoringStoredTrack>& store,
                          std::vector<MonitoringTarget> received);

}  // namespace mv
