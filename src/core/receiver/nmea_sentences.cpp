#include "core/receiver/nmea_sentences.h"

#include "core/receiver/nmea_parsers.h"

namespace mv {

NmeaKind NmeaSentenceKind(std::u16string_view sentence) {
    if (sentence.size() < 6 || sentence[0] != u'$') return NmeaKind::kOther;
    const std::u16string_view type = sentence.substr(3, 3);
    if (type == u"RMC") return NmeaKind::kRmc;
    return type == u"GGA" ? NmeaKind::kGga : NmeaKind::kOther;
}

NmeaReading ReadNmeaSentence(std::u16string_view sentence) {
    NmeaReading reading;
    const NmeaKind kind = NmeaSentenceKind(sentence);
    if (kind == NmeaKind::kOther || !CheckNmeaChecksum(sentence.substr(1))) return reading;
    reading.kind = kind;
    // The field parsers begin at the last letter of the type.
    const std::u16string_view fields = sentence.substr(5);
    reading.positioned =
        kind == NmeaKind::kRmc
            ? ParseRmcFields(fields, reading.latitude, reading.longitude, reading.knots,
                             reading.course)
            : ParseGgaFields(fields, reading.latitude, reading.longitude, reading.hdop);
    return reading;
}

std::optional<GeoPoint> FirstNmeaPosition(std::span<const u8> log) {
    NmeaSentenceAssembler sentences;
    for (const u8 byte : log) {
        const std::optional<std::u16string_view> sentence = sentences.Take(byte);
        if (!sentence) continue;
        const NmeaReading reading = ReadNmeaSentence(*sentence);
        if (reading.positioned) return GeoPoint{reading.latitude, reading.longitude};
    }
    return std::nullopt;
}

std::optional<std::u16string_view> NmeaSentenceAssembler::Take(u8 byte) {
    if (byte == '$') {
        text_[0] = u'$';
        length_ = 1;
        return std::nullopt;
    }
    if (length_ == 0) return std::nullopt;
    if (length_ >= kLongest) {
        length_ = 0;
        return std::nullopt;
    }
    if (byte != '\r' && byte != '\n') {
        text_[length_++] = byte;
        return std::nullopt;
    }
    const std::u16string_view sentence(text_.data(), length_);
    length_ = 0;
    return sentence;
}

}  // namespace mv
