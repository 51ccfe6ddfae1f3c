#include "classic/find/find_search.h"

#include "core/map/cells/chart_records.h"
#include "core/map/context/context.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/context/map_catalog.h"
#include "core/map/geometry/angle_units.h"
#include "lists/address_record.h"
#include "lists/list_file.h"
#include "lists/list_mark.h"
#include "lists/object_place.h"

namespace mv::classic {
namespace {

// The box of the objects a result spans, in the cell's coordinates.
struct FoundExtent {
    IntPoint min{2147483647, 2147483647};
    IntPoint max{-2147483647 - 1, -2147483647 - 1};
    bool Empty() const { return min.x > max.x; }
};

void SetPoint(FindAnswer& answer, GeoPoint point) {
    answer.first = answer.second = point;
}

}  // namespace

FindAnswer FindSearch::Choose(std::size_t kind, const FindResult& result, u32 house,
                              FindAction action) {
    FindAnswer answer;
    answer.action = action;
    if (action == FindAction::Cancel || kind >= kinds_.size()) {
        answer.action = FindAction::Cancel;
        answer.closes = true;
        return answer;
    }
    if (kind == 0) {
        if (result.bookmark == nullptr) return answer;
        if (action == FindAction::Highlight) {
            context_.ClearMarks();
            result.bookmark->shown = true;
        }
        SetPoint(answer, GetMarkPosition(*result.bookmark));
        lastFindType_ = u"*";
        answer.closes = true;
        return answer;
    }
    if (kinds_[kind].list != 0) return ChooseListPlace(kind, result, action);
    return ChooseObject(kind, result, house, action);
}

FindAnswer FindSearch::ChooseObject(std::size_t kind, const FindResult& result, u32 house,
                                    FindAction action) {
    FindAnswer answer;
    answer.action = action;
    jCtxChart* cell = FirstContentCell(context_.attachedCharts);
    if (cell == nullptr) return answer;
    const bool marks = action == FindAction::Highlight;
    lastFindType_ = kinds_[kind].text + u"|" + result.text;
    if (marks) context_.ClearMarks();
    FoundExtent extent;
    WalkFindObjects(*cell, uiCodePage_, [&](const FoundObject& object) {
        if (object.objectClass == kUnmarkedFindClass || object.name != result.text ||
            object.type != kinds_[kind].text) {
            return;
        }
        if (const std::optional<GeoPoint> point = FindPointObject(*cell, object.geoRef))
            SetPoint(answer, *point);
        if (marks) MarkObject(*cell, object, result.text);
        ExtendExtent(extent.min, extent.max, *cell, object.geoRef);
    });
    if (!extent.Empty() && cell->Geo() != nullptr) {
        cell->Geo()->TransformRect(extent.min.x, extent.min.y, extent.max.x, extent.max.y,
                                   answer.first, answer.second);
    }
    if (IsStreet(kind) && house > 0) {
        const std::optional<House> found =
            ReadAddress(context_.catalog, *cell, result.number, house);
        if (found) {
            SetPoint(answer, found->position);
            if (marks) MarkPoint(found->position, result.text + u", " + found->number);
        } else if (marks) {
            return answer;  // the house is gone: the dialog stays open with the street marked
        }
    }
    answer.ambiguous = !marks && (answer.first.latitude != answer.second.latitude ||
                                  answer.first.longitude != answer.second.longitude);
    answer.closes = !answer.ambiguous;
    return answer;
}

FindAnswer FindSearch::ChooseListPlace(std::size_t kind, const FindResult& result,
                                       FindAction action) {
    FindAnswer answer;
    answer.action = action;
    const StyleRecord* list = List(kind);
    if (list == nullptr) return answer;
    const std::optional<ListLine> line =
        ReadListLine(result.number, list->source, &context_.catalog, uiCodePage_);
    if (!line) return answer;
    // A place without a position leaves the points as they were.
    if (line->position) SetPoint(answer, *line->position);
    lastFindType_ = kinds_[kind].text + u"|" + FindPlaceName(*list, line->name);
    if (action == FindAction::Highlight) {
        context_.ClearMarks();
        if (line->position)
            MarkPoint(*line->position, ListMarkName(line->name, line->symbol, *list));
    }
    answer.closes = true;
    return answer;
}

void FindSearch::MarkObject(jCtxChart& cell, const FoundObject& object, std::u16string_view name) {
    if (const std::optional<GeoPoint> point = FindPointObject(cell, object.geoRef)) {
        MarkPoint(*point, name);
    } else if (!GeoRefFlag0(GeoRefFlags(object.geoRef)) &&
               context_.AddObjectMark(cell, object.geoRef) != nullptr && markObserver_.object) {
        markObserver_.object(object.feature);
    }
}

void FindSearch::MarkPoint(GeoPoint point, std::u16string_view name) {
    const MarkNode* mark = context_.AddMark(point.latitude, point.longitude, name);
    if (mark != nullptr && markObserver_.point) markObserver_.point(*mark);
}

}  // namespace mv::classic
