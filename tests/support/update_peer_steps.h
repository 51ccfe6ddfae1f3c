#pragma once

// The update server's steps as the scripted peers of the update tests take them.
#include <chrono>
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

// The bytes of a notification `text` as the server sends them: UTF-16LE.
inline std::string NoteBytes(std::u16string_view text) {
    std::string bytes;
    for (const char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

// What a server that hands out notifications slowly saw of its client.
struct SlowNotes {
    int taken = 0;
    // The client went while notifications were still to come.
    bool left = false;
};

// After an accepted login, `most` notifications "Note 1", "Note 2", ..., one every `pause` and
// each as soon as the client took the one before, then the end of the items; a client that goes
// ends it at once.
inline SlowNotes OfferNotesSlowly(PeerConnection& connection, std::chrono::milliseconds pause,
                                  int most) {
    SlowNotes seen;
    if (!AcceptLogin(connection)) return seen;
    for (int note = 1; note <= most; ++note) {
        std::u16string text;
        for (const char letter : "Note " + std::to_string(note))
            text += static_cast<char16_t>(letter);
        OfferItem(connection, 4, PackageFrame(u"note", NoteBytes(text)));
        if (connection.Read(2).size() < 2) {
            seen.left = true;
            return seen;
        }
        ++seen.taken;
        if (note < most && connection.ClosedWithin(pause)) {
            seen.left = true;
            return seen;
        }
    }
    EndItems(connection);
    return seen;
}

}  // namespace mv::test
