// The device's notification bubbles: the text a body shows, and bubbles kept by number.
#include "platform/widgets/toasts.h"

#include <gtest/gtest.h>

namespace mv::platform {
namespace {

TEST(Toasts, ABodyShowsItsTextWithItsBreaksAndEntities) {
    struct Case {
        std::u16string html;
        std::vector<std::u16string> lines;
    };
    const Case cases[] = {
        {u"<p>one<br>two<BR/>three<br />four</p>", {u"one", u"two", u"three", u"four"}},
        {u"a &amp; b &lt;c&gt; &quot;d&quot; &#39;e&apos;", {u"a & b <c> \"d\" 'e'"}},
        {u"&unknown; &amp", {u"&unknown; &amp"}},
        {u"<p align=right><input type=button value='Close'></p><p>x</p>", {u"x"}},
        {u"cut <b", {u"cut "}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToastBodyLines(c.html), c.lines);
}

TEST(Toasts, ABubbleOfANumberShownReplacesIt) {
    const auto toast = [](u32 number, std::u16string title) {
        Toast made;
        made.number = number;
        made.title = std::move(title);
        return made;
    };
    Toasts toasts;
    toasts.Add(toast(1, u"a"));
    toasts.Add(toast(2, u"b"));
    toasts.Add(toast(1, u"c"));
    ASSERT_EQ(toasts.Shown().size(), 2u);
    EXPECT_EQ(toasts.Shown()[0].title, u"c");
    toasts.Remove(1);
    toasts.Remove(7);
    ASSERT_EQ(toasts.Shown().size(), 1u);
    EXPECT_EQ(toasts.Shown()[0].number, 2u);
}

}  // namespace
}  // namespace mv::platform
