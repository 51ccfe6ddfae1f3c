#include "net/monitoring_store.h"

#include <string>
#include <string_view>
#include <system_error>

#include "platform/files/atomic_file.h"
#include "platform/files/error_log_file.h"
#include "platform/files/program_folder.h"
#include "platform/files/whole_file.h"

namespace mv {
namespace {

CMemFileEx MonitoringStoreImage(const std::vector<MonitoringStoredTrack>& tracks) {
    CMemFileEx file;
    ImageWriter image(file);
    SerializeList(tracks, image);
    return file;
}

}  // namespace

std::filesystem::path MonitoringStorePath() {
    return platform::ProgramPathWithExtension("mon");
}

bool FitsMonitoringStore(const std::vector<MonitoringStoredTrack>& tracks) {
    return MonitoringStoreImage(tracks).bytes.size() <= kLargestMonitoringStore;
}

bool ReadMonitoringStore(std::span<const u8> image, std::vector<MonitoringStoredTrack>& tracks) {
    const std::size_t first = tracks.size();
    ImageReader reader(image);
    const bool whole = SerializeList(tracks, reader);
    for (std::size_t i = first; i < tracks.size(); ++i)
        OrderByTime(tracks[i].points);
    return whole;
}

MonitoringStoreLoad LoadMonitoringStore(const std::filesystem::path& path,
                                        std::vector<MonitoringStoredTrack>& tracks) {
    platform::FileReadFailure failure = platform::FileReadFailure::kMissing;
    const auto bytes = platform::ReadRegularFile(path, kLargestMonitoringStore, &failure);
    if (!bytes) {
        return failure == platform::FileReadFailure::kMissing ? MonitoringStoreLoad::kNoStore
                                                              : MonitoringStoreLoad::kUnread;
    }
    return ReadMonitoringStore(*bytes, tracks) ? MonitoringStoreLoad::kWhole
                                               : MonitoringStoreLoad::kUnread;
}

bool SetUnreadMonitoringStoreAside(const std::filesystem::path& path) {
    std::filesystem::path aside = path;
    aside += ".unread";
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    platform::AppendErrorLogLine(
        error
            ? "monitoring store " + path.string() + " not read and not set aside: it is not written"
            : "monitoring store " + path.string() + " not read: kept as " + aside.string());
    return !error;
}

bool SaveMonitoringStore(const std::filesystem::path& path,
                         const std::vector<MonitoringStoredTrack>& tracks) {
    const CMemFileEx file = MonitoringStoreImage(tracks);
    if (file.bytes.size() > kLargestMonitoringStore) {
        platform::AppendErrorLogLine("monitoring store " + path.string() +
                                     " not written: " + std::to_string(file.bytes.size()) +
                                     " bytes, more than a store is read");
        return false;
    }
    return platform::WriteFileAtomically(
        path,
        std::string_view(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size()));
}

}  // namespace mv
