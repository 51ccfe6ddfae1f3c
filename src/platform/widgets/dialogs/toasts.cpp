#include "platform/widgets/dialogs/toasts.h"

#include <algorithm>
#include <array>
#include <utility>

namespace mv::platform {
namespace {

struct ToastEntity {
    std::u16string_view name;
    char16_t character;
};

constexpr std::array<ToastEntity, 7> kToastEntities{{{u"&amp;", u'&'},
                                                     {u"&lt;", u'<'},
                                                     {u"&gt;", u'>'},
                                                     {u"&quot;", u'"'},
                                                     {u"&apos;", u'\''},
                                                     {u"&#39;", u'\''},
                                                     {u"&nbsp;", u'\u00A0'}}};

bool IsLineBreakTag(std::u16string_view tag) {
    std::u16string name(tag.substr(1, tag.size() - 2));
    name.erase(std::remove(name.begin(), name.end(), u'/'), name.end());
    name.erase(std::remove(name.begin(), name.end(), u' '), name.end());
    return name.size() == 2 && (name[0] == u'b' || name[0] == u'B') &&
           (name[1] == u'r' || name[1] == u'R');
}

}  // namespace

void Toasts::Add(Toast toast) {
    const LockGuard hold(lock_);
    ++changes_;
    const auto same = std::find_if(shown_.begin(), shown_.end(), [&](const Toast& shown) {
        return shown.number == toast.number;
    });
    if (same != shown_.end()) {
        *same = std::move(toast);
        return;
    }
    shown_.push_back(std::move(toast));
}

void Toasts::Remove(u32 number) {
    const LockGuard hold(lock_);
    ++changes_;
    std::erase_if(shown_, [number](const Toast& shown) { return shown.number == number; });
}

std::vector<Toast> Toasts::Shown() const {
    const LockGuard hold(lock_);
    return shown_;
}

Toasts& DeviceToasts() {
    static Toasts toasts;
    return toasts;
}

std::vector<std::u16string> ToastBodyLines(std::u16string_view html) {
    std::vector<std::u16string> lines(1);
    std::size_t at = 0;
    while (at < html.size()) {
        const char16_t c = html[at];
        if (c == u'<') {
            const std::size_t end = html.find(u'>', at);
            if (end == std::u16string_view::npos) break;
            if (IsLineBreakTag(html.substr(at, end - at + 1))) lines.emplace_back();
            at = end + 1;
            continue;
        }
        if (c == u'&') {
            const auto entity = std::find_if(
                kToastEntities.begin(), kToastEntities.end(),
                [&](const ToastEntity& known) { return html.substr(at).starts_with(known.name); });
            if (entity != kToastEntities.end()) {
                lines.back() += entity->character;
                at += entity->name.size();
                continue;
            }
        }
        lines.back() += c;
        ++at;
    }
    return lines;
}

}  // namespace mv::platform
