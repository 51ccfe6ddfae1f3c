#include "net/framing.h"

#include <algorithm>
#include <array>

namespace mv {
namespace {

bool SendInPieces(CSocket& socket, const std::vector<u8>& bytes) {
    for (std::size_t at = 0; at < bytes.size(); at += kFramePiece) {
        if (!socket.SendAll(bytes.data() + at, std::min(kFramePiece, bytes.size() - at)))
            return false;
    }
    return true;
}

// The socket's limit made no later than `limit` while it lives, then given back.
class NarrowedLimit {
public:
    NarrowedLimit(CSocket& socket, platform::TickDeadline limit)
        : socket_(socket), outer_(socket.Limit()) {
        socket.SetLimit(outer_.Earlier(limit));
    }
    ~NarrowedLimit() { socket_.SetLimit(outer_); }
    NarrowedLimit(const NarrowedLimit&) = delete;
    NarrowedLimit& operator=(const NarrowedLimit&) = delete;

private:
    CSocket& socket_;
    const platform::TickDeadline outer_;
};

// Time-outs an exchange's small messages may take, the connect's excepted.
constexpr u32 kExchangeTimeouts = 4;

}  // namespace

std::chrono::milliseconds FrameTime(std::chrono::milliseconds timeout, u64 length) {
    return timeout + std::chrono::milliseconds(length * 1000 / kSlowestFrameRate);
}

std::chrono::milliseconds ExchangeTime(std::chrono::milliseconds timeout, u64 largestFrame) {
    return kExchangeTimeouts * timeout + FrameTime(timeout, largestFrame);
}

bool SendMagic(CSocket& socket, std::string_view magic) {
    return socket.SendAll(magic.data(), magic.size());
}

bool ReceiveAnswerCode(CSocket& socket, u16& code) {
    std::array<u8, 2> bytes{};
    if (!socket.ReceiveExact(bytes.data(), bytes.size())) return false;
    code = static_cast<u16>(bytes[0] | bytes[1] << 8);
    return true;
}

bool SendAnswerCode(CSocket& socket, u16 code) {
    const std::array<u8, 2> bytes{static_cast<u8>(code), static_cast<u8>(code >> 8)};
    return socket.SendAll(bytes.data(), bytes.size());
}

bool SendMaskedObject(CSocket& socket, CMemFileEx& file, u8 key) {
    if (key != 0)
        for (u8& byte : file.bytes)
            byte ^= key;
    CMemFileEx length;
    ImageWriter(length).WriteDword(static_cast<u32>(file.bytes.size()));
    return socket.SendAll(length.bytes.data(), length.bytes.size()) &&
           SendInPieces(socket, file.bytes);
}

bool ReadMaskedBlock(CSocket& socket, CMemFileEx& file, u8 key, u32 largest) {
    file.bytes.clear();
    std::array<u8, 4> prefix{};
    if (!socket.ReceiveExact(prefix.data(), prefix.size())) return false;
    const u32 length = static_cast<u32>(prefix[0] | prefix[1] << 8 | prefix[2] << 16) |
                       static_cast<u32>(prefix[3]) << 24;
    if (length > largest) return false;
    const NarrowedLimit frameTime(socket,
                                  platform::TickDeadline::In(FrameTime(socket.Timeout(), length)));
    file.bytes.reserve(length);
    while (file.bytes.size() < length) {
        const std::size_t at = file.bytes.size();
        const std::size_t piece = std::min<std::size_t>(kFramePiece, length - at);
        file.bytes.resize(at + piece);
        if (!socket.ReceiveExact(file.bytes.data() + at, piece)) {
            file.bytes.clear();
            return false;
        }
    }
    if (key != 0)
        for (u8& byte : file.bytes)
            byte ^= key;
    return true;
}

}  // namespace mv
