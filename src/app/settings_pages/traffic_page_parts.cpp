#include "app/settings_pages/traffic_page_parts.h"

#include <algorithm>
#include <array>

#include "app/resources/settings_templates.h"
#include "app/settings_pages/page_lists.h"
#include "app/shell/ui_code_page.h"
#include "platform/text/code_page.h"

namespace mv {
namespace {

using namespace traffic_page;
using platform::Dialog;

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

// "login|password" fits the stored value and the login holds no '|'.
bool LoginFits(std::u16string_view login, std::u16string_view password) {
    if (login.find(u'|') != std::u16string_view::npos) return false;
    const std::u16string joined = std::u16string(login) + u"|" + std::u16string(password);
    const i32 bytes = WideToMultiByteString(platform::AnsiCodePage(), joined.data(),
                                            static_cast<i32>(joined.size()), nullptr, 0);
    return bytes <= kLongestLogin;
}

}  // namespace

void InitTrafficControls(Dialog& page, const DocumentSettings& settings, u16 sendPeriod,
                         bool jamSuspicion) {
    page.SetDlgItemText(kLogin, settings.login);
    page.SetDlgItemText(kPassword, settings.password);
    FillList(page, kSendPeriod, kSendPeriods);
    SelectStored(page, kSendPeriod, sendPeriod);
    FillList(page, kUpdatePeriod, kUpdatePeriodItems);
    SelectStored(page, kUpdatePeriod, UpdatePeriodItem(settings.updatePeriod));
    page.CheckDlgButton(kJamSuspicion, jamSuspicion);
    page.CheckDlgButton(kHoldInternet, settings.holdInternet);
    page.CheckDlgButton(kWarnOnError, settings.warnOnUpdateError);
    if (sendPeriod == 0) {
        page.EnableDlgItem(kUpdatePeriod, false);
        page.EnableDlgItem(kJamSuspicion, false);
    }
}

bool HandleTrafficCommand(Dialog& page, u32 command) {
    if (command != kSendPeriod) return false;
    const bool sending = page.ComboSelection(kSendPeriod) != 0;
    page.EnableDlgItem(kUpdatePeriod, sending);
    page.EnableDlgItem(kJamSuspicion, sending);
    if (sending || page.ComboSelection(kSendPeriod) < 0) return true;
    page.SetComboSelection(kUpdatePeriod, 0);
    page.CheckDlgButton(kJamSuspicion, false);
    return true;
}

std::optional<TrafficPageChoice> ReadTrafficControls(
    Dialog& page, DocumentSettings& settings,
    const std::function<void(std::u16string_view)>& showStop) {
    const std::u16string login = page.GetDlgItemText(kLogin);
    const std::u16string password = page.GetDlgItemText(kPassword);
    if (!LoginFits(login, password)) {
        if (showStop) {
            showStop(Localised(u"Login or password too long, or login with '|'",
                               u"Имя или пароль слишком длинные, или имя содержит '|'"));
        }
        return std::nullopt;
    }
    settings.login = login;
    settings.password = password;
    TrafficPageChoice choice;
    if (const std::optional<i32> minutes = ChosenItem(page, kSendPeriod))
        choice.sendPeriod = static_cast<u16>(*minutes);
    if (const std::optional<i32> item = ChosenItem(page, kUpdatePeriod))
        choice.updatePeriod = kUpdateMinutes[static_cast<std::size_t>(*item)];
    choice.jamSuspicion = page.IsDlgButtonChecked(kJamSuspicion);
    settings.holdInternet = page.IsDlgButtonChecked(kHoldInternet);
    settings.warnOnUpdateError = page.IsDlgButtonChecked(kWarnOnError);
    return choice;
}

}  // namespace mv
