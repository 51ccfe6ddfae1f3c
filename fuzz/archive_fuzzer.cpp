// Map archives from bytes: the zip container, the Catalog with its directives, the style and
// keyed members and the cells it names, and the atlas's coverage cell. Each must be opened or
// refused without an overrun, a leak or an exception.
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "core/map/context/context.h"
#include "core/map/context/coverage.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/context/map_catalog.h"

namespace {

// The archive reader works on files, so each input becomes the same file of this process.
const std::filesystem::path& ArchivePath() {
    static const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("archive_fuzzer." + std::to_string(::getpid()));
    return path;
}

void OpenDocument(const std::filesystem::path& path) {
    mv::jContext context(4.0);
    mv::MapCatalog& catalog = context.catalog;
    if (catalog.ParseCatalog(path) != mv::kCatalogParsed) return;
    // Every cell the Catalog names, as the drawing loads them; the context owns what attaches.
    std::size_t loaded = 0;
    for (mv::CatalogCell& cell : catalog.cells) {
        if (++loaded > 16) break;
        auto* chart = new mv::jCtxChart;
        if (chart->LoadFromArchive(catalog.Archive(), cell.GetMemberName()) == mv::kChartLoaded &&
            chart->Attach(context)) {
            cell.chart = chart;
        } else {
            delete chart;
        }
    }
    std::array<mv::u8, 64> entry{};
    for (const char* member : {"address", "Catalog"}) {
        for (mv::i32 key : {0, 1, -1})
            catalog.ReadMember(member, key, entry);
    }
    catalog.UnloadCells();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path& path = ArchivePath();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return 0;
    const bool written = std::fwrite(data, 1, size, file) == size;
    if (std::fclose(file) != 0 || !written) return 0;
    OpenDocument(path);
    mv::CoverageEntry coverage;
    mv::ReadMapCoverage(coverage, path);
    std::filesystem::remove(path);
    return 0;
}
