#include "mapmaker/osm_model.h"

namespace mv::mapmaker {

std::string_view TagValue(const Tags& tags, std::string_view key) {
    for (const Tag& tag : tags) {
        if (tag.key == key) return tag.value;
    }
    return {};
}

GeoBox MapBounds(const OsmData& data) {
    const GeoBox overlap = Overlap(data.bounds, data.declaredBounds);
    return overlap.Empty() ? data.bounds : overlap;
}

}  // namespace mv::mapmaker
