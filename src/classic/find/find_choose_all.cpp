#include <algorithm>
#include <numbers>
#include <set>

#include "classic/find/find_search.h"
#include "core/map/cells/chart_records.h"
#include "core/map/context/context.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/context/map_catalog.h"
#include "lists/address_record.h"
#include "lists/list_file.h"
#include "lists/list_mark.h"
#include "lists/object_place.h"

namespace mv::classic {

FindAnswer FindSearch::ChooseAll(std::size_t kind, const std::vector<FindResult>& listed,
                                 const FindResult* selected, u32 house) {
    FindAnswer answer;
    answer.action = FindAction::HighlightAll;
    if (listed.empty() || kind >= kinds_.size()) return answer;
    if (listed.size() == 1) return Choose(kind, listed.front(), house, FindAction::Highlight);
    if (IsStreet(kind)) {
        if (selected == nullptr) return answer;
        return Choose(kind, *selected, house, FindAction::Highlight);
    }
    context_.ClearMarks();
    if (kind == 0) {
        bool first = true;
        for (auto row = listed.rbegin(); row != listed.rend(); ++row) {
            if (row->bookmark == nullptr) continue;
            row->bookmark->shown = true;
            const GeoPoint at = GetMarkPosition(*row->bookmark);
            if (first) answer.first = answer.second = at;
            first = false;
            answer.first = {std::max(answer.first.latitude, at.latitude),
                            std::min(answer.first.longitude, at.longitude)};
            answer.second = {std::min(answer.second.latitude, at.latitude),
                             std::max(answer.second.longitude, at.longitude)};
        }
        lastFindType_ = u"*";
    } else if (kinds_[kind].list != 0) {
        MarkAllPlaces(kind, listed, answer);
    } else {
        if (FirstContentCell(context_.attachedCharts) == nullptr) return answer;
        MarkAllObjects(kind, listed, answer);
    }
    answer.closes = true;
    return answer;
}

void FindSearch::MarkAllObjects(std::size_t kind, const std::vector<FindResult>& listed,
                                FindAnswer& answer) {
    jCtxChart* cell = FirstContentCell(context_.attachedCharts);
    lastFindType_ = kinds_[kind].text;
    std::set<std::u16string_view> names;
    for (const FindResult& row : listed)
        names.insert(row.text);
    IntPoint min{2147483647, 2147483647};
    IntPoint max{-2147483647 - 1, -2147483647 - 1};
    WalkFindObjects(*cell, uiCodePage_, [&](const FoundObject& object) {
        if (object.objectClass == kUnmarkedFindClass || object.type != kinds_[kind].text ||
            !names.contains(object.name)) {
            return;
        }
        MarkObject(*cell, object, object.name);
        ExtendExtent(min, max, *cell, object.geoRef);
    });
    if (min.x <= max.x && cell->Geo() != nullptr)
        cell->Geo()->TransformRect(min.x, min.y, max.x, max.y, answer.first, answer.second);
}

void FindSearch::MarkAllPlaces(std::size_t kind, const std::vector<FindResult>& listed,
                               FindAnswer& answer) {
    constexpr f64 kTurn = 2.0 * std::numbers::pi;
    answer.first = {kTurn, kTurn};
    answer.second = {-kTurn, -kTurn};
    lastFindType_ = kinds_[kind].text;
    const StyleRecord* list = List(kind);
    if (list == nullptr) return;
    std::set<u32> numbers;
    for (const FindResult& row : listed)
        numbers.insert(row.number);
    std::optional<ListLineReader> reader =
        ListLineReader::Open(list->source, &context_.catalog, uiCodePage_);
    std::string_view line;
    if (!reader || !reader->Next(line)) return;  // the header
    for (u32 number = 1; reader->Next(line); ++number) {
        if (numbers.contains(number) &&
            MarkListLine(line, *list, context_, answer.first, answer.second) &&
            markObserver_.point) {
            markObserver_.point(context_.marks.front());
        }
    }
}

}  // namespace mv::classic
