#include "net/framing.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "net/service_records.h"
#include "support/loopback_peer.h"

namespace mv {
namespace {

using namespace std::chrono_literals;

// The frame a request of login "me", password "pw" and number 256 makes, masked with `key`.
std::string RequestFrame(u8 key) {
    std::string image{'\xFF', '\xFE', '\xFF', 2, 'm', 0, 'e', 0, '\xFF', '\xFE',
                      '\xFF', 2,      'p',    0, 'w', 0, 0,   1, 0,      0};
    for (char& byte : image)
        byte = static_cast<char>(byte ^ key);
    return std::string{20, 0, 0, 0} + image;
}

class MaskedRequest : public testing::TestWithParam<u8> {};

TEST_P(MaskedRequest, TravelsAsItsLengthAndItsImageXoredWithTheKey) {
    std::string received;
    test::LoopbackPeer peer(
        [&](test::PeerConnection& connection) { received = connection.Read(24); });
    CSocket socket(5s);
    ASSERT_TRUE(socket.Connect("127.0.0.1", peer.port()));
    CMemFileEx file;
    ImageWriter writer(file);
    CRequest{u"me", u"pw", 256}.Serialize(writer);
    ASSERT_TRUE(SendMaskedObject(socket, file, GetParam()));
    socket.Close();
    peer.Join();
    EXPECT_EQ(received, RequestFrame(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Keys, MaskedRequest, testing::Values(u8{0}, u8{0xA5}));

TEST(SocketTransfers, NothingToMoveSucceedsWithoutASocket) {
    CSocket socket(1s);
    char byte = 0;
    EXPECT_TRUE(socket.ReceiveExact(&byte, 0));
    EXPECT_TRUE(socket.SendAll(&byte, 0));
    EXPECT_FALSE(socket.ReceiveExact(&byte, 1));
    EXPECT_FALSE(socket.IsConnected());
}

// What a client's read of one block makes of what a peer sends.
struct BlockCase {
    const char* name;
    std::string sent;  // then the peer closes
    u8 key;
    bool reads;
    std::vector<u8> image;
    u32 largest = kLargestFrame;
};

class MaskedBlock : public testing::TestWithParam<BlockCase> {};

TEST_P(MaskedBlock, IsReadWholeOrNotAtAll) {
    test::LoopbackPeer peer(
        [&](test::PeerConnection& connection) { connection.Write(GetParam().sent); });
    CSocket socket(5s);
    ASSERT_TRUE(socket.Connect("127.0.0.1", peer.port()));
    CMemFileEx file;
    EXPECT_EQ(ReadMaskedBlock(socket, file, GetParam().key, GetParam().largest), GetParam().reads);
    EXPECT_EQ(file.bytes, GetParam().image);
    socket.Close();
}

INSTANTIATE_TEST_SUITE_P(
    Frames, MaskedBlock,
    testing::Values(
        BlockCase{"Unmasked", std::string{3, 0, 0, 0, 1, 2, 3}, 0, true, {1, 2, 3}},
        BlockCase{"Masked", std::string{2, 0, 0, 0, 0x0F, 0x00}, 0xF0, true, {0xFF, 0xF0}},
        BlockCase{"Empty", std::string{0, 0, 0, 0}, 0xF0, true, {}},
        BlockCase{"Cut", std::string{8, 0, 0, 0, 1, 2}, 0, false, {}},
        BlockCase{"LengthCut", std::string{8, 0}, 0, false, {}},
        BlockCase{
            "AboveTheLargestFrame", std::string{1, 0, 0, 4} + std::string(16, 'x'), 0, false, {}},
        // Whole blocks: only the bound can refuse the one above it.
        BlockCase{"WholeAtTheBound", std::string{4, 0, 0, 0, 1, 2, 3, 4}, 0, true, {1, 2, 3, 4}, 4},
        BlockCase{"WholeAboveTheBound", std::string{5, 0, 0, 0, 1, 2, 3, 4, 5}, 0, false, {}, 4},
        BlockCase{"HugeLength",
                  std::string{'\xF0', '\xFF', '\xFF', '\xFF'} + std::string(16, 'x'),
                  0,
                  false,
                  {}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(FramedObject, AFilePackageCountAboveItsBytesIsNoObject) {
    test::LoopbackPeer peer([&](test::PeerConnection& connection) {
        connection.Write(std::string{10, 0, 0, 0, 1, 'n', 0, 0, 0, 0, 5, 0, 0, 0});
        connection.Read(1);
    });
    CSocket socket(5s);
    ASSERT_TRUE(socket.Connect("127.0.0.1", peer.port()));
    CFilePackage package;
    EXPECT_FALSE(ReceiveObject(socket, package));
    socket.Close();
}

TEST(SocketTimeOut, APeerTricklingBytesCannotStretchOneReceipt) {
    test::LoopbackPeer peer([&](test::PeerConnection& connection) {
        for (int i = 0; i < 8; ++i) {
            connection.Write("x");
            std::this_thread::sleep_for(100ms);
        }
    });
    CSocket socket(300ms);
    ASSERT_TRUE(socket.Connect("127.0.0.1", peer.port()));
    std::string bytes(8, '\0');
    EXPECT_FALSE(socket.ReceiveExact(bytes.data(), bytes.size()));
    socket.Close();
}

// The program's clock, moved by the test's peer, which also tells when the reader took its
// first reading: the frame's start, as nothing reads this clock before it.
class FrameClock final : public platform::Clock {
public:
    FrameClock() : replaced_(platform::SetClock(this)) {}
    ~FrameClock() override { platform::SetClock(replaced_); }
    FrameClock(const FrameClock&) = delete;
    FrameClock& operator=(const FrameClock&) = delete;

    u32 TickCount() override {
        read = true;
        return ticks;
    }
    platform::SystemTime LocalTime() override { return {}; }
    platform::SystemTime UtcTime() override { return {}; }

    std::atomic<u32> ticks{0};
    std::atomic<bool> read{false};

private:
    platform::Clock* const replaced_;
};

TEST(FrameTime, AFrameTrickledInPiecesIsReceivedWithinOneLimitNotOnePerPiece) {
    FrameClock clock;
    constexpr u32 kPieces = 16;
    constexpr u32 kStepMs = 1500;
    const u32 length = kPieces * kFramePiece;
    // Each piece well inside a piece's own time, the whole beyond the frame's.
    ASSERT_LT(std::chrono::milliseconds(kStepMs), FrameTime(1s, kFramePiece));
    ASSERT_GT(std::chrono::milliseconds(kPieces * kStepMs), FrameTime(1s, length));
    test::LoopbackPeer peer([&](test::PeerConnection& connection) {
        if (!connection.Write(std::string{0, 0, static_cast<char>(length >> 16), 0})) return;
        // The clock moves only once the reader has started the frame, and before each piece, so
        // that the last piece comes after the frame's time however the two threads run.
        const auto giveUp = std::chrono::steady_clock::now() + 10s;
        while (!clock.read) {
            if (std::chrono::steady_clock::now() > giveUp) return;
            std::this_thread::yield();
        }
        for (u32 piece = 0; piece < kPieces; ++piece) {
            clock.ticks += kStepMs;
            if (!connection.Write(std::string(kFramePiece, 'x'))) return;
        }
    });
    CSocket socket(1s);
    ASSERT_TRUE(socket.Connect("127.0.0.1", peer.port()));
    CMemFileEx file;
    EXPECT_FALSE(ReadMaskedBlock(socket, file, 0));
    EXPECT_TRUE(file.bytes.empty());
    // Timed on the program's clock: a read that never looks at it would refuse the frame only for
    // the socket's time-out, as the peer waits for the look before it sends.
    EXPECT_TRUE(clock.read);
    // The frame's limit ends with it: the socket's next receipt has its own time-out again.
    EXPECT_EQ(socket.Limit().Left(), platform::TickDeadline().Left());
    socket.Close();
}

TEST(SocketTimeOut, AFullListenQueueFailsTheConnectWithinTheTimeOut) {
    const test::LoopbackPeer peer({}, 0);
    // Connections that nobody accepts fill the queue; the next one's handshake gets no answer.
    std::vector<std::unique_ptr<CSocket>> queued;
    for (int i = 0; i < 4; ++i) {
        queued.push_back(std::make_unique<CSocket>(200ms));
        queued.back()->Connect("127.0.0.1", peer.port());
    }
    // A connect that waited on for the handshake would hang here, not fail.
    CSocket socket(300ms);
    EXPECT_FALSE(socket.Connect("127.0.0.1", peer.port()));
}

TEST(SocketConnect, ConnectingAgainLetsTheOldConnectionGo) {
    std::string first;
    test::LoopbackPeer peer([&](test::PeerConnection& connection) { first = connection.Read(2); });
    test::LoopbackPeer second([&](test::PeerConnection& connection) { connection.Read(1); });
    CSocket socket(5s);
    ASSERT_TRUE(socket.Connect("127.0.0.1", peer.port()));
    ASSERT_TRUE(socket.SendAll("a", 1));
    ASSERT_TRUE(socket.Connect("127.0.0.1", second.port()));
    ASSERT_TRUE(socket.SendAll("b", 1));
    socket.Close();
    peer.Join();
    EXPECT_EQ(first, "a");
}

}  // namespace
}  // namespace mv
