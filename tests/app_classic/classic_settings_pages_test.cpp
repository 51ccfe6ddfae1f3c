// The older edition's settings pages over its own context: the GPS page with the receiver on and
// off and with stored values its lists cannot show, the View page's layers and orientation, the
// Control page's language and map buttons, and what the sheet writes.
#include "app/settings_pages/classic/classic_settings_sheet.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/document/files/layers_file.h"
#include "app/resources/settings_templates.h"
#include "app/settings/program_settings.h"
#include "app/settings/settings_table.h"
#include "app/settings_pages/shown_page.h"
#include "app/shell/classic/clocked_prompt_sound.h"
#include "app/shell/ui_code_page.h"
#include "app/view/classic/classic_app_context.h"
#include "core/map/geometry/angle_units.h"
#include "platform/device/power_notifications.h"
#include "platform/files/program_folder.h"
#include "platform/ports/scripted_serial_port.h"
#include "platform/settings/settings_store.h"
#include "platform/text/text.h"
#include "platform/window/window.h"
#include "support/file_contents.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

class ClassicSettingsPagesTest : public testing::Test {
protected:
    ~ClassicSettingsPagesTest() override { SetUiCodePage(0); }

    test::ShownPage Show(platform::PropertyPage (*page)(classic::SettingsSheetHost&)) {
        return test::ShownPage(display_.MainWindow(), page(host_));
    }
    bool OpenSampleMap() {
        return context_.OpenDocument(platform::Utf8ToUtf16(sampleMap_.string())) == 0;
    }
    // The receiver on a port that answers nothing: the port open and the threads running.
    void StartReceiver() {
        context_.openPort = [](std::string_view, int&) -> std::shared_ptr<platform::SerialPort> {
            return std::make_shared<platform::ScriptedSerialPort>();
        };
        ASSERT_NE(context_.GpsOn(), 0);
    }

    // Found before the program folder moves.
    const std::filesystem::path sampleMap_ = platform::ProgramFolder() / "li-classic.qmf";
    test::TempDir folder_;
    test::ScopedProgramHome home_{folder_.path()};
    platform::SettingsStore store_{folder_.path() / "maravel.settings"};
    ProgramSettingsScope scope_{store_};
    platform::Display display_{platform::MakeHeadlessBackend(), {240, 320}};
    platform::PowerNotifications power_;
    classic::AppContext context_{power_, std::make_unique<ClockedPromptSound>()};
    DocumentSettings settings_;
    classic::SettingsSheetHost host_{context_, settings_};
};

TEST_F(ClassicSettingsPagesTest, GpsPageTakesThePortOnlyWhileItIsClosedAndKeepsWhatItCannotShow) {
    using namespace gps_page;
    const struct {
        const char* name;
        bool receiver;
        i32 storedPort;
        i8 storedBaud;
        // The port and speed items shown, -1 for none; the ones chosen, -1 for none.
        i32 shownPort, shownSpeed, chosenPort, chosenSpeed;
        i32 port, baud;
    } cases[] = {
        {"closed, chosen", false, 3, 4, 3, 3, 5, 6, 5, 7},
        {"closed, kept", false, 3, 4, 3, 3, -1, -1, 3, 4},
        {"port above 19", false, 25, 4, -1, 3, -1, -1, 25, 4},
        {"speed code 0", false, 2, 0, 2, -1, 4, -1, 4, 0},
        {"receiver on", true, 1, 4, 1, 3, 5, 6, 1, 4},
    };
    for (const auto& c : cases) {
        context_.SetComPort(c.storedPort, c.storedBaud, 0);
        if (c.receiver) StartReceiver();
        test::ShownPage page = Show(classic::ClassicGpsPage);
        platform::Dialog& d = page.dialog;
        EXPECT_EQ(d.ComboSelection(kPort), c.shownPort) << c.name;
        EXPECT_EQ(d.ComboSelection(kSpeed), c.shownSpeed) << c.name;
        for (const u32 id : {kPort, kSpeed, kRestart})
            EXPECT_EQ(d.IsDlgItemEnabled(id), !c.receiver) << c.name << " " << id;
        if (c.chosenPort >= 0) d.SetComboSelection(kPort, c.chosenPort);
        if (c.chosenSpeed >= 0) d.SetComboSelection(kSpeed, c.chosenSpeed);
        d.CheckDlgButton(kRestart, true);
        EXPECT_TRUE(page.Ok());
        EXPECT_EQ(context_.comPort, c.port) << c.name;
        EXPECT_EQ(context_.baudIndex, c.baud) << c.name;
        EXPECT_TRUE(context_.restart) << c.name;
        context_.GpsOff();
        context_.restart = false;
    }
}

TEST_F(ClassicSettingsPagesTest, GpsPageListsThePortsInTheInterfacesLanguage) {
    for (const i32 codePage : {kEnglishCodePage, kRussianCodePage}) {
        SetUiCodePage(codePage);
        test::ShownPage page = Show(classic::ClassicGpsPage);
        EXPECT_EQ(page.dialog.ComboCount(gps_page::kPort), 20);
        EXPECT_EQ(page.dialog.GetComboItem(gps_page::kPort, 0)->text,
                  codePage == kRussianCodePage ? u"Нет" : u"None");
        EXPECT_EQ(page.dialog.GetComboItem(gps_page::kPort, 19)->text, u"COM19:");
        EXPECT_EQ(page.dialog.GetComboItem(gps_page::kSpeed, 7)->text, u"115200");
        EXPECT_EQ(page.dialog.Template().id, codePage == kRussianCodePage ? 235u : 234u);
    }
}

TEST_F(ClassicSettingsPagesTest, ViewPageWithoutAMapDisablesTheLayers) {
    using namespace view_page;
    test::ShownPage page = Show(classic::ClassicViewPage);
    EXPECT_FALSE(page.dialog.IsDlgItemEnabled(kLayers));
    EXPECT_FALSE(page.dialog.IsDlgItemEnabled(kLayersGroup));
    EXPECT_EQ(page.dialog.GetComboItem(kLayers, 0)->text, u"<Select Layer to Turn On/Off...>");
    EXPECT_TRUE(page.Ok());
    EXPECT_FALSE(std::filesystem::exists(LayersFilePath()));
}

TEST_F(ClassicSettingsPagesTest, ViewPageListsAHiddenLayerOffAndWritesWhatIsChosen) {
    using namespace view_page;
    ASSERT_TRUE(OpenSampleMap());
    ASSERT_GE(context_.catalog.layerNames.size(), 3u);
    context_.catalog.SetLayerVisible(2, false);
    test::ShownPage page = Show(classic::ClassicViewPage);
    platform::Dialog& d = page.dialog;
    EXPECT_TRUE(d.IsDlgItemEnabled(kLayers));
    EXPECT_EQ(d.GetDlgItemText(kLayersGroup), u"Layers of <li-classic>");
    const std::optional<platform::ComboItem> hidden = d.GetComboItem(kLayers, 2);
    ASSERT_TRUE(hidden);
    EXPECT_EQ(hidden->text, u"buildings   [off]");
    EXPECT_EQ(hidden->data, -2);
    EXPECT_EQ(d.GetComboItem(kLayers, 3)->data, 3);
    // Layer 2 on again, layer 3 off.
    d.SetControl(kLayers, u"2");
    d.SetControl(kLayers, u"3");
    EXPECT_EQ(d.ComboSelection(kLayers), 0);
    EXPECT_TRUE(page.Ok());
    EXPECT_EQ(context_.catalog.GetHiddenLayerMask(), 4u);
    EXPECT_EQ(test::ReadFile(LayersFilePath()), "#1 !dont edit 1st line!\nli-classic.qmf 4\n");
}

TEST_F(ClassicSettingsPagesTest, ViewPageOrientationListsFollowTheCourseUpBox) {
    using namespace view_page;
    const std::vector<u32> followers{kOrientSpeed, kOrientTurn, kOrientSpeedLabel,
                                     kOrientTurnLabel};
    for (const bool courseUp : {false, true}) {
        context_.courseUp = courseUp;
        context_.SetOrientSpeedLevel(3);
        context_.SetOrientTurnLevel(4);
        test::ShownPage page = Show(classic::ClassicViewPage);
        platform::Dialog& d = page.dialog;
        for (const u32 id : followers)
            EXPECT_EQ(d.IsDlgItemEnabled(id), courseUp) << id;
        EXPECT_EQ(d.ComboSelection(kOrientSpeed), 3);
        EXPECT_EQ(d.GetComboItem(kOrientSpeed, 6)->text, u">50 km/h");
        EXPECT_EQ(d.ComboSelection(kOrientTurn), 4);
        EXPECT_EQ(d.GetComboItem(kOrientTurn, 0)->text, u">1°");
        d.SetControl(kCourseUp, courseUp ? u"0" : u"1");
        for (const u32 id : followers)
            EXPECT_EQ(d.IsDlgItemEnabled(id), !courseUp) << id;
        // Set directly: greyed out, the list takes no choice from the user.
        d.SetComboSelection(kOrientSpeed, 0);
        d.SetControl(kShowScale, u"2");
        d.SetControl(kHorizontalTexts, u"1");
        context_.redraw = false;
        EXPECT_TRUE(page.Ok());
        EXPECT_EQ(context_.courseUp, !courseUp);
        EXPECT_EQ(context_.orientSpeedLevel, 0);
        EXPECT_EQ(context_.orientTurnLevel, 4);
        EXPECT_EQ(context_.showScale, 2);
        EXPECT_TRUE(context_.horizontalTexts);
        EXPECT_TRUE(context_.redraw);
        context_.showScale = 1;
        context_.horizontalTexts = false;
    }
}

TEST_F(ClassicSettingsPagesTest, ViewPageSpeedsAndScalesInRussian) {
    SetUiCodePage(kRussianCodePage);
    test::ShownPage page = Show(classic::ClassicViewPage);
    EXPECT_EQ(page.dialog.GetComboItem(view_page::kOrientSpeed, 1)->text, u">5 км/ч");
    EXPECT_EQ(page.dialog.GetComboItem(view_page::kShowScale, 2)->text, u"Числовой");
    EXPECT_EQ(page.dialog.GetComboItem(view_page::kLayers, 0)->text,
              u"<Включить/выключить слой...>");
}

TEST_F(ClassicSettingsPagesTest, ControlPageShowsTheStoredLanguage) {
    const struct {
        i32 stored;
        i32 shown;
    } cases[] = {{0, 0}, {1251, 1}, {1252, 2}, {1250, 0}};
    for (const auto& c : cases) {
        store_.SetInt(kSettingsSection, u"Language", c.stored);
        test::ShownPage page = Show(classic::ClassicControlPage);
        EXPECT_EQ(page.dialog.ComboSelection(control_page::kLanguage), c.shown) << c.stored;
        EXPECT_EQ(page.dialog.GetComboItem(control_page::kLanguage, 0)->text, u"System");
    }
}

TEST_F(ClassicSettingsPagesTest, ControlPageChoosingALanguageStoresItsCodePage) {
    SetUiCodePage(kEnglishCodePage);
    test::ShownPage page = Show(classic::ClassicControlPage);
    page.dialog.SetControl(control_page::kLanguage, u"1");
    EXPECT_TRUE(page.Ok());
    EXPECT_EQ(store_.GetInt(kSettingsSection, u"Language", 0), kRussianCodePage);
}

TEST_F(ClassicSettingsPagesTest, ControlPageMapButtonsFromTheTouchButtonBits) {
    using namespace control_page;
    context_.touchButtons = 128 | 32 | 8;
    test::ShownPage page = Show(classic::ClassicControlPage);
    for (const u32 id : {kFullScreen, kBookmarks, kFind, kZoom, kPosition, kInvisible})
        EXPECT_EQ(page.dialog.IsDlgButtonChecked(id), id == kBookmarks || id == kPosition) << id;
    page.dialog.SetControl(kBookmarks, u"0");
    page.dialog.SetControl(kInvisible, u"1");
    context_.redraw = false;
    EXPECT_TRUE(page.Ok());
    // The menu's button stays.
    EXPECT_EQ(context_.touchButtons, 128u | 8u | 1u);
    EXPECT_TRUE(context_.redraw);
}

TEST_F(ClassicSettingsPagesTest, ControlPageListsTheSixteenCommandKeysByTheButtonMode) {
    using namespace control_page;
    using Buttons = DocumentSettings::Buttons;
    settings_.keys.commands[0] = 0xC1;
    for (const Buttons mode : {Buttons::kNotRequested, Buttons::kRequested}) {
        settings_.hardwareButtons = mode;
        test::ShownPage page = Show(classic::ClassicControlPage);
        platform::Dialog& d = page.dialog;
        const bool used = mode != Buttons::kNotRequested;
        EXPECT_EQ(d.IsDlgButtonChecked(kUseButtons), used);
        EXPECT_EQ(d.IsDlgItemEnabled(kOperation), used);
        ASSERT_EQ(d.ComboCount(kOperation), 17);
        EXPECT_EQ(d.GetComboItem(kOperation, 0)->text, u"<Select...>");
        EXPECT_EQ(d.GetComboItem(kOperation, 1)->text, u"Zoom In [C1]");
        EXPECT_EQ(d.GetComboItem(kOperation, 16)->text, u"Switch Screen");
    }
}

// The older worker keeps the login and period it started with, so either new one starts it
// again; an OK that changes neither leaves it running.
TEST_F(ClassicSettingsPagesTest, TrafficPageStartsTheWorkerAgainOnANewLoginOrPeriod) {
    using namespace traffic_page;
    int restarts = 0;
    host_.restartTraffic = [&restarts] { ++restarts; };
    const struct {
        u32 control;
        const char16_t* value;
        int restarts;
    } cases[] = {{kJamSuspicion, u"1", 0}, {kLogin, u"driver", 1}, {kPassword, u"secret", 1}};
    for (const auto& c : cases) {
        restarts = 0;
        test::ShownPage page = Show(classic::ClassicTrafficPage);
        page.dialog.SetControl(c.control, c.value);
        EXPECT_TRUE(page.Ok());
        EXPECT_EQ(restarts, c.restarts) << c.control;
    }
    EXPECT_EQ(settings_.login, u"driver");
    EXPECT_EQ(settings_.password, u"secret");
}

// A new route type seeks the route between set ends through the document, which shows
// "Seeking..." and tells a failure; the same type, or an end not set, seeks nothing.
TEST_F(ClassicSettingsPagesTest, RouterPageSeeksTheRouteOnlyForANewTypeBetweenSetEnds) {
    using namespace router_page;
    int seeks = 0;
    host_.seekRoute = [&seeks] { ++seeks; };
    const auto choose = [this](u32 radio) {
        test::ShownPage page = Show(classic::ClassicRouterPage);
        page.dialog.SetControl(radio, u"1");
        EXPECT_TRUE(page.Ok());
    };
    choose(kShortest);
    EXPECT_EQ(seeks, 0) << "no ends set";
    context_.SetRouteStart(0.8, 0.16, kNoHeading);
    context_.SetRouteFinish(0.82, 0.166);
    choose(kShortest);
    EXPECT_EQ(seeks, 0) << "the same type";
    choose(kEmergency);
    EXPECT_EQ(seeks, 1);
}

TEST_F(ClassicSettingsPagesTest, TheSheetsValuesAreWrittenAndTheOthersKept) {
    store_.SetInt(kSettingsSection, u"NotOurs", 42);
    store_.SetString(kSettingsSection, u"Atlas", u"a.qmf");
    context_.SetComPort(25, 5, 0);
    context_.touchButtons = 128 | 32;
    settings_.login = u"driver";
    settings_.password = u"secret";
    ASSERT_TRUE(classic::SaveClassicSheetSettings(store_, host_));
    const platform::SettingsStore again(folder_.path() / "maravel.settings");
    const auto number = [&again](std::u16string_view name) {
        return again.GetInt(kSettingsSection, name, -1);
    };
    EXPECT_EQ(number(u"NotOurs"), 42);
    EXPECT_EQ(again.GetString(kSettingsSection, u"Atlas", u""), u"a.qmf");
    EXPECT_EQ(number(u"COMport"), 25);
    EXPECT_EQ(number(u"COMbaud"), 5);
    EXPECT_EQ(number(u"TouchButtons"), 128 | 32);
    EXPECT_NE(again.GetString(kSettingsSection, u"UpdLogin", u""), u"");
}

}  // namespace
}  // namespace mv
