// The older edition's application context: the settings its constructor reads, hostile ones
// too, and the finish it keeps in the settings.
#include "app/view/classic/classic_app_context.h"

#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "app/settings/program_settings.h"
#include "app/settings/settings_table.h"
#include "app/shell/classic/clocked_prompt_sound.h"
#include "classic/classic_gps_fixture.h"
#include "platform/device/power_notifications.h"
#include "platform/settings/settings_store.h"
#include "support/file_contents.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

class ClassicAppContextTest : public testing::Test {
protected:
    std::unique_ptr<classic::AppContext> MakeContext() {
        return std::make_unique<classic::AppContext>(power_,
                                                     std::make_unique<ClockedPromptSound>());
    }
    void Store(std::u16string_view name, i32 value) {
        store_.SetInt(kSettingsSection, name, value);
    }

    test::TempDir folder_;
    platform::SettingsStore store_{folder_.path() / "maravel.settings"};
    ProgramSettingsScope scope_{store_};
    platform::PowerNotifications power_;
};

TEST_F(ClassicAppContextTest, WithoutStoredValuesTheEnginesOwnStay) {
    const test::RecordingGpsContext engine;
    const auto context = MakeContext();
    EXPECT_EQ(context->courseUp, engine.courseUp);
    EXPECT_EQ(context->orientSpeedLevel, engine.orientSpeedLevel);
    EXPECT_EQ(context->toleranceLevel, engine.toleranceLevel);
    EXPECT_EQ(context->rerouteQualityLimit, engine.rerouteQualityLimit);
    EXPECT_EQ(context->warnDistance, engine.warnDistance);
    EXPECT_EQ(context->warnAngle, engine.warnAngle);
    EXPECT_EQ(context->warnPassedTurn, engine.warnPassedTurn);
    EXPECT_EQ(context->baudIndex, engine.baudIndex);
    EXPECT_EQ(context->cross2Forward, engine.cross2Forward);
    EXPECT_EQ(context->comPort, 0);
    EXPECT_EQ(context->touchButtons, 252u);
    EXPECT_FALSE(context->NightPalette());
    EXPECT_FALSE(context->GetRouteFinish().has_value());
    // The read period of the older receiver's settings.
    EXPECT_EQ(context->readPeriod, -100);
}

TEST_F(ClassicAppContextTest, StoredValuesReachTheEngine) {
    Store(u"Orienter", 0);
    Store(u"OrientSpeed", 3);
    Store(u"RerouteDist", 2);
    Store(u"RerouteHDOP", 25);
    Store(u"ShowScale", 2);
    Store(u"ReRoute", 0);
    Store(u"WarnNewRoute", 1);
    Store(u"WarnPassedTurn", 0);
    Store(u"WarnAngle", 45);
    Store(u"WarnDistance", 120);
    Store(u"COMbaud", 5);
    Store(u"COMport", 4);
    Store(u"Palette", 1);
    Store(u"NextTurnMode", 2);
    Store(u"Cross2Left", 9);
    Store(u"TextHoriz", 1);
    Store(u"RouteMode", 5);
    Store(u"PinnedCar", 1);
    Store(u"FinishLat", 82000000);
    Store(u"FinishLon", 16600000);
    const auto context = MakeContext();
    EXPECT_FALSE(context->courseUp);
    EXPECT_EQ(context->orientSpeedLevel, 3);
    EXPECT_EQ(context->toleranceLevel, 2);
    EXPECT_FLOAT_EQ(context->rerouteQualityLimit, 2.5f);
    // The scale ratio, which the scale bar tells from the metric bar.
    EXPECT_EQ(context->showScale, 2);
    EXPECT_FALSE(context->reRoute);
    EXPECT_TRUE(context->warnNewRoute);
    EXPECT_FALSE(context->warnPassedTurn);
    EXPECT_EQ(context->warnAngle, 45);
    EXPECT_EQ(context->warnDistance, 120);
    EXPECT_EQ(context->baudIndex, 5);
    EXPECT_EQ(context->comPort, 4);
    EXPECT_TRUE(context->NightPalette());
    EXPECT_EQ(context->panelStyle, 2);
    EXPECT_EQ(context->cross2Left, 9);
    EXPECT_TRUE(context->horizontalTexts);
    EXPECT_EQ(context->routeOption1, 1);
    EXPECT_EQ(context->routeOption2, 0);
    EXPECT_EQ(context->routeOption3, 1);
    EXPECT_TRUE(context->pinnedCar);
    ASSERT_TRUE(context->GetRouteFinish().has_value());
    EXPECT_DOUBLE_EQ(context->GetRouteFinish()->latitude, 0.82);
    EXPECT_DOUBLE_EQ(context->GetRouteFinish()->longitude, 0.166);
}

TEST_F(ClassicAppContextTest, HostileValuesAreHarmless) {
    const struct {
        i32 touchButtons;
        i32 comPort;
        i32 keptPort;
    } cases[] = {
        {-1, -5, 0},
        {0, 99, 99},
        {255, 0, 0},
    };
    for (const auto& c : cases) {
        Store(u"TouchButtons", c.touchButtons);
        Store(u"COMport", c.comPort);
        Store(u"COMbaud", -7);
        Store(u"OrientSpeed", 100);
        Store(u"NextTurnMode", -1);
        const auto context = MakeContext();
        EXPECT_EQ(context->touchButtons, static_cast<u32>(c.touchButtons)) << c.comPort;
        EXPECT_EQ(context->comPort, c.keptPort) << c.comPort;
        // Out of its table, the level's value is the default's.
        EXPECT_EQ(context->orientSpeed, classic::kOrientSpeeds[1]) << c.comPort;
        // No receiver starts from the context's constructor: nothing opens a port.
        EXPECT_EQ(context->GetGpsState(), 0u) << c.comPort;
    }
}

TEST_F(ClassicAppContextTest, TheFinishIsKeptInTheSettings) {
    const auto context = MakeContext();
    context->SetRouteFinish(0.82, 0.166);
    EXPECT_EQ(store_.GetInt(kSettingsSection, u"FinishLat", 0), 82000000);
    EXPECT_EQ(store_.GetInt(kSettingsSection, u"FinishLon", 0), 16600000);
    context->ClearRoute();
    EXPECT_EQ(store_.GetInt(kSettingsSection, u"FinishLat", -1), 0);
    EXPECT_EQ(store_.GetInt(kSettingsSection, u"FinishLon", -1), 0);
    // Written to the file, which the other edition reads too.
    const platform::SettingsStore reread(folder_.path() / "maravel.settings");
    EXPECT_EQ(reread.GetInt(kSettingsSection, u"FinishLat", -1), 0);
}

TEST_F(ClassicAppContextTest, ARedrawOfTheViewsInvalidatesThem) {
    i32 invalidated = 0;
    classic::AppContext::Hooks hooks;
    hooks.invalidateViews = [&invalidated] { ++invalidated; };
    classic::AppContext context(power_, std::make_unique<ClockedPromptSound>(), hooks);
    context.RequestRedraw(0);
    EXPECT_EQ(invalidated, 0);
    context.RequestRedraw(1);
    EXPECT_EQ(invalidated, 1);
    EXPECT_EQ(context.redrawRequest, 1);
}

// Each fix the guidance step took, a position once, between the user's marks.
TEST_F(ClassicAppContextTest, TheTrackLogTakesEachFixTheGuidanceTookBetweenTheMarks) {
    const test::ScopedProgramHome home(folder_.path());
    const auto context = MakeContext();
    context->WriteTrackMark(true);
    ASSERT_TRUE(context->TrackLogOpen());
    const auto take = [&](f64 latitude, f64 longitude, f32 quality) {
        context->fixLatitude = latitude * std::numbers::pi / 180.0;
        context->fixLongitude = longitude * std::numbers::pi / 180.0;
        context->quality = quality;
        context->OnTrackPoint();
    };
    take(47.125, 9.5, 1.5f);
    take(47.125, 9.5, 1.5f);
    take(47.25, 9.5625, 2.0f);
    context->OnGpsStopped();
    context->WriteTrackMark(false);
    EXPECT_FALSE(context->TrackLogOpen());
    std::istringstream log(test::ReadFile(folder_.path() / "gps.log"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(log, line);)
        lines.push_back(line.starts_with('#') ? line.substr(0, line.find(' ', line.find(' ') + 1))
                                              : line);
    EXPECT_EQ(lines, (std::vector<std::string>{"#user started", "47.125000 9.500000 1.5",
                                               "47.250000 9.562500 2.0", "#gps stopped",
                                               "#user stopped"}));
}

}  // namespace
}  // namespace mv
