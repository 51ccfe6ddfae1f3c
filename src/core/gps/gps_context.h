#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <optional>
#include <string_view>

#include "core/draw/context/win_context.h"
#include "core/receiver/nmea_sentences.h"
#include "platform/locks/lock_guard.h"
#include "platform/locks/mutex.h"
#include "platform/ports/bluetooth_radio.h"
#include "platform/ports/serial_port.h"
#include "platform/threads/event.h"
#include "platform/threads/thread.h"

namespace mv {

// What the NMEA reader has seen, for tools and tests: sentences examined (from '$' to a line
// end), and the RMC and GGA sentences handled that changed the fix (accepted) or not (rejected).
struct NmeaCounts {
    u64 sentences = 0;
    u64 accepted = 0;
    u64 rejected = 0;
};

// The link of the context chain that owns the GPS receiver: the serial port (a receiver on a
// real port or an RFCOMM device), the Bluetooth radio, and the intake of NMEA sentences into
// the fix.
class jGPSContext : public jWinContext {
public:
    // Sentence copies keep at most this many characters.
    static constexpr std::size_t kSentenceCopySize = 127;
    // One read step ends at the latest this long after it began.
    static constexpr u32 kReadWindow = 3000;

    explicit jGPSContext(platform::PowerNotifications& power);
    // Stops running threads and closes the port (ShutDownReceiver).
    ~jGPSContext() override;

    // Called when the receiver stays silent.
    virtual void OnGpsDataTimeout() {}
    // Opens and configures the serial port; true when it is open.
    virtual bool OpenComPort();
    // Closes the port and drops a sentence begun; returns 1.
    virtual i32 CloseComPort();
    // One read step of the COM-port thread; true when the GPS thread was woken.
    virtual bool ReadGpsData();

    u32 GetGpsState() override;
    // One frame into the window: the map drawn again when marked, turned smoothly toward a
    // requested course, the receiver's overlays over it, then copied to the window. Nothing while
    // the stylus drags the map or the view lock is refused. A full frame's duration is measured.
    void Paint(HDC dc, const platform::Rect& rect) override;
    // The map layers; the vehicle counts as not drawn over this picture yet.
    void DrawLayers(HDC dc, i32 left, i32 top, i32 right, i32 bottom) override;
    // With the compass in course-up mode.
    void DrawFurniture(HDC dc, i32 left, i32 top, i32 right, i32 bottom) override;
    // Below the compass too while the map turns with the course.
    i32 MessageLineTop() override;
    // Says "NewRoute" when so set, at most once in 5000 ms, while the GPS is on.
    void OnNewRoute() override;
    // Opens the document under the transits lock and, when it opened, frees the transit list;
    // 7 when the lock cannot be taken.
    i32 OpenDocument(std::u16string_view path) override;
    // Whether a street name belongs to the guidance: the current or the next street of the
    // route while something is announced and there is a fix.
    bool IsGuidanceStreet(std::u16string_view name) override;

    // Opens the port and starts the receiver threads; true while the GPS runs. False when the
    // port does not open, a thread does not start, or a thread left by an earlier stop still
    // runs.
    bool GpsOn();
    // Stops the threads, closes the port and drops the route while keeping its finish;
    // `argument` goes to OnGpsStopped.
    void GpsOff(i32 argument);
    // Starts the GPS thread, then the COM-port thread; true when both run.
    bool StartGpsThreads();
    // 0 when the GPS was off; else clears the running flag, waits for the COM-port thread
    // (5000 ms) and the GPS thread (15000 ms) and gives back the auto-zoom of the speed; 1.
    i32 StopGpsThreads();
    // True while a receiver thread that did not stop in time still runs.
    bool ReceiverThreadsLeft() { return ThreadsLeft(); }
    // The thread bodies.
    void ComPortThreadLoop();
    void GpsThreadLoop();
    // What the destructor does, for most derived classes to call first in theirs, so that no
    // thread reaches an override of a half-destroyed object: stops running threads, waits for
    // threads left by an earlier stop, closes the port.
    void ShutDownReceiver();

    bool IsComPortOpen() const {
        const platform::LockGuard lock(portMutex_);
        return port_ != nullptr;
    }
    // Only while the port is closed: the port number (negative stored as 0) and baud index.
    void SetComPort(i32 port, i32 baudIndex);
    void SetSendTrafficPeriod(u16 minutes) { sendTrafficPeriod = minutes; }

    // Switches the radio on before the port is opened when UseBth asks for it; true when it is
    // on or was not to be switched.
    bool SwitchBluetoothOn();
    // Switches off a radio that this program switched on; true when it is off or was left.
    bool SwitchBluetoothOff();

    // One sentence, from its '$' on: 1 when it changed the fix or its quality.
    i32 HandleNmeaSentence(std::u16string_view sentence);

    i32 comPort = 0;
    // Set by the COM-port thread for every usable read and at its end.
    platform::Event dataEvent{platform::EventReset::kAuto};
    u32 lastSilenceReport = 0;
    // Read by the traffic client.
    std::atomic<u16> sendTrafficPeriod{0};
    u32 pollInterval = 100;
    // The sentence begun on the port.
    NmeaSentenceAssembler sentences;
    // 0 keeps the port's settings; 1..8 the baud table; any other value is the rate itself.
    i8 baudIndex = 3;
    bool useBluetooth = false;
    // The radio is on because this program switched it on.
    bool radioSwitchedOn = false;
    bool restartOnTimeout = false;
    // Tick of the last "NewRoute"; nothing before the first.
    std::optional<u32> lastNewRouteTick;
    // Tick of the last dead-reckoned position.
    u32 lastPredictionTick = 0;
    NmeaCounts nmeaCounts;

    // How the port is opened and the radio reached; tests and tools replace them.
    platform::SerialPortOpener openPort = platform::OpenTermiosPort;
    platform::BluetoothRadio* radio = &platform::SystemBluetoothRadio();

private:
    // Writes a dead-reckoned position when one is due.
    void PredictBetweenFixes(u32 now);
    // Takes one byte into the sentence begun; a finished sentence of interest is copied.
    void TakeByte(u8 byte, u32 now);
    // What happens when a read step brought no RMC or GGA; `emptyRead` when it ended on one.
    bool NoSentence(bool emptyRead, u32 now);

    // The newest RMC or GGA sentence of a read step and the tick it was completed.
    struct SentenceCopy {
        std::array<char16_t, kSentenceCopySize + 1> text{};
        std::size_t length = 0;
        u32 tick = 0;
        bool held = false;

        std::u16string_view View() const { return {text.data(), length}; }
    };
    SentenceCopy rmc_;
    SentenceCopy gga_;

    // The map turned toward the requested rotation in intermediate frames at the measured frame
    // rate, then set to it exactly.
    void TurnToRequestedRotation(HDC dc, const platform::Rect& rect);
    // Centres the map on the shown vehicle when it has a valid position; the pixel to turn about:
    // the vehicle's, else `centre`.
    IntPoint CentreForTurn(IntPoint centre);
    // The receiver's part of a frame over the map: GPS status, vehicle and navigation panel.
    void DrawReceiverOverlays(HDC dc, const platform::Rect& rect);

    // Lets a thread left by a stop go once it has ended; true while one still runs.
    bool ThreadsLeft();
    // The open port; null when closed. A reader keeps its copy for the read, so a port closed
    // meanwhile is closed for good only once the reader has let go of it.
    std::shared_ptr<platform::SerialPort> Port() const {
        const platform::LockGuard lock(portMutex_);
        return port_;
    }
    void SetPort(std::shared_ptr<platform::SerialPort> port) {
        const platform::LockGuard lock(portMutex_);
        port_ = std::move(port);
    }

    mutable platform::Mutex portMutex_;
    std::shared_ptr<platform::SerialPort> port_ GUARDED_BY(portMutex_);
    std::unique_ptr<platform::Thread> comPortThread_;
    std::unique_ptr<platform::Thread> gpsThread_;
};

}  // namespace mv
