#include "app/shell/notification_bubbles.h"

#include "app/shell/trace.h"
#include "app/shell/ui_code_page.h"
#include "platform/text/text.h"
#include "platform/widgets/dialogs/toasts.h"

namespace mv {

std::u16string NotificationText(std::u16string_view text) {
    std::u16string escaped;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            escaped += u"<br>";
            ++i;
            continue;
        }
        switch (c) {
            case u'&':
                escaped += u"&amp;";
                break;
            case u'<':
                escaped += u"&lt;";
                break;
            case u'>':
                escaped += u"&gt;";
                break;
            case u'"':
                escaped += u"&quot;";
                break;
            case u'\'':
                escaped += u"&#39;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

std::u16string NotificationBody(std::u16string_view notificationText) {
    return std::u16string(
               u"<html><body><p><form method=\"POST\" action=><p align=right><input type=button "
               u"name='cmd:") +
           platform::Utf8ToUtf16(std::to_string(NotificationBubbles::kCloseCommand)) +
           u"' value='" + std::u16string(Localised(u"Close", u"Закрыть")) + u"'></p><p>" +
           std::u16string(notificationText) + u"</p></body></html>";
}

u32 NotificationBubbles::Add(std::u16string_view text) {
    const std::u16string shown = NotificationText(text);
    const std::u16string title(Localised(u"Notification", u"Уведомление"));
    const platform::LockGuard hold(lock_);
    const u32 number = ++added_;
    platform::DeviceToasts().Add(platform::Toast{.number = number,
                                                 .title = title,
                                                 .htmlBody = NotificationBody(shown),
                                                 .seconds = kSeconds,
                                                 .icon = kIcon});
    Trace("notify add " + std::to_string(number) + ' ' + TraceQuoted(title) + ' ' +
          TraceQuoted(shown));
    return number;
}

void NotificationBubbles::RemoveAll() {
    const platform::LockGuard hold(lock_);
    for (; added_ > 0; --added_) {
        platform::DeviceToasts().Remove(added_);
        Trace("notify remove " + std::to_string(added_));
    }
}

}  // namespace mv
