#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/gps/test_gps_context.h"
#include "support/error_log_capture.h"
#include "support/fake_bluetooth_radio.h"
#include "support/manual_clock.h"

namespace mv {
namespace {

class ReceiverLink : public ::testing::Test {
protected:
    ReceiverLink() {
        clock.sleepMovesTime = true;
        context.comPort = 1;
        context.radio = &radio;
    }

    test::ErrorLogCapture log;
    test::ManualClock clock;
    test::TestGpsContext context;
    test::FakeBluetoothRadio radio;
};

TEST_F(ReceiverLink, PortNamesAndTheOpenState) {
    context.comPort = 0;
    EXPECT_FALSE(context.OpenComPort());
    EXPECT_TRUE(context.openedNames.empty());
    context.baudIndex = 0;
    context.comPort = 9;
    EXPECT_TRUE(context.OpenComPort());
    EXPECT_EQ(context.GetGpsState(), 1u);
    // Already open: nothing is opened again.
    EXPECT_TRUE(context.OpenComPort());
    context.sentences.Take('$');
    EXPECT_EQ(context.CloseComPort(), 1);
    // The sentence begun is dropped: a line end finishes none.
    EXPECT_FALSE(context.sentences.Take('\n'));
    EXPECT_EQ(context.GetGpsState(), 0u);
    context.comPort = 10;
    EXPECT_TRUE(context.OpenComPort());
    EXPECT_EQ(context.openedNames, (std::vector<std::string>{"COM9:", "\\\\.\\COM10"}));
}

TEST_F(ReceiverLink, BaudIndexes) {
    struct Case {
        i8 index;
        i64 baud;
    };
    for (const Case c : {Case{1, 1200}, Case{3, 4800}, Case{5, 14400}, Case{6, 38400},
                         Case{8, 115200}, Case{9, 9}, Case{100, 100}}) {
        SCOPED_TRACE(static_cast<int>(c.index));
        context.baudIndex = c.index;
        clock.ForgetSleeps();
        ASSERT_TRUE(context.OpenComPort());
        EXPECT_EQ(context.port->state.baudRate, c.baud);
        EXPECT_EQ(context.port->timeouts.minimumBytes, 0);
        EXPECT_EQ(context.port->timeouts.waitTenths, 0);
        EXPECT_EQ(clock.Sleeps(), std::vector<u32>{100});
        context.CloseComPort();
    }
    // Index 0 keeps the port as it is, without waiting.
    context.baudIndex = 0;
    context.port->state.baudRate = 600;
    context.port->timeouts = {1, 5};
    const int sets = context.port->stateSets;
    const int timeoutSets = context.port->timeoutSets;
    clock.ForgetSleeps();
    ASSERT_TRUE(context.OpenComPort());
    EXPECT_EQ(context.port->stateSets, sets);
    EXPECT_EQ(context.port->timeoutSets, timeoutSets);
    EXPECT_EQ(context.port->state.baudRate, 600);
    EXPECT_TRUE(clock.Sleeps().empty());
    EXPECT_TRUE(log.Contents().empty());
}

TEST_F(ReceiverLink, TheStateIsReadFiveTimesAtMost) {
    context.port->stateReadFailures = 4;
    context.port->stateReadError = 25;
    EXPECT_TRUE(context.OpenComPort());
    EXPECT_EQ(context.openedNames.size(), 5u);
    EXPECT_EQ(clock.Sleeps(), (std::vector<u32>{100, 1000, 1000, 1000, 1000}));
    context.CloseComPort();

    context.port->stateReadFailures = 5;
    EXPECT_FALSE(context.OpenComPort());
    EXPECT_FALSE(context.IsComPortOpen());
    EXPECT_EQ(log.Lines(),
              std::vector<std::string>{"14:05 03.11.2007 -- cannot get COM1 state: 25"});
}

TEST_F(ReceiverLink, AFailedReopenEndsTheStateReadsWithoutALine) {
    context.port->stateReadFailures = 2;
    context.opensRefused = 0;
    context.openPort = [&, calls = 0](std::string_view,
                                      int& error) mutable -> std::shared_ptr<platform::SerialPort> {
        error = 2;
        return ++calls == 1 ? context.port : nullptr;
    };
    EXPECT_FALSE(context.OpenComPort());
    EXPECT_FALSE(context.IsComPortOpen());
    EXPECT_TRUE(log.Contents().empty());
}

TEST_F(ReceiverLink, RefusedSettingsAreLogged) {
    struct Case {
        void (*refuse)(platform::ScriptedSerialPort&);
        i8 baudIndex;
        const char* line;
    };
    const Case cases[] = {
        {[](platform::ScriptedSerialPort& port) { port.refuseState = true; }, 3,
         "14:05 03.11.2007 -- cannot set COM1: state"},
        // A rate of 0 or less is refused like a refused state.
        {[](platform::ScriptedSerialPort&) {}, -5, "14:05 03.11.2007 -- cannot set COM1: state"},
        {[](platform::ScriptedSerialPort& port) { port.failTimeoutRead = true; }, 3,
         "14:05 03.11.2007 -- cannot get COM1: timeouts"},
        {[](platform::ScriptedSerialPort& port) { port.refuseTimeouts = true; }, 3,
         "14:05 03.11.2007 -- cannot set COM1: timeouts"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        test::ErrorLogCapture caseLog;
        context.port = std::make_shared<platform::ScriptedSerialPort>();
        c.refuse(*context.port);
        context.baudIndex = c.baudIndex;
        EXPECT_FALSE(context.OpenComPort());
        EXPECT_FALSE(context.IsComPortOpen());
        EXPECT_EQ(caseLog.Lines(), std::vector<std::string>{c.line});
    }
}

TEST_F(ReceiverLink, AFailedOpenIsRetriedOnlyAfterThisProgramSwitchedTheRadioOn) {
    context.opensRefused = 1;
    EXPECT_FALSE(context.OpenComPort());
    EXPECT_EQ(context.openedNames.size(), 1u);
    EXPECT_TRUE(clock.Sleeps().empty());

    context.opensRefused = 1;
    context.radioSwitchedOn = true;
    context.baudIndex = 0;
    EXPECT_TRUE(context.OpenComPort());
    EXPECT_EQ(context.openedNames.size(), 3u);
    EXPECT_EQ(clock.Sleeps(), std::vector<u32>{500});

    context.CloseComPort();
    context.opensRefused = 2;
    EXPECT_FALSE(context.OpenComPort());
    EXPECT_TRUE(log.Contents().empty());
}

TEST_F(ReceiverLink, SwitchingTheRadioOnThroughTheTray) {
    radio.trayRuns = true;
    EXPECT_TRUE(context.SwitchBluetoothOn());
    EXPECT_TRUE(radio.trayMessages.empty()) << "UseBth is off";

    context.useBluetooth = true;
    radio.stackStatus = 5;
    EXPECT_TRUE(context.SwitchBluetoothOn());
    EXPECT_FALSE(context.radioSwitchedOn);
    EXPECT_TRUE(clock.Sleeps().empty());

    radio.stackStatus = 4;
    EXPECT_TRUE(context.SwitchBluetoothOn());
    EXPECT_TRUE(context.radioSwitchedOn);
    EXPECT_EQ(clock.Sleeps(), std::vector<u32>{4000});
    EXPECT_TRUE(radio.modesSet.empty());

    radio.radioOnAnswer = 0;
    EXPECT_FALSE(context.SwitchBluetoothOn());
    EXPECT_FALSE(context.radioSwitchedOn);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"14:05 03.11.2007 -- cannot set Bluetooth: 1"});
}

TEST_F(ReceiverLink, SwitchingTheRadioOnThroughTheUtilityCalls) {
    context.useBluetooth = true;
    radio.getCode = 13;
    EXPECT_FALSE(context.SwitchBluetoothOn());
    radio.getCode = 0;
    radio.mode = 1;
    EXPECT_TRUE(context.SwitchBluetoothOn());
    EXPECT_FALSE(context.radioSwitchedOn);
    radio.mode = 0;
    radio.setCode = 19;
    EXPECT_FALSE(context.SwitchBluetoothOn());
    radio.setCode = 0;
    EXPECT_TRUE(context.SwitchBluetoothOn());
    EXPECT_TRUE(context.radioSwitchedOn);
    EXPECT_EQ(radio.modesSet, (std::vector<u32>{1, 1}));
    EXPECT_EQ(clock.Sleeps(), std::vector<u32>{4000});
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{"14:05 03.11.2007 -- cannot get Bluetooth: 13",
                                        "14:05 03.11.2007 -- cannot set Bluetooth: 19"}));
}

TEST_F(ReceiverLink, OnlyARadioThisProgramSwitchedOnIsSwitchedOff) {
    radio.mode = 1;
    EXPECT_TRUE(context.SwitchBluetoothOff());
    EXPECT_TRUE(radio.modesSet.empty());

    context.radioSwitchedOn = true;
    radio.getCode = 5;
    EXPECT_FALSE(context.SwitchBluetoothOff());
    EXPECT_TRUE(context.radioSwitchedOn);
    radio.getCode = 0;
    radio.setCode = 7;
    EXPECT_FALSE(context.SwitchBluetoothOff());
    radio.setCode = 0;
    EXPECT_TRUE(context.SwitchBluetoothOff());
    EXPECT_FALSE(context.radioSwitchedOn);
    EXPECT_EQ(radio.mode, 0u);

    // The tray switches it off when it answers.
    radio.trayRuns = true;
    radio.mode = 1;
    context.radioSwitchedOn = true;
    EXPECT_TRUE(context.SwitchBluetoothOff());
    EXPECT_EQ(radio.trayMessages,
              std::vector<platform::TrayMessage>{platform::TrayMessage::kRadioOff});
    EXPECT_EQ(radio.mode, 1u);
    EXPECT_TRUE(log.Contents().empty());
}

}  // namespace
}  // namespace mv
