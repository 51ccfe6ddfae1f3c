#include "app/settings_pages/gps_page_parts.h"

#include <array>
#include <string>

#include "app/resources/settings_templates.h"
#include "app/settings_pages/page_lists.h"
#include "app/shell/ui_code_page.h"
#include "platform/text/text.h"

namespace mv {
namespace {

using namespace gps_page;

constexpr i32 kLastComPort = 19;
constexpr std::array<std::u16string_view, 8> kPortSpeeds{u"1200",  u"2400",  u"4800",  u"9600",
                                                         u"14400", u"38400", u"57600", u"115200"};

}  // namespace

void InitPortControls(platform::Dialog& page, i32 comPort, i32 baudIndex) {
    page.AddComboItem(kPort, Localised(u"None", u"Нет"), 0);
    for (i32 port = 1; port <= kLastComPort; ++port)
        page.AddComboItem(kPort, platform::Utf8ToUtf16("COM" + std::to_string(port) + ":"), port);
    SelectStored(page, kPort, comPort);
    for (std::size_t i = 0; i < kPortSpeeds.size(); ++i)
        page.AddComboItem(kSpeed, kPortSpeeds[i], static_cast<i64>(i) + 1);
    SelectStored(page, kSpeed, baudIndex - 1);
}

PortChoice ChosenPort(platform::Dialog& page, i32 comPort, i32 baudIndex) {
    const std::optional<i32> speed = ChosenItem(page, kSpeed);
    return {ChosenItem(page, kPort).value_or(comPort), speed ? *speed + 1 : baudIndex};
}

}  // namespace mv
