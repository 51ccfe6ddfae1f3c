#include <gtest/gtest.h>

#include "app/document/files/layers_file.h"
#include "app/headless_document.h"
#include "app/resources/settings_templates.h"
#include "app/settings_pages/settings_pages.h"
#include "app/settings_pages/shown_page.h"
#include "core/draw/view/tilted_view.h"
#include "support/file_contents.h"

namespace mv {
namespace {

using namespace view_page;

class ViewSettings : public ::testing::Test {
protected:
    // The tilt is the process's; the next test starts from the engine's.
    ~ViewSettings() override { GetPerspectiveTransform().SetTilt(80.0); }
    test::HeadlessDocument headless;
    AppContext& context = headless.doc.context;
};

TEST_F(ViewSettings, EachListShowsItsValueAndOkWritesWhatChanged) {
    context.showScale = 1;
    context.jamsDisplayMode = 2;
    context.autoZoomLevel = 4;
    context.horizontalText = false;
    GetPerspectiveTransform().SetTilt(80.0);
    test::ShownPage page(headless.display.MainWindow(), ViewSettingsPage(headless.doc));
    platform::Dialog& d = page.dialog;
    EXPECT_EQ(d.ComboSelection(kLanguage), 0);
    EXPECT_EQ(d.ComboSelection(kShowScale), 1);
    EXPECT_EQ(d.ComboSelection(kShowJams), 2);
    EXPECT_EQ(d.ComboSelection(kAutoZoom), 3);
    EXPECT_EQ(d.GetComboItem(kAutoZoom, 0)->text, u"x 1.2    (+20%)");
    EXPECT_EQ(d.GetComboItem(kAutoZoom, 9)->text, u"x 3.0    (+200%)");
    // 82.5 - 80 is 2.5: "Medium".
    EXPECT_EQ(d.ComboSelection(kInclination), 2);

    d.SetControl(kShowScale, u"2");
    d.SetControl(kShowJams, u"0");
    d.SetControl(kAutoZoom, u"9");
    d.SetControl(kInclination, u"0");
    d.SetControl(kHorizontalTexts, u"1");
    context.redraw = false;
    EXPECT_TRUE(page.Ok());
    EXPECT_EQ(context.showScale, 2);
    EXPECT_EQ(context.jamsDisplayMode, 0u);
    EXPECT_EQ(context.autoZoomLevel, 10);
    EXPECT_EQ(GetPerspectiveTransform().GetTilt(), 82.0);
    EXPECT_TRUE(context.horizontalText);
    EXPECT_TRUE(context.redraw);
}

TEST_F(ViewSettings, AStoredValueWithoutAnItemShowsNoSelectionAndOkKeepsIt) {
    context.showScale = 5;
    context.jamsDisplayMode = 7;
    // Auto-zoom off: its step alone does not ask for a redraw.
    context.autoZoom = false;
    GetPerspectiveTransform().SetTilt(84.5);
    test::ShownPage page(headless.display.MainWindow(), ViewSettingsPage(headless.doc));
    for (const u32 list : {kShowScale, kShowJams, kInclination})
        EXPECT_EQ(page.dialog.ComboSelection(list), -1) << list;
    context.redraw = false;
    EXPECT_TRUE(page.Ok());
    EXPECT_EQ(context.showScale, 5);
    EXPECT_EQ(context.jamsDisplayMode, 7u);
    EXPECT_EQ(GetPerspectiveTransform().GetTilt(), 84.5);
    EXPECT_FALSE(context.redraw);
}

TEST_F(ViewSettings, CancelChangesNothing) {
    test::ShownPage page(headless.display.MainWindow(), ViewSettingsPage(headless.doc));
    page.dialog.SetControl(kShowScale, u"0");
    page.Cancel();
    EXPECT_EQ(context.showScale, 1);
}

TEST_F(ViewSettings, AMapWithoutLayersDisablesTheListAndLeavesTheLayersFileAlone) {
    test::ShownPage page(headless.display.MainWindow(), ViewSettingsPage(headless.doc));
    EXPECT_FALSE(page.dialog.IsDlgItemEnabled(kLayers));
    EXPECT_FALSE(page.dialog.IsDlgItemEnabled(kLayersGroup));
    EXPECT_EQ(page.dialog.ComboCount(kLayers), 1);
    EXPECT_TRUE(page.Ok());
    EXPECT_FALSE(std::filesystem::exists(LayersFilePath()));
}

TEST_F(ViewSettings, ALayerChosenFlipsAndOkHidesItAndWritesTheLayersFile) {
    ASSERT_TRUE(headless.OpenSampleMap());
    ASSERT_GE(context.catalog.layerNames.size(), 2u);
    test::ShownPage page(headless.display.MainWindow(), ViewSettingsPage(headless.doc));
    platform::Dialog& d = page.dialog;
    EXPECT_EQ(d.GetDlgItemText(kLayersGroup), u"Layers of <liechtenstein>");
    EXPECT_EQ(d.GetComboItem(kLayers, 2)->data, 2);
    d.SetControl(kLayers, u"2");
    EXPECT_EQ(d.ComboSelection(kLayers), 0);
    EXPECT_EQ(d.GetComboItem(kLayers, 2)->data, -2);
    EXPECT_TRUE(d.GetComboItem(kLayers, 2)->text.ends_with(u"   [off]"));
    d.SetControl(kLayers, u"1");
    d.SetControl(kLayers, u"1");
    EXPECT_FALSE(d.GetComboItem(kLayers, 1)->text.ends_with(u"   [off]"));
    EXPECT_TRUE(page.Ok());
    EXPECT_EQ(context.catalog.GetHiddenLayerMask(), 2u);
    EXPECT_EQ(test::ReadFile(LayersFilePath()), "#1 !dont edit 1st line!\nliechtenstein.qmf 2\n");
}

TEST_F(ViewSettings, ALayersFileThatCannotBeWrittenIsToldAndTheMapKeepsTheNewLayers) {
    ASSERT_TRUE(headless.OpenSampleMap());
    // A folder where the file would go: it cannot be replaced.
    std::filesystem::create_directory(LayersFilePath());
    test::ShownPage page(headless.display.MainWindow(), ViewSettingsPage(headless.doc));
    page.dialog.SetControl(kLayers, u"1");
    EXPECT_TRUE(page.Ok());
    EXPECT_EQ(context.catalog.GetHiddenLayerMask(), 1u);
    EXPECT_EQ(headless.boxes,
              std::vector<std::u16string>{u"Cannot save <" +
                                          platform::Utf8ToUtf16(LayersFilePath().string()) + u">"});
}

}  // namespace
}  // namespace mv
