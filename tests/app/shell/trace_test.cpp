#include "app/shell/trace.h"

#include <gtest/gtest.h>

namespace mv {
namespace {

TEST(TraceQuoted, EscapesWhatWouldBreakTheLine) {
    const struct {
        std::u16string text;
        std::string quoted;
    } cases[] = {
        {u"", R"("")"},
        {u"Vaduz", R"("Vaduz")"},
        {u"say \"hi\" \\ there", R"("say \"hi\" \\ there")"},
        {u"a\nb\rc\td", R"("a\nb\rc\td")"},
        {u"bell\a esc\x1b del\x7f c1\x85", R"("bell\u0007 esc\u001B del\u007F c1\u0085")"},
        {u"Загрузка...", "\"Загрузка...\""},
        {u"\xD83D\xDE97 car", "\"\xF0\x9F\x9A\x97 car\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TraceQuoted(c.text), c.quoted);
    EXPECT_EQ(TraceQuoted(std::string_view("C:\\maps\n")), R"("C:\\maps\n")");
}

}  // namespace
}  // namespace mv
