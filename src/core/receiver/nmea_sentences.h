#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "core/map/geometry/points.h"
#include "platform/int_types.h"

namespace mv {

// The sentences the reader takes a fix from.
enum class NmeaKind { kOther, kRmc, kGga };

// The kind of a sentence, from its '$' on, by its type alone ("$GPRMC", "$GNGGA", ...).
NmeaKind NmeaSentenceKind(std::u16string_view sentence);

// What an RMC or GGA sentence says.
struct NmeaReading {
    // kOther also for an RMC or GGA whose checksum fails.
    NmeaKind kind = NmeaKind::kOther;
    // The fields held a position: a valid RMC, or a GGA with a fix.
    bool positioned = false;
    f64 latitude = 0.0;  // radians
    f64 longitude = 0.0;
    f64 knots = 0.0;   // RMC only
    f64 course = 0.0;  // RMC only, degrees
    f64 hdop = 0.0;    // GGA only
};

// Reads a sentence from its '$' on.
NmeaReading ReadNmeaSentence(std::u16string_view sentence);

// The position (radians) of the first RMC or GGA sentence of `log` that has one.
std::optional<GeoPoint> FirstNmeaPosition(std::span<const u8> log);

// Assembles sentences from a receiver's bytes, one character a byte: each from a '$' (which drops
// a sentence begun) to a line end. Bytes outside a sentence are passed over, and a sentence that
// grows to kLongest characters is dropped.
class NmeaSentenceAssembler {
public:
    static constexpr std::size_t kLongest = 1023;

    // The sentence that `byte` ends, valid until the next call; nothing while none ends.
    std::optional<std::u16string_view> Take(u8 byte);
    // Forgets a sentence begun, as when the port closes.
    void Drop() { length_ = 0; }

private:
    std::array<char16_t, kLongest> text_{};
    std::size_t length_ = 0;
};

}  // namespace mv
