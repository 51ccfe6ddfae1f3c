#include "net/framing.h"

#include <algorithm>
#include <array>

namespace mv {
namespace {

bool SendInPieces(CSocket& socket, const std::vector<u8>& bytes) {
    FrameLimit limit(socket);
    for (std::size_t at = 0; at < bytes.size(); at += kFramePiece) {
        const std::size_t piece = std::min(kFramePiece, bytes.size() - at);
        limit.Expect(at + piece);
        if (!socket.SendAll(bytes.data() + at, piece)) return false;
        limit.Travelled(at + piece);
    }
    return true;
}

// Time-outs an exchange's messages may take, the connect's excepted: four for the small ones
// and one for the start of a frame.
constexpr u32 kExchangeTimeouts = 5;

}  // namespace

std::chrono::milliseconds SlowestTime(u64 bytes) {
    return std::chrono::milliseconds(bytes * 1000 / kSlowestFrameRate);
}

std::chrono::milliseconds ExchangeTime(std::chrono::milliseconds timeout) {
    return kExchangeTimeouts * timeout;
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
    FrameLimit limit(socket);
    while (file.bytes.size() < length) {
        const std::size_t at = file.bytes.size();
        const std::size_t piece = std::min<std::size_t>(kFramePiece, length - at);
        limit.Expect(at + piece);
        file.bytes.resize(at + piece);
        if (!socket.ReceiveExact(file.bytes.data() + at, piece)) {
            file.bytes.clear();
            return false;
        }
        limit.Travelled(at + piece);
    }
    if (key != 0)
        for (u8& byte : file.bytes)
            byte ^= key;
    return true;
}

}  // namespace mv
