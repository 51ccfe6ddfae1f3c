#pragma once

// The monitoring server's steps as the scripted peers of the monitoring tests take them.
#include <string>
#include <string_view>
#include <vector>

#include "net/monitoring_records.h"
#include "support/loopback_peer.h"
#include "support/service_peer_steps.h"

namespace mv::test {

// The session key the scripted server hands out.
inline constexpr u8 kMonitoringKey = 0x33;

// A list of records as its image holds it, unmasked.
template <typename Record>
std::string ListImage(const std::vector<Record>& list) {
    CMemFileEx file;
    ImageWriter writer(file);
    SerializeList(list, writer);
    return std::string(file.bytes.begin(), file.bytes.end());
}

// The server's side of an exchange that opens with `magic`, up to the answer to the login: the
// answer 1 and the key after the magic, `answer` after the request.
inline bool AnswerMonitoringLogin(PeerConnection& connection, std::string_view magic,
                                  u16 answer = 1) {
    return AnswerLogin(connection, magic, CodeBytes(1) + static_cast<char>(kMonitoringKey), answer);
}

}  // namespace mv::test
