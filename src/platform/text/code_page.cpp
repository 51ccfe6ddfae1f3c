#include "platform/text/code_page.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

#include "platform/text/code_page_tables.h"
#include "platform/text/text.h"

namespace mv {
namespace {

const platform::CodePageTable* TableFor(u32 codePage) {
    return platform::FindCodePageTable(codePage == 0 ? platform::AnsiCodePage() : codePage);
}

char16_t UnitOf(const platform::CodePageTable& table, char byte) {
    const u8 value = static_cast<u8>(byte);
    return value < 0x80 ? value : table.unitOfByte[value - 0x80];
}

char ByteOf(const platform::CodePageTable& table, char16_t unit) {
    if (unit < 0x80) return static_cast<char>(unit);
    const auto found = std::lower_bound(
        table.byteOfUnit.begin(), table.byteOfUnit.end(), unit,
        [](const platform::UnitAndByte& entry, char16_t wanted) { return entry.unit < wanted; });
    if (found == table.byteOfUnit.end() || found->unit != unit) return '?';
    return static_cast<char>(found->byte);
}

// Both directions map one unit to one unit, so they share the device's rules on lengths and
// capacities and differ only in `convert`.
template <typename From, typename To, typename Convert>
i32 ConvertUnits(const From* text, i32 length, To* buffer, i32 capacity, Convert convert) {
    if (text == nullptr || length == 0 || length < -1) return 0;
    if (capacity < 0 || (buffer == nullptr && capacity > 0)) return 0;
    const std::size_t count =
        length == -1 ? std::char_traits<From>::length(text) + 1 : static_cast<std::size_t>(length);
    if (count > static_cast<std::size_t>(std::numeric_limits<i32>::max())) return 0;
    if (capacity == 0) return static_cast<i32>(count);
    if (count > static_cast<std::size_t>(capacity)) return 0;
    std::transform(text, text + count, buffer, convert);
    return static_cast<i32>(count);
}

}  // namespace

namespace platform {

u32 AnsiCodePage() {
    if (const char* forced = std::getenv("MARAVEL_CODEPAGE")) {
        const std::string_view value(forced);
        if (value == "1251") return 1251;
        if (value == "1252") return 1252;
    }
    const char* language = std::getenv("LANG");
    return language != nullptr && std::string_view(language).starts_with("ru") ? 1251 : 1252;
}

}  // namespace platform

i32 MultiByteToWideString2(u32 codePage, const char* text, i32 length, char16_t* buffer,
                           i32 capacity) {
    const platform::CodePageTable* table = TableFor(codePage);
    if (table == nullptr) return 0;
    return ConvertUnits(text, length, buffer, capacity,
                        [table](char byte) { return UnitOf(*table, byte); });
}

i32 WideToMultiByteString(u32 codePage, const char16_t* text, i32 length, char* buffer,
                          i32 capacity) {
    const platform::CodePageTable* table = TableFor(codePage);
    if (table == nullptr) return 0;
    return ConvertUnits(text, length, buffer, capacity,
                        [table](char16_t unit) { return ByteOf(*table, unit); });
}

std::u16string CodePageToUtf16(u32 codePage, std::string_view text) {
    if (codePage == kUtf8CodePage) return platform::Utf8ToUtf16(text);
    const platform::CodePageTable* table = TableFor(codePage);
    if (table == nullptr) return {};
    std::u16string wide(text.size(), u'\0');
    std::transform(text.begin(), text.end(), wide.begin(),
                   [table](char byte) { return UnitOf(*table, byte); });
    return wide;
}

}  // namespace mv
