#include "classic/find/find_objects.h"

#include "core/map/cells/chart_records.h"
#include "core/map/context/ctx_chart.h"

namespace mv::classic {
namespace {

constexpr u16 kFindNameCode = 102;
constexpr u16 kFindScaleCode = 133;
constexpr u16 kFindTypeCode = 148;

std::optional<std::u16string_view> FindObjectText(const jChart& cell, const ChartObject& object,
                                                  u16 code) {
    const std::optional<ObjectAttribute> attribute = FindAttribute(object, code);
    if (!attribute || GetAttributeType(*attribute) != kAttributeText) return std::nullopt;
    return cell.TextAt(GetAttributeValue(*attribute));
}

}  // namespace

std::u16string_view FindStreetWord(u32 uiCodePage) {
    return uiCodePage == 1251 ? u"улица" : u"street";
}

void WalkFindObjects(const jCtxChart& cell, u32 uiCodePage,
                     const std::function<void(const FoundObject&)>& visit) {
    for (u32 feature = cell.FeatureCount(); feature-- > 1;) {
        const ChartFeature chartFeature = cell.GetFeature(feature);
        const std::optional<ChartObject> object = GetFeatureObject(chartFeature);
        if (!object) continue;
        const std::optional<std::u16string_view> name =
            FindObjectText(cell, *object, kFindNameCode);
        const std::optional<std::u16string_view> type =
            FindObjectText(cell, *object, kFindTypeCode);
        if (!name || !type) continue;
        FoundObject found;
        found.feature = feature;
        found.geoRef = GetFeatureGeoRef(chartFeature);
        found.objectClass = GetObjectClass(*object);
        found.scaled = FindAttribute(*object, kFindScaleCode).has_value();
        found.name = *name;
        found.type = *type == u"#" || *type == u"улица" ? std::u16string(FindStreetWord(uiCodePage))
                                                        : std::u16string(*type);
        visit(found);
    }
}

std::optional<GeoPoint> FindPointObject(const jCtxChart& cell, u32 geoRef) {
    const u32 index = GeoRefIndex(geoRef);
    GeoPoint point;
    if (!GeoRefFlag0(GeoRefFlags(geoRef)) || index >= cell.PointCount() || cell.Geo() == nullptr)
        return std::nullopt;
    const IntPoint at = cell.GetPoint(index);
    if (!cell.Geo()->Inverse(at.x, at.y, point)) return std::nullopt;
    return point;
}

FindObjectTable BuildFindObjectTable(jCtxChart* first, u32 uiCodePage) {
    FindObjectTable table;
    for (jCtxChart* cell = first; cell != nullptr; cell = cell->Next()) {
        if ((cell->flags & jCtxChart::kFlagStarred) == 0) continue;
        WalkFindObjects(*cell, uiCodePage, [&](const FoundObject& object) {
            if (!object.scaled) return;
            std::u16string key = object.type;
            key += u'|';
            key += object.name;
            table.numbers[key] = object.feature;
            table.types.insert(object.type);
        });
    }
    return table;
}

}  // namespace mv::classic
