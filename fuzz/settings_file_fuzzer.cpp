// maravel.settings from bytes: read, it must write back byte for byte; each value set again
// must change nothing, and values set anew must read back with every other value as it was;
// every text value read as the settings read texts: a scrambled login, a key list, an atlas.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/settings/atlas_setting.h"
#include "app/settings/key_codes.h"
#include "app/settings/login_scrambling.h"
#include "platform/settings/settings_format.h"

namespace {

void ReadAsEverySettingText(std::u16string_view text) {
    const mv::ServiceLogin decoded = mv::DecodeLogin(text, mv::kLoginKey);
    // The separator lies between the two when there is a password.
    const std::size_t bytes =
        decoded.login.size() + (decoded.password.empty() ? 0 : 1 + decoded.password.size());
    if (bytes > mv::kLargestScrambledBytes) __builtin_trap();

    std::array<mv::u32, mv::KeyCodes::kButtons> codes{};
    const std::size_t read = mv::ReadKeyList(text, codes);
    std::array<mv::u32, mv::KeyCodes::kButtons> again{};
    const std::span<const mv::u32> taken(codes.data(), read);
    if (mv::ReadKeyList(mv::FormatKeyList(taken), again) != read) __builtin_trap();
    if (!std::equal(taken.begin(), taken.end(), again.begin())) __builtin_trap();

    mv::AtlasPaths(text);
}

// Places compare as the store finds them, without regard to ASCII case.
bool SameValues(const mv::platform::Settings& a, const mv::platform::Settings& b) {
    if (a.size() != b.size()) return false;
    for (const auto& [place, value] : a) {
        const auto found = b.find(place);
        if (found == b.end() || found->second != value) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using mv::platform::SettingPlace;
    using mv::platform::SettingsText;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    SettingsText file(text);
    if (file.Text() != text) __builtin_trap();
    const mv::platform::Settings read = file.Values();
    for (const auto& [place, value] : read) {
        file.Set(place, value);
        if (const auto* string = std::get_if<std::u16string>(&value))
            ReadAsEverySettingText(*string);
    }
    if (file.Text() != text) __builtin_trap();

    const SettingPlace added{u"Software\\Ulvarin\\Maravel\\Settings", u"Fuzz"};
    file.Set(added, 7);
    if (!read.empty()) file.Set(read.begin()->first, u"changed");
    if (!SameValues(SettingsText(file.Text()).Values(), file.Values())) __builtin_trap();
    return 0;
}
