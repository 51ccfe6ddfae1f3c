#include "mapmaker/osm_reader.h"

#include <osmium/area/assembler.hpp>
#include <osmium/area/multipolygon_manager.hpp>
#include <osmium/handler.hpp>
#include <osmium/handler/node_locations_for_ways.hpp>
#include <osmium/index/map/flex_mem.hpp>
#include <osmium/io/any_input.hpp>
#include <osmium/io/header.hpp>
#include <osmium/tags/tags_filter.hpp>
#include <osmium/visitor.hpp>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <exception>
#include <unordered_map>

#include "mapmaker/map_error.h"
#include "mapmaker/portrayal.h"

namespace mv::mapmaker {
namespace {

using LocationIndex =
    osmium::index::map::FlexMem<osmium::unsigned_object_id_type, osmium::Location>;
using LocationHandler = osmium::handler::NodeLocationsForWays<LocationIndex>;

Tags CopyTags(const osmium::TagList& list) {
    Tags tags;
    for (const osmium::Tag& tag : list)
        tags.push_back({tag.key(), tag.value()});
    return tags;
}

Position PositionOf(const osmium::Location& location) {
    return {location.lat(), location.lon()};
}

// Administrative boundaries are relations of ways that carry no tags of their own; the ways
// learn their level here, before they are read.
class BoundaryMembers : public osmium::handler::Handler {
public:
    void relation(const osmium::Relation& relation) {
        const osmium::TagList& tags = relation.tags();
        if (!tags.has_tag("type", "boundary") || !tags.has_tag("boundary", "administrative")) {
            return;
        }
        const char* text = tags.get_value_by_key("admin_level");
        int level = 0;
        if (text == nullptr ||
            std::from_chars(text, text + std::strlen(text), level).ec != std::errc() || level < 1) {
            return;
        }
        for (const osmium::RelationMember& member : relation.members()) {
            if (member.type() != osmium::item_type::way) continue;
            auto [at, added] = levels_.try_emplace(member.ref(), level);
            if (!added) at->second = std::min(at->second, level);
        }
    }

    int LevelOf(i64 wayId) const {
        const auto found = levels_.find(wayId);
        return found == levels_.end() ? 0 : found->second;
    }

private:
    std::unordered_map<i64, int> levels_;
};

// Turn restrictions, kept whole for the routing cell.
class RestrictionRelations : public osmium::handler::Handler {
public:
    explicit RestrictionRelations(std::vector<OsmRestriction>& restrictions)
        : restrictions_(restrictions) {}

    void relation(const osmium::Relation& relation) {
        const char* type = relation.tags().get_value_by_key("type");
        if (type == nullptr || !std::string_view(type).starts_with("restriction")) return;
        OsmRestriction& kept = restrictions_.emplace_back();
        kept.id = relation.id();
        kept.tags = CopyTags(relation.tags());
        for (const osmium::RelationMember& member : relation.members()) {
            const char kind = member.type() == osmium::item_type::node  ? 'n'
                              : member.type() == osmium::item_type::way ? 'w'
                                                                        : 'r';
            kept.members.push_back({kind, member.ref(), member.role()});
        }
    }

private:
    std::vector<OsmRestriction>& restrictions_;
};

class Collector : public osmium::handler::Handler {
public:
    Collector(OsmData& data, const BoundaryMembers& boundaries)
        : data_(data), boundaries_(boundaries) {}

    void node(const osmium::Node& node) {
        if (!node.location().valid()) return;
        const Position at = PositionOf(node.location());
        data_.bounds.Extend(at);
        if (!node.tags().empty()) data_.nodes.push_back({node.id(), at, CopyTags(node.tags())});
    }

    void way(const osmium::Way& way) {
        const int level = boundaries_.LevelOf(way.id());
        if (way.tags().empty() && level == 0) return;
        OsmWay& kept = data_.ways.emplace_back();
        kept.id = way.id();
        kept.tags = CopyTags(way.tags());
        kept.boundaryLevel = level;
        for (const osmium::NodeRef& ref : way.nodes()) {
            if (!ref.location().valid()) continue;
            kept.nodeIds.push_back(ref.ref());
            kept.points.push_back(PositionOf(ref.location()));
        }
    }

    void area(const osmium::Area& area) {
        OsmArea kept{area.id(), {}, CopyTags(area.tags())};
        for (const osmium::OuterRing& outer : area.outer_rings()) {
            Polygon& polygon = kept.polygons.emplace_back();
            polygon.outer = Ring(outer);
            for (const osmium::InnerRing& inner : area.inner_rings(outer))
                polygon.inners.push_back(Ring(inner));
        }
        if (!kept.polygons.empty()) data_.areas.push_back(std::move(kept));
    }

private:
    static std::vector<Position> Ring(const osmium::NodeRefList& nodes) {
        std::vector<Position> ring;
        for (const osmium::NodeRef& ref : nodes)
            ring.push_back(PositionOf(ref.location()));
        return ring;
    }

    OsmData& data_;
    const BoundaryMembers& boundaries_;
};

// The boxes the header declares, as one.
GeoBox DeclaredBounds(const osmium::io::Header& header) {
    GeoBox bounds;
    for (const osmium::Box& box : header.boxes()) {
        if (!box.valid()) continue;
        bounds.Extend(PositionOf(box.bottom_left()));
        bounds.Extend(PositionOf(box.top_right()));
    }
    return bounds;
}

template <typename T>
void SortById(std::vector<T>& items) {
    std::sort(items.begin(), items.end(), [](const T& a, const T& b) { return a.id < b.id; });
}

OsmData Read(const osmium::io::File& file) {
    osmium::TagsFilter areaFilter{false};
    // Only what can become an area of the map is assembled; the rest would only cost time.
    for (const std::string_view key : AreaKeys())
        areaFilter.add_rule(true, osmium::TagMatcher{std::string(key)});
    osmium::area::MultipolygonManager<osmium::area::Assembler> areas{
        osmium::area::Assembler::config_type{}, areaFilter};
    BoundaryMembers boundaries;
    OsmData data;
    RestrictionRelations restrictions(data.restrictions);

    // First pass: the relations, so that the second knows which ways and nodes they need.
    osmium::io::Reader relations{file, osmium::osm_entity_bits::relation};
    data.declaredBounds = DeclaredBounds(relations.header());
    osmium::apply(relations, areas, boundaries, restrictions);
    relations.close();
    areas.prepare_for_lookup();

    Collector collector(data, boundaries);
    LocationIndex index;
    LocationHandler locations{index};
    locations.ignore_errors();  // ways that leave the extract keep the nodes it has
    osmium::io::Reader reader{file};
    osmium::apply(reader, locations, collector,
                  areas.handler([&collector](osmium::memory::Buffer&& buffer) {
                      osmium::apply(buffer, collector);
                  }));
    reader.close();

    SortById(data.nodes);
    SortById(data.ways);
    SortById(data.areas);
    SortById(data.restrictions);
    return data;
}

// The first line of a reader's message: errors are reported on one line.
std::string FirstLine(const char* message) {
    const std::string text(message);
    return text.substr(0, text.find('\n'));
}

}  // namespace

OsmData ReadOsmFile(const std::filesystem::path& path) {
    try {
        return Read(osmium::io::File{path.string()});
    } catch (const std::exception& error) {
        throw MapError(FirstLine(error.what()));
    }
}

}  // namespace mv::mapmaker
