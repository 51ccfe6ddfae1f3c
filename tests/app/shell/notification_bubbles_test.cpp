// The program's notification bubbles: their numbers, their text and what the device shows.
#include "app/shell/notification_bubbles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

#include "platform/widgets/dialogs/toasts.h"

namespace mv {
namespace {

std::vector<u32> ShownNumbers() {
    std::vector<u32> numbers;
    for (const platform::Toast& toast : platform::DeviceToasts().Shown())
        numbers.push_back(toast.number);
    return numbers;
}

TEST(NotificationBubbles, AreNumberedFromOneAgainOnceAllAreRemoved) {
    NotificationBubbles bubbles;
    EXPECT_EQ(bubbles.Add(u"first"), 1u);
    EXPECT_EQ(bubbles.Add(u"second"), 2u);
    EXPECT_EQ(ShownNumbers(), (std::vector<u32>{1, 2}));
    bubbles.RemoveAll();
    EXPECT_TRUE(ShownNumbers().empty());
    EXPECT_EQ(bubbles.Add(u"third"), 1u);
    bubbles.RemoveAll();
}

// Markup in a text is shown as text; only its line breaks become breaks.
TEST(NotificationBubbles, ATextIsEscapedBeforeItsLineBreaksBecomeBreaks) {
    EXPECT_EQ(NotificationText(u"a<b> & \"c\" 'd'\r\ne\rf\n"),
              u"a&lt;b&gt; &amp; &quot;c&quot; &#39;d&#39;<br>e\rf\n");
    NotificationBubbles bubbles;
    bubbles.Add(u"Map 1 <new>\r\nLine & two");
    const std::vector<platform::Toast> shown = platform::DeviceToasts().Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, u"Notification");
    EXPECT_EQ(shown[0].seconds, 20u);
    EXPECT_EQ(shown[0].icon, 225u);
    EXPECT_NE(shown[0].htmlBody.find(u"name='cmd:225' value='Close'"), std::u16string::npos);
    EXPECT_EQ(platform::ToastBodyLines(shown[0].htmlBody),
              (std::vector<std::u16string>{u"Map 1 <new>", u"Line & two"}));
    bubbles.RemoveAll();
}

// Bubbles come from the update thread while the user-interface thread adds its own: every one
// gets a number of its own.
TEST(NotificationBubbles, ThreadsAddingAtOnceGetNumbersOfTheirOwn) {
    NotificationBubbles bubbles;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&bubbles] {
            for (int i = 0; i < 25; ++i)
                bubbles.Add(u"note");
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    std::vector<u32> numbers = ShownNumbers();
    std::sort(numbers.begin(), numbers.end());
    ASSERT_EQ(numbers.size(), 100u);
    for (u32 i = 0; i < 100; ++i)
        EXPECT_EQ(numbers[i], i + 1);
    bubbles.RemoveAll();
}

}  // namespace
}  // namespace mv
