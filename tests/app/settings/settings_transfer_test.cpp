// The settings as the context and the document read them and the writers store them back.
#include "app/settings/settings_transfer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "app/settings/document_settings.h"
#include "app/settings/program_settings.h"
#include "app/settings/single_settings.h"
#include "app/view/app_context.h"
#include "core/draw/context/scoped_context_lock.h"
#include "core/draw/view/tilted_view.h"
#include "core/map/geometry/angle_units.h"
#include "platform/device/power_notifications.h"
#include "support/file_contents.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

using platform::SettingsStore;

constexpr f64 kRadiansPerDegree = std::numbers::pi / 180.0;

class Settings : public ::testing::Test {
protected:
    ~Settings() override {
        // The tilt is the process's; the next test starts from the engine's.
        GetPerspectiveTransform().SetTilt(80.0);
    }

    // The program's context over `store`: its constructor reads the store.
    std::unique_ptr<AppContext> MakeContext(SettingsStore& from) {
        const ProgramSettingsScope program(from);
        return std::make_unique<AppContext>(power);
    }
    // A store of its own file in the folder, empty or as the last flush left it.
    SettingsStore OpenStore() { return SettingsStore(file); }

    test::TempDir folder;
    const std::filesystem::path file = folder.path() / "maravel.settings";
    platform::PowerNotifications power;
};

TEST_F(Settings, AFirstStartShowsTheDefaultViewAndKeys) {
    SettingsStore store = OpenStore();
    const auto context = MakeContext(store);
    EXPECT_NEAR(context->GetScale(), 1000000.0, 1e-6);
    GeoPoint corner;
    ASSERT_TRUE(context->ScreenToGeo(0, 0, corner));
    // Within a metre.
    EXPECT_NEAR(corner.latitude, 60.0 * kRadiansPerDegree, 1e-7);
    EXPECT_NEAR(corner.longitude, (30.0 + 20.0 / 60.0) * kRadiansPerDegree, 1e-7);
    EXPECT_FALSE(context->HasHistory());

    DocumentSettings document;
    SettingsSubject subject(*context, &document);
    ReadDocumentSettings(store, subject);
    EXPECT_EQ(document.keys.commands,
              (std::array<u32, 16>{0xC1, 0xC2, 0xC3, 0xC4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Enter and the arrows: left, up, right, down.
    EXPECT_EQ(document.keys.joystick, (std::array<u32, 5>{0x0D, 0x25, 0x26, 0x27, 0x28}));
    EXPECT_EQ(document.updateServer, kServiceHost);
    EXPECT_EQ(document.trafficServer, kServiceHost);
    EXPECT_EQ(document.updatePort, 1965);
    EXPECT_EQ(document.trafficPort, 1966);
}

TEST_F(Settings, TheContextTakesTheStoredValuesThroughTheirConversions) {
    const struct {
        const char16_t* name;
        i32 stored;
        std::function<f64(AppContext&)> working;
        f64 expected;
    } cases[] = {
        {u"TouchButtons", 2, [](AppContext& c) { return c.touchButtons; }, 252},
        {u"TouchButtons", 0, [](AppContext& c) { return c.touchButtons; }, 128},
        {u"TouchButtons", 5, [](AppContext& c) { return c.touchButtons; }, 133},
        {u"AutoZoomScale", 0, [](AppContext& c) { return c.autoZoomLevel; }, 1},
        {u"AutoZoomScale", -3, [](AppContext& c) { return c.autoZoomLevel; }, 1},
        {u"AutoZoomScale", 25, [](AppContext& c) { return c.autoZoomLevel; }, 10},
        {u"AutoZoomScale", 7, [](AppContext& c) { return c.autoZoomLevel; }, 7},
        {u"RouteMode", 5,
         [](AppContext& c) { return c.routeOption1 + 2 * c.routeOption2 + 4 * c.routeOption3; }, 5},
        {u"CameraElevation", 835, [](AppContext&) { return GetPerspectiveTransform().GetTilt(); },
         83.5},
        // Beyond what the view can show: the tilt stays.
        {u"CameraElevation", 900, [](AppContext&) { return GetPerspectiveTransform().GetTilt(); },
         80.0},
        {u"RerouteDist", 3, [](AppContext& c) { return c.tolerance; }, 200},
        {u"RerouteDist", 9, [](AppContext& c) { return c.tolerance; }, 50},
        {u"NextTurnMode", -1, [](AppContext& c) { return static_cast<i8>(c.nextTurnMode); }, -1},
        {u"ShowScale", -2, [](AppContext& c) { return c.showScale; }, -2},
        {u"Orienter", 0, [](AppContext& c) { return c.courseUp; }, 0},
        {u"Palette", 7, [](AppContext& c) { return c.GetNightPalette(); }, 1},
        {u"Screen", 1, [](AppContext& c) { return c.IsPerspective(); }, 1},
        {u"Screen", 5, [](AppContext& c) { return c.screenMode; }, 0},
        {u"Cross2Left", 9, [](AppContext& c) { return c.cross2Left; }, 9},
        {u"Cross2UTurn", -1, [](AppContext& c) { return c.cross2UTurn; }, 255},
        {u"COMport", 4, [](AppContext& c) { return c.comPort; }, 4},
        {u"COMbaud", 7, [](AppContext& c) { return c.baudIndex; }, 7},
        {u"WarnTime", 30, [](AppContext& c) { return c.warnTime; }, 30},
        {u"WarnNewRoute", 3, [](AppContext& c) { return c.warnNewRoute; }, 1},
        {u"ShowJams", 0, [](AppContext& c) { return c.jamsDisplayMode; }, 0},
        {u"NavPanStyle", 2, [](AppContext& c) { return c.panelStyle; }, 2},
        {u"RouteScheme", 1, [](AppContext& c) { return c.displayMode; }, 1},
        {u"AutoZoom", 0, [](AppContext& c) { return c.autoZoom; }, 0},
        {u"No1PixLine", 1, [](AppContext& c) { return c.no1PixLine; }, 1},
        {u"UseBth", 1, [](AppContext& c) { return c.useBluetooth; }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name, c.name + std::char_traits<char16_t>::length(c.name)) +
                     "=" + std::to_string(c.stored));
        SettingsStore store = OpenStore();
        store.SetInt(kSettingsSection, c.name, c.stored);
        EXPECT_EQ(c.working(*MakeContext(store)), c.expected);
        GetPerspectiveTransform().SetTilt(80.0);
    }
}

TEST_F(Settings, TheMapperFolderIsCopiedWhenSetAndCut) {
    const std::u16string longest(259, u'm');
    const struct {
        std::u16string stored;
        std::u16string kept;
    } cases[] = {
        {u"", u""},
        {u"/maps", u"/maps"},
        {longest + u"beyond", longest},
    };
    for (const auto& c : cases) {
        SettingsStore store = OpenStore();
        store.SetString(kSettingsSection, u"MapperDir", c.stored);
        const auto context = MakeContext(store);
        EXPECT_EQ(std::u16string(context->mapperDir.data()), c.kept);
    }
}

TEST_F(Settings, TheDeviceDecidesTheThinLineDefault) {
    const struct {
        std::u16string oemInfo;
        std::optional<i32> stored;
        u8 no1PixLine;
    } cases[] = {
        {u"X500V03", std::nullopt, 1},
        {u"AnyData Net", std::nullopt, 1},
        {u"AnyData", std::nullopt, 0},
        {u"", std::nullopt, 0},
        {u"X500V03", 0, 0},
    };
    for (const auto& c : cases) {
        SettingsStore store = OpenStore();
        if (c.stored) store.SetInt(kSettingsSection, u"No1PixLine", *c.stored);
        AppContext context(power);
        SettingsSubject subject(context);
        subject.oemInfo = c.oemInfo;
        ReadContextSettings(store, subject);
        EXPECT_EQ(context.no1PixLine, c.no1PixLine);
    }
}

// Without the traffic service there are no update checks and no slow-movement reports, and the
// next save stores them off.
TEST_F(Settings, TheTrafficServiceCarriesTheUpdatesAndTheSlowMovement) {
    const struct {
        i32 sendTrafficPeriod;
        u16 updatePeriod;
        bool slowMovement;
    } cases[] = {
        {0, 0, false},
        {5, 30, true},
    };
    for (const auto& c : cases) {
        SettingsStore store = OpenStore();
        store.SetInt(kSettingsSection, u"SendTrafficPeriod", c.sendTrafficPeriod);
        store.SetInt(kSettingsSection, u"UpdPeriod", 30);
        store.SetInt(kSettingsSection, u"JamSuspicion", 1);
        const auto context = MakeContext(store);
        DocumentSettings document;
        SettingsSubject subject(*context, &document);
        ReadDocumentSettings(store, subject);
        EXPECT_EQ(document.updatePeriod, c.updatePeriod);
        const bool slowMovement = [&read = *context] {
            const ScopedLock lock(read.PositionLock());
            return lock.held() && read.navigation.slowMovement != nullptr;
        }();
        EXPECT_EQ(slowMovement, c.slowMovement);
        ASSERT_TRUE(SaveSettings(store, subject));
        EXPECT_EQ(store.GetInt(kSettingsSection, u"UpdPeriod", -1), c.updatePeriod);
        EXPECT_EQ(store.GetInt(kSettingsSection, u"JamSuspicion", -1), c.slowMovement ? 1 : 0);
    }
}

TEST_F(Settings, TheDocumentTakesItsLoginKeysAndButtons) {
    using Buttons = DocumentSettings::Buttons;
    const struct {
        i32 useButtons;
        std::optional<bool> taken;  // what taking the buttons gives; none when nothing can
        Buttons state;
    } cases[] = {
        {0, true, Buttons::kNotRequested},
        {1, std::nullopt, Buttons::kRequested},
        {1, false, Buttons::kRequested},
        {2, true, Buttons::kTaken},
    };
    for (const auto& c : cases) {
        SettingsStore store = OpenStore();
        store.SetString(kSettingsSection, u"UpdLogin", u"051c07041908141e07");
        store.SetString(kSettingsSection, u"Buttons", u"A1 A2");
        store.SetString(kSettingsSection, u"Joystick", u"D 25 2G");
        store.SetInt(kSettingsSection, u"UseButtons", c.useButtons);
        const auto context = MakeContext(store);
        DocumentSettings document;
        SettingsSubject subject(*context, &document);
        i32 takes = 0;
        if (c.taken) {
            subject.takeButtons = [&takes, taken = *c.taken] {
                ++takes;
                return taken;
            };
        }
        ReadDocumentSettings(store, subject);
        EXPECT_EQ(document.login, u"user");
        EXPECT_EQ(document.password, u"pass");
        EXPECT_EQ(document.keys.commands[0], 0xA1u);
        EXPECT_EQ(document.keys.commands[1], 0xA2u);
        EXPECT_EQ(document.keys.commands[2], 0u);
        EXPECT_EQ(document.keys.joystick, (std::array<u32, 5>{0x0D, 0x25, 0, 0, 0}));
        EXPECT_EQ(document.hardwareButtons, c.state);
        EXPECT_EQ(takes, c.useButtons != 0 && c.taken ? 1 : 0);
    }
}

// An empty store: the first save writes every value the settings pages change, as the engine
// and the document hold them when nothing was ever stored.
TEST_F(Settings, TheFirstSaveWritesTheWholeFile) {
    SettingsStore store = OpenStore();
    const auto context = MakeContext(store);
    DocumentSettings document;
    SettingsSubject subject(*context, &document);
    ReadDocumentSettings(store, subject);
    ASSERT_TRUE(SaveSettings(store, subject));
    EXPECT_EQ(test::ReadFile(file),
              "[Software\\\\Ulvarin\\\\Maravel\\\\Settings]\n"
              "Atlas=string:\n"
              "AutoZoomScale=dword:4\n"
              "Buttons=string:C1 C2 C3 C4 0 0 0 0 0 0 0 0 0 0 0 0 0\n"
              "CameraElevation=dword:800\n"
              "COMbaud=dword:3\n"
              "COMport=dword:0\n"
              "FastFind=dword:1\n"
              "HoldInternet=dword:1\n"
              "JamSuspicion=dword:0\n"
              "Joystick=string:D 25 26 27 28\n"
              "NavPanStyle=dword:1\n"
              "NextTurnMode=dword:0\n"
              "Orienter=dword:1\n"
              "RerouteDist=dword:1\n"
              "Restart=dword:0\n"
              "RouteMode=dword:0\n"
              "SendTrafficPeriod=dword:0\n"
              "ShowJams=dword:2\n"
              "ShowScale=dword:1\n"
              "ShowSpeed=dword:0\n"
              "ShowTraffic=dword:0\n"
              "TextHoriz=dword:0\n"
              "TouchButtons=dword:252\n"
              "UpdLogin=string:\n"
              "UpdPeriod=dword:0\n"
              "UseBth=dword:0\n"
              "UseButtons=dword:1\n"
              "WarnErrUpd=dword:0\n"
              "WarnNewRoute=dword:0\n"
              "WarnTime=dword:3\n");
}

TEST_F(Settings, TheWritersKeepTheirOrder) {
    SettingsStore store = OpenStore();
    const auto context = MakeContext(store);
    DocumentSettings document;
    SettingsSubject subject(*context, &document);
    std::vector<std::string> written;
    store.Observe({
        .written =
            [&written](std::string_view line) {
                written.emplace_back(line.substr(0, line.find('=')));
            },
        .flushed = [&written](bool) { written.emplace_back("flush"); },
    });
    WriteCloseSettings(store, subject);
    SaveSettings(store, subject);
    EXPECT_EQ(written, (std::vector<std::string>{
                           "StartLat",     "StartLon",     "StartScale",    "FullScreen",
                           "JamsApplyed",  "Palette",      "GestControl",   "Screen",
                           "AutoZoom",     "RouteScheme",  "Atlas",         "COMport",
                           "COMbaud",      "ShowScale",    "Orienter",      "RerouteDist",
                           "ShowTraffic",  "WarnNewRoute", "WarnTime",      "UseButtons",
                           "FastFind",     "WarnErrUpd",   "Buttons",       "Joystick",
                           "UpdLogin",     "UpdPeriod",    "TouchButtons",  "SendTrafficPeriod",
                           "NextTurnMode", "HoldInternet", "JamSuspicion",  "Restart",
                           "TextHoriz",    "RouteMode",    "AutoZoomScale", "ShowSpeed",
                           "UseBth",       "ShowJams",     "NavPanStyle",   "CameraElevation",
                           "flush"}));
}

// What the close and the save store, the next start reads back as it was.
TEST_F(Settings, TheNextStartFindsWhatTheCloseAndTheSaveLeft) {
    const GeoPoint corner{47.2 * kRadiansPerDegree, 9.5 * kRadiansPerDegree};
    {
        SettingsStore store = OpenStore();
        const auto context = MakeContext(store);
        context->SetScreenSize(240, 320);
        ASSERT_TRUE(context->SetView(50000.0, corner, IntPoint{0, 0}));
        context->SetNightMode(true);
        context->SetAutoZoom(false);
        context->SetMovingScheme(true);
        context->touchButtons = 132;
        for (const char* path : {"a.qmf", "b.qmf", "c.qmf"})
            context->coverage.entries.emplace_back().path = path;
        DocumentSettings document;
        SettingsSubject subject(*context, &document);
        ReadDocumentSettings(store, subject);
        document.login = u"driver|one";
        document.password = u"secret";
        document.keys.joystick = {1, 2, 3, 4, 5};
        document.stylusSelect = true;
        subject.fullScreen = true;
        context->jamsShown = true;
        WriteCloseSettings(store, subject);
        ASSERT_TRUE(SaveSettings(store, subject));
    }
    SettingsStore store = OpenStore();
    const auto context = MakeContext(store);
    GeoPoint read;
    ASSERT_TRUE(context->ScreenToGeo(0, 0, read));
    EXPECT_NEAR(read.latitude, corner.latitude, 1e-7);
    EXPECT_NEAR(read.longitude, corner.longitude, 1e-7);
    EXPECT_NEAR(context->GetScale(), 50000.0, 1e-6);
    EXPECT_TRUE(context->GetNightPalette());
    EXPECT_FALSE(context->autoZoom);
    EXPECT_NE(context->displayMode, 0);
    EXPECT_EQ(context->touchButtons, 132u);
    EXPECT_EQ(ReadAtlasPaths(store),
              (std::vector<std::filesystem::path>{"a.qmf", "b.qmf", "c.qmf"}));
    DocumentSettings document;
    SettingsSubject subject(*context, &document);
    ReadDocumentSettings(store, subject);
    // The login's own bar splits it on reading.
    EXPECT_EQ(document.login, u"driver");
    EXPECT_EQ(document.password, u"one|secret");
    EXPECT_EQ(document.keys.joystick, (std::array<u32, 5>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(document.stylusSelect);
    EXPECT_EQ(store.GetInt(kSettingsSection, u"FullScreen", 0), 1);
    EXPECT_EQ(store.GetInt(kSettingsSection, u"JamsApplyed", 0), 1);
}

TEST_F(Settings, TheRouteFinishIsStoredAtOnceAndSetAtTheNextStart) {
    const struct {
        f64 latitude;
        f64 longitude;
        i32 storedLatitude;
        i32 storedLongitude;
    } cases[] = {
        {0.83, 0.166, 83000000, 16600000},
        {-0.5, -1.25, -50000000, -125000000},
        // The unset marker, whatever the longitude.
        {2.0 * std::numbers::pi, 1.0, 0, 0},
        {std::numbers::pi, 1.0, 0, 0},
    };
    for (const auto& c : cases) {
        {
            SettingsStore store = OpenStore();
            const auto context = MakeContext(store);
            const ProgramSettingsScope program(store);
            ASSERT_TRUE(context->SetRouteFinish(c.latitude, c.longitude));
        }
        // Flushed at once: a store opened afterwards finds it.
        SettingsStore store = OpenStore();
        EXPECT_EQ(store.GetInt(kSettingsSection, u"FinishLat", -1), c.storedLatitude);
        EXPECT_EQ(store.GetInt(kSettingsSection, u"FinishLon", -1), c.storedLongitude);
        GeoPoint finish{-9.0, -9.0};
        const auto context = MakeContext(store);
        const bool set = c.storedLatitude != 0;
        EXPECT_EQ(context->GetRouteFinish(&finish), set);
        EXPECT_NEAR(finish.latitude, set ? c.latitude : -9.0, 1e-12);
        EXPECT_NEAR(finish.longitude, set ? c.longitude : -9.0, 1e-12);
    }
}

TEST_F(Settings, TheLanguageIsChosenOnceAndKeptWhenTheDeviceSpeaksNeither) {
    const struct {
        std::optional<i32> stored;
        std::u16string deviceLanguage;
        InterfaceLanguage chosen;
        std::optional<i32> storedAfter;
    } cases[] = {
        {std::nullopt, u"Russian", {1251, false}, std::nullopt},
        {std::nullopt, u"English", {1252, false}, std::nullopt},
        {std::nullopt, u"German", {1252, true}, 1252},
        {0, u"German", {1252, true}, 1252},
        {0, u"Russian", {1251, false}, 0},
        {1250, u"Russian", {1250, false}, 1250},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(file);
        if (c.stored) {
            SettingsStore earlier = OpenStore();
            WriteLanguage(earlier, *c.stored);
        }
        {
            SettingsStore store = OpenStore();
            const InterfaceLanguage chosen = ChooseInterfaceLanguage(store, c.deviceLanguage);
            EXPECT_EQ(chosen.codePage, c.chosen.codePage);
            EXPECT_EQ(chosen.unsupported, c.chosen.unsupported);
        }
        const SettingsStore reopened = OpenStore();
        const i32 after = reopened.GetInt(kSettingsSection, u"Language", -1);
        EXPECT_EQ(after, c.storedAfter.value_or(-1));
    }
}

}  // namespace
}  // namespace mv
