#pragma once

#include "core/map/geometry/angle_units.h"
#include "support/list_map.h"

namespace mv::test {

// A map for Find: three objects of one street "Main" (typed "#", "улица", "#") with the houses
// 10, 2, 1a, é and a text that runs off its record; the church "St. Florin" beside the
// churchyard "Old" and a "Far" church; the list "Cafes" (a place with its symbol, one without,
// a line without a bar, one without a position) and the list "churchyard" in place of that type;
// the bookmark "Home".
struct FindMap {
    bool Open() {
        main1 = map.AddObject(u"Main", u"#",
                              map.AddLine({map.Plane(47.14, 9.52), map.Plane(47.141, 9.52)}));
        map.AddObject(u"Main", u"улица",
                      map.AddLine({map.Plane(47.141, 9.52), map.Plane(47.142, 9.521)}));
        map.AddObject(u"Main", u"#",
                      map.AddLine({map.Plane(47.142, 9.521), map.Plane(47.143, 9.523)}));
        church = map.AddObject(u"St. Florin", u"church", map.AddPoint(47.1405, 9.5205));
        map.AddObject(u"Old", u"churchyard", map.AddPoint(47.1406, 9.5206));
        map.AddObject(u"Far", u"church", map.AddPoint(47.16, 9.52));
        std::vector<u8> houses;
        AppendHouse(houses, static_cast<f32>(47.1411 * kRadiansPerDegree),
                    static_cast<f32>(9.5201 * kRadiansPerDegree), "10");
        AppendHouse(houses, 0.82f, 0.166f, "2");
        AppendHouse(houses, 0.82f, 0.166f, "1a");
        AppendHouse(houses, 0.82f, 0.166f, "\xE9");                  // in the map's code page, 1252
        houses.insert(houses.end(), {1, 2, 3, 4, 5, 6, 7, 8, '9'});  // a text that runs off
        if (!map.Open({{"cafes",
                        "1|Cafes|1252|S52-2:16|0\n"
                        "Cafe^Main Square 5|47.1401|9.5201|12\n"
                        "#comment\n"
                        "Far Cafe|47.2|9.52\n"
                        "Bare\n"
                        "Unplaced|\n"},
                       {"chapels", "2|churchyard|1252|S52-2:16|7\nChapel|47.14|9.52\n"}},
                      {{main1, houses}})) {
            return false;
        }
        AddBookmark(u"Home", 47.1402, 9.5202);
        return true;
    }
    void AddBookmark(std::u16string_view name, f64 latitude, f64 longitude) {
        map.context.bookmarks.push_front({});
        map.context.bookmarks.front().name = std::u16string(name);
        map.context.bookmarks.front().latitude = latitude * kRadiansPerDegree;
        map.context.bookmarks.front().longitude = longitude * kRadiansPerDegree;
    }

    ListMap map;
    u32 main1 = 0;
    u32 church = 0;
};

}  // namespace mv::test
