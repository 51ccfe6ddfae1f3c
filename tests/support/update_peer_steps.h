#pragma once

// The update server's steps as the scripted peers of the update tests take them.
#include <string>
#include <string_view>
#include <vector>

#include "net/archive_image.h"
#include "net/service_records.h"
#include "support/loopback_peer.h"
#include "support/service_peer_steps.h"

namespace mv::test {

// A package of `data` named `name` as the server frames it: its length, then its image.
inline std::string PackageFrame(const std::u16string& name, std::string_view data, i64 time = 0) {
    CMemFileEx file;
    ImageWriter writer(file);
    CFilePackage{name, time, std::vector<u8>(data.begin(), data.end())}.Serialize(writer);
    return Framed(std::string(file.bytes.begin(), file.bytes.end()));
}

// The server's side up to an accepted login: the magic, the key 0x5A, the masked request.
inline bool AcceptLogin(PeerConnection& connection, u16 answer = 1) {
    return AnswerLogin(connection, "ZN01", "\x5A", answer);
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
