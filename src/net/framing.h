#pragma once

#include <chrono>
#include <string_view>

#include "net/archive_image.h"
#include "platform/int_types.h"
#include "platform/ports/tcp_socket.h"

namespace mv {

using CSocket = platform::TcpSocket;

// No message of the services comes near this; a length above it is a broken or hostile peer.
inline constexpr u32 kLargestFrame = 64u << 20;
// Frames travel in pieces of this size.
inline constexpr std::size_t kFramePiece = 64u << 10;
// The slowest a frame's bytes may travel, in bytes a second, once the frame's first time-out has
// passed: a frame slower than this on average is abandoned then, whatever length it declared.
inline constexpr u32 kSlowestFrameRate = 64u << 10;
// The time `bytes` take at the slowest rate: what they earn the frame and the exchange they travel
// in.
std::chrono::milliseconds SlowestTime(u64 bytes);
// How long a whole exchange may talk once connected, before the time its frames' bytes earn: a
// few time-outs for its messages, however large a frame it would accept. Past it every wait fails.
std::chrono::milliseconds ExchangeTime(std::chrono::milliseconds timeout);

// The socket's limit while one frame's bytes travel. The frame has its own first time-out; each
// byte that has travelled, or is on its way in the piece under way, earns the frame and the
// exchange their time at the slowest rate. The frame's limit only ever narrows the exchange's,
// and once the frame ends the exchange keeps the time that the bytes which travelled earned.
class FrameLimit {
public:
    explicit FrameLimit(CSocket& socket)
        : socket_(socket),
          exchange_(socket.Limit()),
          frame_(platform::TickDeadline::In(socket.Timeout())) {}
    ~FrameLimit() { socket_.SetLimit(exchange_.Later(SlowestTime(travelled_))); }
    FrameLimit(const FrameLimit&) = delete;
    FrameLimit& operator=(const FrameLimit&) = delete;

    // Before the piece that brings the frame's bytes to `through`.
    void Expect(u64 through) {
        const std::chrono::milliseconds earned = SlowestTime(through);
        socket_.SetLimit(exchange_.Later(earned).Earlier(frame_.Later(earned)));
    }
    void Travelled(u64 bytes) { travelled_ = bytes; }

private:
    CSocket& socket_;
    const platform::TickDeadline exchange_;
    const platform::TickDeadline frame_;
    u64 travelled_ = 0;
};

// The opening magic of an exchange ("ZN01").
bool SendMagic(CSocket& socket, std::string_view magic);
// A 16-bit code, little-endian; `code` is left as it was on failure.
bool ReceiveAnswerCode(CSocket& socket, u16& code);
bool SendAnswerCode(CSocket& socket, u16 code);
// The image's length, then the image XORed with `key` (0 leaves it as it is; the image is
// masked in place).
bool SendMaskedObject(CSocket& socket, CMemFileEx& file, u8 key);
// A length and that many bytes into `file`, unmasked with `key`, within the frame's time and the
// exchange's. Fails before anything is allocated on a length above `largest`; the bytes take
// memory as they come, not as the length declares.
bool ReadMaskedBlock(CSocket& socket, CMemFileEx& file, u8 key, u32 largest = kLargestFrame);

// An object read from one unmasked frame of at most `largest` bytes; false when the frame did not
// come or does not hold a whole object.
template <typename Record>
bool ReceiveObject(CSocket& socket, Record& record, u32 largest = kLargestFrame) {
    CMemFileEx file;
    if (!ReadMaskedBlock(socket, file, 0, largest)) return false;
    ImageReader image(file.bytes);
    return record.Serialize(image);
}

}  // namespace mv
