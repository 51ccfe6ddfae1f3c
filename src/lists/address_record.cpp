#include "lists/address_record.h"

#include <bit>
#include <cmath>
#include <cstring>

#include "core/map/cells/packed_record.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/context/map_catalog.h"
#include "core/map/support/alloc.h"
#include "platform/text/code_page.h"

namespace mv {
namespace {

constexpr std::size_t kFirstRead = 1023;
constexpr std::size_t kCoordinateBytes = 8;
constexpr std::size_t kMaxHouseUnits = 1023;

}  // namespace

std::optional<AddressEntry> AddressRecordEntry(std::span<const u8> record, u32 house) {
    if (house == 0) return std::nullopt;
    std::size_t at = 0;
    for (u32 i = 1;; ++i) {
        if (record.size() - at < kCoordinateBytes) return std::nullopt;
        const u8* text = record.data() + at + kCoordinateBytes;
        const std::size_t room = record.size() - at - kCoordinateBytes;
        const void* nul = std::memchr(text, '\0', room);
        if (nul == nullptr) return std::nullopt;
        const std::size_t length = static_cast<std::size_t>(static_cast<const u8*>(nul) - text);
        if (i == house) {
            const f32 latitude = std::bit_cast<f32>(LoadU32(record.data() + at));
            const f32 longitude = std::bit_cast<f32>(LoadU32(record.data() + at + 4));
            if (!std::isfinite(latitude) || !std::isfinite(longitude)) return std::nullopt;
            return AddressEntry{{latitude, longitude},
                                {reinterpret_cast<const char*>(text), length}};
        }
        at += kCoordinateBytes + length + 1;
    }
}

jCtxChart* FirstContentCell(jCtxChart* first) {
    for (jCtxChart* cell = first; cell != nullptr; cell = cell->Next()) {
        if ((cell->flags & jCtxChart::kFlagStarred) != 0) return cell;
    }
    return nullptr;
}

std::optional<EngineVector<u8>> ReadAddressRecord(const MapCatalog& catalog,
                                                  const jChart& contentCell, u32 streetKey) {
    if (streetKey == 0 || streetKey >= contentCell.FeatureCount() || streetKey > 0x7FFFFFFFu) {
        return std::nullopt;
    }
    EngineVector<u8> record{MV_ALLOC_TAG};
    if (!ReserveOrRefuse(record, kFirstRead)) return std::nullopt;
    record.resize(kFirstRead);
    i32 size = catalog.ReadMember(kAddressMember, static_cast<i32>(streetKey), record);
    if (size < 0) {
        const u32 needed = static_cast<u32>(-static_cast<i64>(size));
        if (needed > kMaxAddressRecord || !ReserveOrRefuse(record, needed)) return std::nullopt;
        record.resize(needed);
        size = catalog.ReadMember(kAddressMember, static_cast<i32>(streetKey), record);
    }
    if (size <= 0) return std::nullopt;
    record.resize(static_cast<std::size_t>(size));
    return record;
}

std::u16string HouseNumberText(const MapCatalog& catalog, std::string_view number) {
    std::u16string text = CodePageToUtf16(catalog.codePage, number);
    if (text.size() > kMaxHouseUnits) text.resize(kMaxHouseUnits);
    return text;
}

std::optional<House> ReadAddress(const MapCatalog& catalog, const jChart& contentCell,
                                 u32 streetKey, u32 house) {
    if (house == 0) return std::nullopt;
    const std::optional<EngineVector<u8>> record =
        ReadAddressRecord(catalog, contentCell, streetKey);
    if (!record) return std::nullopt;
    const std::optional<AddressEntry> entry = AddressRecordEntry(*record, house);
    if (!entry) return std::nullopt;
    return House{HouseNumberText(catalog, entry->number), entry->position};
}

}  // namespace mv
