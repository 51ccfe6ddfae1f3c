#pragma once

#include <random>
#include <string>
#include <string_view>

#include "platform/int_types.h"

namespace mv::tool {

// One second of a made-up drive as a receiver reports it, counted from 01.06.2013 08:00:00.
struct GeneratedFix {
    u32 second = 0;
    // False: the receiver has no fix (RMC status V, GGA quality 0, no position).
    bool hasFix = true;
    f64 latitude = 0.0;   // degrees
    f64 longitude = 0.0;  // degrees
    f64 speedKmh = 0.0;
    f64 course = 0.0;  // degrees, any turn; written as 0..360
};

// "$BODY*HH\r\n" with the checksum of BODY.
std::string NmeaSentence(std::string_view body);
// The RMC and the GGA sentence of `fix`, positions in minutes to 4 decimals.
std::string FormatGeneratedFix(const GeneratedFix& fix);

// Normally distributed numbers (mean 0, deviation 1) by the Box-Muller transform over a 64-bit
// Mersenne twister: the same numbers from the same seed with any standard library, which the
// library's own distributions do not promise.
class NormalNoise {
public:
    explicit NormalNoise(u64 seed) : engine_(seed) {}
    f64 Next();

private:
    // Uniform in (0, 1], from the top 53 bits of one draw.
    f64 Uniform();

    std::mt19937_64 engine_;
    f64 spare_ = 0.0;
    bool hasSpare_ = false;
};

}  // namespace mv::tool
