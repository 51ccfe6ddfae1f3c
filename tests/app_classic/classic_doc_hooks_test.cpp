// The older document with only some of its frame hooks set: an unset one does nothing, and the
// frame counts as not full screen without the one that tells.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "app/document/classic/classic_doc.h"
#include "app/resources/command_ids.h"
#include "app/settings/program_settings.h"
#include "app/settings/settings_table.h"
#include "platform/settings/settings_store.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

TEST(ClassicDocHooks, FullScreenWithoutTheFramesAnswerSwitchesItOnAndWritesOff) {
    test::TempDir folder;
    platform::SettingsStore store(folder.path() / "maravel.settings");
    const ProgramSettingsScope scope(store);
    std::vector<bool> switched;
    classic::ClassicDocumentHooks hooks;
    hooks.setFullScreen = [&switched](bool on) { switched.push_back(on); };
    classic::ClassicDoc doc(store, std::move(hooks));

    EXPECT_EQ(doc.CommandState(kCommandFullScreen).checked, false);
    EXPECT_NO_THROW(doc.OnCommand(kCommandFullScreen));
    EXPECT_EQ(switched, std::vector<bool>{true});
    EXPECT_NO_THROW(doc.OnCloseDocument());
    EXPECT_EQ(store.GetInt(kSettingsSection, u"FullScreen", -1), 0);
}

}  // namespace
}  // namespace mv
