// Random images through the monitoring service's list readers, the first byte choosing which:
// the store's stored tracks, the target list or the track list. No count or name length is taken
// on trust; a list read whole writes again to an image that reads the same, and merging received
// tracks into a store, or a loaded store into itself, leaves every shown track in time order.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "net/archive_image.h"
#include "net/monitoring_merge.h"
#include "net/monitoring_records.h"
#include "net/monitoring_store.h"

namespace {

using namespace mv;

template <typename Record>
std::vector<u8> ListImage(const std::vector<Record>& list) {
    CMemFileEx file;
    ImageWriter writer(file);
    SerializeList(list, writer);
    return file.bytes;
}

// The list read from `bytes`, or nothing when it is not one whole list; aborts when a whole list
// does not survive being written and read again.
template <typename Record>
std::vector<Record> ReadAndWriteAgain(std::span<const u8> bytes) {
    ImageReader reader(bytes);
    std::vector<Record> list;
    if (!SerializeList(list, reader)) return {};
    const std::vector<u8> written = ListImage(list);
    ImageReader again(written);
    std::vector<Record> reread;
    if (!SerializeList(reread, again) || again.Remaining() != 0) std::abort();
    if (ListImage(reread) != written) std::abort();
    return list;
}

void AbortUnlessShownTracksInOrder(const std::vector<MonitoringStoredTrack>& store) {
    for (const MonitoringStoredTrack& track : store)
        for (std::size_t i = 1; track.shown && i < track.points.size(); ++i)
            if (track.points[i - 1].time >= track.points[i].time) std::abort();
}

// As the client takes a track exchange's answer: once adopted into shown tracks without points,
// once more merged into what was adopted.
void MergeIntoShownStore(const std::vector<MonitoringTrack>& received) {
    std::vector<MonitoringStoredTrack> store;
    for (const MonitoringTrack& track : received) {
        MonitoringStoredTrack stored;
        stored.id = track.id;
        stored.shown = true;
        store.push_back(stored);
    }
    for (int pass = 0; pass < 2; ++pass) {
        MergeReceivedTracks(store, received, 60);
        AbortUnlessShownTracksInOrder(store);
    }
}

// As the client takes a store it loads: its requests built, then its own tracks merged back in.
void MergeStoreIntoItself(std::span<const u8> image) {
    std::vector<MonitoringStoredTrack> store;
    ReadMonitoringStore(image, store);
    BuildTrackRequests(store, 60, 0);
    const std::vector<MonitoringTrack> received(store.begin(), store.end());
    MergeReceivedTracks(store, received, 60);
    AbortUnlessShownTracksInOrder(store);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::span<const u8> image(data + 1, size - 1);
    switch (data[0] % 3) {
        case 0:
            ReadAndWriteAgain<MonitoringStoredTrack>(image);
            MergeStoreIntoItself(image);
            break;
        case 1:
            ReadAndWriteAgain<MonitoringTarget>(image);
            break;
        default:
            MergeIntoShownStore(ReadAndWriteAgain<MonitoringTrack>(image));
            break;
    }
    return 0;
}
