// The intake of NMEA sentences: assembling them from the port's bytes, handling the newest RMC
// and GGA of each read step, dead reckoning between fixes and the silence of the receiver.
#include <algorithm>

#include "core/draw/context/scoped_context_lock.h"
#include "core/gps/gps_context.h"
#include "core/gps/nmea_parsers.h"
#include "core/map/angle_units.h"

namespace mv {
namespace {

constexpr f64 kMetresPerSecondPerKnot = 0.5144444444444445;

}  // namespace

i32 jGPSContext::HandleNmeaSentence(std::u16string_view text) {
    if (text.size() < 6 || text[0] != u'$') return 0;
    const std::u16string_view type = text.substr(3, 3);
    const std::u16string_view fields = text.substr(5);
    f64 latitude = 0.0;
    f64 longitude = 0.0;
    if (type == u"RMC") {
        if (!CheckNmeaChecksum(text.substr(1))) return 0;
        f64 knots = 0.0;
        f64 course = 0.0;
        if (ParseRmcFields(fields, latitude, longitude, knots, course)) {
            SetFix(latitude, longitude, knots * kMetresPerSecondPerKnot, course);
            if (navigation.fix.Read().quality < 0.0) SetFixQuality(0.0);
            navigation.fixSeen = true;
            return 1;
        }
        // A receiver that has lost its fix still talks: no fix, as a GGA of quality 0 says, not
        // silence, which would time it out and restart it.
        SetFixQuality(-1.0);
        return 1;
    }
    if (type == u"GGA") {
        if (!CheckNmeaChecksum(text.substr(1))) return 0;
        f64 hdop = 0.0;
        if (!ParseGgaFields(fields, latitude, longitude, hdop)) {
            SetFixQuality(-1.0);
            return 1;
        }
        if (hdop == 0.0 || hdop > 50.0) return 0;
        SetFixQuality(hdop);
        SetFixPosition(latitude, longitude);
        navigation.fixSeen = true;
        return 1;
    }
    return 0;
}

void jGPSContext::PredictBetweenFixes(u32 now) {
    if (navigation.fix.Flag() != NewFix::kNone) return;
    const ScopedLock lock(PositionLock());
    if (!lock.held()) return;
    if (MovesForDeadReckoning(navigation.position.speed) &&
        navigation.position.course != kNoHeading) {
        const u32 interval = std::max<u32>(lastRedrawTime, 100);
        const u32 age = now - navigation.fix.Read().receiveTick;
        if (age < 6000 && age > interval && now - lastPredictionTick > interval) {
            f64 latitude = 0.0;
            f64 longitude = 0.0;
            PredictPosition(navigation.position.fix.latitude, navigation.position.fix.longitude,
                            age, latitude, longitude);
            navigation.fix.Write(NewFix::kDeadReckoned, [&](GpsFix& f) {
                f.latitude = latitude;
                f.longitude = longitude;
            });
            lastPredictionTick = now;
            dataEvent.Set();
        }
    }
}

void jGPSContext::TakeByte(u8 byte, u32 now) {
    if (byte == '$') {
        sentence[0] = u'$';
        sentenceLength = 1;
        return;
    }
    if (sentenceLength == 0) return;
    if (sentenceLength >= kLongestSentence) {
        sentenceLength = 0;
        return;
    }
    if (byte != '\r' && byte != '\n') {
        sentence[static_cast<std::size_t>(sentenceLength++)] = byte;
        return;
    }
    const std::u16string_view text(sentence.data(), static_cast<std::size_t>(sentenceLength));
    sentenceLength = 0;
    ++nmeaCounts.sentences;
    if (text.size() < 6) return;
    const std::u16string_view type = text.substr(3, 3);
    SentenceCopy* copy = type == u"RMC" ? &rmc_ : type == u"GGA" ? &gga_ : nullptr;
    if (copy == nullptr) return;
    copy->length = std::min(text.size(), kSentenceCopySize);
    std::copy_n(text.begin(), copy->length, copy->text.begin());
    copy->text[copy->length] = u'\0';
    copy->tick = now;
    copy->held = true;
}

bool jGPSContext::ReadGpsData() {
    // Held for the whole step: a port closed meanwhile is closed for good once the step ends.
    const std::shared_ptr<platform::SerialPort> port = Port();
    if (!port) return false;
    rmc_.held = false;
    gga_.held = false;
    const u32 start = GetTickCount();
    u32 now = start;
    bool emptyRead = false;
    while (now - start < kReadWindow) {
        if (!navigation.receiverRunning || !IsComPortOpen()) return false;
        PredictBetweenFixes(now);
        std::array<u8, 1024> buffer;
        const std::optional<std::size_t> count = port->Read(buffer);
        if (!navigation.receiverRunning) return false;
        if (!count || *count == 0) {
            emptyRead = true;
            break;
        }
        for (std::size_t i = 0; i < *count; ++i)
            TakeByte(buffer[i], now);
        now = GetTickCount();
    }

    bool result = false;
    // Each answer counts as the reader's verdict on one sentence.
    const auto handle = [this](const SentenceCopy& copy) {
        const bool changed = HandleNmeaSentence(copy.View()) != 0;
        ++(changed ? nmeaCounts.accepted : nmeaCounts.rejected);
        return changed;
    };
    if (gga_.held) {
        if (!rmc_.held) {
            result = handle(gga_);
        } else if (static_cast<i32>(rmc_.tick - gga_.tick) < 0) {
            result = handle(rmc_);
            result = handle(gga_) || result;
        } else {
            result = handle(gga_);
            result = handle(rmc_) || result;
        }
    } else if (rmc_.held) {
        result = handle(rmc_);
    } else {
        result = NoSentence(emptyRead, now);
    }
    if (navigation.receiverRunning && result) dataEvent.Set();
    return result;
}

bool jGPSContext::NoSentence(bool emptyRead, u32 now) {
    bool result = false;
    if (!emptyRead) {
        // Data flows but holds no fix.
        SetFixQuality(-1.0);
        result = true;
    }
    const u32 lastFixTick = ProcessedPosition().value_or(NavPosition{}).fixTick;
    if (now - lastFixTick > silenceTimeout && now - lastSilenceReport > silenceTimeout) {
        if (emptyRead) {
            if (navigation.receiverRunning && navigation.fixSeen && lastFixTick != 0 &&
                lastSilenceReport != 0)
                OnGpsDataTimeout();
            SetFixQuality(-1.5);
        }
        lastSilenceReport = now;
        result = true;
    }
    return result;
}

}  // namespace mv
