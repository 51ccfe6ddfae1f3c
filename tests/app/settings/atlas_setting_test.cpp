#include "app/settings/atlas_setting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mv {
namespace {

using Paths = std::vector<std::filesystem::path>;

// A save and the next start's load keep the atlas's documents in their order.
TEST(AtlasSetting, KeepsTheDocumentsInTheirOrder) {
    CoverageArray coverage;
    for (const char* path : {"/maps/a.qmf", "/maps/b.qmf", "/maps/c.qmf"})
        coverage.entries.emplace_back().path = path;
    const std::u16string text = AtlasSettingText(coverage);
    EXPECT_EQ(text, u"/maps/a.qmf|/maps/b.qmf|/maps/c.qmf");
    EXPECT_EQ(AtlasPaths(text), (Paths{"/maps/a.qmf", "/maps/b.qmf", "/maps/c.qmf"}));
    EXPECT_EQ(AtlasSettingText(CoverageArray{}), u"");
}

TEST(AtlasSetting, IsCutAtEachBar) {
    const struct {
        std::u16string text;
        Paths paths;
    } cases[] = {
        {u"", {}},
        {u"one.qmf", {"one.qmf"}},
        {u"a|", {"a", ""}},
        {u"|", {"", ""}},
        {u"a||b", {"a", "", "b"}},
        {u"\u041A\u0430\u0440\u0442\u0430.qmf", {"\xD0\x9A\xD0\xB0\xD1\x80\xD1\x82\xD0\xB0.qmf"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AtlasPaths(c.text), c.paths);
}

}  // namespace
}  // namespace mv
