// mvtool doc-info: the Catalog of a map archive as the document reads it.
#include <cstdio>
#include <string>

#include "commands.h"
#include "core/map/context/map_catalog.h"
#include "core/map/geometry/angle_units.h"
#include "open_failure.h"
#include "platform/text/code_page.h"
#include "platform/text/text.h"

namespace mv::tool {
namespace {

// A text of the map, which is in the map's code page, as UTF-8 like every text mvtool prints. A
// code page the program does not carry leaves the text as it is.
std::string MapText(const MapCatalog& catalog, const std::string& text) {
    if (text.empty()) return text;
    const std::u16string wide = CodePageToUtf16(catalog.codePage, text);
    return wide.empty() ? text : platform::Utf16ToUtf8(wide);
}

}  // namespace

int RunDocInfo(Arguments& args) {
    std::vector<std::string> words;
    ReadOptions(args, {}, KeepWords(words, 1));
    if (words.empty()) throw UsageError{"doc-info needs ARCHIVE"};
    const std::string& path = words[0];

    MapCatalog catalog;
    const i32 result = catalog.ParseCatalog(path);
    if (result != kCatalogParsed) {
        ReportOpenFailure(path, result);
        return 1;
    }
    std::printf("result %d\n", result);

    std::printf("title %s\nscale %d\ncodepage %u\nversion %u\n",
                MapText(catalog, catalog.title).c_str(), catalog.scale, catalog.codePage,
                catalog.version);
    const u32 hidden = catalog.GetHiddenLayerMask();
    for (std::size_t i = 0; i < catalog.layerNames.size(); ++i) {
        const bool on = IsLayerVisible(static_cast<i16>(i + 1), hidden);
        std::printf("layer %s %s\n", MapText(catalog, catalog.layerNames[i]).c_str(),
                    on ? "on" : "off");
    }
    for (const CatalogCell& cell : catalog.cells) {
        const std::string_view member = cell.GetMemberName();
        const std::size_t flagCount = cell.name.size() - member.size();
        const std::string flags =
            flagCount == 0 ? std::string("-") : cell.name.substr(0, flagCount);
        std::printf("cell %s %s %.6f %.6f %.6f %.6f %d %d %d\n", std::string(member).c_str(),
                    flags.c_str(), cell.north * kDegreesPerRadian, cell.west * kDegreesPerRadian,
                    cell.south * kDegreesPerRadian, cell.east * kDegreesPerRadian, cell.minScale,
                    cell.maxScale, cell.drawOrder);
    }
    return 0;
}

}  // namespace mv::tool
