#include "lists/list_mark.h"

#include <algorithm>

#include "core/map/context/context.h"
#include "core/map/context/map_catalog.h"
#include "core/map/geometry/angle_units.h"
#include "lists/list_file.h"
#include "platform/text/code_page.h"

namespace mv {
namespace {

constexpr std::size_t kMarkNameUnits = 256;

}  // namespace

std::u16string ListMarkName(std::string_view name, i32 symbol, const StyleRecord& list) {
    const u32 codePage = static_cast<u32>(std::max<i32>(list.value2, 0));
    const i32 shown = symbol != 0 ? symbol : list.value3;
    std::u16string mark;
    if (shown != 0) {
        mark = CodePageToUtf16(codePage, list.face);
        const std::string numbers =
            ":" + std::to_string(list.size) + ":" + std::to_string(shown) + "|";
        mark.append(numbers.begin(), numbers.end());
    }
    mark += CodePageToUtf16(codePage, name.substr(0, name.find('^')));
    if (mark.size() > kMarkNameUnits) mark.resize(kMarkNameUnits);
    return mark;
}

bool MarkListLine(std::string_view line, const StyleRecord& list, jContext& context, GeoPoint& min,
                  GeoPoint& max) {
    f64 latitude = 0.0, longitude = 0.0;
    i32 symbol = 0;
    if (ParseListLine(line, latitude, longitude, symbol) < kListPosition) return false;
    latitude *= kRadiansPerDegree;
    longitude *= kRadiansPerDegree;
    if (context.AddMark(latitude, longitude, ListMarkName(line, symbol, list)) == nullptr)
        return false;
    min = {std::min(min.latitude, latitude), std::min(min.longitude, longitude)};
    max = {std::max(max.latitude, latitude), std::max(max.longitude, longitude)};
    return true;
}

}  // namespace mv
