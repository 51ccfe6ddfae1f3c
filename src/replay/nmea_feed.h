#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/scripts/headless_clock.h"
#include "platform/scripts/script_time.h"
#include "replay/replay_receiver.h"
#include "replay/replay_rig.h"

namespace mv::tool {

// A recorded NMEA file played as the receiver on COM1 ($MARAVEL_NMEA), to a GPS context of
// either edition: through a pseudo-terminal that COM1 stands for, from the file's first epoch on
// once the receiver has opened the port. On the script's clock the two go in lockstep: a wait moves
// the clock 100 ms a step, each step once both receiver threads rest and what works beside them
// (the thread timers, a traffic worker's exchange, whose time-outs run on this clock) rests too, so
// that a run comes out the same on any machine. On a scaled clock the epochs go out at their times
// while the threads run freely. When the receiver is switched off the file stands, and goes on
// where it stood once the receiver opens the port again.
class NmeaFeed {
public:
    // Reads the file and opens the line; none, with `error` saying why, when the file cannot be
    // read or no pseudo-terminal can be had. Before the clock is shared with other threads.
    static std::unique_ptr<NmeaFeed> Open(const std::filesystem::path& path,
                                          platform::HeadlessClock& clock, std::string& error);
    ~NmeaFeed();
    NmeaFeed(const NmeaFeed&) = delete;
    NmeaFeed& operator=(const NmeaFeed&) = delete;

    // The receiver whose port the file is played to; its context lives as long as the feed is
    // used. `besideAtRest` answers on the script's thread whether the work beside the receiver
    // that the thread timers start rests.
    void Attach(std::unique_ptr<ReplayReceiver> receiver, std::function<bool()> besideAtRest) {
        receiver_ = std::move(receiver);
        besideAtRest_ = std::move(besideAtRest);
    }
    // How the script's waits pass time with the file played beside them.
    platform::ScriptTime& Time() { return *time_; }

private:
    class Lockstep;

    NmeaFeed(std::vector<u8> log, platform::HeadlessClock& clock);
    // Paced: writes what is due once the port is open. False, with `error`, when the line
    // refused the bytes.
    bool LookPaced(std::string& error);

    std::vector<u8> log_;
    std::unique_ptr<ReplayRig> rig_;
    std::unique_ptr<ReplayReceiver> receiver_;
    std::function<bool()> besideAtRest_;
    // The epochs go out: the receiver has the port open.
    bool playing_ = false;
    std::unique_ptr<platform::ScriptTime> time_;
};

}  // namespace mv::tool
