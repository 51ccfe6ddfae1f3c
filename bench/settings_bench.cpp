// The settings of a start and of a save: the file read into the store, the context's and the
// document's reads, and the bulk writer with its flush, over a file that holds every value
// written. Goal: the whole under 5 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "app/settings/document_settings.h"
#include "app/settings/settings_transfer.h"
#include "app/view/app_context.h"
#include "platform/device/power_notifications.h"

namespace mv {
namespace {

// A folder of the benchmark's own, removed at the end.
class BenchFolder {
public:
    BenchFolder() {
        std::random_device seed;
        path_ = std::filesystem::temp_directory_path() /
                ("maravel-settings-bench-" + std::to_string(seed()));
        std::filesystem::create_directories(path_);
    }
    ~BenchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

class SettingsBench : public benchmark::Fixture {
public:
    void SetUp(benchmark::State&) override {
        // The file as a save leaves it, with an atlas and a login.
        platform::SettingsStore store(file);
        for (i32 i = 0; i < 20; ++i)
            context.coverage.entries.emplace_back().path =
                "/Storage Card/Maps/map" + std::to_string(i) + ".qmf";
        document.login = u"driver";
        document.password = u"secret";
        SettingsSubject subject(context, &document);
        WriteCloseSettings(store, subject);
        SaveSettings(store, subject);
    }

protected:
    BenchFolder folder;
    const std::filesystem::path file = folder.path() / "maravel.settings";
    platform::PowerNotifications power;
    AppContext context{power};
    DocumentSettings document;
};

BENCHMARK_DEFINE_F(SettingsBench, StartReads)(benchmark::State& state) {
    for (auto _ : state) {
        const platform::SettingsStore store(file);
        SettingsSubject subject(context, &document);
        ReadContextSettings(store, subject);
        ReadDocumentSettings(store, subject);
    }
}
BENCHMARK_REGISTER_F(SettingsBench, StartReads)->Unit(benchmark::kMicrosecond);

// The goal's measure: a start's reads, then a save of what the settings pages left unchanged,
// which leaves the file as it is.
BENCHMARK_DEFINE_F(SettingsBench, StartReadsThenSave)(benchmark::State& state) {
    for (auto _ : state) {
        platform::SettingsStore store(file);
        SettingsSubject subject(context, &document);
        ReadContextSettings(store, subject);
        ReadDocumentSettings(store, subject);
        benchmark::DoNotOptimize(SaveSettings(store, subject));
    }
}
BENCHMARK_REGISTER_F(SettingsBench, StartReadsThenSave)->Unit(benchmark::kMicrosecond);

// A save after a change: the whole file written and synced to the disk, whose speed it mostly
// measures.
BENCHMARK_DEFINE_F(SettingsBench, SaveOfAChange)(benchmark::State& state) {
    platform::SettingsStore store(file);
    SettingsSubject subject(context, &document);
    for (auto _ : state) {
        document.fastFind = !document.fastFind;
        benchmark::DoNotOptimize(SaveSettings(store, subject));
    }
}
BENCHMARK_REGISTER_F(SettingsBench, SaveOfAChange)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mv
