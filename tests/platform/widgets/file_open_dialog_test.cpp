#include "platform/widgets/dialogs/file_open_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/widgets/dialogs/dialog_box.h"
#include "support/temp_dir.h"

namespace mv::platform {
namespace {

TEST(FileOpenDialog, TheFilterInUseGivesItsPatterns) {
    const struct {
        std::u16string filter;
        u32 index;
        std::vector<std::u16string> patterns;
    } cases[] = {
        {u"Maps (*.qmf)|*.qmf;*.map|All files|*.*", 1, {u"*.qmf", u"*.map"}},
        {u"Maps (*.qmf)|*.qmf;*.map|All files|*.*", 2, {u"*.*"}},
        {u"Maps (*.qmf)|*.qmf", 2, {u"*"}},
        {u"Maps (*.qmf)|*.qmf", 0, {u"*"}},
        {u"Maps (*.qmf)", 1, {u"*"}},
        {u"Maps||", 1, {u"*"}},
        {u"", 1, {u"*"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FilterPatterns(OpenFileRequest{.filter = c.filter, .filterIndex = c.index}),
                  c.patterns);
    }
}

TEST(FileOpenDialog, ListsTheMatchingFilesInOrderAndOpensTheOneDoubleTapped) {
    const test::TempDir temp;
    const std::filesystem::path& folder = temp.path();
    std::filesystem::create_directories(folder / "sub.qmf");
    for (const char* name : {"b.qmf", "A.QMF", "c.txt", "d.map"})
        std::ofstream(folder / name) << "x";
    Display display(MakeHeadlessBackend(), Size{240, 320});
    std::vector<ComboItem> listed;
    display.SetModalFeed([&listed] {
        Dialog* dialog = InnermostDialog();
        if (dialog == nullptr) return false;
        for (const DialogControlReport& control : dialog->Report()) {
            if (control.kind != DialogControl::Kind::kList) continue;
            listed = control.items;
            dialog->DoubleTap(control.id, 1);
        }
        return false;
    });
    const OpenFileRequest request{
        .caption = u"Open", .folder = folder, .filter = u"Maps|*.qmf;*.map", .filterIndex = 1};
    EXPECT_EQ(GetOpenFileName(&display.MainWindow(), request), folder / "b.qmf");
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[0].text, u"A.QMF");
    EXPECT_EQ(listed[2].text, u"d.map");
    display.SetModalFeed({});
    // Without a user nothing is chosen.
    EXPECT_EQ(GetOpenFileName(&display.MainWindow(), request), std::nullopt);
}

}  // namespace
}  // namespace mv::platform
