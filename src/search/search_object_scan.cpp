#include "search/search_object_scan.h"

#include "core/map/cells/chart_records.h"
#include "core/map/context/ctx_chart.h"
#include "lists/object_place.h"
#include "search/content_enumerator.h"
#include "search/search_host.h"
#include "ui/lang/lang_manager.h"

namespace mv {
namespace {

constexpr u16 kObjectNameCode = 102;
constexpr u16 kObjectTypeCode = 148;
// Objects of this class carry a name and a type but are never search results.
constexpr u16 kUnsearchedClass = 1659;
// Names longer than this when transliterated keep their own letters, as in the content.
constexpr std::size_t kScanTransliterationUnits = 511;

std::optional<std::u16string_view> AttributeText(const jChart& cell, const ChartObject& object,
                                                 u16 code) {
    const std::optional<ObjectAttribute> attribute = FindAttribute(object, code);
    if (!attribute || GetAttributeType(*attribute) != kAttributeText) return std::nullopt;
    return cell.TextAt(GetAttributeValue(*attribute));
}

}  // namespace

bool ScanSearchObjects(const std::function<bool(jCtxChart& cell, const ScannedObject&)>& visit) {
    jCtxChart* cell = ContentEnumerator::FirstContentCell();
    if (cell == nullptr) return false;
    const bool transliterate = SearchHost::Instance().GetCodePage() == 1252;
    const std::u16string_view streetWord = ContentEnumerator::StreetWord();
    for (u32 feature = cell->FeatureCount(); feature-- > 1;) {
        const ChartFeature chartFeature = cell->GetFeature(feature);
        const std::optional<ChartObject> object = GetFeatureObject(chartFeature);
        if (!object || GetObjectClass(*object) == kUnsearchedClass) continue;
        const std::optional<std::u16string_view> name =
            AttributeText(*cell, *object, kObjectNameCode);
        const std::optional<std::u16string_view> type =
            AttributeText(*cell, *object, kObjectTypeCode);
        if (!name || !type) continue;
        ScannedObject scanned;
        scanned.geoRef = GetFeatureGeoRef(chartFeature);
        scanned.typeText = *type;
        scanned.typeKey = *type == u"#" || *type == u"улица" ? streetWord : *type;
        if (!transliterate ||
            !LangManager::Instance().Transliterate(*name, scanned.name, kScanTransliterationUnits))
            scanned.name = *name;
        if (!visit(*cell, scanned)) break;
    }
    return true;
}

bool ObjectGeoPoint(const jCtxChart& cell, u32 geoRef, GeoPoint& point) {
    if (cell.Geo() == nullptr) return false;
    const IntPoint at = ObjectDisplayPoint(cell, geoRef);
    return cell.Geo()->Inverse(at.x, at.y, point);
}

void MarkSearchObject(jCtxChart& cell, u32 geoRef, std::u16string_view name) {
    jContext* context = SearchHost::Instance().GetAppContextAlias();
    if (context == nullptr) return;
    if (GeoRefFlag0(GeoRefFlags(geoRef))) {
        const IntPoint at = cell.GetPoint(GeoRefIndex(geoRef));
        GeoPoint point;
        if (cell.Geo() != nullptr && cell.Geo()->Inverse(at.x, at.y, point))
            context->AddMark(point.latitude, point.longitude, name);
        return;
    }
    context->AddObjectMark(cell, geoRef);
}

void ObjectExtent::Add(const jCtxChart& cell, u32 geoRef) {
    ExtendExtent(min_, max_, cell, geoRef);
}

bool ObjectExtent::Corners(const jCtxChart& cell, GeoPoint& first, GeoPoint& second) const {
    if (Empty() || cell.Geo() == nullptr) return false;
    cell.Geo()->TransformRect(min_.x, min_.y, max_.x, max_.y, first, second);
    return true;
}

}  // namespace mv
