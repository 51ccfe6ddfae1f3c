#pragma once

// The steps every service's server takes, as the scripted peers of the client tests take them.
#include <string>
#include <string_view>

#include "support/loopback_peer.h"

namespace mv::test {

// A frame as it travels: the image's length, then the image XORed with `key` (0 leaves it).
inline std::string Framed(std::string image, u8 key = 0) {
    for (char& byte : image)
        byte = static_cast<char>(byte ^ key);
    const u32 length = static_cast<u32>(image.size());
    return std::string{static_cast<char>(length), static_cast<char>(length >> 8),
                       static_cast<char>(length >> 16), static_cast<char>(length >> 24)} +
           image;
}

// The server's side from the magic to the answer to the login: `opening` (what the service
// sends before the login, its key among it) after the magic, then `answer` after the request.
// False when the magic was not `magic`.
inline bool AnswerLogin(PeerConnection& connection, std::string_view magic,
                        std::string_view opening, u16 answer) {
    if (connection.Read(magic.size()) != magic) return false;
    connection.Write(opening);
    connection.ReadFrame();
    connection.Write(CodeBytes(answer));
    return true;
}

}  // namespace mv::test
