#pragma once

#include <string_view>

#include "net/archive_image.h"
#include "platform/int_types.h"
#include "platform/tcp_socket.h"

namespace mv {

using CSocket = platform::TcpSocket;

// No message of the services comes near this; a length above it is a broken or hostile peer.
inline constexpr u32 kLargestFrame = 64u << 20;
// Frames travel in pieces of this size, each bounded by the socket's time-out, so that a peer
// that trickles cannot hold an exchange for ever and a large frame still has time to come.
inline constexpr std::size_t kFramePiece = 64u << 10;

// The opening magic of an exchange ("ZN01").
bool SendMagic(CSocket& socket, std::string_view magic);
// A 16-bit code, little-endian; `code` is left as it was on failure.
bool ReceiveAnswerCode(CSocket& socket, u16& code);
bool SendAnswerCode(CSocket& socket, u16 code);
// The image's length, then the image XORed with `key` (0 leaves it as it is; the image is
// masked in place).
bool SendMaskedObject(CSocket& socket, CMemFileEx& file, u8 key);
// A length and that many bytes into `file`, unmasked with `key`. Fails before anything is
// allocated on a length above `largest`.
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
