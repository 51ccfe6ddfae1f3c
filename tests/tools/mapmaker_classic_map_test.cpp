// The older edition's map as mapmaker writes it: the current map's cells, layers and looks in
// its grid system, attribute forms and fonts, with the current map's routing cell.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "classic/symbol_font_codes.h"
#include "core/map/context/map_catalog.h"
#include "core/map/geometry/angle_units.h"
#include "mapmaker/cell_builder.h"
#include "mapmaker/classic_glyphs.h"
#include "mapmaker/edition_look.h"
#include "mapmaker/grid_system.h"
#include "mapmaker/make_map.h"
#include "mapmaker/osm_reader.h"
#include "mapmaker/portrayal.h"
#include "platform/files/program_folder.h"
#include "support/map_reading.h"
#include "support/style_reading.h"

namespace mv::mapmaker {
namespace {

std::string Narrow(std::u16string_view text) {
    return {text.begin(), text.end()};
}

// Lengths of a degree on the WGS 84 ellipsoid in metres, as geodesy's tables give them.
TEST(ClassicGridSystem, UnitsAreDecimetresAtTheMiddleLatitude) {
    struct Case {
        f64 latitude;
        f64 metresPerDegreeNorth;
        f64 metresPerDegreeEast;
    };
    for (const Case& c : {Case{0.0, 110574.3, 111319.5}, Case{45.0, 111131.8, 78846.8},
                          Case{60.0, 111412.3, 55800.0}}) {
        SCOPED_TRACE(c.latitude);
        GeoBox box;
        box.Extend(Position{c.latitude - 0.02, 9.5});
        box.Extend(Position{c.latitude + 0.02, 9.6});
        const DscuParameters grid = GridSystemFor(box, 0.1);
        EXPECT_NEAR(grid.yu / grid.yd, c.metresPerDegreeNorth * 10.0, 2.0);
        EXPECT_NEAR(grid.xu / grid.xd, c.metresPerDegreeEast * 10.0, 2.0);
        EXPECT_DOUBLE_EQ(grid.originLatitude, box.south * kRadiansPerDegree);
        EXPECT_DOUBLE_EQ(grid.originLongitude, box.west * kRadiansPerDegree);
    }
}

// A grid cell's plane starts at its south-west corner and runs north and east, so its points and
// bounds are positive; its scale gives the metres of a unit with the grid's unit factor of 1.
TEST(ClassicGridSystem, CellFrameDescribesTheGridAndProjectsIntoIt) {
    GeoBox extent;
    extent.Extend(Position{47.10, 9.50});
    extent.Extend(Position{47.15, 9.55});
    const MapProjection projection{47.1 * kRadiansPerDegree, 10000.0, 100.0};
    const CellFrame frame(projection, extent, true);
    cellwriter::CellContents cell;
    frame.Describe(cell);
    EXPECT_EQ(cell.projection, cellwriter::kProjectionCodeGrid);
    EXPECT_EQ(cell.datum, "W84");
    EXPECT_DOUBLE_EQ(cell.scale, 100.0);
    EXPECT_DOUBLE_EQ(cell.originLatitude, 47.10 * kRadiansPerDegree);
    EXPECT_DOUBLE_EQ(cell.secondParameter, 9.50 * kRadiansPerDegree);
    EXPECT_EQ(frame.Project({47.10, 9.50}), (IntPoint{0, 0}));
    const IntPoint northEast = frame.Project({47.15, 9.55});
    EXPECT_EQ(cell.bounds[2], northEast.x);
    EXPECT_EQ(cell.bounds[3], northEast.y);
    // 0.05 degrees: about 5.56 km north and 3.79 km east.
    EXPECT_NEAR(northEast.y, 55600, 100);
    EXPECT_NEAR(northEast.x, 37900, 100);

    const CellFrame mercator(projection, extent);
    cellwriter::CellContents plain;
    mercator.Describe(plain);
    EXPECT_EQ(plain.projection, cellwriter::kProjectionCodeMercator);
    EXPECT_EQ(mercator.Project({47.15, 9.50}), (IntPoint{0, 0}));
}

// Integers carry the type the older portrayal names, sizes and lengths are floats there (its
// integers are pixels); the current edition keeps its integers.
TEST(ClassicAttributeForms, EachEditionWritesItsOwnForms) {
    GeoBox extent;
    extent.Extend(Position{47.10, 9.50});
    const CellFrame frame(MapProjection{}, extent);
    struct Case {
        MapEdition edition;
        u8 integerType;
        u8 lengthType;
        u32 lengthValue;
    };
    for (const Case& c :
         {Case{MapEdition::Current, 4, 4, 150u},
          Case{MapEdition::Classic, 6, cellwriter::kAttrFloat, std::bit_cast<u32>(150.0f)}}) {
        CellBuilder builder(frame, 0.0, c.edition);
        const u32 object = builder.AddObject(kClassSymbol);
        builder.AddInteger(object, kAttributeColour, 0x123456);
        builder.AddLength(object, kAttributeOffsetY, 150.0);
        const cellwriter::CellContents cell = std::move(builder).Finish();
        const auto& attributes = cell.objects.at(0).attributes;
        ASSERT_EQ(attributes.size(), 2u);
        EXPECT_EQ(attributes[0].type, c.integerType);
        EXPECT_EQ(attributes[0].value, 0x123456u);
        EXPECT_EQ(attributes[1].type, c.lengthType);
        EXPECT_EQ(attributes[1].value, c.lengthValue);
    }
}

// Portrayals as each edition's map writes them.
TEST(ClassicLook, StylesAndSignsNameTheOlderFonts) {
    const TextLook sign{20, 0x6590D8, false, true, 6, 24, -203, kCurrentSymbolFace};
    const TextLook placeName{12, 0x8F8F8F, true, true, 6, 8, 150, {}};
    const Portrayal dots{.classCode = kClassTextObject,
                         .style = u"#fS52-C:40 s44 rFFFFFF#fS52-C:30 s44 r4A4A4A"};
    const Portrayal arrows{.classCode = kClassLine, .style = u"#fS52-C:8 s116 p1200 r3F5277"};
    const Portrayal road{.classCode = kClassLine, .style = u"#rFFFFFF w85"};
    const Portrayal fuel{.classCode = kClassSymbol, .symbol = u"F", .text = sign};
    const Portrayal parking{.classCode = kClassSymbol, .symbol = u"P", .text = sign};
    const Portrayal unlisted{.classCode = kClassSymbol, .symbol = u"~", .text = sign};
    const Portrayal name{.classCode = kClassSymbol, .text = placeName};
    const Portrayal wetland{.classCode = kClassArea,
                            .style = u"#rCFE3DA",
                            .pattern = u"#fS52-2:8 s97 dx300 dy250 r7FAF9C"};
    struct Case {
        const char* what;
        const Portrayal& portrayal;
        std::u16string_view classicStyle;
        std::u16string_view classicSymbol;
        std::u16string_view classicFont;
        f64 classicPoints;
        i16 classicRaise;
    };
    const Case cases[] = {
        {"place dots", dots, u"#fS52-2:24 s97 rFFFFFF#fS52-2:18 s97 r4A4A4A", u"", u"Arial", 0, 0},
        {"one-way arrows", arrows, u"#fS52-5:8 s106 p1200 r3F5277", u"", u"Arial", 0, 0},
        {"road colour", road, u"#rFFFFFF w85", u"", u"Arial", 0, 0},
        {"fuel sign", fuel, u"", u"F", u"S52-6", 20, 0},
        {"parking sign", parking, u"", u"P", u"Planum01", 20, 0},
        {"a sign the list lacks", unlisted, u"", u"~", u"S52-C", 20, -203},
        {"place name", name, u"", u"", u"Arial", 12, 150},
        {"wetland", wetland, u"#rCFE3DA#fS52-2:8 s97 dx300 dy250 r7FAF9C", u"", u"Arial", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const EditionLook current = LookIn(MapEdition::Current, c.portrayal);
        EXPECT_EQ(current.style, c.portrayal.style);
        EXPECT_EQ(current.symbol, c.portrayal.symbol);
        EXPECT_EQ(current.font, c.portrayal.text.font);
        EXPECT_EQ(current.textPoints, c.portrayal.text.points);
        EXPECT_EQ(current.raise, c.portrayal.text.raise);

        const EditionLook classic = LookIn(MapEdition::Classic, c.portrayal);
        EXPECT_EQ(Narrow(classic.style), Narrow(c.classicStyle));
        EXPECT_EQ(Narrow(classic.symbol), Narrow(c.classicSymbol));
        EXPECT_EQ(Narrow(classic.font), Narrow(c.classicFont));
        EXPECT_DOUBLE_EQ(classic.textPoints, c.classicPoints);
        EXPECT_EQ(classic.raise, c.classicRaise);
    }
}

// Five land uses carry a pattern of one glyph of the older fonts over their fill; the others
// and the current edition's look have the fill alone.
TEST(ClassicLook, PatternsLieOverTheirLandUsesFills) {
    struct Case {
        const char* key;
        const char* value;
        const char16_t* face;  // null: no pattern
    };
    for (const Case& c :
         {Case{"natural", "wetland", u"S52-2"}, Case{"landuse", "cemetery", u"S52-3"},
          Case{"landuse", "vineyard", u"S52-2"}, Case{"natural", "scree", u"S52-7"},
          Case{"natural", "scrub", u"S52-7"}, Case{"landuse", "meadow", nullptr},
          Case{"natural", "bare_rock", nullptr}}) {
        SCOPED_TRACE(c.value);
        const std::optional<Look> look = ClassifyArea({{c.key, c.value}});
        ASSERT_TRUE(look.has_value());
        EXPECT_EQ(LookIn(MapEdition::Current, look->object).style, look->object.style);
        const auto styles = test::ReadStyles(LookIn(MapEdition::Classic, look->object).style);
        ASSERT_TRUE(styles.has_value());
        ASSERT_EQ(styles->size(), c.face == nullptr ? 1u : 2u);
        EXPECT_FALSE(styles->front().Has(u's'));
        if (c.face == nullptr) continue;
        const test::StyleFields& pattern = styles->back();
        EXPECT_EQ(pattern.values.at(u'f').substr(0, pattern.values.at(u'f').find(u':')), c.face);
        EXPECT_EQ(pattern.Numbers(u's'), std::vector<f64>{97.0});
        EXPECT_GT(pattern.Number(u'X'), 0.0);
        EXPECT_GT(pattern.Number(u'Y'), 0.0);
        EXPECT_NE(pattern.Colour(), styles->front().Colour());
    }
}

// Every counterpart is a character its font holds, as the drawing relies on the fonts holding it.
TEST(ClassicGlyphList, EveryCounterpartIsACharacterOfItsFont) {
    for (const GlyphCounterpart& entry : ClassicGlyphList()) {
        SCOPED_TRACE(Narrow(std::u16string(1, entry.current)));
        const auto font = std::find_if(
            test::kSymbolFontCodes.begin(), test::kSymbolFontCodes.end(),
            [&](const test::SymbolFontCodes& f) { return f.face == entry.classic.face; });
        ASSERT_NE(font, test::kSymbolFontCodes.end()) << Narrow(entry.classic.face);
        EXPECT_NE(font->codes.find(entry.classic.code), std::u16string_view::npos);
        EXPECT_GT(entry.classic.sizeFactor, 0.0);
    }
}

// Every character of the current symbol font that the current sample map draws, in a style or
// as a sign, has its counterpart in the older fonts.
TEST(ClassicGlyphList, CoversEveryCharacterTheSampleMapDraws) {
    MapCatalog catalog;
    ASSERT_EQ(catalog.ParseCatalog(platform::ProgramFolder() / "liechtenstein.qmf"),
              kCatalogParsed);
    const std::u16string face(kCurrentSymbolFace);
    std::set<char16_t> drawn;
    for (const CatalogCell& cell : catalog.cells) {
        const auto chart = test::LoadMember(catalog.Archive(), cell.GetMemberName());
        for (const test::FeatureInfo& feature : test::ReadFeatures(*chart)) {
            if (feature.texts.contains(1670) && feature.texts.at(1670) == face) {
                for (const char16_t c : feature.texts.at(1668))
                    drawn.insert(c);
            }
            if (!feature.texts.contains(1655)) continue;
            const auto styles = test::ReadStyles(feature.texts.at(1655));
            ASSERT_TRUE(styles.has_value());
            for (const test::StyleFields& style : *styles) {
                if (!style.Has(u'f') || !style.values.at(u'f').starts_with(face + u":")) continue;
                for (const f64 code : style.Numbers(u's'))
                    drawn.insert(static_cast<char16_t>(code));
            }
        }
    }
    EXPECT_GE(drawn.size(), 10u);
    for (const char16_t c : drawn)
        EXPECT_TRUE(ClassicGlyphFor(c).has_value()) << Narrow(std::u16string(1, c));
}

// Both editions' maps of one extract, member by member: the same members but the road graph,
// the current map's routing cell, search lists, house numbers and Catalog byte for byte, and the
// drawing cells apart.
TEST(ClassicMapMembers, ShareTheRoutingCellListsAndCatalog) {
    const OsmData data =
        ReadOsmFile(std::filesystem::path(MARAVEL_TOOLS_FIXTURES) / "small_town.osm");
    MapOptions options;
    options.title = "Town";
    std::map<std::string, std::vector<u8>> current;
    for (cellwriter::ZipMember& member : MakeMapMembers(data, options))
        current[member.name] = std::move(member.data);
    options.edition = MapEdition::Classic;
    std::map<std::string, std::vector<u8>> classic;
    for (cellwriter::ZipMember& member : MakeMapMembers(data, options))
        classic[member.name] = std::move(member.data);

    ASSERT_TRUE(current.contains("Router.ndx"));
    EXPECT_FALSE(classic.contains("Router.ndx"));
    EXPECT_EQ(classic.size(), current.size() - 1);
    for (const auto& [name, bytes] : classic) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(current.contains(name));
        const bool shared = name == "Catalog" || name == "roads" || name == "places" ||
                            name == "address" || name == "coverage";
        EXPECT_EQ(bytes == current.at(name), shared);
    }
}

}  // namespace
}  // namespace mv::mapmaker
