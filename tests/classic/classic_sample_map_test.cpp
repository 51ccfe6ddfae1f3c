// The older edition's sample map that the build makes beside the programs, read by the older
// edition's engine beside the current edition's map of the same extract.
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "classic/fonts/symbol_fonts.h"
#include "classic/window/view_state.h"
#include "core/map/cells/map_archive.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/context/map_catalog.h"
#include "core/map/geometry/angle_units.h"
#include "core/map/geometry/geo_dscu.h"
#include "platform/draw/screen_metrics.h"
#include "platform/files/program_folder.h"
#include "support/map_reading.h"
#include "support/style_reading.h"

namespace mv {
namespace {

std::string Narrow(std::u16string_view text) {
    return {text.begin(), text.end()};
}

// Whether the font file the build wrote for `face` maps the character to a glyph of its own.
bool FontFileHolds(std::u16string_view face, char16_t code) {
    std::string file = Narrow(face) + ".ttf";
    std::transform(file.begin(), file.end(), file.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return false;
    FT_Face font = nullptr;
    bool holds = false;
    if (FT_New_Face(library, (platform::ProgramFolder() / file).c_str(), 0, &font) == 0) {
        holds = FT_Get_Char_Index(font, code) != 0;
        FT_Done_Face(font);
    }
    FT_Done_FreeType(library);
    return holds;
}

bool IsSymbolFace(std::u16string_view face) {
    return std::find(classic::kSymbolFontFaces.begin(), classic::kSymbolFontFaces.end(), face) !=
           classic::kSymbolFontFaces.end();
}

class ClassicSampleMap : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(classicMap.ParseCatalog(platform::ProgramFolder() / "li-classic.qmf"),
                  kCatalogParsed);
        ASSERT_EQ(currentMap.ParseCatalog(platform::ProgramFolder() / "liechtenstein.qmf"),
                  kCatalogParsed);
    }

    std::string Member(const MapCatalog& map, std::string_view name) const {
        std::string bytes;
        EXPECT_EQ(ReadArchiveMember(map.Archive(), name, bytes), kMemberRead) << name;
        return bytes;
    }

    // Every drawing cell of the older edition's map, loaded.
    template <typename Visit>
    void ForEachDrawingCell(Visit visit) const {
        for (const CatalogCell& cell : classicMap.cells) {
            if (cell.IsRoutingCell()) continue;
            SCOPED_TRACE(cell.name);
            const auto chart = test::LoadMember(classicMap.Archive(), cell.GetMemberName());
            if (!chart->IsLoaded()) continue;
            visit(cell, *chart);
        }
    }

    MapCatalog classicMap;
    MapCatalog currentMap;
};

// The same cells with the same scales, layers and drawing orders, the same search lists and the
// routing cell byte for byte; no road graph member, which the older edition builds itself.
TEST_F(ClassicSampleMap, HoldsTheCurrentMapsCellsListsAndRoutingCell) {
    EXPECT_EQ(classicMap.title, "li-classic");
    EXPECT_EQ(classicMap.scale, currentMap.scale);
    EXPECT_EQ(classicMap.layerNames, currentMap.layerNames);
    ASSERT_EQ(classicMap.cells.size(), currentMap.cells.size());
    for (std::size_t i = 0; i < classicMap.cells.size(); ++i) {
        const CatalogCell& classic = classicMap.cells[i];
        const CatalogCell& current = currentMap.cells[i];
        SCOPED_TRACE(current.name);
        EXPECT_EQ(classic.name, current.name);
        EXPECT_EQ(std::tie(classic.north, classic.west, classic.south, classic.east),
                  std::tie(current.north, current.west, current.south, current.east));
        EXPECT_EQ(std::tie(classic.minScale, classic.maxScale, classic.layer, classic.drawOrder),
                  std::tie(current.minScale, current.maxScale, current.layer, current.drawOrder));
    }
    for (const std::string_view member : {"roads", "places", "address"})
        EXPECT_EQ(Member(classicMap, member), Member(currentMap, member)) << member;
    EXPECT_FALSE(LocateMember(classicMap.Archive(), "Router.ndx"));
}

// The overview cells and the routing cell are Mercator; every other cell is in the grid system,
// with units of about a decimetre on both axes at its middle latitude.
TEST_F(ClassicSampleMap, DrawingCellsButTheOverviewsAreInTheGridSystem) {
    int gridCells = 0;
    for (const CatalogCell& cell : classicMap.cells) {
        SCOPED_TRACE(cell.name);
        const auto chart = test::LoadMember(classicMap.Archive(), cell.GetMemberName());
        ASSERT_TRUE(chart->IsLoaded());
        const jGeo& system = *chart->Geo();
        if (cell.IsRoutingCell() || cell.GetMemberName() == "overview" ||
            cell.GetMemberName() == "country") {
            EXPECT_EQ(system.ProjectionCode(), kProjectionMercator);
            continue;
        }
        ASSERT_EQ(system.ProjectionCode(), kProjectionDscu);
        ++gridCells;
        const DscuParameters& grid = static_cast<const jGeoDSCU&>(system).Parameters();
        const f64 middle = (cell.north + cell.south) / 2.0;
        constexpr f64 kMetresPerDegree = 111200.0;
        EXPECT_NEAR(grid.yu / grid.yd / 10.0, kMetresPerDegree, 300.0);
        EXPECT_NEAR(grid.xu / grid.xd / 10.0, kMetresPerDegree * std::cos(middle), 300.0);
        // Metres of a unit, as the engine reads them from the cell: its scale over 1000 times its
        // unit factor.
        EXPECT_DOUBLE_EQ(chart->GetScale() / (chart->GetGeoParameter() * 1000.0), 0.1);
    }
    EXPECT_EQ(gridCells, static_cast<int>(classicMap.cells.size()) - 3);
}

// Where a cell's transform puts its points and line points on a view over Vaduz; nothing for a
// point it cannot map.
struct CellPixels {
    std::vector<std::optional<DoublePoint>> points;
    std::vector<std::vector<std::optional<DoublePoint>>> lines;
};

CellPixels PixelsOf(jContext& context, const MapCatalog& map, std::string_view member) {
    auto chart = std::make_unique<jCtxChart>();
    EXPECT_EQ(chart->LoadFromArchive(map.Archive(), member), kChartLoaded);
    CellPixels pixels;
    if (!chart->Attach(context)) {
        ADD_FAILURE() << "not attached";
        return pixels;
    }
    // The context owns what is attached to it.
    const jCtxChart& attached = *chart.release();
    const jTransform& transform = *attached.Transform()->transform;
    const auto pixel = [&](IntPoint point) -> std::optional<DoublePoint> {
        DoublePoint at;
        if (!transform.Forward(point.x, point.y, at)) return std::nullopt;
        return at;
    };
    for (u32 i = 1; i < attached.PointCount(); ++i)
        pixels.points.push_back(pixel(attached.GetPoint(i)));
    for (u32 l = 1; l < attached.LineCount(); ++l) {
        auto& line = pixels.lines.emplace_back();
        const ChartLine record = attached.GetLine(l);
        for (u32 j = 0; j < GetLinePointCount(record); ++j)
            line.push_back(pixel(GetLinePoint(record, j)));
    }
    return pixels;
}

void ExpectSamePixel(const std::optional<DoublePoint>& grid,
                     const std::optional<DoublePoint>& mercator) {
    ASSERT_TRUE(grid && mercator);
    // Each plane rounds to its unit of 0.1 m, some 0.04 pixels at 1:10,000.
    EXPECT_NEAR(grid->x, mercator->x, 0.1);
    EXPECT_NEAR(grid->y, mercator->y, 0.1);
}

// A grid cell puts every point where the current map's Mercator cell of the same name puts it;
// a line keeps its points but where two nodes closer than a unit fall together in one plane and
// not in the other.
TEST_F(ClassicSampleMap, GridCellsDrawWhereTheCurrentMapsCellsDo) {
    jContext context(platform::ScreenPixelsPerMillimetre());
    classic::PlaceView(
        context,
        {480, 640, GeoPoint{47.14 * kRadiansPerDegree, 9.52 * kRadiansPerDegree}, 10000.0, 0.0});
    for (const std::string_view member : {"a2742_3790", "l2742_3790", "p2742_3790"}) {
        SCOPED_TRACE(member);
        const CellPixels grid = PixelsOf(context, classicMap, member);
        const CellPixels mercator = PixelsOf(context, currentMap, member);
        ASSERT_EQ(grid.points.size(), mercator.points.size());
        ASSERT_EQ(grid.lines.size(), mercator.lines.size());
        for (std::size_t i = 0; i < grid.points.size(); ++i)
            ExpectSamePixel(grid.points[i], mercator.points[i]);
        std::size_t alike = 0;
        for (std::size_t l = 0; l < grid.lines.size(); ++l) {
            if (grid.lines[l].size() != mercator.lines[l].size()) continue;
            ++alike;
            for (std::size_t j = 0; j < grid.lines[l].size(); ++j)
                ExpectSamePixel(grid.lines[l][j], mercator.lines[l][j]);
        }
        EXPECT_GE(alike * 100, grid.lines.size() * 99);
    }
}

// Every character a style or a symbol names is one its font file holds, and texts are written
// in "Arial"; the land uses' patterns of the three pattern fonts lie over their fills.
TEST_F(ClassicSampleMap, EveryFaceAndCodeIsInTheFonts) {
    std::set<std::pair<std::u16string, char16_t>> glyphs;
    std::set<std::u16string> patternFaces;
    std::set<std::u16string> textFaces;
    ForEachDrawingCell([&](const CatalogCell&, const jChart& chart) {
        for (const test::FeatureInfo& feature : test::ReadFeatures(chart)) {
            if (feature.texts.contains(1670)) {
                const std::u16string& face = feature.texts.at(1670);
                textFaces.insert(face);
                if (IsSymbolFace(face)) {
                    for (const char16_t c : feature.texts.at(1668))
                        glyphs.emplace(face, c);
                }
            }
            if (!feature.texts.contains(1655)) continue;
            const auto styles = test::ReadStyles(feature.texts.at(1655));
            ASSERT_TRUE(styles.has_value()) << Narrow(feature.texts.at(1655));
            for (const test::StyleFields& style : *styles) {
                if (!style.Has(u's')) continue;
                const std::u16string& font = style.values.at(u'f');
                const std::u16string face = font.substr(0, font.find(u':'));
                for (const f64 code : style.Numbers(u's'))
                    glyphs.emplace(face, static_cast<char16_t>(code));
                if (feature.classCode == 1653 && style.Has(u'X')) {
                    EXPECT_FALSE(styles->front().Has(u's')) << "a pattern over its fill";
                    patternFaces.insert(face);
                }
            }
        }
    });
    EXPECT_GE(glyphs.size(), 10u);
    for (const auto& [face, code] : glyphs) {
        EXPECT_TRUE(IsSymbolFace(face)) << Narrow(face);
        EXPECT_TRUE(FontFileHolds(face, code)) << Narrow(face) << " " << static_cast<int>(code);
    }
    EXPECT_EQ(patternFaces, (std::set<std::u16string>{u"S52-2", u"S52-3", u"S52-7"}));
    for (const std::u16string& face : textFaces)
        EXPECT_TRUE(face == u"Arial" || IsSymbolFace(face)) << Narrow(face);
    EXPECT_TRUE(textFaces.contains(u"Arial"));
}

// The older portrayal reads sizes and lengths from floats (its integers are pixels) and its
// integer attributes as type 6.
TEST_F(ClassicSampleMap, AttributesAreInTheOlderPortrayalsForms) {
    std::set<u16> floats;
    ForEachDrawingCell([&](const CatalogCell&, const jChart& chart) {
        for (u32 i = 1; i < chart.FeatureCount(); ++i) {
            const std::optional<ChartObject> object = GetFeatureObject(chart.GetFeature(i));
            if (!object) continue;
            for (u32 a = 0; a < GetAttributeCount(*object); ++a) {
                const ObjectAttribute attribute = GetObjectAttribute(*object, a);
                const u16 code = GetAttributeCode(attribute);
                const u8 type = GetAttributeType(attribute);
                if (code == 1661 || code == 1659) {
                    ASSERT_EQ(type, kAttributeFloat) << code;
                    floats.insert(code);
                } else if (type != kAttributeText) {
                    ASSERT_EQ(type, 6) << code;
                }
            }
        }
    });
    EXPECT_EQ(floats, (std::set<u16>{1659, 1661}));
}

// The routing cell draws only the route in either edition: none of its objects has a style or a
// text to draw, so whatever the current map draws lies in its drawing cells, which the older
// edition's map holds too.
TEST_F(ClassicSampleMap, RoutingCellHoldsNothingToDraw) {
    const auto routing = std::find_if(classicMap.cells.begin(), classicMap.cells.end(),
                                      [](const CatalogCell& cell) { return cell.IsRoutingCell(); });
    ASSERT_NE(routing, classicMap.cells.end());
    const auto chart = test::LoadMember(classicMap.Archive(), routing->GetMemberName());
    const std::vector<test::FeatureInfo> features = test::ReadFeatures(*chart);
    EXPECT_GT(features.size(), 1000u);
    for (const test::FeatureInfo& feature : features) {
        EXPECT_FALSE(feature.texts.contains(1655));
        EXPECT_FALSE(feature.texts.contains(1668));
    }
}

}  // namespace
}  // namespace mv
