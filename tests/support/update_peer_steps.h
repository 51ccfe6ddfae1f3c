#pragma once

// The update server's steps as the scripted peers of the update tests take them.
#include <string>
#include <string_view>
#include <vector>

#include "net/archive_image.h"
#include "net/service_records.h"
#include "support/loopback_peer.h"

namespace mv::test {

// A package of `data` named `name` as the server frames it: its length, then its image.
inline std::string PackageFrame(const std::u16string& name, std::string_view data, i64 time = 0) {
    CMemFileEx file;
    ImageWriter writer(file);
    CFilePackage{name, time, std::vector<u8>(data.begin(), data.end())}.Serialize(writer);
    const std::string image(file.bytes.begin(), file.bytes.end());
    const u32 length = static_cast<u32>(image.size());
    return std::string{static_cast<char>(length), static_cast<char>(length >> 8),
                       static_cast<char>(length >> 16), static_cast<char>(length >> 24)} +
           image;
}

// The server's side up to an accepted login: the magic, the key 0x5A, the masked request.
inline bool AcceptLogin(PeerConnection& connection, u16 answer = 1) {
    if (connection.Read(4) != "ZN01") return false;
    connection.Write("\x5A");
    connection.ReadFrame();
    connection.Write(CodeBytes(answer));
    return true;
}

// Ends the items and waits for the client to go.
inline void EndItems(PeerConnection& connection) {
    connection.Write(CodeBytes(5));
    connection.Read(1);
}

// Offers one item and, once the client is ready, its package.
inline void OfferItem(PeerConnection& connection, u16 item, const std::string& frame) {
    connection.Write(CodeBytes(item));
    connection.Read(2);
    connection.Write(frame);
}

}  // namespace mv::test
