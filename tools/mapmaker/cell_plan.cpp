#include "mapmaker/cell_plan.h"

#include <algorithm>
#include <numeric>
#include <tuple>

#include "mapmaker/feature_writer.h"
#include "mapmaker/map_error.h"

namespace mv::mapmaker {
namespace {

GeoBox FeaturesBox(const std::vector<const MapFeature*>& features) {
    GeoBox box;
    for (const MapFeature* feature : features)
        box.Extend(feature->Box());
    return box;
}

// The two halves of the features, each in the order it had.
std::pair<std::vector<const MapFeature*>, std::vector<const MapFeature*>> Halve(
    const std::vector<const MapFeature*>& features, const GeoBox& box) {
    const bool alongLongitude = box.east - box.west >= box.north - box.south;
    std::vector<f64> along;
    for (const MapFeature* feature : features) {
        const Position centre = feature->Box().Centre();
        along.push_back(alongLongitude ? centre.lon : centre.lat);
    }
    std::vector<std::size_t> order(features.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return std::tuple(along[a], a) < std::tuple(along[b], b);
    });
    std::vector<bool> first(features.size(), false);
    for (std::size_t i = 0; i < features.size() / 2; ++i)
        first[order[i]] = true;

    std::pair<std::vector<const MapFeature*>, std::vector<const MapFeature*>> halves;
    for (std::size_t i = 0; i < features.size(); ++i)
        (first[i] ? halves.first : halves.second).push_back(features[i]);
    return halves;
}

}  // namespace

void PlanCells(const CellTemplate& cell, std::vector<const MapFeature*> features,
               const CellSettings& settings, std::vector<CellPlan>& cells) {
    if (cell.member.size() > kMaxCatalogName) {
        throw MapError("too many cells for the Catalog's names: " + cell.member);
    }
    const GeoBox extent = RoundedOutward(FeaturesBox(features));
    const CellFrame frame(settings.projection, extent, cell.grid);
    CellBuilder builder(frame, cell.tolerance, settings.edition);
    for (const MapFeature* feature : features)
        AddMapFeature(builder, *feature, cell.hiddenAtMost);
    if (!builder.HasFeatures()) return;

    if (builder.BodySize() <= settings.maxBodySize) {
        cells.push_back({"", cell.member, extent, cell.minScale, cell.maxScale, cell.drawOrder,
                         cell.layer, std::move(builder).Finish()});
        return;
    }
    if (features.size() < 2) {
        throw MapError("an object is too large for a cell: " + cell.member);
    }
    auto [first, second] = Halve(features, extent);
    CellTemplate half = cell;
    half.member = cell.member + 'a';
    PlanCells(half, std::move(first), settings, cells);
    half.member = cell.member + 'b';
    PlanCells(half, std::move(second), settings, cells);
}

}  // namespace mv::mapmaker
