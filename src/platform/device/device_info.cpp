#include "platform/device/device_info.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

#include "platform/text/text.h"

namespace mv::platform {
namespace {

constexpr u32 kLinuxOsMajor = 5;
constexpr u32 kLargestOsMajor = 99;

std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string_view(value) : std::string_view();
}

}  // namespace

std::u16string OemInfo() {
    const char* forced = std::getenv("MARAVEL_OEMINFO");
    return forced != nullptr ? Utf8ToUtf16(forced) : u"Linux";
}

u32 OsMajorVersion() {
    const std::string_view forced = Environment("MARAVEL_OSMAJOR");
    u32 major = 0;
    const auto [end, error] = std::from_chars(forced.data(), forced.data() + forced.size(), major);
    const bool usable = !forced.empty() && error == std::errc() &&
                        end == forced.data() + forced.size() && major <= kLargestOsMajor;
    return usable ? major : kLinuxOsMajor;
}

std::u16string SystemLanguageName() {
    const std::string_view locale = Environment("LANG");
    // "ru_RU.UTF-8", "de_DE@euro", "C.UTF-8": the code ends where the territory, the charset
    // or the modifier begins.
    const std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
    static constexpr std::pair<std::string_view, std::u16string_view> kNames[] = {
        {"", u"English"},   {"C", u"English"}, {"POSIX", u"English"}, {"en", u"English"},
        {"ru", u"Russian"}, {"de", u"German"}, {"fr", u"French"},     {"es", u"Spanish"},
        {"it", u"Italian"}, {"pl", u"Polish"}, {"uk", u"Ukrainian"},
    };
    for (const auto& [known, name] : kNames) {
        if (code == known) return std::u16string(name);
    }
    return Utf8ToUtf16(code);
}

}  // namespace mv::platform
