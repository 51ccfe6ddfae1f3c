#include "app/dialogs/about_box_texts.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "app/document/maravel_doc.h"
#include "app/shell/file_version.h"
#include "app/shell/ui_code_page.h"
#include "platform/files/program_folder.h"
#include "platform/text/text.h"
#include "support/file_contents.h"
#include "support/scoped_zone.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

TEST(AboutBoxTexts, TellTheOpenMapAndTheTimeOfItsJamsFileBesideTheProgram) {
    const std::filesystem::path map = platform::ProgramFolder() / "liechtenstein.qmf";
    const test::TempDir folder;
    const test::ScopedProgramHome home(folder.path());
    const test::ScopedZone zone("UTC0");
    // Data files beside the program are found whatever their letters' case.
    const std::filesystem::path jams = folder.path() / "Liechtenstein.JAM";
    test::WriteFile(jams, "jams");
    const timespec written[2] = {{1236236699, 0}, {1236236699, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, jams.c_str(), written, 0), 0);
    const i32 codePage = UiCodePage();
    SetUiCodePage(kEnglishCodePage);

    MaravelDoc doc;
    const AboutTexts none = AboutBoxTexts(AboutMapInfoOf(doc.context, doc.nextJamExpiry));
    EXPECT_EQ(none.map, u"Map: <no data>");
    EXPECT_EQ(none.jams, u"Jams: none");
    ASSERT_EQ(doc.Open(map, 240, 320), 0);
    doc.nextJamExpiry = 120005;
    const AboutTexts texts = AboutBoxTexts(AboutMapInfoOf(doc.context, doc.nextJamExpiry));
    EXPECT_EQ(texts.map, u"Map: liechtenstein");
    EXPECT_EQ(texts.mapVersion, u"Version: 1.0");
    EXPECT_EQ(texts.copyright, u"Copyright: OpenStreetMap contributors, ODbL 1.0");
    EXPECT_EQ(texts.jams, u"Jams: 05.03.2009 07:04 (12:00:05)");
    const std::u16string version = GetFileVersionString(u"FileVersion");
    EXPECT_EQ(texts.program, u"Version: 2.5" + version.substr(version.rfind(u'.')));

    SetUiCodePage(codePage);
}

}  // namespace
}  // namespace mv
