// maravel.settings from bytes: parsed, written again and parsed back, which must give the same
// file; every text value read as the settings read texts: a scrambled login, a key list, an
// atlas.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/settings/atlas_setting.h"
#include "app/settings/key_codes.h"
#include "app/settings/login_scrambling.h"
#include "platform/settings_format.h"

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const mv::platform::Settings settings = mv::platform::ParseSettings(text);
    const std::string file = mv::platform::FormatSettings(settings);
    if (mv::platform::FormatSettings(mv::platform::ParseSettings(file)) != file) __builtin_trap();
    for (const auto& [place, value] : settings) {
        if (const auto* string = std::get_if<std::u16string>(&value))
            ReadAsEverySettingText(*string);
    }
    return 0;
}
