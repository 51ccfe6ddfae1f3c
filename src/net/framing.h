#pragma once

#include <chrono>
#include <string_view>

#include "net/archive_image.h"
#include "platform/int_types.h"
#include "platform/tcp_socket.h"

namespace mv {

using CSocket = platform::TcpSocket;

// No message of the services comes near this; a length above it is a broken or hostile peer.
inline constexpr u32 kLargestFrame = 64u << 20;
// Frames travel in pieces of this size.
inline constexpr std::size_t kFramePiece = 64u << 10;
// The slowest a peer may send, in bytes a second: a frame is received within one limit, the
// socket's time-out and the time its length takes at this rate, however its bytes trickle in.
inline constexpr u32 kSlowestFrameRate = 64u << 10;
std::chrono::milliseconds FrameTime(std::chrono::milliseconds timeout, u64 length);
// How long a whole exchange may talk once connected: a few time-outs for its small messages,
// and the largest frame it accepts at the slowest rate. Past it every wait fails.
std::chrono::milliseconds ExchangeTime(std::chrono::milliseconds timeout, u64 largestFrame);

// The opening magic of an exchange ("ZN01").
bool SendMagic(CSocket& socket, std::string_view magic);
// A 16-bit code, little-endian; `code` is left as it was on failure.
bool ReceiveAnswerCode(CSocket& socket, u16& code);
bool SendAnswerCode(CSocket& socket, u16 code);
// The image's length, then the image XORed with `key` (0 leaves it as it is; the image is
// masked in place).
bool SendMaskedObject(CSocket& socket, CMemFileEx& file, u8 key);
// A length and that many bytes into `file`, unmasked with `key`, within the frame's time. Fails
// before anything is allocated on a length above `largest`.
bool ReadMaskedBlock(CSocket& socket, CMemFileEx& file, u8 key, u32 largest = kLargestFrame);

// An object read from one unmasked frame; false when the frame did not come or does not hold a
// whole object.
template <typename Record>
bool ReceiveObject(CSocket& socket, Record& record) {
    CMemFileEx file;
    if (!ReadMaskedBlock(socket, file, 0)) return false;
    ImageReader image(file.bytes);
    return record.Serialize(image);
}

}  // namespace mv
