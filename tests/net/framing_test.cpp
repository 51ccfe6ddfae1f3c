#include "net/framing.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "net/exchange_abort.h"
#include "net/service_records.h"
#include "support/loopback_peer.h"
#include "support/manual_clock.h"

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

// A frame of `pieces` whole pieces whose first `slowPieces` each come `stepMs` of the program's
// clock after the one before, and the rest at once.
struct FrameRow {
    const char* name;
    std::chrono::milliseconds timeout;
    // The exchange's limit when the frame begins; none without.
    std::optional<u32> exchangeMs;
    u32 pieces;
    u32 stepMs;
    u32 slowPieces;
    bool reads;
    // What is left of the exchange's limit once the frame is whole.
    u32 leftAfter = platform::TickDeadline().Left();
};

class FrameReceipt : public testing::TestWithParam<FrameRow> {};

TEST_P(FrameReceipt, FollowsTheBytesThatCameWithinTheExchangesLimit) {
    const FrameRow& row = GetParam();
    FrameClock clock;
    const u32 length = row.pieces * static_cast<u32>(kFramePiece);
    test::LoopbackPeer peer([&](test::PeerConnection& connection) {
        if (!connection.Write(std::string{0, 0, static_cast<char>(length >> 16),
                                          static_cast<char>(length >> 24)}))
            return;
        // The clock moves only once the reader has begun, and before each slow piece, so that
        // each piece comes after its time however the two threads run. A reader that lags
        // behind the peer sees a later time than its piece's: only rows whose every look at the
        // clock falls within the limits may read the frame whole.
        const auto giveUp = std::chrono::steady_clock::now() + 10s;
        while (!clock.read) {
            if (std::chrono::steady_clock::now() > giveUp) return;
            std::this_thread::yield();
        }
        for (u32 piece = 0; piece < row.pieces; ++piece) {
            if (piece < row.slowPieces) clock.ticks += row.stepMs;
            if (!connection.Write(std::string(kFramePiece, 'x'))) return;
        }
        connection.Read(1);
    });
    CSocket socket(row.timeout);
    if (row.exchangeMs)
        socket.SetLimit(platform::TickDeadline::In(std::chrono::milliseconds(*row.exchangeMs)));
    clock.read = false;
    ASSERT_TRUE(socket.Connect("127.0.0.1", peer.port()));
    CMemFileEx file;
    EXPECT_EQ(ReadMaskedBlock(socket, file, 0), row.reads);
    EXPECT_EQ(file.bytes.size(), row.reads ? length : 0u);
    // Timed on the program's clock: a read that never looks at it would refuse the frame only for
    // the socket's time-out, as the peer waits for the look before it sends.
    EXPECT_TRUE(clock.read);
    if (row.reads) {
        EXPECT_EQ(socket.Limit().Left(), row.leftAfter);
    }
    socket.Close();
}

INSTANTIATE_TEST_SUITE_P(
    Frames, FrameReceipt,
    testing::Values(
        // Its first piece late but within the frame's time-out, the rest at once: the frame's
        // start has its time-out, beyond the second each piece earns.
        FrameRow{"LateWithinItsTimeOut", 5s, std::nullopt, 4, 5500, 1, true},
        // 4 MiB would be allowed 64 s at the slowest rate: it comes whole after 32 s, yet far
        // slower than the rate once its first time-out has passed.
        FrameRow{"TrickledBelowTheRateWhateverItsLength", 10s, std::nullopt, 64, 4000, 8, false},
        // The exchange keeps the time its two pieces earned beyond what the waits took.
        FrameRow{"WithinTheExchangesLimit", 10s, 4000, 2, 1500, 2, true, 4000 + 2000 - 3000}),
    [](const auto& row) { return std::string(row.param.name); });

// The socket's limit while a frame travels, on the program's clock: the exchange's limit, or the
// frame's own time-out from its start, whichever ends first, each moved on by the time the bytes
// earn at the slowest rate; once the frame ends, the exchange's moved on by what travelled.
TEST(FrameLimit, NarrowsTheExchangesLimitAndNeverReplacesIt) {
    const struct {
        const char* what;
        std::optional<u32> exchangeMs;  // set at tick 0; the frame begins at 3000
        u64 through;
        u32 left;
        u32 leftAfter;
    } cases[] = {
        {"no exchange limit", std::nullopt, kFramePiece, 10000 + 1000,
         platform::TickDeadline().Left()},
        {"the frame's end first", 30000, kFramePiece, 10000 + 1000, 27000 + 1000},
        {"the exchange's end first", 4000, 2 * kFramePiece, 1000 + 2000, 1000 + 2000},
    };
    for (const auto& c : cases) {
        test::ManualClock clock;
        CSocket socket(10s);
        if (c.exchangeMs) {
            socket.SetLimit(platform::TickDeadline::In(std::chrono::milliseconds(*c.exchangeMs)));
        }
        clock.Advance(3000);
        {
            FrameLimit limit(socket);
            limit.Expect(c.through);
            EXPECT_EQ(socket.Limit().Left(), c.left) << c.what;
            limit.Travelled(c.through);
        }
        EXPECT_EQ(socket.Limit().Left(), c.leftAfter) << c.what;
    }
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

// Whether a socket that an exchange begins after the abort can reach its server: an abort that
// came while no socket was in use holds for the next one, until exchanges are allowed again.
TEST(ExchangeAbortBeforeUse, EndsTheNextExchangeUntilAllowed) {
    const struct {
        const char* what;
        bool allowedAgain;
        bool connects;
    } cases[] = {
        {"aborted before the socket was in use", false, false},
        {"allowed again", true, true},
    };
    for (const auto& c : cases) {
        // A listener whose queue takes the connection without a thread to accept it.
        const test::LoopbackPeer peer({});
        ExchangeAbort abort;
        abort.Abort();
        if (c.allowedAgain) abort.Allow();
        CSocket socket(5s);
        const ExchangeAbort::Use inUse(&abort, socket);
        EXPECT_EQ(socket.Connect("127.0.0.1", peer.port()), c.connects) << c.what;
        socket.Close();
    }
}

}  // namespace
}  // namespace mv
