#include "replay/nmea_feed.h"

#include <cstdlib>
#include <string>
#include <utility>

#include "platform/files/whole_file.h"
#include "platform/threads/thread_timers.h"

namespace mv::tool {
namespace {

// The most of a recorded drive the feed takes: days of one fix a second.
constexpr std::size_t kLargestNmeaLog = std::size_t{256} << 20;

}  // namespace

// The script's clock moves a step at a time while the receiver runs, and as the script says
// while it does not.
class NmeaFeed::Lockstep final : public platform::ScriptTime {
public:
    Lockstep(NmeaFeed& feed, platform::ManualClock& clock)
        : feed_(feed), clock_(clock), clockTime_(clock) {}

    bool Wait(platform::Display& display, u32 ms, std::string& error) override {
        ReplayRig& rig = *feed_.rig_;
        owed_ += ms;
        while (!display.QuitRequested()) {
            if (!ReceiverRuns()) {
                feed_.playing_ = false;
                return clockTime_.Wait(display, std::exchange(owed_, 0), error);
            }
            if (!feed_.playing_) {
                // The threads just started: the file goes on once they rest.
                if (!rig.WaitForRest(*feed_.receiver_)) return Fail(error);
                rig.StartEpochs();
                feed_.playing_ = true;
            }
            // A step is whole or none, or the COM-port thread would wake in the middle of its
            // sleep; what is left of the wait goes with the next one.
            if (owed_ < ReplayRig::kStep) return true;
            if (!rig.WriteDue() || !rig.Step(*feed_.receiver_)) return Fail(error);
            // An exchange's time-out runs on this clock: moved on while the exchange waits for
            // the wall's network, it would run out.
            if (!BesideRests()) {
                error = "the work beside the receiver did not come to rest in " +
                        std::to_string(kReplayStallBound.count()) + " s";
                return false;
            }
            owed_ -= ReplayRig::kStep;
            display.PumpMessages(0);
        }
        return true;
    }

private:
    // Both receiver threads run and the port is open.
    bool ReceiverRuns() const {
        return feed_.receiver_ != nullptr && feed_.receiver_->PortOpen() &&
               feed_.receiver_->ThreadsRun();
    }
    bool BesideRests() const {
        return clock_.WaitUntil(
            [this] { return platform::ThreadTimersResting() && feed_.besideAtRest_(); },
            kReplayStallBound);
    }
    bool Fail(std::string& error) const {
        error = feed_.rig_->Failure();
        return false;
    }

    NmeaFeed& feed_;
    platform::ManualClock& clock_;
    platform::ManualScriptTime clockTime_;
    u32 owed_ = 0;
};

std::unique_ptr<NmeaFeed> NmeaFeed::Open(const std::filesystem::path& path,
                                         platform::HeadlessClock& clock, std::string& error) {
    std::optional<std::vector<u8>> log = platform::ReadRegularFile(path, kLargestNmeaLog);
    if (!log) {
        error = "cannot read the NMEA file " + path.string();
        return nullptr;
    }
    std::unique_ptr<NmeaFeed> feed(new NmeaFeed(std::move(*log), clock));
    if (!feed->rig_->ok()) {
        error = "no pseudo-terminal for the NMEA file";
        return nullptr;
    }
    setenv("MARAVEL_COM1", feed->rig_->LinePath().c_str(), 1);
    return feed;
}

NmeaFeed::NmeaFeed(std::vector<u8> log, platform::HeadlessClock& clock) : log_(std::move(log)) {
    if (platform::ManualClock* manual = clock.Manual()) {
        // The clock goes on from where it stands, and its calendar with it.
        rig_ = std::make_unique<ReplayRig>(*manual, log_, manual->TickCount());
        time_ = std::make_unique<Lockstep>(*this, *manual);
    } else {
        rig_ = std::make_unique<ReplayRig>(*clock.Scaled(), log_);
        time_ = std::make_unique<platform::PacedScriptTime>(
            [this](std::string& error) { return LookPaced(error); });
    }
}

NmeaFeed::~NmeaFeed() = default;

bool NmeaFeed::LookPaced(std::string& error) {
    const bool open = receiver_ != nullptr && receiver_->PortOpen();
    if (open && !playing_) rig_->StartEpochs();
    playing_ = open;
    if (playing_ && !rig_->WriteDueNow()) {
        error = rig_->Failure();
        return false;
    }
    return true;
}

}  // namespace mv::tool
