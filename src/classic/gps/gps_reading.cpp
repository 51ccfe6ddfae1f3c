// The COM-port thread's read window: sentences assembled from the port's bytes, the newest GGA
// and RMC handled into the fix, the position carried on between fixes and the receiver's
// silence.
#include <algorithm>

#include "classic/gps/carry_on.h"
#include "classic/gps/gps_context.h"
#include "core/receiver/nmea_sentences.h"
#include "platform/time/clock.h"

namespace mv::classic {
namespace {

constexpr f64 kMetresPerSecondPerKnot = 0.5144444444444445;
// The position is carried on between 251 ms and 6 s after a fix, 250 ms apart at the most often.
constexpr u32 kFirstExtrapolation = 251;
constexpr u32 kLastExtrapolation = 6000;
constexpr u32 kExtrapolationSpacing = 250;

}  // namespace

i32 jGPSContext::HandleNmeaSentence(std::u16string_view text) {
    const NmeaReading reading = ReadNmeaSentence(text);
    if (reading.kind == NmeaKind::kRmc) {
        if (!reading.positioned) return 0;
        fixLatitude = reading.latitude;
        fixLongitude = reading.longitude;
        fixSpeed = reading.knots * kMetresPerSecondPerKnot;
        fixCourse = reading.course;
        fixTick = platform::TickCount();
        if (fixQuality < 0.0f) fixQuality = 0.0f;
    } else if (reading.kind == NmeaKind::kGga) {
        if (reading.positioned) {
            fixLatitude = reading.latitude;
            fixLongitude = reading.longitude;
            fixQuality = static_cast<f32>(reading.hdop);
        } else {
            fixQuality = -1.0f;
        }
    } else {
        return 0;
    }
    dataSeen = true;
    fixState = 2;
    return 1;
}

void jGPSContext::Extrapolate(u32 now) {
    const f64 v = speed;
    const f64 heading = course;
    if (fixState != 0 || !CarriesOn(v) || heading == kNoHeading) return;
    const u32 sinceFix = now - fixTick;
    if (sinceFix < kFirstExtrapolation || sinceFix >= kLastExtrapolation ||
        now - extrapolationTick <= kExtrapolationSpacing) {
        return;
    }
    GeoPoint from;
    {
        const platform::LockGuard lock(positionLock_);
        from = position;
    }
    const f64 t = sinceFix * 0.001;
    const u32 previous = previousFixTime;
    const f64 a =
        previous != 0 ? Deceleration(previousSpeed, v, static_cast<i32>(fixTick - previous)) : 0.0;
    const std::optional<GeoPoint> ahead = CarryOn(from, v * t - a * t * t, heading);
    if (!ahead) return;
    fixLatitude = ahead->latitude;
    fixLongitude = ahead->longitude;
    fixState = 1;
    extrapolationTick = now;
    dataEvent.Set();
}

void jGPSContext::KeepSentence(std::u16string_view text, u32 now) {
    const NmeaKind kind = NmeaSentenceKind(text);
    SentenceSlot* slot = kind == NmeaKind::kGga ? &gga_ : kind == NmeaKind::kRmc ? &rmc_ : nullptr;
    if (slot == nullptr) return;
    slot->length = std::min(text.size(), kSentenceSlot);
    std::copy_n(text.begin(), slot->length, slot->text.begin());
    slot->text[slot->length] = u'\0';
    slot->tick = now;
    slot->held = true;
}

i32 jGPSContext::ReadGpsData() {
    // Held for the whole window: a port closed meanwhile is closed for good once it ends.
    const std::shared_ptr<platform::SerialPort> port = Port();
    if (!port) return 0;
    const u32 start = platform::TickCount();
    u32 now = start;
    gga_.held = false;
    rmc_.held = false;
    bool failed = false;
    while (now - start < kReadWindow) {
        if (!running || Port() == nullptr) return 0;
        Extrapolate(now);
        std::array<u8, 1024> buffer;
        const std::optional<std::size_t> count = port->Read(buffer);
        if (!running) return 0;
        if (!count || *count == 0) {
            failed = true;
            break;
        }
        for (std::size_t i = 0; i < *count; ++i) {
            if (const std::optional<std::u16string_view> text = sentences.Take(buffer[i]))
                KeepSentence(*text, now);
        }
        now = platform::TickCount();
    }

    i32 result = 0;
    if (rmc_.held && gga_.held) {
        // The older of the two first, so that the newer has the last word.
        const bool rmcFirst = static_cast<i32>(rmc_.tick - gga_.tick) < 0;
        const i32 first = HandleNmeaSentence((rmcFirst ? rmc_ : gga_).View());
        const i32 second = HandleNmeaSentence((rmcFirst ? gga_ : rmc_).View());
        result = first != 0 || second != 0 ? 1 : 0;
    } else if (rmc_.held || gga_.held) {
        result = HandleNmeaSentence((rmc_.held ? rmc_ : gga_).View());
    } else {
        result = NoSentence(failed, now);
    }
    if (running && result != 0) dataEvent.Set();
    return result;
}

i32 jGPSContext::NoSentence(bool failed, u32 now) {
    i32 result = 0;
    if (!failed) {
        // Data flows but holds no fix.
        fixQuality = -1.0f;
        fixState = 2;
        result = 1;
    }
    if (now - fixTime > silenceLimit && now - lastReportTime > silenceLimit) {
        if (failed) {
            if (running && dataSeen) OnGpsDataTimeout();
            fixQuality = -1.5f;
        } else {
            fixQuality = -1.0f;
        }
        fixState = 2;
        lastReportTime = now;
        result = 1;
    }
    return result;
}

}  // namespace mv::classic
