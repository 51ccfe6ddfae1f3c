// The sample map's colours as the engine draws them by day and by night: each colour of the
// mapmaker's tables goes through the drawing context's own adjust operations, and the contrasts
// a driver needs are measured on the results (relative luminance, contrast (L1 + 0.05) /
// (L2 + 0.05)).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/draw/context/win_context.h"
#include "mapmaker/portrayal.h"
#include "platform/device/power_notifications.h"
#include "support/contrast_ratio.h"
#include "support/style_reading.h"

namespace mv::mapmaker {
namespace {

class MapWindow final : public jWinContext {
public:
    explicit MapWindow(platform::PowerNotifications& power) : jWinContext(power) {}
    u32 GetGpsState() override { return 0; }
    void OnNewRoute() override {}
    void RequestRedraw(i32) override {}
};

// The engine's colour (0x00BBGGRR) of a table's 0xRRGGBB.
ColourRef EngineColour(u32 rgb) {
    return ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
}

u32 StyleColour(std::u16string_view style) {
    const auto styles = test::ReadStyles(style);
    EXPECT_TRUE(styles.has_value());
    return styles ? styles->back().Colour() : 0;  // a road's last style is its core
}

class NightColours : public ::testing::Test {
protected:
    NightColours() { window.SetNightMode(true); }

    platform::PowerNotifications power;
    MapWindow window{power};
    // The halos texts are written over by day and by night, and the bare night ground.
    const ColourRef dayHalo = EngineColour(0xFFFFFF);
    const ColourRef nightHalo = EngineColour(0x404040);
};

// Names, numbers and the signs' cut-out pictograms (where the halo shows through) keep at least
// 3:1 against the white halo of the day and the dark halo of the night: names are drawn in their
// own colour at any time of day.
TEST_F(NightColours, TextsStandOutFromBothHalos) {
    struct Text {
        const char* what;
        TextLook look;
    };
    std::vector<Text> texts;
    const auto label = [&](const char* what, const std::optional<Look>& look) {
        ASSERT_TRUE(look && look->label) << what;
        texts.push_back({what, look->label->text});
    };
    label("street", ClassifyWay({{"highway", "residential"}}, 0));
    label("main road", ClassifyWay({{"highway", "primary"}}, 0));
    label("river", ClassifyWay({{"waterway", "river"}}, 0));
    for (const char* place : {"city", "town", "village", "suburb", "hamlet", "locality"})
        label(place, ClassifyNode({{"place", place}, {"name", "Vaduz"}}));
    texts.push_back({"house number", HouseNumber().text});
    for (const char* amenity : {"fuel", "parking", "hospital", "police", "restaurant"})
        texts.push_back({amenity, ClassifyNode({{"amenity", amenity}})->object.text});
    texts.push_back({"hotel", ClassifyNode({{"tourism", "hotel"}})->object.text});

    for (const Text& text : texts) {
        SCOPED_TRACE(text.what);
        ASSERT_TRUE(text.look.halo);
        const ColourRef colour = EngineColour(text.look.colour);
        EXPECT_GE(test::ContrastRatio(window.AdjustLineColour(colour), dayHalo), 3.0);
        EXPECT_GE(test::ContrastRatio(window.AdjustLineColour(colour), nightHalo), 3.0);
    }
}

// By night every road's core is lighter than the ground it lies on (the bare ground and every
// land fill), so that the road shows and not only its casing's edges, and no road is lighter
// than a more important one.
TEST_F(NightColours, RoadCoresStayAboveTheGroundInOrderOfImportance) {
    const auto night = [&](u32 rgb) {
        return test::Luminance(window.AdjustFillColour(EngineColour(rgb)));
    };
    f64 ground = test::Luminance(window.Palette().background);
    for (const char* key : {"natural", "landuse", "leisure", "amenity", "waterway"}) {
        for (const char* value : {"water",
                                  "glacier",
                                  "wood",
                                  "scrub",
                                  "heath",
                                  "grassland",
                                  "wetland",
                                  "bare_rock",
                                  "scree",
                                  "meadow",
                                  "grass",
                                  "farmland",
                                  "orchard",
                                  "vineyard",
                                  "allotments",
                                  "village_green",
                                  "recreation_ground",
                                  "cemetery",
                                  "park",
                                  "garden",
                                  "golf_course",
                                  "pitch",
                                  "parking",
                                  "residential",
                                  "commercial",
                                  "retail",
                                  "industrial",
                                  "farmyard",
                                  "railway",
                                  "forest",
                                  "riverbank",
                                  "reservoir",
                                  "basin"}) {
            const std::optional<Look> area = ClassifyArea({{key, value}});
            if (area) ground = std::max(ground, night(StyleColour(area->object.style)));
        }
    }
    // From the most important road down.
    f64 above = 1.0;
    for (const char* highway :
         {"motorway", "trunk", "primary", "secondary", "tertiary", "residential", "unclassified",
          "living_street", "pedestrian", "service"}) {
        SCOPED_TRACE(highway);
        const std::optional<Look> road = ClassifyWay({{"highway", highway}}, 0);
        ASSERT_TRUE(road && road->casing);
        const f64 core = night(StyleColour(road->object.style));
        EXPECT_GT(core, ground);
        EXPECT_LT(night(StyleColour(road->casing->style)), core);
        if (std::string(highway) != "living_street" && std::string(highway) != "pedestrian") {
            EXPECT_LE(core, above);
            above = core;
        }
    }
}

}  // namespace
}  // namespace mv::mapmaker
