// The network services' speed goals: an update check that saves a 16 MiB file from a peer on
// the loopback interface, and one line of the network history log.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "net/archive_image.h"
#include "net/history_log.h"
#include "net/service_records.h"
#include "net/update_client.h"
#include "support/loopback_peer.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

constexpr std::size_t kUpdateFileSize = 16u << 20;

// The frame of one package holding `data`.
std::string UpdatePackageFrame(const std::vector<u8>& data) {
    CMemFileEx file;
    ImageWriter writer(file);
    CFilePackage{u"big.bin", 1370073600, data}.Serialize(writer);
    CMemFileEx frame;
    ImageWriter(frame).WriteDword(static_cast<u32>(file.bytes.size()));
    frame.bytes.insert(frame.bytes.end(), file.bytes.begin(), file.bytes.end());
    return std::string(frame.bytes.begin(), frame.bytes.end());
}

void BM_CheckUpdatesSaving16MiB(benchmark::State& state) {
    const test::TempDir home;
    const test::ScopedProgramHome programHome(home.path());
    std::vector<u8> data(kUpdateFileSize);
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<u8>(i * 31);
    const std::string frame = UpdatePackageFrame(data);
    const UpdateCheckRequest request{.mapPath = u"/maps/Region.qmf",
                                     .server = u"127.0.0.1",
                                     .login = u"me",
                                     .password = u"pw",
                                     .log = false,
                                     .connectTimeoutSeconds = 10,
                                     .attempts = 0,
                                     .holdConnection = true};
    for (auto _ : state) {
        test::LoopbackPeer peer([&](test::PeerConnection& connection) {
            connection.Read(4);
            connection.Write(std::string(1, '\0'));
            connection.ReadFrame();
            connection.Write(test::CodeBytes(1) + test::CodeBytes(3));
            connection.Read(2);
            connection.Write(frame);
            connection.Read(2);
            connection.Write(test::CodeBytes(5));
            connection.Read(1);
        });
        UpdateCheckRequest portRequest = request;
        portRequest.port = peer.port();
        std::vector<std::u16string> notes;
        if (RunUpdateExchange(portRequest, notes) != 0) state.SkipWithError("the check failed");
        peer.Join();
    }
    state.SetBytesProcessed(static_cast<i64>(state.iterations() * kUpdateFileSize));
}
BENCHMARK(BM_CheckUpdatesSaving16MiB)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HistoryLogLine(benchmark::State& state) {
    const test::TempDir home;
    const test::ScopedProgramHome programHome(home.path());
    HistoryLog::Slot log = nullptr;
    HistoryLog::Acquire(log);
    const std::string text(100, 'x');
    for (auto _ : state)
        HistoryLog::Log(log, "%s", text.c_str());
    HistoryLog::Release(log);
}
BENCHMARK(BM_HistoryLogLine);

}  // namespace
}  // namespace mv
