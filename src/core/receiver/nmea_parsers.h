#pragma once

#include <cstddef>
#include <string_view>

#include "platform/int_types.h"

namespace mv {

// The parsers of the receiver's NMEA 0183 sentences, over the wide text of one sentence. A
// number field holds digits and at most one '.'; anything else (signs, exponents, blanks, "nan")
// makes it missing. Every scan stops at the end of the text.

// Four fields: latitude as degrees and minutes run together ("5530.000"), 'N' or 'S', longitude
// likewise with three digits of degrees, 'E' or 'W'; radians out. Gives the index of the
// longitude's letter in `text`, or 0 when a field is missing, a letter is wrong, the minutes are
// 60 or more, or the latitude lies beyond 90 degrees or the longitude beyond 180.
std::size_t ParseNmeaLatLon(std::u16string_view text, f64& latitude, f64& longitude);

// An RMC sentence from the last letter of its type on: status 'A', the position, the speed in
// knots (empty: 0) and the course in degrees (empty: -7200, no course). False when the status is
// not 'A' or a field is missing.
bool ParseRmcFields(std::u16string_view text, f64& latitude, f64& longitude, f64& knots,
                    f64& course);

// A GGA sentence from the last letter of its type on: the position and the HDOP (empty: 0).
// False when a field is missing, and when the fix-quality field is "0": a receiver without a fix
// repeats its last position, which is no position.
bool ParseGgaFields(std::u16string_view text, f64& latitude, f64& longitude, f64& hdop);

// The sentence after its '$': the exclusive-or of every character (low eight bits) before the
// first '*' equals the hexadecimal number after it. False without a '*' or a number there.
bool CheckNmeaChecksum(std::u16string_view text);

}  // namespace mv
