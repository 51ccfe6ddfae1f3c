// The Update command of both programs against a server that hands out a notification every 3 s
// and would go on for half a minute: while the check talks, a box that says so is painted over
// the map, and its Cancel, tapped where the trace placed it, or the close breaks the exchange off
// at once; the notifications received before the break are shown all the same.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "app/program_run.h"
#include "app/settings/login_scrambling.h"
#include "platform/text/text.h"
#include "support/classic_program_home.h"
#include "support/file_contents.h"
#include "support/golden_image.h"
#include "support/tapped_menus.h"
#include "support/tapped_places.h"
#include "support/update_peer_steps.h"

namespace mv {
namespace {

using namespace std::chrono_literals;

constexpr int kUpdateBox = 305;
constexpr int kCancel = 2;
// Half a minute of notifications, far more than a user who breaks the check off waits for.
constexpr int kMostNotes = 10;

// A program folder of either edition, whose user has a service login and an update server on
// this machine.
class UpdateHome {
public:
    explicit UpdateHome(bool classic) : classic_(classic) {
        if (classic_) test::LinkClassicProgramFiles(home_.path());
    }

    void PointAt(u16 port) const {
        const std::string login = platform::Utf16ToUtf8(EncodeLogin(u"user", u"secret", kLoginKey));
        test::WriteFile(home_.path() / "maravel.settings",
                        "[Software\\\\Ulvarin\\\\Maravel\\\\Settings]\nSendTrafficPeriod=dword:5\n"
                        "ConnectAttemptNum=dword:0\nUpdServer=string:127.0.0.1\nUpdPort=dword:" +
                            std::to_string(port) + "\nUpdLogin=string:" + login + "\n");
    }

    test::ToolRun Run(const std::string& script) const {
        test::WriteFile(home_.path() / "script", script);
        const std::string program = classic_ ? MARAVEL_CLASSIC_PROGRAM : MARAVEL_PROGRAM;
        const std::string map = classic_ ? "" : "'" + home_.SampleMap().string() + "'";
        return test::RunCommand(home_.Variable() +
                                " MARAVEL_VIDEO=headless MARAVEL_TRACE=1 LANG=C MARAVEL_SCRIPT='" +
                                (home_.path() / "script").string() + "' '" + program + "' " + map +
                                " < /dev/null 2>&1");
    }

    std::filesystem::path Path(const char* name) const { return home_.path() / name; }

private:
    bool classic_;
    test::ProgramHomeLinks home_;
};

// The run of `script` while the server trickles notifications, and what the server saw.
struct TrickledRun {
    test::ToolRun run;
    test::SlowNotes server;
};

TrickledRun RunAgainstTheTrickle(const UpdateHome& home, const std::string& script) {
    TrickledRun trickled;
    test::LoopbackPeer peer([&trickled](test::PeerConnection& connection) {
        trickled.server = test::OfferNotesSlowly(connection, 3000ms, kMostNotes);
    });
    home.PointAt(peer.port());
    trickled.run = home.Run(script);
    peer.Join();
    return trickled;
}

// Whether two shots differ anywhere within `place`.
bool DifferWithin(const test::RgbImage& one, const test::RgbImage& other,
                  const test::TracedPlace& place) {
    for (int y = place.top; y < place.bottom; ++y) {
        for (int x = place.left; x < place.right; ++x) {
            const std::size_t at = (static_cast<std::size_t>(y) * one.width + x) * 3;
            for (std::size_t channel = 0; channel < 3; ++channel)
                if (one.rgb[at + channel] != other.rgb[at + channel]) return true;
        }
    }
    return false;
}

// The server's notes that the program received were shown, and the exchange ended as one broken
// off, with the box cancelled.
void ExpectBrokenOffAndTold(const TrickledRun& trickled) {
    const std::string& out = trickled.run.out;
    EXPECT_TRUE(trickled.server.left) << out;
    EXPECT_GE(trickled.server.taken, 1) << out;
    EXPECT_TRUE(test::Has(out, "dialog 305 end 2\n")) << out;
    EXPECT_EQ(test::LinesStartingWith(out, "update interactive "),
              std::vector<std::string>{"update interactive 0x30000"})
        << out;
    const std::vector<std::string> received = test::LinesStartingWith(out, "received note ");
    EXPECT_FALSE(received.empty()) << out;
    EXPECT_EQ(test::LinesStartingWith(out, "notify add ").size(), received.size()) << out;
    EXPECT_TRUE(test::Has(out, "notify add 1 \"Notification\" \"Note 1\"\n")) << out;
}

TEST(ProgramUpdateBox, TheBoxPaintsAndItsCancelOrTheCloseBreaksTheCheckOff) {
    for (const bool classic : {false, true}) {
        SCOPED_TRACE(classic ? "maravel-classic" : "maravel");
        const UpdateHome home(classic);
        home.PointAt(1);
        test::MenuTaps menus([&home](const std::string& script) { return home.Run(script).out; },
                             "wait 100\ntap 24 307\n");
        const std::optional<std::string> update = menus.Taps({"Traffic", "Update"});
        ASSERT_TRUE(update.has_value());

        // The close while the box is up: the script ends there.
        const TrickledRun closed = RunAgainstTheTrickle(
            home, "wait 100\nshot " + home.Path("map.png").string() + "\n" + *update +
                      "await received note\nshot " + home.Path("box.png").string() + "\n");
        ASSERT_EQ(closed.run.status, 0) << closed.run.out;
        ExpectBrokenOffAndTold(closed);
        const std::optional<test::TracedPlace> cancel =
            test::PlaceOf(closed.run.out, kUpdateBox, kCancel);
        ASSERT_TRUE(cancel.has_value()) << closed.run.out;
        EXPECT_TRUE(DifferWithin(test::ReadPng(home.Path("map.png")),
                                 test::ReadPng(home.Path("box.png")), *cancel));

        // Cancel tapped: the check has ended, told, before the script's next line.
        const TrickledRun cancelled =
            RunAgainstTheTrickle(home, "wait 100\n" + *update + "await received note\n" +
                                           *test::TapOnPlace(closed.run.out, kUpdateBox, kCancel) +
                                           "mark cancelled\nwait 100\n");
        ASSERT_EQ(cancelled.run.status, 0) << cancelled.run.out;
        ExpectBrokenOffAndTold(cancelled);
        const std::string& out = cancelled.run.out;
        EXPECT_LT(out.find("update interactive 0x30000\n"), out.find("mark cancelled\n")) << out;
        EXPECT_LT(out.find("msgbox stop ok \"Unknown error, try later\""),
                  out.find("mark cancelled\n"))
            << out;
    }
}

}  // namespace
}  // namespace mv
