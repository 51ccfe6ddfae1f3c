// The Traffic Service page: the login, how often traffic is sent and updates are checked, and
// the service's switches.
#include <algorithm>
#include <array>

#include "app/maravel_doc.h"
#include "app/maravel_view.h"
#include "app/resources/command_ids.h"
#include "app/resources/settings_templates.h"
#include "app/settings/settings_table.h"
#include "app/settings_pages/page_lists.h"
#include "app/settings_pages/settings_pages.h"
#include "app/ui_code_page.h"
#include "platform/calendar.h"
#include "platform/code_page.h"
#include "platform/message_box.h"

namespace mv {
namespace {

using namespace traffic_page;
using platform::Dialog;
using platform::DialogEvent;

constexpr std::array<LocalisedItem, 6> kSendPeriods{{{u"never", u"никогда"},
                                                     {u"1 min.", u"1 мин."},
                                                     {u"2 min.", u"2 мин."},
                                                     {u"3 min.", u"3 мин."},
                                                     {u"4 min.", u"4 мин."},
                                                     {u"5 min.", u"5 мин."}}};
constexpr std::array<LocalisedItem, 5> kUpdatePeriodItems{{{u"never", u"никогда"},
                                                           {u"5 min.", u"5 мин."},
                                                           {u"10 min.", u"10 мин."},
                                                           {u"15 min.", u"15 мин."},
                                                           {u"30 min.", u"30 мин."}}};
constexpr std::array<u16, 5> kUpdateMinutes{0, 5, 10, 15, 30};
// The stored login keeps "login|password" in at most this many bytes of the ANSI code page.
constexpr i32 kLongestLogin = 127;

i32 UpdatePeriodItem(u16 minutes) {
    const auto found = std::ranges::find(kUpdateMinutes, minutes);
    return found == kUpdateMinutes.end() ? -1 : static_cast<i32>(found - kUpdateMinutes.begin());
}

// The update list and the jams box follow the traffic period: both off with "never".
void FollowSendPeriod(Dialog& page) {
    const bool sending = page.ComboSelection(kSendPeriod) != 0;
    page.EnableDlgItem(kUpdatePeriod, sending);
    page.EnableDlgItem(kJamSuspicion, sending);
    if (sending || page.ComboSelection(kSendPeriod) < 0) return;
    page.SetComboSelection(kUpdatePeriod, 0);
    page.CheckDlgButton(kJamSuspicion, false);
}

void InitTrafficPage(MaravelDoc& doc, Dialog& page) {
    page.SetDlgItemText(kLogin, doc.settings.login);
    page.SetDlgItemText(kPassword, doc.settings.password);
    FillList(page, kSendPeriod, kSendPeriods);
    const u16 sendPeriod = doc.context.sendTrafficPeriod;
    SelectStored(page, kSendPeriod, sendPeriod);
    FillList(page, kUpdatePeriod, kUpdatePeriodItems);
    SelectStored(page, kUpdatePeriod, UpdatePeriodItem(doc.settings.updatePeriod));
    page.CheckDlgButton(kJamSuspicion, JamSuspicionOn(doc.context));
    page.CheckDlgButton(kHoldInternet, doc.settings.holdInternet);
    page.CheckDlgButton(kWarnOnError, doc.settings.warnOnUpdateError);
    if (sendPeriod == 0) {
        page.EnableDlgItem(kUpdatePeriod, false);
        page.EnableDlgItem(kJamSuspicion, false);
    }
}

// "login|password" fits the stored value and the login holds no '|'.
bool LoginFits(std::u16string_view login, std::u16string_view password) {
    if (login.find(u'|') != std::u16string_view::npos) return false;
    const std::u16string joined = std::u16string(login) + u"|" + std::u16string(password);
    const i32 bytes = WideToMultiByteString(platform::AnsiCodePage(), joined.data(),
                                            static_cast<i32>(joined.size()), nullptr, 0);
    return bytes <= kLongestLogin;
}

// The update cycle's timer again at once while the receiver runs.
void RearmUpdateTimer(MaravelDoc& doc, u16 before, u16 minutes) {
    MaravelView* view = doc.view;
    if (view == nullptr || doc.context.GetGpsState() == 0) return;
    if (before != 0) {
        view->KillTimer(kUpdateTimer);
        view->updateDue = 0;
    }
    if (minutes == 0) return;
    view->SetTimer(kUpdateTimer, u32{minutes} * 60000);
    view->updateDue = platform::CalendarSeconds(platform::LocalTime()) + i64{minutes} * 60 + 30;
}

bool ApplyTrafficPage(MaravelDoc& doc, Dialog& page) {
    const std::u16string login = page.GetDlgItemText(kLogin);
    const std::u16string password = page.GetDlgItemText(kPassword);
    if (!LoginFits(login, password)) {
        doc.ShowMessage(Localised(u"Login or password too long, or login with '|'",
                                  u"Имя или пароль слишком длинные, или имя содержит '|'"),
                        platform::kMessageBoxIconStop);
        return false;
    }
    doc.settings.login = login;
    doc.settings.password = password;
    AppContext& context = doc.context;
    if (const std::optional<i32> minutes = ChosenItem(page, kSendPeriod);
        minutes && *minutes != context.sendTrafficPeriod) {
        context.SetSendTrafficPeriod(static_cast<u16>(*minutes));
        doc.traffic.RestartTimer();
    }
    if (const std::optional<i32> item = ChosenItem(page, kUpdatePeriod)) {
        const u16 minutes = kUpdateMinutes[static_cast<std::size_t>(*item)];
        const u16 before = doc.settings.updatePeriod;
        doc.settings.updatePeriod = minutes;
        if (minutes != before) RearmUpdateTimer(doc, before, minutes);
    }
    const bool suspicion = page.IsDlgButtonChecked(kJamSuspicion);
    if (suspicion != JamSuspicionOn(context)) context.EnableJamSuspicion(suspicion);
    doc.settings.holdInternet = page.IsDlgButtonChecked(kHoldInternet);
    doc.settings.warnOnUpdateError = page.IsDlgButtonChecked(kWarnOnError);
    return true;
}

bool HandleTrafficPage(MaravelDoc& doc, Dialog& page, const DialogEvent& event) {
    switch (event.kind) {
        case DialogEvent::Kind::kInit:
            InitTrafficPage(doc, page);
            return true;
        case DialogEvent::Kind::kCommand:
            if (event.command != kSendPeriod) return false;
            FollowSendPeriod(page);
            return true;
        case DialogEvent::Kind::kApply:
            return ApplyTrafficPage(doc, page);
        default:
            return false;
    }
}

}  // namespace

platform::PropertyPage TrafficSettingsPage(MaravelDoc& doc) {
    return {SettingsTemplate(kTrafficPageTemplate, UiCodePage()),
            [&doc](Dialog& page, const DialogEvent& event) {
                return HandleTrafficPage(doc, page, event);
            }};
}

}  // namespace mv
