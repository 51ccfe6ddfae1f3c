#pragma once

#include <vector>

#include "platform/int_types.h"

namespace mv::test {

inline void AppendLittleEndian(std::vector<u8>& bytes, u32 value, int size) {
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<u8>(value >> (8 * i)));
}

// A RIFF/WAVE file of PCM samples: `frames` frames of a rising ramp.
inline std::vector<u8> PcmWave(u16 channels, u32 frequency, u16 bits, u32 frames) {
    const u32 frameBytes = channels * (bits / 8u);
    const u32 dataBytes = frames * frameBytes;
    std::vector<u8> bytes = {'R', 'I', 'F', 'F'};
    AppendLittleEndian(bytes, 36 + dataBytes, 4);
    bytes.insert(bytes.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    AppendLittleEndian(bytes, 16, 4);
    AppendLittleEndian(bytes, 1, 2);  // PCM
    AppendLittleEndian(bytes, channels, 2);
    AppendLittleEndian(bytes, frequency, 4);
    AppendLittleEndian(bytes, frequency * frameBytes, 4);
    AppendLittleEndian(bytes, frameBytes, 2);
    AppendLittleEndian(bytes, bits, 2);
    bytes.insert(bytes.end(), {'d', 'a', 't', 'a'});
    AppendLittleEndian(bytes, dataBytes, 4);
    for (u32 i = 0; i < dataBytes; ++i)
        bytes.push_back(static_cast<u8>(i * 7));
    return bytes;
}

}  // namespace mv::test
