#include "ui/lang_manager.h"

#include <gtest/gtest.h>

namespace mv {
namespace {

TEST(LangManager, TransliteratesWithinItsBound) {
    LangManager manager;
    std::u16string out;
    ASSERT_TRUE(manager.Transliterate(u"Вадуц", out, 511));
    EXPECT_EQ(out, u"Вадуц");  // an empty table passes texts through
    manager.SetTransliteration(u'Щ', u"Shch");
    manager.SetTransliteration(u'а', u"a");
    ASSERT_TRUE(manager.Transliterate(u"Щаа", out, 6));
    EXPECT_EQ(out, u"Shchaa");
    EXPECT_FALSE(manager.Transliterate(std::u16string(200, u'Щ'), out, 511));
    EXPECT_LE(out.size(), 511u);
}

}  // namespace
}  // namespace mv
